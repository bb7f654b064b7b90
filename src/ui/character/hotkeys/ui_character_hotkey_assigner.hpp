#pragma once

#include "engine/widgets/events/pointer_event.hpp"
#include "ui/character/skills/ui_character_skills.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/items/lists/ui_character_items.hpp"

namespace Fenwyr {

class UICharacterHotkey;
class UIGuildSkill;
struct UIGuildSkillData;

namespace Engine {
class RectTransform;
}

/// Lists what a slot accepts; picking one assigns it at once, and a control clears the slot, or says that there is
/// nothing on it to clear.
class UICharacterHotkeyAssigner final : public UIBase {
public:
    Engine::Ref<UICharacterHotkey> uiCharacterHotkey;
    Engine::Ref<UICharacterSkill> uiCharacterSkillPrefab;
    Engine::Ref<UICharacterItem> uiCharacterItemPrefab;
    Engine::Ref<UIGuildSkill> uiGuildSkillPrefab;
    NodeRef uiCharacterSkillContainer;
    NodeRef uiCharacterItemContainer;
    NodeRef uiGuildSkillContainer;
    /// Closes at once when the slot accepts nothing.
    bool autoHideIfNothingToAssign = false;

    /// Lists the actions `Setup` and `OnClickUnAssign`.
    void Describe(Engine::Fields& fields) override;

    /// The slot that the dialog assigns to.
    void Setup(UICharacterHotkey* hotkey) { uiCharacterHotkey = hotkey; }
    /// Stays closed without a playing character.
    void Show() override;
    void OnClickUnAssign();

    UIList& CacheSkillList();
    UIList& CacheItemList();
    UIList& CacheGuildSkillList();
    UICharacterSkillSelectionManager& CacheSkillSelectionManager();
    UICharacterItemSelectionManager& CacheItemSelectionManager();
    UISelectionManager<UIGuildSkillData, UIGuildSkill>& CacheGuildSkillSelectionManager();

private:
    void OnShow() override;
    void OnHide() override;

    void OnSelectCharacterSkill(UICharacterSkill& ui);
    void OnSelectCharacterItem(UICharacterItem& ui);
    void OnSelectGuildSkill(UIGuildSkill& ui);
    int FillSkills(BasePlayerCharacterEntity& entity);
    int FillItems(BasePlayerCharacterEntity& entity);
    /// Only while the player is in a guild.
    int FillGuildSkills();

    Engine::Ref<UIList> _cacheSkillList;
    Engine::Ref<UIList> _cacheItemList;
    Engine::Ref<UIList> _cacheGuildSkillList;
    Engine::Ref<UICharacterSkillSelectionManager> _cacheSkillSelectionManager;
    Engine::Ref<UICharacterItemSelectionManager> _cacheItemSelectionManager;
    Engine::Ref<UISelectionManager<UIGuildSkillData, UIGuildSkill>> _cacheGuildSkillSelectionManager;
};

/// The drop target of a slot: a skill or an item dropped on it is assigned, and another slot's content swaps places.
class UICharacterHotkeyDropHandler final : public Engine::Component, public Engine::IDropHandler {
public:
    /// The slot on its own node when left empty.
    Engine::Ref<UICharacterHotkey> uiCharacterHotkey;

    void Describe(Engine::Fields& fields) override;

    Engine::RectTransform* DropRect();
    void OnDrop(const Engine::PointerEvent& event) override;

private:
    void OnStart() override;

    Engine::Ref<Engine::RectTransform> _dropRect;
};

} // namespace Fenwyr
