#pragma once

#include "engine/scene/component.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

class MobileMovementJoystick;
class UICharacterHotkey;

/// What the hotkey bar asks of an on-screen control that aims a slot.
class IHotkeyJoystickEventHandler {
public:
    virtual ~IHotkeyJoystickEventHandler() = default;

    virtual Engine::Node& HandlerNode() = 0;
    virtual UICharacterHotkey* Hotkey() const = 0;
    virtual bool Interactable() const = 0;
    virtual bool IsDragging() const = 0;
    virtual const AimPosition& GetAimPosition() const = 0;
    /// Called by the bar in every frame of touch play.
    virtual void UpdateEvent() = 0;
};

/// A stick over a slot: dragging it aims the slot, and letting go uses it, unless over the cancel area. While there is
/// nothing to aim, the pointer goes through it to the slot. A finger held still on the slot opens the slot's assign
/// window instead, as a right-click does on a desktop, so that a full slot can be changed or cleared by touch.
class UICharacterHotkeyJoystickEventHandler final : public Engine::Component, public IHotkeyJoystickEventHandler {
public:
    static constexpr std::string_view HOTKEY_AXIS_X = "HotkeyAxisX";
    static constexpr std::string_view HOTKEY_AXIS_Y = "HotkeyAxisY";

    Engine::Node& HandlerNode() override { return GetNode(); }
    UICharacterHotkey* Hotkey() const override;
    bool Interactable() const override;
    bool IsDragging() const override { return _isDragging; }
    const AimPosition& GetAimPosition() const override { return _aimPosition; }
    void UpdateEvent() override;

    MobileMovementJoystick* Joystick() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<UICharacterHotkey> _hotkey;
    Engine::Ref<MobileMovementJoystick> _joystick;
    std::string _hotkeyAxisNameX;
    std::string _hotkeyAxisNameY;
    NodeRef _hotkeyCancelArea;
    Vector2 _hotkeyAxes{};
    bool _hotkeyCancel = false;
    bool _isDragging = false;
    /// Unscaled time at which the present touch came down.
    double _pressedAt = 0.0;
    /// The present touch has been off the slot, so it aims rather than rests.
    bool _hasLeftSlot = false;
    /// The present touch opened the assign window and uses nothing when it lifts.
    bool _waitsForLift = false;
    AimPosition _aimPosition;
};

/// A fixed button that aims its slot while "Fire1" is held, or uses it at once when it needs no aim.
class UIStaticHotkeyJoystickEventHandler final : public Engine::Component, public IHotkeyJoystickEventHandler {
public:
    /// Lists the action `OnClickUse`.
    void Describe(Engine::Fields& fields) override;

    Engine::Node& HandlerNode() override { return GetNode(); }
    UICharacterHotkey* Hotkey() const override;
    bool Interactable() const override;
    bool IsDragging() const override { return false; }
    const AimPosition& GetAimPosition() const override { return _aimPosition; }
    void UpdateEvent() override;
    void OnClickUse();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Ref<UICharacterHotkey> _hotkey;
    AimPosition _aimPosition;
};

/// Names the handler on its own node as the one that aims what is used from dialogs, and then hides itself.
class UITagHotkeyJoystickForAimming final : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Fenwyr
