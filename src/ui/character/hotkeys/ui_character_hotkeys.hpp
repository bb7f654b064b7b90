#pragma once

#include "engine/base/objects/follower.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

#include <map>
#include <string>
#include <vector>

namespace Fenwyr {

class IHotkeyJoystickEventHandler;
class MobileMovementJoystick;
enum class ItemType : std::uint8_t;
enum class SkillType : std::uint8_t;

struct UICharacterHotkeyPair {
    /// Several slots may share one.
    std::string hotkeyId;
    Engine::Ref<UICharacterHotkey> ui;

    void Describe(Engine::Fields& fields);
};

using UICharacterHotkeySelectionManager = UISelectionManager<CharacterHotkey, UICharacterHotkey>;

/// The hotkey bar: it binds its slots to the playing character's hotkeys, and gathers the aim of the one in use.
class UICharacterHotkeys final : public UIBase {
public:
    // What the slots accept. An empty list lets everything through.
    std::vector<std::string> filterCategories;
    bool doNotIncludeSkills = false;
    std::vector<SkillType> filterSkillTypes;
    bool doNotIncludeItems = false;
    /// A second way in for an item that `filterCategories` turns down.
    std::vector<ItemType> filterItemTypes;
    bool doNotIncludeGuildSkills = false;

    Engine::Ref<UICharacterHotkeyAssigner> uiCharacterHotkeyAssigner;
    std::vector<UICharacterHotkeyPair> uiCharacterHotkeys;
    Engine::Ref<UICharacterSkill> uiCharacterSkillPrefab;
    Engine::Ref<UICharacterItem> uiCharacterItemPrefab;
    Engine::Ref<UIGuildSkill> uiGuildSkillPrefab;
    Engine::Ref<MobileMovementJoystick> hotkeyAimJoyStickPrefab;
    /// Shown while an aim joystick is dragged; letting go over it cancels.
    NodeRef hotkeyCancelArea;
    std::string consoleConfirmButtonName = "Activate";

    UICharacterHotkeys();

    /// The one slot, of all bars, that is being aimed; mostly null.
    static UICharacterHotkey* UsingHotkey();
    static const AimPosition& HotkeyAimPosition();
    /// Cancels the one in use. Ignored while an aim joystick is dragged.
    static void SetUsingHotkey(UICharacterHotkey* hotkey);
    static void FinishHotkeyAimControls(bool isCancel);
    /// Uses a skill or an item that is on no slot.
    static void SetupHotkeyForAimming(HotkeyType type, const std::string& relateId);
    /// The hidden slot for that; with touch input it is the aiming joystick's, and null when there is none.
    static UICharacterHotkey* HotkeyForAimming();
    /// Unless one was set, it is a copy of the first handler that registered.
    static IHotkeyJoystickEventHandler* HotkeyJoystickForAimming();
    static void SetHotkeyJoystickForAimming(IHotkeyJoystickEventHandler& handler);
    /// A handler stays registered for as long as it lives.
    static void RegisterHotkeyJoystick(IHotkeyJoystickEventHandler& handler);
    static void UnregisterHotkeyJoystick(const IHotkeyJoystickEventHandler& handler);
    /// A slot that goes away must not stay the one in use, nor block another for good.
    static void ForgetHotkey(const UICharacterHotkey& hotkey);
    static bool IsAnyHotkeyJoyStickDragging();

    /// Lists the action `UpdateData`.
    void Describe(Engine::Fields& fields) override;
    void Hide() override;

    UICharacterHotkeySelectionManager& CacheSelectionManager() const;
    /// Binds the slots to the playing character's hotkeys again.
    void UpdateData();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetupSlotsOnce();
    void UpdateTouchAim() const;

    bool _areSlotsSetUp = false;
    std::map<std::string, std::vector<Engine::Ref<UICharacterHotkey>>> _cacheUICharacterHotkeys;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
