/*
 * Answers what a buff grants at a given level, passes on the status effects it triggers in combat,
 * and lists its fields. The getters share one pattern: the caller's running map comes in by value,
 * this buff's increments for the level are combined into it, and the map goes back out. The four
 * combat methods differ only in the list they hand to ApplyStatusEffect. The field lists are split
 * into groups so that two different orders can be built from the same parts.
 */
#include "gamedata/buffs/buff.hpp"

#include "core/amount_map.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/character/base_character_entity.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/related_data.hpp"
#include "models/effects/game_effect.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/stat_extensions.hpp"

namespace Fenwyr {

// Takes the total so far and returns it with this buff's share added, so calls can be chained over
// several buffs. Because `result` is a copy, the caller's own map stays as it was unless the
// return value is assigned back to it.
AttributeMap Buff::GetIncreaseAttributes(int level, AttributeMap result) const {
    GameDataHelpers::CombineAttributes(increaseAttributes, result, level);
    return result;
}

// Rates go through the same helper and have the same map type as the flat amounts, so the compiler
// will not notice if the two are mixed up; keep them in separate totals.
AttributeMap Buff::GetIncreaseAttributesRate(int level, AttributeMap result) const {
    GameDataHelpers::CombineAttributes(increaseAttributesRate, result, level);
    return result;
}

ElementMap Buff::GetIncreaseResistances(int level, ElementMap result) const {
    GameDataHelpers::CombineResistances(increaseResistances, result, level);
    return result;
}

ElementMap Buff::GetIncreaseArmors(int level, ElementMap result) const {
    GameDataHelpers::CombineArmors(increaseArmors, result, level);
    return result;
}

// Uses the helper for flat armors on the rate list; only the source list tells the two getters
// apart.
ElementMap Buff::GetIncreaseArmorsRate(int level, ElementMap result) const {
    GameDataHelpers::CombineArmors(increaseArmorsRate, result, level);
    return result;
}

DamageMap Buff::GetIncreaseDamages(int level, DamageMap result) const {
    GameDataHelpers::CombineDamages(increaseDamages, result, level);
    return result;
}

DamageMap Buff::GetIncreaseDamagesRate(int level, DamageMap result) const {
    GameDataHelpers::CombineDamages(increaseDamagesRate, result, level);
    return result;
}

StatusEffectMap Buff::GetIncreaseStatusEffectResistances(int level, StatusEffectMap result) const {
    GameDataHelpers::CombineStatusEffectResistances(increaseStatusEffectResistances, result, level);
    return result;
}

// The level here is that of the buff that does the removing. The level in
// BuffRemoval::GetChanceByLevel is that of the buff to be removed, which divides the total.
BuffRemovalMap Buff::GetBuffRemovals(int level, BuffRemovalMap result) const {
    GameDataHelpers::CombineBuffRemovals(buffRemovals, result, level);
    return result;
}

// Damage over time is combined by the same helper as the damage increases, but from its own list,
// so it must not be added to the map of GetIncreaseDamages.
DamageMap Buff::GetDamageOverTimes(int level, DamageMap result) const {
    GameDataHelpers::CombineDamages(damageOverTimes, result, level);
    return result;
}

// "Self" only selects the list of effects. The target is handed on as given, so the caller has to
// pass the character that this list is meant for. No weapon is involved, hence the empty item.
void Buff::ApplySelfStatusEffectsWhenAttacking(int level, const EntityInfo& applier,
                                               BaseCharacterEntity* target) const {
    ApplyStatusEffect(selfStatusEffectsWhenAttacking, level, applier, CharacterItem::Empty, target);
}

// Same path as the self variant with the enemy list; here the caller passes the opponent as the
// target.
void Buff::ApplyEnemyStatusEffectsWhenAttacking(int level, const EntityInfo& applier,
                                                BaseCharacterEntity* target) const {
    ApplyStatusEffect(enemyStatusEffectsWhenAttacking, level, applier, CharacterItem::Empty, target);
}

// Counterpart for being hit: the caller chooses this method by the event, as nothing in it checks
// whether an attack took place.
void Buff::ApplySelfStatusEffectsWhenAttacked(int level, const EntityInfo& applier, BaseCharacterEntity* target) const {
    ApplyStatusEffect(selfStatusEffectsWhenAttacked, level, applier, CharacterItem::Empty, target);
}

void Buff::ApplyEnemyStatusEffectsWhenAttacked(int level, const EntityInfo& applier,
                                               BaseCharacterEntity* target) const {
    ApplyStatusEffect(enemyStatusEffectsWhenAttacked, level, applier, CharacterItem::Empty, target);
}

// Hands over the increment lists themselves, whatever the level, since what they refer to does not
// depend on it; the trigger lists follow through RegisterTriggers.
void Buff::PrepareRelatesData() const {
    RelatedData::Register(increaseAttributes, increaseAttributesRate, increaseResistances, increaseArmors,
                          increaseDamages);
    RegisterTriggers();
}

// The order of these calls is the order in which the fields are listed. A new field belongs in one
// of the groups, where both this order and the former one pick it up.
void Buff::Describe(Engine::Fields& fields) {
    DescribeApplying(fields);
    DescribeIncrements(fields);
    DescribeEffects(fields);
    DescribeTriggers(fields);
    DescribeStacking(fields);
}

// Lists the same five groups as Describe, but with effects and stacking ahead of the increments.
// Moving a field from one group to another therefore shifts it in both orders.
void Buff::DescribeFormerOrder(Engine::Fields& fields) {
    DescribeApplying(fields);
    DescribeEffects(fields);
    DescribeStacking(fields);
    DescribeIncrements(fields);
    DescribeTriggers(fields);
}

void Buff::DescribeApplying(Engine::Fields& fields) {
    fields.Add("applyForParty", applyForParty);
    fields.Add("useRealTime", useRealTime);
    fields.Add("unlimitedTime", unlimitedTime);
    fields.Add("strengthenedByAttributes", strengthenedByAttributes);
    fields.Add("tag", tag);
    fields.Add("restrictTags", restrictTags);
    fields.Add("enableApplyChance", enableApplyChance);
    fields.Add("applyChance", applyChance);
}

void Buff::DescribeEffects(Engine::Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("recoveryHp", recoveryHp);
    fields.Add("recoveryMp", recoveryMp);
    fields.Add("buffRemovals", buffRemovals);
    fields.Add("damageOverTimes", damageOverTimes);
    fields.Add("ailment", ailment);
    fields.Add("disallowMove", disallowMove);
    fields.Add("disallowSprint", disallowSprint);
    fields.Add("disallowWalk", disallowWalk);
    fields.Add("disallowJump", disallowJump);
    fields.Add("disallowDash", disallowDash);
    fields.Add("disallowCrouch", disallowCrouch);
    fields.Add("disallowCrawl", disallowCrawl);
    fields.Add("disallowAttack", disallowAttack);
    fields.Add("disallowUseSkill", disallowUseSkill);
    fields.Add("disallowUseItem", disallowUseItem);
    fields.Add("freezeAnimation", freezeAnimation);
    fields.Add("removeBuffWhenAttackChance", removeBuffWhenAttackChance);
    fields.Add("removeBuffWhenAttackedChance", removeBuffWhenAttackedChance);
    fields.Add("removeBuffWhenUseSkillChance", removeBuffWhenUseSkillChance);
    fields.Add("removeBuffWhenUseItemChance", removeBuffWhenUseItemChance);
    fields.Add("removeBuffWhenPickupItemChance", removeBuffWhenPickupItemChance);
    fields.Add("isHide", isHide);
    fields.Add("isRevealsHide", isRevealsHide);
    fields.Add("isBlind", isBlind);
    fields.Add("cameraShake", cameraShake);
    fields.Add("premium", premium);
    fields.Add("disableExp", disableExp);
    fields.Add("doNotLostExp", doNotLostExp);
    fields.Add("autoPickupItem", autoPickupItem);
    fields.Add("autoPickupYang", autoPickupYang);
    fields.Add("autoFarm", autoFarm);
    fields.Add("braveryCape", braveryCape);
    fields.Add("doNotReceiveDamage", doNotReceiveDamage);
    fields.Add("stopHPRecovery", stopHPRecovery);
    fields.Add("isFallOver", isFallOver);
    fields.Add("muteFootstepSound", muteFootstepSound);
}

void Buff::DescribeStacking(Engine::Fields& fields) {
    fields.Add("doNotRemoveOnDead", doNotRemoveOnDead);
    fields.Add("isExtendDuration", isExtendDuration);
    fields.Add("maxStack", maxStack);
    fields.Add("effects", effects);
    fields.Add("addressableEffects", addressableEffects);
}

} // namespace Fenwyr
