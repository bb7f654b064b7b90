#pragma once

#include "engine/widgets/controls/selectable.hpp"

namespace Fenwyr::Engine {

/// A handle that slides along a track. The value runs from 0 at the bottom or left to 1.
class Scrollbar : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamps to 0..1.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The share of the track that the handle covers.
    void SetHandleSize(float share);
    void SetVertical(bool isVertical);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnMove(Direction direction) override;

protected:
    std::string DefaultStyle() const override { return "Scrollbar"; }
    void BuildParts() override;

private:
    int Axis() const { return _isVertical ? 1 : 0; }
    /// The handle's share, raised to what a finger can hold.
    float ShownHandleSize() const;
    /// Where the pointer is along the track, as a share.
    std::optional<float> ShareAt(const PointerEvent& event) const;
    void ShowValue();

    float _value = 0.0f;
    float _handleSize = 0.2f;
    bool _isVertical = true;

    Ref<RectTransform> _handle;
    /// From the handle's low end to where it is held, as a share of the track.
    float _grip = 0.0f;
};

} // namespace Fenwyr::Engine
