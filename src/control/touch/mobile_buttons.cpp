/*
 * Turns touches on on-screen buttons and switches into button, key and axis state in InputManager.
 * A button sends its press once it has taken a touch, and lifting the finger or disabling the
 * control ends that press through the same LetGo. A toggle holds a flag instead of a touch, and
 * SetIsOn sends a change of it through the subclass's OnToggle. Graphics follow the same steps,
 * scaled by the layout's opacity.
 */
#include "control/touch/mobile_buttons.hpp"

#include "engine/base/tasks/wait.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

/// Neither the mouse nor a finger.
constexpr int kSimulatedPointerId = -2;

} // namespace

void BaseMobileInputButton::Describe(Engine::Fields& fields) {
    MobileControl::Describe(fields);
    FENWYR_FIELDS(fields, alphaWhileIdling, alphaWhilePressing, interactable, onPointerDown, onPointerUp);
    fields.Action("SimulateClick", this, &BaseMobileInputButton::SimulateClick);
}

void BaseMobileInputButton::OnStart() {
    MobileControl::OnStart();
    ShowAlpha(alphaWhileIdling);
}

// Disabled under a finger, the button would otherwise leave its key down. This path raises no
// onPointerUp, and a button that is not held sends nothing.
void BaseMobileInputButton::OnDisable() {
    if (_previousPointer) {
        LetGo();
    }
}

void BaseMobileInputButton::OnPointerDown(const Engine::PointerEvent& event) {
    if (interactable && TakeTouch(event)) {
        OnButtonDown();
        ShowAlpha(alphaWhilePressing);
        onPointerDown.Raise();
    }
}

// Does not ask `interactable`, so a button that is switched off during a press still lets go of
// its key.
void BaseMobileInputButton::OnPointerUp(const Engine::PointerEvent& event) {
    if (HoldsTouch(event)) {
        LetGo();
        onPointerUp.Raise();
    }
}

void BaseMobileInputButton::LetGo() {
    ReleaseTouch();
    OnButtonUp();
    ShowAlpha(alphaWhileIdling);
}

// While a finger holds the button, the press is refused and the release matches no touch, so the
// click does nothing.
Engine::Routine BaseMobileInputButton::SimulateClick() {
    const Engine::PointerEvent click{.pointerId = kSimulatedPointerId};
    OnPointerDown(click);
    co_await Engine::NextFrame();
    OnPointerUp(click);
}

void MobileInputButton::Describe(Engine::Fields& fields) {
    BaseMobileInputButton::Describe(fields);
    FENWYR_FIELDS(fields, keyName);
}

void MobileInputButtonByKeyCode::Describe(Engine::Fields& fields) {
    BaseMobileInputButton::Describe(fields);
    FENWYR_FIELDS(fields, keyCode);
}

void BaseMobileInputToggle::ToggleColorSetting::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, targetGraphic, colorWhileToggled, colorWhileUntoggled);
}

void BaseMobileInputToggle::Describe(Engine::Fields& fields) {
    MobileControl::Describe(fields);
    FENWYR_FIELDS(fields, alphaWhileOff, alphaWhileOn, toggleColorSettings, onToggle);
    fields.Add("isOn", _isOn);
    fields.Action("SetIsOn", this, &BaseMobileInputToggle::SetIsOn);
}

void BaseMobileInputToggle::OnStart() {
    MobileControl::OnStart();
    UpdateGraphics();
}

// The flag changes before anyone is told, so a listener that asks IsOn gets the new state. Setting
// the value it already has sends nothing, as when a switch that is off is disabled.
void BaseMobileInputToggle::SetIsOn(bool isOn) {
    if (std::exchange(_isOn, isOn) != isOn) {
        UpdateGraphics();
        OnToggle(isOn);
        onToggle.Raise(isOn);
    }
}

void BaseMobileInputToggle::UpdateGraphics() const {
    ShowAlpha(GetAlphaByCurrentState());
    for (const ToggleColorSetting& setting : toggleColorSettings) {
        UI::SetColor(setting.targetGraphic, _isOn ? setting.colorWhileToggled : setting.colorWhileUntoggled);
    }
}

void MobileInputToggle::Describe(Engine::Fields& fields) {
    BaseMobileInputToggle::Describe(fields);
    FENWYR_FIELDS(fields, keyName);
}

void MobileInputToggle::OnToggle(bool isOn) {
    (isOn ? InputManager::SetButtonDown : InputManager::SetButtonUp)(keyName);
}

void MobileInputToggleByKeyCode::Describe(Engine::Fields& fields) {
    BaseMobileInputToggle::Describe(fields);
    FENWYR_FIELDS(fields, keyCode);
}

void MobileInputToggleByKeyCode::OnToggle(bool isOn) {
    (isOn ? InputManager::SetKeyDown : InputManager::SetKeyUp)(keyCode);
}

void MobileInputToggleAxis::Describe(Engine::Fields& fields) {
    BaseMobileInputToggle::Describe(fields);
    FENWYR_FIELDS(fields, axisName, axisValueWhenOff, axisValueWhileOn);
}

// Writes again in each frame to win over other writers. Off is written once, by SetIsOn, and after
// that the axis is free for others. Calling OnToggle directly leaves onToggle unraised.
void MobileInputToggleAxis::Update() {
    if (IsOn()) {
        OnToggle(true);
    }
}

void MobileInputToggleAxis::OnToggle(bool isOn) {
    InputManager::SetAxis(axisName, isOn ? axisValueWhileOn : axisValueWhenOff);
}

} // namespace Fenwyr
