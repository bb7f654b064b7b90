/*
 * Keeps a control's visual state and moves the selection between controls. Pointer and selection
 * events change flags or the selection, then RefreshState works the state out afresh and has
 * OnStateChanged tint the graphics if it differs. Enabled controls stand in one shared list, from
 * which FindNeighbour takes its candidates for a directional move.
 */
#include "engine/widgets/controls/selectable.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphics/graphic.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

namespace {

// Plain pointers, which own nothing. OnEnable adds and OnDisable removes, so an override of either
// must call the base or the list goes wrong.
std::vector<Selectable*> s_enabledControls;

bool IsOnShownCanvas(const Selectable* control) {
    return std::ranges::all_of(control->FindAllInParents<Canvas>(), &Canvas::IsEnabled);
}

Color TintOf(const StateTints& tints, SelectionState state) {
    // The order must match the numbers of SelectionState.
    const std::array colors{tints.normal, tints.highlighted, tints.pressed, tints.selected, tints.disabled};
    return colors[ToNumber(state)];
}

} // namespace

void NavigationSettings::Describe(Fields& fields) {
    fields.Add("mode", mode);
    fields.Add("wrapAround", wrapAround);
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("up", up);
    fields.Add("down", down);
}

Ref<Selectable>& NavigationSettings::Toward(Direction direction) {
    // The order must match the numbers of Direction. The array is temporary, but the reference is
    // to the member itself.
    return *std::array{&left, &right, &up, &down}[ToNumber(direction)];
}

void Selectable::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("interactable", _isInteractable);
    fields.Add("navigation", navigation);
    fields.Add("targetGraphic", targetGraphic);
    fields.Add("onSelected", onSelected);
    fields.Action("SetInteractable", this, &Selectable::SetInteractable);
    fields.Action("Select", this, &Selectable::Select);
}

// One enabled group above that is not interactable is enough to block the control, whatever the
// groups nearer to it say.
bool Selectable::IsInteractable() const {
    const auto blocks = [](const CanvasGroup* group) { return group->IsEnabled() && !group->IsInteractable(); };
    return _isInteractable && std::ranges::none_of(FindAllInParents<CanvasGroup>(Inactive::Include), blocks);
}

void Selectable::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) {
        RefreshState();
    }
}

void Selectable::RefreshState() {
    // Until the control is created the stored state is left alone, so no change is swallowed
    // without its OnStateChanged.
    if (const SelectionState state = WantedState(); IsCreated() && std::exchange(_state, state) != state) {
        OnStateChanged(state);
    }
}

void Selectable::Select() {
    Selection::Set(&GetNode());
}

Selectable* Selectable::FindNeighbour(Direction direction) {
    if (navigation.mode == NavigationMode::Explicit) {
        return navigation.Toward(direction);
    }
    const NavigationMode lineMode =
        VectorOf(direction).x != 0.0f ? NavigationMode::Horizontal : NavigationMode::Vertical;
    if (navigation.mode != lineMode && navigation.mode != NavigationMode::Automatic) {
        return nullptr;
    }
    std::vector<Selectable*> candidates;
    std::ranges::copy_if(s_enabledControls, std::back_inserter(candidates), IsOnShownCanvas);
    // Wrapping needs the mode of the very line moved along, so Automatic never wraps.
    return BestNeighbour(direction, candidates, navigation.wrapAround && navigation.mode == lineMode);
}

Selectable* Selectable::BestNeighbour(Direction direction, std::span<Selectable* const> candidates,
                                      bool wrapAround) const {
    const Rect rect = Rectangle().LocalRect();
    const Vector3 heading = GetNode().TransformDirection(Math::FromXY(VectorOf(direction)));
    const Vector3 edge =
        GetNode().TransformPoint(Math::FromXY(rect.Center() + 0.5f * VectorOf(direction) * rect.Size()));
    Selectable* best = nullptr;
    Selectable* furthest = nullptr;
    float bestScore = -Math::kInfinity;
    float furthestScore = -Math::kInfinity;
    for (Selectable* other : candidates) {
        if (!other || other == this || other->navigation.mode == NavigationMode::None || !other->IsInteractable()) {
            continue;
        }
        const Vector3 way =
            other->GetNode().TransformPoint(Math::FromXY(other->Rectangle().LocalRect().Center())) - edge;
        const float ahead = Math::Dot(heading, way);
        // The score favours what is near and straight ahead. A control 100 ahead gets 100 / 10000
        // = 0.01; one 40 ahead and 80 aside gets 40 / 8000 = 0.005 and loses. With ahead above 0
        // the squared length cannot be 0.
        if (ahead > 0.0f && ahead / Math::SqrLength(way) > bestScore) {
            bestScore = ahead / Math::SqrLength(way);
            best = other;
        } else if (wrapAround && ahead < 0.0f && -ahead * Math::SqrLength(way) > furthestScore) {
            furthestScore = -ahead * Math::SqrLength(way);
            furthest = other;
        }
    }
    return best ? best : furthest;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) {
        return;
    }
    // Set before the selection changes, so that a refresh set off by selecting already finds the
    // control pressed.
    _isPressed = true;
    if (navigation.mode != NavigationMode::None) {
        Selection::Set(&GetNode());
    }
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // The release is not put to Accepts, so a control that became unusable during the press still
    // lets go of it.
    if (event.IsPrimary()) {
        _isPressed = false;
        RefreshState();
    }
}

void Selectable::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        OnUse();
    }
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _isHovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    _isHovered = false;
    RefreshState();
}

void Selectable::OnSelect() {
    RefreshState();
    onSelected.Raise();
}

void Selectable::OnDeselect() {
    RefreshState();
}

void Selectable::OnMove(Direction direction) {
    // An explicit link is returned unchecked and may lead to a control that is inactive or
    // disabled.
    if (Selectable* neighbour = FindNeighbour(direction); neighbour && neighbour->IsActiveAndEnabled()) {
        Selection::Set(&neighbour->GetNode());
    }
}

void Selectable::OnSubmit() {
    if (CanBeUsed()) {
        OnUse();
    }
}

void Selectable::OnEnable() {
    Control::OnEnable();
    s_enabledControls.push_back(this);
    _state = WantedState();
    // Called directly, as RefreshState would skip the tint when the state equals the stored one.
    OnStateChanged(_state);
}

void Selectable::OnDisable() {
    Control::OnDisable();
    std::erase(s_enabledControls, this);
    // The matching release or exit may not arrive while disabled, and would leave the control
    // looking pressed or hovered.
    _isPressed = _isHovered = false;
    RefreshState();
}

void Selectable::OnStateChanged(SelectionState state) {
    const Color tint = TintOf(GetStyle().tints, state);
    for (Graphic* graphic : FindComponents<Graphic>()) {
        graphic->SetStateTint(tint);
    }
    // The target may sit on another node, as a scrollbar's handle does.
    if (targetGraphic) {
        targetGraphic->SetStateTint(tint);
    }
}

// The order of the checks is the precedence: a pressed control that is also selected and hovered
// shows as pressed, and one that is not interactable shows as disabled whatever else holds.
SelectionState Selectable::WantedState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_isPressed) {
        return SelectionState::Pressed;
    }
    if (Selection::Current() == &GetNode()) {
        return SelectionState::Selected;
    }
    return _isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

} // namespace Fenwyr::Engine
