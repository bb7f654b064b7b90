#pragma once

#include "engine/base/objects/follower.hpp"
#include "engine/input/key_code.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/character/small_records.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

#include <optional>
#include <string>
#include <utility>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class GuildSkill;
class ICustomAimController;
class IUsableItem;
class UICharacterHotkeyAssigner;
class UICharacterHotkeys;
class UICharacterItem;
class UICharacterSkill;
class UIGuildSkill;

/// One slot of the hotkey bar: it shows a skill, an item or a guild skill, and uses it on a key or a click.
class UICharacterHotkey final : public UISelectionEntry<CharacterHotkey> {
public:
    template <typename Skill>
    struct AssignedSkill {
        Skill* skill = nullptr;
        int level = 0;
    };

    struct AssignedItem {
        InventoryType inventoryType = InventoryType::NonEquipItems;
        int index = -1;
        CharacterItem characterItem;
    };

    /// The bar's when left empty.
    Engine::Ref<UICharacterHotkeyAssigner> uiCharacterHotkeyAssigner;
    /// Each is made from the bar's template when left empty.
    Engine::Ref<UICharacterSkill> uiCharacterSkill;
    Engine::Ref<UICharacterItem> uiCharacterItem;
    Engine::Ref<UIGuildSkill> uiGuildSkill;
    /// Decoration that the scene lays over the slot; the slot only holds it.
    NodeList placeHolders;
    Engine::KeyCode key{};
    std::string buttonName;
    /// An empty slot takes the first item that it accepts, whenever the bag changes.
    bool autoAssignItem = false;

    /// Lists the actions `OnClickUse`, `OnClickAssign`, `UseWithAmount`, `StartChanneledAbility` and
    /// `StopChanneledAbility`.
    void Describe(Engine::Fields& fields) override;

    void Setup(UICharacterHotkeys* bar, UICharacterHotkeyAssigner* assigner, CharacterHotkey data, int indexOfData);
    const std::string& HotkeyId() const { return _data.hotkeyId; }
    /// The key written on it, as the player sees it, which names it in what the player is told.
    std::string ShownName() const;
    /// In the playing character's hotkeys; -1 without a record.
    int IndexOfData() const { return _indexOfData; }
    UICharacterHotkeys* Bar() const;

    // What the record stands for now.
    std::optional<AssignedSkill<BaseSkill>> GetAssignedSkill() const;
    std::optional<AssignedItem> GetAssignedItem() const;
    std::optional<AssignedSkill<GuildSkill>> GetAssignedGuildSkill() const;
    /// Whether it shows anything.
    bool IsAssigned() const;

    // The bar's filters. A slot without a bar accepts nothing.
    bool CanAssignCharacterSkill(const CharacterSkill& characterSkill) const;
    bool CanAssignCharacterItem(const CharacterItem& characterItem) const;
    bool CanAssignGuildSkill(const GuildSkill* guildSkill) const;

    bool HasCustomAimControls() const;
    /// Such an ability runs while its key is held, and is never used by a click.
    bool IsChanneledAbility() const;
    AimPosition UpdateAimControls(const Vector2& axes) const;
    /// Uses the slot, unless cancelled.
    void FinishAimControls(bool isCancel, const AimPosition& aimPosition);

    /// A stack of skill items asks how many to use.
    void OnClickUse();
    void UseWithAmount(int amount) { Use({}, amount); }
    void Use(const AimPosition& aimPosition, int amount);
    void OnClickAssign();
    /// A held key or button runs a channelled ability by itself; a screen may still bind these two.
    void StartChanneledAbility() {}
    void StopChanneledAbility() {}
    /// For auto-play: casts the slot's skill on the monster that is the target, and says whether it did.
    bool CheckAndUseSkill();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateData() override;

    void UpdateCharacterSkillUI();
    void UpdateCharacterItemUI();
    void UpdateGuildSkillUI();
    template <typename View>
    void MakeViewIfMissing(Engine::Ref<View>& view, Engine::Ref<View> UICharacterHotkeys::* viewTemplate);
    void OnNonEquipItemsOperation();
    /// Of the usable item, or of an active skill that the character has; otherwise null.
    ICustomAimController* AimController() const;
    /// The cooldown that holds back the assigned skill or guild skill: its type and data id.
    std::optional<std::pair<SkillUsageType, int>> RunningCooldown() const;
    bool IsCoolingDown() const { return RunningCooldown().has_value(); }
    /// Says what a slot that holds nothing needs.
    void TellEmpty() const;
    bool AskForBulkAmount();

    Engine::Ref<UICharacterHotkeys> _bar;
    int _indexOfData = -1;
    IUsableItem* _usingItem = nullptr;
    AssignedSkill<BaseSkill> _usingSkill;
    AssignedSkill<GuildSkill> _usingGuildSkill;
    bool _channeledActionStarted = false;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
