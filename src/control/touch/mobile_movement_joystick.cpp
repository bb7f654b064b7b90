/*
 * Turns one finger into two axes, either by how far it pushes a stick from its start or, in swipe
 * mode, by its motion since the last event. A press takes the touch and fixes the start, drags
 * move the handle and write the axes, and Update repeats the last drag for a finger that rests.
 * Lifting and disabling both release the touch and buttons, zero the axes and bring the parts back
 * to rest. A toggler can appear while the stick points into a range of angles, and lifting the
 * finger on it switches the toggle on.
 */
#include "control/touch/mobile_movement_joystick.hpp"

#include "control/input/input_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

using Engine::RectTransform;

constexpr Vector2 kMiddle{0.5f, 0.5f};

/// Gives its anchored position.
Vector2 Centre(RectTransform& part) {
    // Anchors and pivot are set before the position is read, because an anchored position depends
    // on them and ReturnToRest writes it back under these.
    part.SetAnchors(kMiddle, kMiddle);
    part.SetPivot(kMiddle);
    return part.AnchoredPosition();
}

void Fade(const RectTransform* part, float alpha) {
    if (auto* fader = part ? part->FindComponent<Engine::CanvasGroup>() : nullptr) {
        fader->SetAlpha(alpha);
    }
}

} // namespace

void MobileMovementJoystick::Describe(Engine::Fields& fields) {
    MobileControl::Describe(fields);
    FENWYR_FIELDS(fields, movementRange, fixControllerPosition, useAxisX, useAxisY, axisXName, axisYName, mode,
                  setAsLastSiblingOnDrag, hideWhileIdle, interactable, axisXScale, axisYScale, xSensitivity,
                  ySensitivity, useButtons, buttonKeyNames);
    FENWYR_FIELDS(fields, controllerBackground, backgroundAlphaWhileIdling, backgroundAlphaWhileMoving,
                  controllerHandler, handlerAlphaWhileIdling, handlerAlphaWhileMoving);
    FENWYR_FIELDS(fields, controllerToggler, toggleRangeMin, toggleRangeMax, toggleSigns, unToggleSigns, onPointerDown,
                  onPointerUp, onToggleOn, onToggleOff);
}

void MobileMovementJoystick::OnStart() {
    // Read before anything fades the group, since ShowState may set it to 0. The authored opacity
    // is the multiplier unless the base finds a layout config, whose saved opacity then replaces
    // it.
    _alphaMultiplier = GetNode().GetOrAddComponent<Engine::CanvasGroup>().Alpha();
    MobileControl::OnStart();
    PrepareParts();
    _defaultSiblingIndex = GetNode().SiblingIndex();
    ShowState(false);
}

void MobileMovementJoystick::PrepareParts() {
    // A background on this very node would make each move and fade of the background act on the
    // whole joystick. It is dropped before its rest position is taken.
    if (controllerBackground && &controllerBackground->GetNode() == &GetNode()) {
        controllerBackground = nullptr;
        Engine::Log::Warning("MobileMovementJoystick",
                             "{} `controllerBackground` must not the same game object with this component",
                             GetNode().name);
    }
    if (controllerHandler) {
        _handleRestPosition = Centre(*controllerHandler);
    }
    if (controllerBackground) {
        _backgroundRestPosition = Centre(*controllerBackground);
    }
    UI::SetActive(controllerToggler.Get(), false);
}

void MobileMovementJoystick::OnEnable() {
    // The order of siblings is left alone while a whole screen is being switched off.
    if (std::exchange(_isResettingSiblingIndex, false)) {
        GetNode().SetSiblingIndex(_defaultSiblingIndex);
    }
}

// A tap that begins and ends within one frame still counts for that frame, so code that polls once
// a frame does not miss it.
bool MobileMovementJoystick::IsDragging() const {
    return interactable && (_previousPointer || _tapFrame == Engine::Time::FrameNumber());
}

bool MobileMovementJoystick::IsTapOver() const {
    return interactable && !_previousPointer && _tapFrame == Engine::Time::FrameNumber();
}

void MobileMovementJoystick::OnDisable() {
    // Forgets a tap of this frame, so that a joystick disabled and enabled again at once does not
    // report it.
    _tapFrame = -1;
    if (_previousPointer) {
        LetGo();
    }
    if (controllerToggler) {
        SetToggle(false);
    }
}

void MobileMovementJoystick::Update() {
    // A finger that rests sends no events, but its stick is still pushed.
    if (_previousPointer && interactable && Engine::Time::FrameNumber() > _lastDragFrame) {
        // Passes a copy, because OnDrag overwrites `_previousPointer`. The stick's axes are
        // written again as they were, while in swipe mode the motion is zero and so the axes
        // return to 0.
        OnDrag(Engine::PointerEvent(*_previousPointer));
    }
}

void MobileMovementJoystick::OnPointerDown(const Engine::PointerEvent& event) {
    // TakeTouch comes last because it claims the finger; a press refused by the other two tests
    // must not.
    if (!interactable || !controllerHandler || !TakeTouch(event)) {
        return;
    }
    _previousTouchPosition.reset();
    // A touch that does not move is where it came down, not where the last one left off.
    _currentPosition = event.position;
    _pressFrame = Engine::Time::FrameNumber();
    // The buttons are down before listeners hear of the press, so they already find them pressed.
    SetButtons(true);
    onPointerDown.Raise();
    if (controllerToggler) {
        SetToggle(false);
    }
    if (setAsLastSiblingOnDrag) {
        GetNode().SetAsLastSibling();
    }
    // The parts must stand at rest before the distance between handle and background is used
    // below.
    ReturnToRest();
    Engine::Node& handle = controllerHandler->GetNode();
    if (!fixControllerPosition) {
        const Vector3 touched = Math::FromXY(event.position);
        if (controllerBackground) {
            Engine::Node& background = controllerBackground->GetNode();
            // Moves the background by the same shift as the handle: with the handle at (100, 100)
            // and a touch at (130, 120), it moves by (30, 20). This must come before the handle
            // moves, as it reads the handle's old position.
            background.SetPosition(background.Position() + touched - handle.Position());
        }
        handle.SetPosition(touched);
    }
    // Taken after the move. With a fixed controller this is the handle's own place, so a touch
    // beside its middle already pushes the stick.
    _startDragPosition = Math::XY(handle.Position());
    _startDragLocalPosition = handle.LocalPosition();
    ShowState(true);
}

void MobileMovementJoystick::OnDrag(const Engine::PointerEvent& event) {
    if (!HoldsTouch(event) || !controllerHandler) {
        return;
    }
    _previousPointer = event;
    _currentPosition = event.position;
    // The first event after a press has no previous position and counts as no motion, so the view
    // does not jump.
    const Vector2 motion = event.position - _previousTouchPosition.value_or(event.position);
    _previousTouchPosition = event.position;

    // At least 1, which keeps the division below defined when `movementRange` is 0 or negative.
    const auto range = static_cast<float>(std::max(movementRange, 1));
    const Vector2 offset = Math::ClampLength(event.position - _startDragPosition, range);
    controllerHandler->GetNode().SetLocalPosition(_startDragLocalPosition + Math::FromXY(offset));
    // With a range of 60, a finger 30 pixels to the right gives 0.5, and one 90 pixels away is
    // held at 60 and gives 1. A swipe has no such limit: 3 pixels at a sensitivity of 1 give 6.
    const Vector2 axes = mode == EMode::SwipeArea ? SwipeAxes(motion, {xSensitivity, ySensitivity}) : offset / range;
    if (interactable) {
        WriteAxes(mode == EMode::SwipeArea ? axes : axes * Vector2(axisXScale, axisYScale));
    }
    // Gets the axes before axisXScale and axisYScale, so that a negative or uneven scale does not
    // turn the toggler's angle.
    UpdateToggler(axes);
    InputManager::UpdateMobileInputDragging();
    // Keeps Update from repeating a drag in a frame that already had one, which in swipe mode
    // would replace the motion with zero.
    _lastDragFrame = Engine::Time::FrameNumber();
}

void MobileMovementJoystick::OnPointerUp(const Engine::PointerEvent& event) {
    if (!HoldsTouch(event)) {
        return;
    }
    // Read first, because ComeToRest may move the toggler along with the parts and SetToggle hides
    // it.
    const bool isOnToggler = controllerToggler && controllerToggler->WorldRect().Contains(event.position);
    if (_pressFrame == Engine::Time::FrameNumber()) {
        _tapFrame = _pressFrame;
    }
    ReleaseTouch();
    SetButtons(false);
    // Told while the stick still stands where the finger left it, so that a release can act on that way.
    onPointerUp.Raise();
    ComeToRest();
    if (controllerToggler) {
        SetToggle(isOnToggler);
    }
}

// The release without a finger lifting: unlike OnPointerUp it records no tap and raises no
// onPointerUp.
void MobileMovementJoystick::LetGo() {
    ReleaseTouch();
    SetButtons(false);
    ComeToRest();
}

void MobileMovementJoystick::ComeToRest() {
    // Written whether or not the joystick is interactable, so that one switched off during a drag
    // does not leave its last push on the axes.
    WriteAxes({});
    ReturnToRest();
    ShowState(false);
    if (!setAsLastSiblingOnDrag) {
        return;
    }
    if (const Engine::Node* parent = GetNode().Parent(); parent && parent->IsActive()) {
        GetNode().SetSiblingIndex(_defaultSiblingIndex);
    } else {
        // OnEnable then restores the order.
        _isResettingSiblingIndex = true;
    }
}

void MobileMovementJoystick::ReturnToRest() const {
    if (controllerHandler) {
        controllerHandler->SetAnchoredPosition(_handleRestPosition);
    }
    if (controllerBackground) {
        controllerBackground->SetAnchoredPosition(_backgroundRestPosition);
    }
}

void MobileMovementJoystick::ShowState(bool isHeld) const {
    ShowAlpha(isHeld || !hideWhileIdle ? 1.0f : 0.0f);
    Fade(controllerBackground, isHeld ? backgroundAlphaWhileMoving : backgroundAlphaWhileIdling);
    Fade(controllerHandler, isHeld ? handlerAlphaWhileMoving : handlerAlphaWhileIdling);
}

void MobileMovementJoystick::WriteAxes(const Vector2& axes) const {
    if (useAxisX) {
        InputManager::SetAxis(axisXName, axes.x);
    }
    if (useAxisY) {
        InputManager::SetAxis(axisYName, axes.y);
    }
}

void MobileMovementJoystick::SetButtons(bool isDown) const {
    if (useButtons) {
        std::ranges::for_each(buttonKeyNames, isDown ? InputManager::SetButtonDown : InputManager::SetButtonUp);
    }
}

// The angle is in degrees from -180 to 180, with 0 to the right and 90 up, and both bounds are
// exclusive. A range of 60 to 120 shows the toggler while the stick points up; a range cannot run
// across 180.
void MobileMovementJoystick::UpdateToggler(const Vector2& axes) const {
    const Vector2 direction = Math::Normalized(axes);
    const float angle = std::atan2(direction.y, direction.x) * Math::kRadiansToDegrees;
    UI::SetActive(controllerToggler.Get(), toggleRangeMin < angle && angle < toggleRangeMax);
}

// Hides the toggler either way, as it is a target only during a drag. The event is raised on each
// call, even when the toggle was already in that state.
void MobileMovementJoystick::SetToggle(bool isOn) const {
    UI::SetActive(controllerToggler.Get(), false);
    (isOn ? onToggleOn : onToggleOff).Raise();
    UI::Switch(isOn, toggleSigns, unToggleSigns);
}

} // namespace Fenwyr
