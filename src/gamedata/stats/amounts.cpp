/*
 * Lists the fields of the small value types that pair a game object with an amount, level or rate,
 * and draws random currency amounts. The `Describe` methods follow one scheme: the object first,
 * then its numbers. The order of the calls matters as well as the names, since content can be
 * written as a plain list of values, as `ItemAmount` shows with its two orders.
 */
#include "gamedata/stats/amounts.hpp"

#include "core/min_max.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"

namespace Fenwyr {

// Unset amounts of 0 and 0 still give at least 1, by the rule stated at the declaration. With 0
// and 5 both ends are equal, so the amount does not vary; a spread needs a `minAmount` of 1 or
// more.
MinMaxInt CurrencyRandomAmount::GetMinMaxAmount() const {
    return MinMaxInt::Positive(minAmount, maxAmount);
}

// Draws anew on each call, so a caller that needs the same number twice has to keep it. It goes
// through `GetMinMaxAmount`, so the corrected range applies and not the raw fields.
int CurrencyRandomAmount::GetRandomedAmount() const {
    return GetMinMaxAmount().Random();
}

void AttributeAmount::Describe(Engine::Fields& fields) {
    fields.Add("attribute", attribute);
    fields.Add("amount", amount);
}

void AttributeIncremental::Describe(Engine::Fields& fields) {
    fields.Add("attribute", attribute);
    fields.Add("amount", amount);
}

void DamageEffectivenessAttribute::Describe(Engine::Fields& fields) {
    fields.Add("attribute", attribute);
    fields.Add("effectiveness", effectiveness);
}

void CurrencyAmount::Describe(Engine::Fields& fields) {
    fields.Add("currency", currency);
    fields.Add("amount", amount);
}

void CurrencyRandomAmount::Describe(Engine::Fields& fields) {
    fields.Add("currency", currency);
    fields.Add("minAmount", minAmount);
    fields.Add("maxAmount", maxAmount);
}

// Armour and resistance amounts are aliases of this one type, so a change to these names or their
// order affects both. The same goes for `ElementIncremental`.
void ElementAmount::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("amount", amount);
}

void ElementIncremental::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("amount", amount);
}

void DamageAmount::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("amount", amount);
}

void DamageIncremental::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("amount", amount);
}

// The number is called `rate` here, not `amount`, because it is a share of the weapon's damage and
// not damage of its own.
void DamageInflictionAmount::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("rate", rate);
}

void DamageInflictionIncremental::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("rate", rate);
}

void StatusEffectResistanceAmount::Describe(Engine::Fields& fields) {
    fields.Add("statusEffect", statusEffect);
    fields.Add("amount", amount);
}

void StatusEffectResistanceIncremental::Describe(Engine::Fields& fields) {
    fields.Add("statusEffect", statusEffect);
    fields.Add("amount", amount);
}

void StatusEffectApplying::Describe(Engine::Fields& fields) {
    fields.Add("statusEffect", statusEffect);
    fields.Add("buffLevel", buffLevel);
}

void SkillLevel::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("level", level);
}

void SkillIncremental::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("level", level);
}

// With a `rate` of 0.05, four learnt levels add 0.2 to the chance.
void SkillIncreaseChance::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("rate", rate);
}

void MonsterSkill::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("level", level);
    fields.Add("useRate", useRate);
    // Left at 0, it sets no HP limit, so the skill does not wait for the monster to be hurt.
    fields.Add("useWhenHpRate", useWhenHpRate);
    fields.Add("isSummon", isSummon);
    fields.Add("onlySummonOnce", onlySummonOnce);
}

// The current order: `["Wood", 3, 2]` is two of the item at level 3.
void ItemAmount::Describe(Engine::Fields& fields) {
    fields.Add("item", item);
    fields.Add("level", level);
    fields.Add("amount", amount);
}

// Used for lists of exactly two values, as `ReadsFormerOrder` decides. `["Wood", 2]` then sets
// `amount` to 2 and leaves `level` at 0; in the current order the 2 would become the level.
void ItemAmount::DescribeFormerOrder(Engine::Fields& fields) {
    fields.Add("item", item);
    fields.Add("amount", amount);
    fields.Add("level", level);
}

void AmmoTypeAmount::Describe(Engine::Fields& fields) {
    fields.Add("ammoType", ammoType);
    fields.Add("amount", amount);
}

void MonsterCharacterAmount::Describe(Engine::Fields& fields) {
    fields.Add("monster", monster);
    fields.Add("amount", amount);
}

} // namespace Fenwyr
