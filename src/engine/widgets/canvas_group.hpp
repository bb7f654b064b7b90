#pragma once

#include "engine/widgets/widget.hpp"

namespace Fenwyr::Engine {

/// Fades or blocks everything on and below its node. Nested groups add up.
class CanvasGroup final : public Widget {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    /// Clamps to 0..1.
    void SetAlpha(float alpha);
    /// Off, the controls in it are disabled.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    /// Off, the pointer goes through it.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer);

    void Affect(DrawState& state) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshControls() const;

    float _alpha = 1.0f;
    bool _isInteractable = true;
    bool _takesPointer = true;
};

/// Cuts everything on and below its node to its rectangle, for the eye and for the pointer.
class Mask final : public Widget {
public:
    void Affect(DrawState& state) const override;
};

} // namespace Fenwyr::Engine
