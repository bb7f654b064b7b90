#pragma once

#include "engine/widgets/controls/selectable.hpp"

namespace Fenwyr::Engine {

/// Picks a number from a range along a horizontal track. Left and right move it by a tenth, or by 1 for whole numbers.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamps to the range.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// A value that falls outside is clamped, with its event.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnMove(Direction direction) override;

protected:
    std::string DefaultStyle() const override { return "Slider"; }
    void BuildParts() override;

private:
    void FollowPointer(const PointerEvent& event);

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;

    Ref<RectTransform> _track;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
};

} // namespace Fenwyr::Engine
