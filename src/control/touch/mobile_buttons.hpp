#pragma once

#include "control/input/input_manager.hpp"
#include "control/touch/mobile_control.hpp"
#include "engine/base/objects/event.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Graphic;
}

/// An on-screen button that is down for as long as one finger is on it.
class BaseMobileInputButton : public MobileControl {
public:
    float alphaWhileIdling = 1.0f;
    float alphaWhilePressing = 0.75f;
    bool interactable = true;
    Engine::Event<> onPointerDown;
    Engine::Event<> onPointerUp;

    void Describe(Engine::Fields& fields) override;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    /// Presses it, and lets go in the next frame.
    Engine::Routine SimulateClick();

protected:
    void OnStart() override;
    void OnDisable() override;
    virtual void OnButtonDown() = 0;
    virtual void OnButtonUp() = 0;

private:
    void LetGo();
};

/// Presses a named button.
class MobileInputButton final : public BaseMobileInputButton {
public:
    std::string keyName;

    void Describe(Engine::Fields& fields) override;

private:
    void OnButtonDown() override { InputManager::SetButtonDown(keyName); }
    void OnButtonUp() override { InputManager::SetButtonUp(keyName); }
};

/// Presses a key, and with it every button that is bound to that key.
class MobileInputButtonByKeyCode final : public BaseMobileInputButton {
public:
    KeyCode keyCode = KeyCode::None;

    void Describe(Engine::Fields& fields) override;

private:
    void OnButtonDown() override { InputManager::SetKeyDown(keyCode); }
    void OnButtonUp() override { InputManager::SetKeyUp(keyCode); }
};

/// An on-screen switch that each touch flips. The state that it starts in is not sent.
class BaseMobileInputToggle : public MobileControl {
public:
    /// A graphic whose colour shows the state.
    struct ToggleColorSetting {
        Engine::Ref<Engine::Graphic> targetGraphic;
        Color colorWhileToggled = Color::White();
        Color colorWhileUntoggled = Color::White();

        void Describe(Engine::Fields& fields);
    };

    float alphaWhileOff = 0.75f;
    float alphaWhileOn = 1.0f;
    std::vector<ToggleColorSetting> toggleColorSettings;
    Engine::Event<bool> onToggle;

    void Describe(Engine::Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    float GetAlphaByCurrentState() const { return _isOn ? alphaWhileOn : alphaWhileOff; }
    void OnPointerDown(const Engine::PointerEvent& event) override { SetIsOn(!_isOn); }

protected:
    void OnStart() override;
    /// Lets go of what it holds.
    void OnDisable() override { SetIsOn(false); }
    virtual void OnToggle(bool isOn) = 0;

private:
    void UpdateGraphics() const;

    bool _isOn = false;
};

/// Holds a named button while it is on.
class MobileInputToggle final : public BaseMobileInputToggle {
public:
    std::string keyName;

    void Describe(Engine::Fields& fields) override;

private:
    void OnToggle(bool isOn) override;
};

/// Holds a key while it is on.
class MobileInputToggleByKeyCode final : public BaseMobileInputToggle {
public:
    KeyCode keyCode = KeyCode::None;

    void Describe(Engine::Fields& fields) override;

private:
    void OnToggle(bool isOn) override;
};

/// Holds an axis at a value while it is on, whatever else writes that axis.
class MobileInputToggleAxis final : public BaseMobileInputToggle {
public:
    std::string axisName;
    float axisValueWhenOff = 0.0f;
    float axisValueWhileOn = 0.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
    void OnToggle(bool isOn) override;
};

} // namespace Fenwyr
