/*
 * Fills a panel for one buff: its figures, its flags, the bonuses it grants and the status effects
 * it applies or resists. A refresh first works out a level, raised by the playing character's
 * attributes, then passes it to the separate display steps. Flags are driven by a table that ties
 * a member of the buff to a scene object and a label. Bonuses, status effects and removals are
 * delegated to nested views, which receive the amounts already computed for the level.
 */
#include "ui/character/buffs/ui_buff.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/stats/attribute.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/amounts/show_amounts.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"
#include "ui/framework/view_helpers.hpp"

#include <vector>

namespace Fenwyr {
namespace {

/// A flag that the view names and signals.
struct BuffFlag {
    // A pointer to member, so one loop can read the flags from whichever buff is shown.
    bool Buff::* flag;
    // The name under which the matching entry of `flagObjects` is registered.
    const char* objectField;
    UITextKeys label;
    /// Shown only when no language has the label.
    const char* fallback;
};

using enum UITextKeys;

// A row's index is also its index in `flagObjects`, and the order of the rows is the order of the
// labels in the joined text. A new flag needs both a row here and a higher `kFlagCount`.
constexpr BuffFlag kBuffFlags[UIBuff::kFlagCount] = {
    {&Buff::disallowMove, "disallowMoveObject", UI_LABEL_BUFF_DISALLOW_MOVE, "Disallow Move"},
    {&Buff::disallowSprint, "disallowSprintObject", UI_LABEL_BUFF_DISALLOW_SPRINT, "Disallow Sprint"},
    {&Buff::disallowWalk, "disallowWalkObject", UI_LABEL_BUFF_DISALLOW_WALK, "Disallow Walk"},
    {&Buff::disallowJump, "disallowJumpObject", UI_LABEL_BUFF_DISALLOW_JUMP, "Disallow Jump"},
    {&Buff::disallowDash, "disallowDashObject", UI_LABEL_BUFF_DISALLOW_DASH, "Disallow Dash"},
    {&Buff::disallowCrouch, "disallowCrouchObject", UI_LABEL_BUFF_DISALLOW_CROUCH, "Disallow Crouch"},
    {&Buff::disallowCrawl, "disallowCrawlObject", UI_LABEL_BUFF_DISALLOW_CRAWL, "Disallow Crawl"},
    {&Buff::disallowAttack, "disallowAttackObject", UI_LABEL_BUFF_DISALLOW_ATTACK, "Disallow Attack"},
    {&Buff::disallowUseSkill, "disallowUseSkillObject", UI_LABEL_BUFF_DISALLOW_USE_SKILL, "Disallow Use Skill"},
    {&Buff::disallowUseItem, "disallowUseItemObject", UI_LABEL_BUFF_DISALLOW_USE_ITEM, "Disallow Use Item"},
    {&Buff::freezeAnimation, "freezeAnimationObject", UI_LABEL_BUFF_FREEZE_ANIMATION, "Freeze Animation"},
    {&Buff::isHide, "isHideObject", UI_LABEL_BUFF_IS_HIDE, "Hide"},
    {&Buff::isRevealsHide, "isRevealsHideObject", UI_LABEL_BUFF_IS_REVEALS_HIDE, "Reveals Hide"},
    {&Buff::isBlind, "isBlindObject", UI_LABEL_BUFF_IS_BLIND, "Blind"},
    {&Buff::doNotRemoveOnDead, "doNotRemoveOnDeadObject", UI_LABEL_BUFF_DO_NOT_REMOVE_ON_DEAD,
     "Won't Be Removed On Dead"},
    {&Buff::muteFootstepSound, "muteFootstepSoundObject", UI_LABEL_BUFF_MUTE_FOOTSTEP_SOUND, "Mute Footstep Sound"},
    {&Buff::isExtendDuration, "isExtendDurationObject", UI_LABEL_BUFF_IS_EXTEND_DURATION, "Extend Duration"},
};

/// Writes a figure when it is not 0, and hides its text otherwise.
void ShowFigure(TextWrapper* label, const UILocaleKeySetting& format, float value, bool isChance = false) {
    // Chances are fractions and are scaled to percent: 0.25 is passed to `N2` as 25. Other values
    // go to `N0` unscaled. The test for 0 looks at the value itself, not at the formatted text.
    UI::SetFormatIf(value != 0.0f, label, format, isChance ? Shown::N2(value * 100.0f) : Shown::N0(value));
}

} // namespace

void UIBuff::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyDuration, formatKeyMaxStack, formatKeyRecoveryHp, formatKeyRecoveryMp,
                  formatKeyRemoveBuffWhenAttackChance, formatKeyRemoveBuffWhenAttackedChance,
                  formatKeyRemoveBuffWhenUseSkillChance, formatKeyRemoveBuffWhenUseItemChance,
                  formatKeyRemoveBuffWhenPickupItemChance);
    FENWYR_FIELDS(fields, uiTextDuration, uiTextMaxStack, uiTextRecoveryHp, uiTextRecoveryMp);
    fields.Add("uiTextRecoveryStamina", uiTextRecoveryStamina, Engine::Effect::None);
    fields.Add("uiTextRecoveryFood", uiTextRecoveryFood, Engine::Effect::None);
    fields.Add("uiTextRecoveryWater", uiTextRecoveryWater, Engine::Effect::None);
    FENWYR_FIELDS(fields, uiTextRemoveBuffWhenAttackChance, uiTextRemoveBuffWhenAttackedChance,
                  uiTextRemoveBuffWhenUseSkillChance, uiTextRemoveBuffWhenUseItemChance,
                  uiTextRemoveBuffWhenPickupItemChance, uiTextExtras, extrasSeparator);
    FENWYR_FIELDS(fields, uiBuffStats, uiBuffStatsRate, uiBuffAttributes, uiBuffAttributesRate, uiBuffResistances,
                  uiBuffArmors, uiBuffArmorsRate, uiBuffDamages, uiBuffDamagesRate, uiDamageOverTimes,
                  uiStatusEffectApplyingsSelfWhenAttacking, uiStatusEffectApplyingsEnemyWhenAttacking,
                  uiStatusEffectApplyingsSelfWhenAttacked, uiStatusEffectApplyingsEnemyWhenAttacked,
                  uiStatusEffectResistances, uiBuffRemovals);
    // Uses the same index as `ShowFlags`, which keeps a registered object tied to its flag.
    for (std::size_t index = 0; index < kFlagCount; ++index) {
        fields.Add(kBuffFlags[index].objectField, flagObjects[index]);
    }
}

void UIBuff::UpdateData() {
    const Buff* buff = _data.buff;
    // Without a buff nothing is touched, so the panel keeps what it showed before. The check also
    // protects `StrengthenedLevel`, which dereferences the buff without testing it.
    if (!buff) {
        return;
    }
    // Computed once, so the steps below agree on the level.
    const int level = StrengthenedLevel();
    ShowFigures(*buff, level);
    ShowFlags(*buff);
    ShowIncreases(*buff, level);
    ShowStatusEffects(*buff, level);
}

// Adds levels for the attributes that strengthen the buff, where an entry's amount is the number
// of points per extra level. At level 2, with 30 points and an amount of 10, the result is 2 + 3 =
// 5.
int UIBuff::StrengthenedLevel() const {
    // Summed in 64 bits, so that several large additions do not overflow before the result is
    // clamped at the end.
    std::int64_t level = _data.targetLevel;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    // With no character there are no attributes to count, and the target level is returned as it
    // is.
    if (!player) {
        return _data.targetLevel;
    }
    for (const AttributeAmount& entry : _data.buff->strengthenedByAttributes) {
        // An entry without an amount per level cannot raise the level.
        if (!entry.attribute || entry.amount == 0.0f) {
            continue;
        }
        // The search does not stop at a match, so if several records carry the same id, they all
        // add levels.
        for (const CharacterAttribute& record : player->Attributes()) {
            if (record.dataId == entry.attribute->DataId()) {
                // The quotient is made whole for this record before it is added, so fractions from
                // different attributes are not pooled into an extra level.
                level += Math::ToInt(static_cast<float>(record.amount) / entry.amount);
            }
        }
    }
    // Brings the sum back into the range of `int` instead of letting it wrap.
    return Math::SaturateToInt(level);
}

// The figures are read at the strengthened level. Whole numbers are cast to float so that one
// helper serves them all.
void UIBuff::ShowFigures(const Buff& buff, int level) const {
    ShowFigure(uiTextDuration, formatKeyDuration, buff.GetDuration(level));
    ShowFigure(uiTextMaxStack, formatKeyMaxStack, static_cast<float>(buff.GetMaxStack(level)));
    ShowFigure(uiTextRecoveryHp, formatKeyRecoveryHp, static_cast<float>(buff.GetRecoveryHp(level)));
    ShowFigure(uiTextRecoveryMp, formatKeyRecoveryMp, static_cast<float>(buff.GetRecoveryMp(level)));
    // The final `true` marks a chance, here and below; without it 0.25 would go out unscaled.
    ShowFigure(uiTextRemoveBuffWhenAttackChance, formatKeyRemoveBuffWhenAttackChance,
               buff.GetRemoveBuffWhenAttackChance(level), true);
    ShowFigure(uiTextRemoveBuffWhenAttackedChance, formatKeyRemoveBuffWhenAttackedChance,
               buff.GetRemoveBuffWhenAttackedChance(level), true);
    ShowFigure(uiTextRemoveBuffWhenUseSkillChance, formatKeyRemoveBuffWhenUseSkillChance,
               buff.GetRemoveBuffWhenUseSkillChance(level), true);
    ShowFigure(uiTextRemoveBuffWhenUseItemChance, formatKeyRemoveBuffWhenUseItemChance,
               buff.GetRemoveBuffWhenUseItemChance(level), true);
    ShowFigure(uiTextRemoveBuffWhenPickupItemChance, formatKeyRemoveBuffWhenPickupItemChance,
               buff.GetRemoveBuffWhenPickupItemChance(level), true);
}

void UIBuff::ShowFlags(const Buff& buff) const {
    std::vector<std::string> labels;
    for (std::size_t index = 0; index < kFlagCount; ++index) {
        const BuffFlag& flag = kBuffFlags[index];
        const bool isSet = buff.*flag.flag;
        if (isSet) {
            labels.push_back(LanguageManager::GetText(flag.label, flag.fallback));
        }
        // Called for set and unset flags alike, so an object switched on for an earlier buff is
        // switched off again.
        UI::SetActive(flagObjects[index], isSet);
    }
    // The separator stands between labels only, so a single label appears without it.
    UI::SetTextIf(!labels.empty(), uiTextExtras, Engine::Text::Join(labels, extrasSeparator));
}

// Plain amounts and rates go to separate views through separate helpers, so a pair such as armours
// must not be swapped. Resistances have one view, as they have no rate counterpart here.
void UIBuff::ShowIncreases(const Buff& buff, int level) const {
    UI::ShowBonus(uiBuffStats, buff.GetIncreaseStats(level));
    UI::ShowBonusRates(uiBuffStatsRate, buff.GetIncreaseStatsRate(level));
    UI::ShowBonus(uiBuffAttributes, buff.GetIncreaseAttributes(level));
    UI::ShowBonusRates(uiBuffAttributesRate, buff.GetIncreaseAttributesRate(level));
    UI::ShowBonus(uiBuffResistances, buff.GetIncreaseResistances(level));
    UI::ShowBonus(uiBuffArmors, buff.GetIncreaseArmors(level));
    UI::ShowBonusRates(uiBuffArmorsRate, buff.GetIncreaseArmorsRate(level));
    UI::ShowBonus(uiBuffDamages, buff.GetIncreaseDamages(level));
    UI::ShowBonusRates(uiBuffDamagesRate, buff.GetIncreaseDamagesRate(level));
    // Damage over time is shown through `ShowAmounts`, not as a bonus like the increases above.
    UI::ShowAmounts(uiDamageOverTimes, buff.GetDamageOverTimes(level));
}

void UIBuff::ShowStatusEffects(const Buff& buff, int level) const {
    using enum UIStatusEffectApplyingTarget;
    // Four lists, one for each pairing of receiver (self or enemy) and occasion (attacking or
    // attacked). The target value must match the list beside it, as it tells the view which
    // pairing it shows.
    UI::ShowApplyings(uiStatusEffectApplyingsSelfWhenAttacking, buff.selfStatusEffectsWhenAttacking, level,
                      SelfWhenAttacking);
    UI::ShowApplyings(uiStatusEffectApplyingsEnemyWhenAttacking, buff.enemyStatusEffectsWhenAttacking, level,
                      EnemyWhenAttacking);
    UI::ShowApplyings(uiStatusEffectApplyingsSelfWhenAttacked, buff.selfStatusEffectsWhenAttacked, level,
                      SelfWhenAttacked);
    UI::ShowApplyings(uiStatusEffectApplyingsEnemyWhenAttacked, buff.enemyStatusEffectsWhenAttacked, level,
                      EnemyWhenAttacked);
    // Resistances stay at the buff's own level.
    UI::ShowBonus(uiStatusEffectResistances, buff.GetIncreaseStatusEffectResistances(_data.targetLevel));
    // This view is called directly, so the reference is tested first. Unlike the resistances
    // above, removals use the strengthened level.
    if (uiBuffRemovals) {
        uiBuffRemovals->ShowIfAny(buff.GetBuffRemovals(level));
    }
}

} // namespace Fenwyr
