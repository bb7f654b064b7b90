#pragma once

#include "engine/input/key_code.hpp"
#include "ui/framework/ui_base.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

/// Wires one button to show a view and another to hide it.
class UIShowHideButtons final : public Engine::Component {
public:
    Engine::Ref<UIBase> ui;
    ButtonRef btnShow;
    ButtonRef btnHide;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
};

/// Toggles a view by a key or a named button, unless the player is typing.
class UIToggler final : public Engine::Component {
public:
    Engine::Ref<UIBase> ui;
    Engine::KeyCode keyCode = Engine::KeyCode::None;
    std::string buttonName;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

/// While it is enabled, showing one of its views hides the others.
class UIToggleGroup final : public Engine::Component {
public:
    std::vector<Engine::Ref<UIBase>> uis;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(UIBase& shown);
};

/// Keeps some views visible exactly while any of some others is.
class UIVisibleFollowShownUIs final : public Engine::Component {
public:
    std::vector<Engine::Ref<UIBase>> conditionUIs;
    std::vector<Engine::Ref<UIBase>> showingUIs;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

/// Switches nodes whenever a toggle changes.
class ToggleActivator final : public Engine::Component {
public:
    ToggleRef toggle;
    NodeList turnOnObjects;
    NodeList turnOffObjects;

    void Describe(Engine::Fields& fields) override;
    void OnToggle(bool isOn);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr
