/*
 * Groups and masks edit a DrawState that is handed to them, so their effects build on what is
 * already in it. Setters that change the picture invalidate it, while interactability goes
 * straight to the Selectables found below the node.
 */
#include "engine/widgets/canvas_group.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/controls/selectable.hpp"

namespace Fenwyr::Engine {

void CanvasGroup::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("alpha", _alpha);
    fields.Add("interactable", _isInteractable);
    fields.Add("takesPointer", _takesPointer);
    fields.Action("SetAlpha", this, &CanvasGroup::SetAlpha);
    fields.Action("SetInteractable", this, &CanvasGroup::SetInteractable);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Math::Clamp01(alpha);
    if (std::exchange(_alpha, alpha) != alpha) {
        InvalidatePicture();
    }
}

void CanvasGroup::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) {
        RefreshControls();
    }
}

void CanvasGroup::SetTakesPointer(bool takesPointer) {
    if (std::exchange(_takesPointer, takesPointer) != takesPointer) {
        InvalidatePicture();
    }
}

// Alphas multiply: 0.5 on a state that is already at 0.5 leaves 0.25. One group that refuses the
// pointer settles it, since `&=` cannot turn it back on.
void CanvasGroup::Affect(DrawState& state) const {
    if (IsEnabled()) {
        state.alpha *= _alpha;
        state.takesPointer &= _takesPointer;
    }
}

void CanvasGroup::OnEnable() {
    Widget::OnEnable();
    // Controls notice this group coming or going only if it is not interactable; otherwise the
    // search is spared.
    if (!_isInteractable) {
        RefreshControls();
    }
}

void CanvasGroup::OnDisable() {
    Widget::OnDisable();
    if (!_isInteractable) {
        RefreshControls();
    }
}

void CanvasGroup::RefreshControls() const {
    for (Selectable* control : FindAllInChildren<Selectable>()) {
        control->RefreshState();
    }
}

void Mask::Affect(DrawState& state) const {
    if (IsEnabled()) {
        const Rect bounds = BoundsOf(Rectangle().LocalRect(), state.transform);
        // The first mask's bounds become the clip; later ones can only shrink it.
        state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
}

} // namespace Fenwyr::Engine
