/*
 * Turns touches into virtual axes of the InputManager: a swipe area from the motion of one finger,
 * a pinch area from the changing distance between two. Pointer events record positions and
 * whatever a lifted finger still had to give, and Update turns both into axis values once a frame.
 * While a pinch lasts, it clears the swipe area's interactable flag so that the same fingers don't
 * also swipe. Both areas write one last time after their gesture ends, which brings the axes back
 * to rest.
 */
#include "control/touch/mobile_areas.hpp"

#include "control/input/input_manager.hpp"
#include "engine/platform/application.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphics/graphic.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void MobileGestureArea::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, interactable);
}

void MobileGestureArea::OnCreate() {
    if (auto* graphic = FindComponent<Engine::Graphic>()) {
        graphic->isPointerTarget = true;
    }
}

// A pointer without an entry in touchedPointerIds is free, and one registered to this very node
// isn't another's.
bool MobileGestureArea::IsTakenByAnother(const Engine::PointerEvent& event) const {
    const auto owner = InputManager::touchedPointerIds.find(event.pointerId);
    return owner != InputManager::touchedPointerIds.end() && owner->second != &GetNode();
}

// Writes zero instead of skipping the call while not interactable, so that no earlier value stays
// on the axis.
void MobileGestureArea::WriteAxis(const std::string& name, float value) const {
    InputManager::SetAxis(name, interactable ? value : 0.0f);
}

void MobileSwipeArea::Describe(Engine::Fields& fields) {
    MobileGestureArea::Describe(fields);
    FENWYR_FIELDS(fields, useAxisX, useAxisY, axisXName, axisYName, xSensitivity, ySensitivity);
}

void MobileSwipeArea::OnPointerDown(const Engine::PointerEvent& event) {
    if (!_finger && !IsTakenByAnother(event)) {
        _finger = Finger{event.pointerId, event.position};
        _previousPosition = event.position;
    }
}

void MobileSwipeArea::OnDrag(const Engine::PointerEvent& event) {
    if (!Follows(_finger, event)) {
        return;
    }
    _finger->position = event.position;
    if (!interactable) {
        // What the finger does during a pinch turns nothing, also when the pinch ends within the same frame.
        _previousPosition = event.position;
    }
}

// The distance runs to the last dragged position, not to that of this event. A finger last read at
// x = 100 and dragged to 130 leaves 30 for the next Update.
void MobileSwipeArea::OnPointerUp(const Engine::PointerEvent& event) {
    if (Follows(_finger, event)) {
        // A finger that lands, moves and lifts between two frames, as a quick one does while the game draws few of
        // them, still turns the view as far as it went.
        _liftedMotion += _finger->position - _previousPosition;
        _finger.reset();
    }
}

void MobileSwipeArea::Update() {
    Vector2 motion = std::exchange(_liftedMotion, {});
    if (_finger) {
        motion += _finger->position - std::exchange(_previousPosition, _finger->position);
    }
    // wasWriting allows one more write after the finger is gone, with no motion left, which clears
    // the axes. After that an idle area leaves them alone for other writers.
    const bool wasWriting = std::exchange(_isWriting, _finger || motion != Vector2());
    if (_isWriting || wasWriting) {
        WriteAxes(SwipeAxes(motion, {xSensitivity, ySensitivity}));
    }
    if (_isWriting) {
        InputManager::UpdateMobileInputDragging();
    }
}

void MobileSwipeArea::WriteAxes(const Vector2& axes) const {
    if (useAxisX) {
        WriteAxis(axisXName, axes.x);
    }
    if (useAxisY) {
        WriteAxis(axisYName, axes.y);
    }
}

// Drops the motion not yet written and clears the axes at once instead of waiting for the next
// Update.
void MobileSwipeArea::EndSwipe() {
    _finger.reset();
    _liftedMotion = {};
    if (std::exchange(_isWriting, false)) {
        WriteAxes({});
    }
}

void MobilePinchArea::Describe(Engine::Fields& fields) {
    MobileGestureArea::Describe(fields);
    FENWYR_FIELDS(fields, axisName, sensitivity);
    fields.Action("OnPointerUp", this, &MobilePinchArea::EndMousePinch);
    fields.Action("UpdateVirtualAxisByDeltaMagnitudeDiff", this,
                  &MobilePinchArea::UpdateVirtualAxisByDeltaMagnitudeDiff);
}

void MobilePinchArea::OnPointerDown(const Engine::PointerEvent& event) {
    const auto free = std::ranges::find_if(_fingers, [](const auto& finger) { return !finger; });
    if (Engine::Application::IsMobile() && free != _fingers.end() && !IsTakenByAnother(event)) {
        *free = Finger{event.pointerId, event.position};
        // Measuring as the second finger lands gives the pinch its starting distance, so closing
        // before the next Update already counts. A lone finger has no separation and leaves the
        // swipe area active.
        _separation = FingerSeparation();
        RestSwipeArea(_separation.has_value());
    }
}

void MobilePinchArea::OnDrag(const Engine::PointerEvent& event) {
    for (std::optional<Finger>& finger : _fingers) {
        if (Follows(finger, event)) {
            finger->position = event.position;
        }
    }
}

// If the fingers were 300 apart at the last Update and are 240 apart now, 60 is kept for the next
// Pinch. Clearing _separation makes a later pair of fingers start afresh.
void MobilePinchArea::OnPointerUp(const Engine::PointerEvent& event) {
    for (std::optional<Finger>& finger : _fingers) {
        if (!Follows(finger, event)) {
            continue;
        }
        // Fingers that close and lift between two frames, as quick ones do while the game draws few of them, still
        // zoom as far as they closed.
        if (const std::optional<float> separation = FingerSeparation(); separation && _separation) {
            _liftedClosing += *_separation - *separation;
        }
        finger.reset();
        _separation.reset();
        RestSwipeArea(false);
    }
}

void MobilePinchArea::EndMousePinch() {
    if (!Engine::Application::IsMobile()) {
        Pinch(std::nullopt);
    }
}

void MobilePinchArea::OnDisable() {
    _fingers = {};
    // Must be cleared before the call to Pinch, which would otherwise write the leftover to the
    // axis.
    _liftedClosing = 0.0f;
    Pinch(std::nullopt);
}

void MobilePinchArea::Update() {
    Pinch(Engine::Application::IsMobile() ? FingerSeparation() : MouseSeparation());
}

std::optional<float> MobilePinchArea::FingerSeparation() const {
    const auto& [first, second] = _fingers;
    return first && second ? std::optional(Math::Distance(first->position, second->position)) : std::nullopt;
}

std::optional<float> MobilePinchArea::MouseSeparation() const {
    if (!InputManager::GetMouseButton(1)) {
        return std::nullopt;
    }
    // The second finger is the pointer's mirror image in the bottom left corner.
    const Vector2 pointer = InputManager::MousePosition();
    const std::vector<Engine::WidgetHit> hits = Engine::Canvas::Raycast(pointer);
    // Only the topmost hit counts, so a widget lying over the area blocks the mouse pinch.
    const bool isOverArea = !hits.empty() && hits.front().node == &GetNode();
    return isOverArea ? std::optional(Math::Distance(pointer, -pointer)) : std::nullopt;
}

// Closing is positive as the fingers approach: from 300 to 240 gives 60. Without both a previous
// and a current separation the difference is 0, so the zoom doesn't jump when a pinch begins or
// ends; only what lifted fingers left is added.
void MobilePinchArea::Pinch(std::optional<float> separation) {
    const std::optional<float> previous = std::exchange(_separation, separation);
    const float closing =
        std::exchange(_liftedClosing, 0.0f) + (previous && separation ? *previous - *separation : 0.0f);
    const bool wasWriting = std::exchange(_isWriting, separation.has_value() || closing != 0.0f);
    if (!_isWriting && !wasWriting) {
        return;
    }
    UpdateVirtualAxisByDeltaMagnitudeDiff(closing);
    if (separation) {
        InputManager::UpdateMobileInputDragging();
    }
    RestSwipeArea(separation.has_value());
}

void MobilePinchArea::RestSwipeArea(bool isResting) {
    if (auto* swipeArea = FindComponent<MobileSwipeArea>()) {
        swipeArea->interactable = !isResting;
    }
}

void MobilePinchArea::UpdateVirtualAxisByDeltaMagnitudeDiff(float closing) const {
    WriteAxis(axisName, SwipeAxes({closing, 0.0f}, Vector2(sensitivity)).x);
}

} // namespace Fenwyr
