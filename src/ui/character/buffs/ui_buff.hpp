/*
 * Declares a view that sets out one buff at one level through texts, child views and flag signs.
 * Its data is a borrowed buff and a level, which the running-buff entry and the status effect
 * entry both hand over through SetData. The private Show steps take the buff by reference, so a
 * null one, which is the default, has to be dealt with before they run. They get the level as an
 * argument, except for the flags, which do not vary with it.
 */
#pragma once

#include "core/text/language.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

#include <array>
#include <string>

namespace Fenwyr {

class UIArmorAmounts;
class UIAttributeAmounts;
class UIBuffRemovals;
class UICharacterStats;
class UIDamageElementAmounts;
class UIResistanceAmounts;
// UIBuff and this list lead back to each other: a buff holds lists of applied effects, and an
// entry of such a list holds a UIBuff. Each header only declares the other's class, which keeps
// the includes from forming a circle.
class UIStatusEffectApplyings;
class UIStatusEffectResistances;
struct Buff;

struct UIBuffData {
    /// It belongs to game data.
    const Buff* buff = nullptr;
    // The plain level, before StrengthenedLevel raises it, so callers must not add the attribute
    // bonus themselves.
    int targetLevel = 0;
};

/// Describes a buff at one level. Whatever the buff does not do is hidden.
class UIBuff final : public UISelectionEntry<UIBuffData> {
public:
    // Fixes the size of flagObjects, so one more flag needs a higher count here.
    static constexpr std::size_t kFlagCount = 17;

    UILocaleKeySetting formatKeyDuration = UIFormatKeys::UI_FORMAT_BUFF_DURATION;
    UILocaleKeySetting formatKeyMaxStack = UIFormatKeys::UI_FORMAT_BUFF_MAX_STACK;
    UILocaleKeySetting formatKeyRecoveryHp = UIFormatKeys::UI_FORMAT_BUFF_RECOVERY_HP;
    UILocaleKeySetting formatKeyRecoveryMp = UIFormatKeys::UI_FORMAT_BUFF_RECOVERY_MP;
    UILocaleKeySetting formatKeyRemoveBuffWhenAttackChance =
        UIFormatKeys::UI_FORMAT_BUFF_REMOVE_BUFF_WHEN_ATTACK_CHANCE;
    UILocaleKeySetting formatKeyRemoveBuffWhenAttackedChance =
        UIFormatKeys::UI_FORMAT_BUFF_REMOVE_BUFF_WHEN_ATTACKED_CHANCE;
    // The keys for using a skill, using an item and picking one up have no WHEN in their names,
    // unlike the members.
    UILocaleKeySetting formatKeyRemoveBuffWhenUseSkillChance =
        UIFormatKeys::UI_FORMAT_BUFF_REMOVE_BUFF_USE_SKILL_CHANCE;
    UILocaleKeySetting formatKeyRemoveBuffWhenUseItemChance = UIFormatKeys::UI_FORMAT_BUFF_REMOVE_BUFF_USE_ITEM_CHANCE;
    UILocaleKeySetting formatKeyRemoveBuffWhenPickupItemChance =
        UIFormatKeys::UI_FORMAT_BUFF_REMOVE_BUFF_PICKUP_ITEM_CHANCE;

    TextRef uiTextDuration;
    TextRef uiTextMaxStack;
    TextRef uiTextRecoveryHp;
    TextRef uiTextRecoveryMp;
    /// Buffs recover none of these, so the view leaves them as the scene wrote them.
    TextRef uiTextRecoveryStamina;
    TextRef uiTextRecoveryFood;
    TextRef uiTextRecoveryWater;
    TextRef uiTextRemoveBuffWhenAttackChance;
    TextRef uiTextRemoveBuffWhenAttackedChance;
    TextRef uiTextRemoveBuffWhenUseSkillChance;
    TextRef uiTextRemoveBuffWhenUseItemChance;
    TextRef uiTextRemoveBuffWhenPickupItemChance;
    /// Names the flags that the buff has.
    TextRef uiTextExtras;
    std::string extrasSeparator = ", ";

    Engine::Ref<UICharacterStats> uiBuffStats;
    Engine::Ref<UICharacterStats> uiBuffStatsRate;
    Engine::Ref<UIAttributeAmounts> uiBuffAttributes;
    Engine::Ref<UIAttributeAmounts> uiBuffAttributesRate;
    Engine::Ref<UIResistanceAmounts> uiBuffResistances;
    Engine::Ref<UIArmorAmounts> uiBuffArmors;
    Engine::Ref<UIArmorAmounts> uiBuffArmorsRate;
    Engine::Ref<UIDamageElementAmounts> uiBuffDamages;
    Engine::Ref<UIDamageElementAmounts> uiBuffDamagesRate;
    Engine::Ref<UIDamageElementAmounts> uiDamageOverTimes;
    // These four match the targets 2 to 5 of UIStatusEffectApplyingTarget. A list does not know
    // its own target, so the right one must be passed with each update.
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsSelfWhenAttacking;
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsEnemyWhenAttacking;
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsSelfWhenAttacked;
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsEnemyWhenAttacked;
    Engine::Ref<UIStatusEffectResistances> uiStatusEffectResistances;
    Engine::Ref<UIBuffRemovals> uiBuffRemovals;

    /// A sign for each flag, authored as the flag's name with "Object" after it, such as `disallowMoveObject`.
    std::array<NodeRef, kFlagCount> flagObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;

    /// The target level, raised by the playing character's attributes.
    int StrengthenedLevel() const;
    void ShowFigures(const Buff& buff, int level) const;
    void ShowFlags(const Buff& buff) const;
    void ShowIncreases(const Buff& buff, int level) const;
    void ShowStatusEffects(const Buff& buff, int level) const;
};

} // namespace Fenwyr
