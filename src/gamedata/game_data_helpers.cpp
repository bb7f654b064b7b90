/*
 * Sums and scales the maps of stats, skills, items and costs, which are keyed by pointers to their
 * definitions. The public functions that change a map are thin fronts for a few private templates:
 * AddEntry and AddAll add amounts key by key, MultiplyEntry and MultiplyAll scale them. Records of
 * authored lists are first turned into a key and an amount, with level and rate applied, by
 * ToKeyValuePair or a small lambda, and then go through AddAll. Nothing is kept between calls: the
 * caller's map is changed in place and returned, so calls can be chained.
 */
#include "gamedata/game_data_helpers.hpp"

#include "core/amount_map.hpp"
#include "core/min_max.hpp"
#include "engine/base/math/math.hpp"
#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"

#include <cstdint>
#include <utility>

namespace Fenwyr {

namespace GameDataHelpers {
namespace {

// Adds in 64 bits so that the sum itself cannot overflow: 2000000000 + 2000000000 is 4000000000
// here, before SaturateToInt brings it back to an int. As a non-template it is preferred over the
// template below for two ints, so every int map gets this treatment.
int Sum(int a, int b) {
    return Math::SaturateToInt(std::int64_t{a} + b);
}

// Serves the maps whose amounts are not int, with plain addition.
template <class Value>
Value Sum(Value a, Value b) {
    return a + b;
}

// All adding ends here. A null key is dropped, so callers that want a default element must put it
// in beforehand. A key that is new to the map gets an entry even for an amount of 0, which matters
// to MultiplyAll, because that goes by presence and not by amount.
template <class Key, class Value>
AmountMap<Key, Value>& AddEntry(AmountMap<Key, Value>& result, Key* key, Value value) {
    if (key) {
        Value& amount = result[key];
        amount = Sum(amount, value);
    }
    return result;
}

/// `toPair` turns each record of the list into a key and an amount.
template <class Map, class List, class ToPair>
Map& AddAll(Map& result, const List& list, ToPair toPair) {
    for (const auto& record : list) {
        // AddEntry deduces the amount type from the map and from this value, so `toPair` must
        // yield exactly the map's type; a float for an int map does not compile.
        const auto [key, value] = toPair(record);
        AddEntry(result, key, value);
    }
    return result;
}

// A map's entries already are pairs of key and amount, so they pass through unchanged. {A: 2, B:
// 1} with {B: 3, C: 4} added becomes {A: 2, B: 4, C: 4}.
template <class Map>
Map& AddAll(Map& result, const Map& other) {
    return AddAll(result, other, std::identity{});
}

// Uses find and not the index operator, which would add a missing key. A null or missing key
// leaves the map as it was.
template <class Key, class Value>
AmountMap<Key, Value>& MultiplyEntry(AmountMap<Key, Value>& result, Key* key, Value value) {
    if (const auto found = result.find(key); key && found != result.end()) {
        found->second = found->second * value;
    }
    return result;
}

// An entry without a multiplier is removed, and a multiplier without an entry is ignored: {A: 10,
// B: 5} times {A: 2, C: 3} becomes {A: 20}.
template <class Map>
Map& MultiplyAll(Map& result, const Map& multipliers) {
    for (auto entry = result.begin(); entry != result.end();) {
        const auto multiplier = multipliers.find(entry->first);
        if (multiplier == multipliers.end()) {
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns and steps forward only in the other branch.
            entry = result.erase(entry);
        } else {
            entry->second = entry->second * multiplier->second;
            ++entry;
        }
    }
    return result;
}

// Rounding up keeps a small rate from wiping out a skill: level 1 at rate 0.1 stays 1, and level 3
// at rate 0.5 gives 1.5 and so 2.
int ScaledLevel(int level, float rate) {
    return Math::CeilToInt(static_cast<float>(level) * rate);
}

} // namespace

// The default element is put in before AddEntry sees the key, so damage without an element is not
// dropped. The rate scales only the new value, not what the map already holds.
DamageMap& CombineDamages(DamageMap& result, DamageElement* element, MinMaxFloat value, float rate) {
    return AddEntry(result, ElementOrDefault(element), value * rate);
}

DamageMap& CombineDamages(DamageMap& result, const DamagePair& entry, float rate) {
    return CombineDamages(result, entry.first, entry.second, rate);
}

ElementMap& CombineDamageInflictions(ElementMap& result, DamageElement* element, float value) {
    return AddEntry(result, ElementOrDefault(element), value);
}

AttributeMap& CombineAttributes(AttributeMap& result, Attribute* attribute, float value) {
    return AddEntry(result, attribute, value);
}

// The element is passed on as it is, so a null one is skipped by AddEntry, while the list
// overloads below replace it with the default.
ElementMap& CombineResistances(ElementMap& result, DamageElement* element, float value) {
    return AddEntry(result, element, value);
}

ElementMap& CombineArmors(ElementMap& result, DamageElement* element, float value) {
    return AddEntry(result, element, value);
}

StatusEffectMap& CombineStatusEffectResistances(StatusEffectMap& result, StatusEffect* effect, float value) {
    return AddEntry(result, effect, value);
}

BuffRemovalMap& CombineBuffRemovals(BuffRemovalMap& result, const BuffRemoval* removal, float value) {
    return AddEntry(result, removal, value);
}

SkillLevelMap& CombineSkills(SkillLevelMap& result, BaseSkill* skill, int level) {
    return AddEntry(result, skill, level);
}

// Currency amounts are int, so a large total goes through the saturating Sum; the same holds for
// skills, items and ammo types.
CurrencyMap& CombineCurrencies(CurrencyMap& result, Currency* currency, int amount) {
    return AddEntry(result, currency, amount);
}

ItemMap& CombineItems(ItemMap& result, BaseItem* item, int amount) {
    return AddEntry(result, item, amount);
}

AmmoTypeMap& CombineAmmoTypes(AmmoTypeMap& result, AmmoType* ammoType, int amount) {
    return AddEntry(result, ammoType, amount);
}

// Keys are resolved again here, so an entry under a null key in `other` counts for the default
// element and is not lost. Only `other` is scaled.
DamageMap& CombineDamages(DamageMap& result, const DamageMap& other, float rate) {
    return AddAll(result, other, [rate](const DamagePair& entry) {
        return std::pair(ElementOrDefault(entry.first), entry.second * rate);
    });
}

ElementMap& CombineDamageInflictions(ElementMap& result, const ElementMap& other) {
    return AddAll(result, other,
                  [](const ElementPair& entry) { return std::pair(ElementOrDefault(entry.first), entry.second); });
}

AttributeMap& CombineAttributes(AttributeMap& result, const AttributeMap& other) {
    return AddAll(result, other);
}

ElementMap& CombineResistances(ElementMap& result, const ElementMap& other) {
    return AddAll(result, other);
}

ElementMap& CombineArmors(ElementMap& result, const ElementMap& other) {
    return AddAll(result, other);
}

SkillLevelMap& CombineSkills(SkillLevelMap& result, const SkillLevelMap& other) {
    return AddAll(result, other);
}

StatusEffectMap& CombineStatusEffectResistances(StatusEffectMap& result, const StatusEffectMap& other) {
    return AddAll(result, other);
}

ItemMap& CombineItems(ItemMap& result, const ItemMap& other) {
    return AddAll(result, other);
}

// Null does not stand for the default element here: it matches nothing and the map stays
// unchanged.
DamageMap& MultiplyDamages(DamageMap& result, DamageElement* element, MinMaxFloat value) {
    return MultiplyEntry(result, element, value);
}

AttributeMap& MultiplyAttributes(AttributeMap& result, Attribute* attribute, float value) {
    return MultiplyEntry(result, attribute, value);
}

ElementMap& MultiplyArmors(ElementMap& result, DamageElement* element, float value) {
    return MultiplyEntry(result, element, value);
}

// An empty `multipliers` map empties the result, so it must not be passed to mean "no change".
DamageMap& MultiplyDamages(DamageMap& result, const DamageMap& multipliers) {
    return MultiplyAll(result, multipliers);
}

AttributeMap& MultiplyAttributes(AttributeMap& result, const AttributeMap& multipliers) {
    return MultiplyAll(result, multipliers);
}

ElementMap& MultiplyArmors(ElementMap& result, const ElementMap& multipliers) {
    return MultiplyAll(result, multipliers);
}

// Resolving the element here is what lets the list overloads hand their records to AddAll without
// losing those that name none.
DamagePair ToKeyValuePair(const DamageAmount& source, float rate) {
    return {ElementOrDefault(source.damageElement), source.amount * rate};
}

// The amount for the level is worked out first, and the rate is applied to that.
DamagePair ToKeyValuePair(const DamageIncremental& source, int level, float rate) {
    return {ElementOrDefault(source.damageElement), source.amount.GetAmount(level) * rate};
}

ElementPair ToKeyValuePair(const DamageInflictionAmount& source) {
    return {ElementOrDefault(source.damageElement), source.rate};
}

ElementPair ToKeyValuePair(const DamageInflictionIncremental& source, int level) {
    return {ElementOrDefault(source.damageElement), source.rate.GetAmount(level)};
}

ElementPair ToKeyValuePair(const ElementAmount& source, float rate) {
    return {ElementOrDefault(source.damageElement), source.amount * rate};
}

ElementPair ToKeyValuePair(const ElementIncremental& source, int level, float rate) {
    return {ElementOrDefault(source.damageElement), source.amount.GetAmount(level) * rate};
}

DamageMap& CombineDamages(const std::vector<DamageAmount>& list, DamageMap& result, float rate) {
    return AddAll(result, list, [=](const auto& record) { return ToKeyValuePair(record, rate); });
}

DamageMap& CombineDamages(const std::vector<DamageIncremental>& list, DamageMap& result, int level, float rate) {
    return AddAll(result, list, [=](const auto& record) { return ToKeyValuePair(record, level, rate); });
}

ElementMap& CombineDamageInflictions(const std::vector<DamageInflictionIncremental>& list, ElementMap& result,
                                     int level) {
    return AddAll(result, list, [=](const auto& record) { return ToKeyValuePair(record, level); });
}

// Repeated attributes add up, and the rate touches only the list: with 10 already in the map,
// records of 4 and 6 at rate 0.5 give 10 + 2 + 3 = 15.
AttributeMap& CombineAttributes(const std::vector<AttributeAmount>& list, AttributeMap& result, float rate) {
    return AddAll(result, list, [=](const auto& record) { return std::pair(record.attribute, record.amount * rate); });
}

AttributeMap& CombineAttributes(const std::vector<AttributeIncremental>& list, AttributeMap& result, int level,
                                float rate) {
    return AddAll(result, list, [=](const auto& record) {
        return std::pair(record.attribute, record.amount.GetAmount(level) * rate);
    });
}

// Goes through ToKeyValuePair, so a record without an element raises the default element's
// resistance.
ElementMap& CombineResistances(const std::vector<ResistanceAmount>& list, ElementMap& result, float rate) {
    return AddAll(result, list, [=](const auto& record) { return ToKeyValuePair(record, rate); });
}

ElementMap& CombineResistances(const std::vector<ResistanceIncremental>& list, ElementMap& result, int level,
                               float rate) {
    return AddAll(result, list, [=](const auto& record) { return ToKeyValuePair(record, level, rate); });
}

// Armour lists can be handed on only because their records are the same type as resistance
// records. If the two types were ever separated, this call would no longer compile and armour
// would need its own conversion.
ElementMap& CombineArmors(const std::vector<ArmorAmount>& list, ElementMap& result, float rate) {
    return CombineResistances(list, result, rate);
}

ElementMap& CombineArmors(const std::vector<ArmorIncremental>& list, ElementMap& result, int level, float rate) {
    return CombineResistances(list, result, level, rate);
}

// Each record is rounded up before the levels are summed, so two records of level 1 for one skill
// at rate 0.5 give 1 + 1 = 2, where rounding the sum would give 1.
SkillLevelMap& CombineSkills(const std::vector<SkillLevel>& list, SkillLevelMap& result, float rate) {
    return AddAll(result, list,
                  [=](const auto& record) { return std::pair(record.skill, ScaledLevel(record.level, rate)); });
}

SkillLevelMap& CombineSkills(const std::vector<SkillIncremental>& list, SkillLevelMap& result, int level, float rate) {
    return AddAll(result, list, [=](const auto& record) {
        return std::pair(record.skill, ScaledLevel(record.level.GetAmount(level), rate));
    });
}

// Monster skills have a fixed level and take no rate, so no rounding is involved.
SkillLevelMap& CombineSkills(const std::vector<MonsterSkill>& list, SkillLevelMap& result) {
    return AddAll(result, list, [](const auto& record) { return std::pair(record.skill, record.level); });
}

StatusEffectMap& CombineStatusEffectResistances(const std::vector<StatusEffectResistanceAmount>& list,
                                                StatusEffectMap& result, float rate) {
    return AddAll(result, list,
                  [=](const auto& record) { return std::pair(record.statusEffect, record.amount * rate); });
}

StatusEffectMap& CombineStatusEffectResistances(const std::vector<StatusEffectResistanceIncremental>& list,
                                                StatusEffectMap& result, int level, float rate) {
    return AddAll(result, list, [=](const auto& record) {
        return std::pair(record.statusEffect, record.amount.GetAmount(level) * rate);
    });
}

// The key is the address of the record inside `list`, so the list must outlive the map and must
// not be resized while the map is in use. The lambda has to take its record by reference; a copy
// would leave a pointer to a dead object.
BuffRemovalMap& CombineBuffRemovals(const std::vector<BuffRemoval>& list, BuffRemovalMap& result, int level,
                                    float rate) {
    return AddAll(result, list, [=](const BuffRemoval& record) {
        return std::pair(&record, record.removalChance.GetAmount(level) * rate);
    });
}

CurrencyMap& CombineCurrencies(const std::vector<CurrencyAmount>& list, CurrencyMap& result) {
    return AddAll(result, list, [](const auto& record) { return std::pair(record.currency, record.amount); });
}

ItemMap& CombineItems(const std::vector<ItemAmount>& list, ItemMap& result) {
    return AddAll(result, list, [](const auto& record) { return std::pair(record.item, record.amount); });
}

AmmoTypeMap& CombineAmmoTypes(const std::vector<AmmoTypeAmount>& list, AmmoTypeMap& result) {
    return AddAll(result, list, [](const auto& record) { return std::pair(record.ammoType, record.amount); });
}

// Builds the map that GetEffectivenessDamage takes as `effectiveness`; an attribute listed twice
// gets the sum of both values.
AttributeMap& CombineDamageEffectivenessAttributes(const std::vector<DamageEffectivenessAttribute>& list,
                                                   AttributeMap& result) {
    return AddAll(result, list, [](const auto& record) { return std::pair(record.attribute, record.effectiveness); });
}

// The inner call returns a reference to the local `result`, and returning by value copies the map
// before the local goes away. The return type must therefore stay a value.
CurrencyMap CombineCurrencies(const std::vector<CurrencyAmount>& list) {
    CurrencyMap result;
    return CombineCurrencies(list, result);
}

ItemMap CombineItems(const std::vector<ItemAmount>& list) {
    ItemMap result;
    return CombineItems(list, result);
}

SkillLevelMap CombineSkills(const std::vector<SkillLevel>& list) {
    SkillLevelMap result;
    return CombineSkills(list, result);
}

// Multiplies each attribute amount by its effectiveness and sums the products: effectiveness {A:
// 2, B: 0.5} with attributes {A: 10, B: 4} gives 20 + 2 = 22. The loop runs over the character's
// attributes, so effectiveness for one that he lacks adds nothing, and no attributes give 0.
float GetEffectivenessDamage(const AttributeMap& effectiveness, const AttributeMap& attributes) {
    float damage = 0.0f;
    for (const auto& [attribute, amount] : attributes) {
        damage += effectiveness.Get(attribute) * amount;
    }
    return damage;
}

// The bonus is a flat addition to the pair's amount and does not depend on its element. The input
// pair is left unchanged.
DamagePair GetDamageWithEffectiveness(const AttributeMap& effectiveness, const AttributeMap& attributes,
                                      const DamagePair& damage) {
    return {ElementOrDefault(damage.first), damage.second + GetEffectivenessDamage(effectiveness, attributes)};
}

// Drops the elements and adds up their ranges. An empty map gives a default-constructed
// MinMaxFloat.
MinMaxFloat GetSumDamages(const DamageMap& damages) {
    MinMaxFloat sum;
    for (const DamagePair& entry : damages) {
        sum += entry.second;
    }
    return sum;
}

} // namespace GameDataHelpers

} // namespace Fenwyr
