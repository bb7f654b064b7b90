#pragma once

#include "core/amount_map.hpp"
#include "core/min_max.hpp"
#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/stats/amounts.hpp"

#include <vector>

namespace Fenwyr {

class AmmoType;
class Attribute;
class BaseItem;
class BaseSkill;
class Currency;
class DamageElement;
class StatusEffect;

/// Builds and merges the maps in which stats are summed.
/// Every operation changes the map that it is given, and returns it. Single entries and maps come after the result;
/// authored lists come before it.
namespace GameDataHelpers {

/// The element itself, or the game's default element for none.
DamageElement* ElementOrDefault(DamageElement* element);

/// An entry without an element counts for the default element.
DamageMap& CombineDamages(DamageMap& result, DamageElement* element, MinMaxFloat value, float rate = 1.0f);
DamageMap& CombineDamages(DamageMap& result, const DamagePair& entry, float rate = 1.0f);
ElementMap& CombineDamageInflictions(ElementMap& result, DamageElement* element, float value);
/// An entry without a key is skipped.
AttributeMap& CombineAttributes(AttributeMap& result, Attribute* attribute, float value);
ElementMap& CombineResistances(ElementMap& result, DamageElement* element, float value);
ElementMap& CombineArmors(ElementMap& result, DamageElement* element, float value);
StatusEffectMap& CombineStatusEffectResistances(StatusEffectMap& result, StatusEffect* effect, float value);
BuffRemovalMap& CombineBuffRemovals(BuffRemovalMap& result, const BuffRemoval* removal, float value);
SkillLevelMap& CombineSkills(SkillLevelMap& result, BaseSkill* skill, int level);
CurrencyMap& CombineCurrencies(CurrencyMap& result, Currency* currency, int amount);
ItemMap& CombineItems(ItemMap& result, BaseItem* item, int amount);
AmmoTypeMap& CombineAmmoTypes(AmmoTypeMap& result, AmmoType* ammoType, int amount);

DamageMap& CombineDamages(DamageMap& result, const DamageMap& other, float rate = 1.0f);
ElementMap& CombineDamageInflictions(ElementMap& result, const ElementMap& other);
AttributeMap& CombineAttributes(AttributeMap& result, const AttributeMap& other);
ElementMap& CombineResistances(ElementMap& result, const ElementMap& other);
ElementMap& CombineArmors(ElementMap& result, const ElementMap& other);
SkillLevelMap& CombineSkills(SkillLevelMap& result, const SkillLevelMap& other);
StatusEffectMap& CombineStatusEffectResistances(StatusEffectMap& result, const StatusEffectMap& other);
ItemMap& CombineItems(ItemMap& result, const ItemMap& other);

/// Multiplies one entry, if the result has it.
DamageMap& MultiplyDamages(DamageMap& result, DamageElement* element, MinMaxFloat value);
AttributeMap& MultiplyAttributes(AttributeMap& result, Attribute* attribute, float value);
ElementMap& MultiplyArmors(ElementMap& result, DamageElement* element, float value);
/// Keeps only the entries that have a multiplier.
DamageMap& MultiplyDamages(DamageMap& result, const DamageMap& multipliers);
AttributeMap& MultiplyAttributes(AttributeMap& result, const AttributeMap& multipliers);
ElementMap& MultiplyArmors(ElementMap& result, const ElementMap& multipliers);

/// Here every record without an element, resistances and armours included, counts for the default element.
DamagePair ToKeyValuePair(const DamageAmount& source, float rate = 1.0f);
DamagePair ToKeyValuePair(const DamageIncremental& source, int level, float rate = 1.0f);
ElementPair ToKeyValuePair(const DamageInflictionAmount& source);
ElementPair ToKeyValuePair(const DamageInflictionIncremental& source, int level);
ElementPair ToKeyValuePair(const ElementAmount& source, float rate = 1.0f);
ElementPair ToKeyValuePair(const ElementIncremental& source, int level, float rate = 1.0f);

DamageMap& CombineDamages(const std::vector<DamageAmount>& list, DamageMap& result, float rate = 1.0f);
DamageMap& CombineDamages(const std::vector<DamageIncremental>& list, DamageMap& result, int level, float rate = 1.0f);
ElementMap& CombineDamageInflictions(const std::vector<DamageInflictionIncremental>& list, ElementMap& result,
                                     int level);
AttributeMap& CombineAttributes(const std::vector<AttributeAmount>& list, AttributeMap& result, float rate = 1.0f);
AttributeMap& CombineAttributes(const std::vector<AttributeIncremental>& list, AttributeMap& result, int level,
                                float rate = 1.0f);
ElementMap& CombineResistances(const std::vector<ResistanceAmount>& list, ElementMap& result, float rate = 1.0f);
ElementMap& CombineResistances(const std::vector<ResistanceIncremental>& list, ElementMap& result, int level,
                               float rate = 1.0f);
ElementMap& CombineArmors(const std::vector<ArmorAmount>& list, ElementMap& result, float rate = 1.0f);
ElementMap& CombineArmors(const std::vector<ArmorIncremental>& list, ElementMap& result, int level, float rate = 1.0f);
/// Skill levels times the rate are rounded up.
SkillLevelMap& CombineSkills(const std::vector<SkillLevel>& list, SkillLevelMap& result, float rate = 1.0f);
SkillLevelMap& CombineSkills(const std::vector<SkillIncremental>& list, SkillLevelMap& result, int level,
                             float rate = 1.0f);
SkillLevelMap& CombineSkills(const std::vector<MonsterSkill>& list, SkillLevelMap& result);
StatusEffectMap& CombineStatusEffectResistances(const std::vector<StatusEffectResistanceAmount>& list,
                                                StatusEffectMap& result, float rate = 1.0f);
StatusEffectMap& CombineStatusEffectResistances(const std::vector<StatusEffectResistanceIncremental>& list,
                                                StatusEffectMap& result, int level, float rate = 1.0f);
/// The result's keys point into the list.
BuffRemovalMap& CombineBuffRemovals(const std::vector<BuffRemoval>& list, BuffRemovalMap& result, int level,
                                    float rate = 1.0f);
CurrencyMap& CombineCurrencies(const std::vector<CurrencyAmount>& list, CurrencyMap& result);
ItemMap& CombineItems(const std::vector<ItemAmount>& list, ItemMap& result);
AmmoTypeMap& CombineAmmoTypes(const std::vector<AmmoTypeAmount>& list, AmmoTypeMap& result);
AttributeMap& CombineDamageEffectivenessAttributes(const std::vector<DamageEffectivenessAttribute>& list,
                                                   AttributeMap& result);

/// The list as a new map, with repeated entries summed.
CurrencyMap CombineCurrencies(const std::vector<CurrencyAmount>& list);
ItemMap CombineItems(const std::vector<ItemAmount>& list);
SkillLevelMap CombineSkills(const std::vector<SkillLevel>& list);

/// The damage that a character's attributes add through their effectiveness.
float GetEffectivenessDamage(const AttributeMap& effectiveness, const AttributeMap& attributes);
DamagePair GetDamageWithEffectiveness(const AttributeMap& effectiveness, const AttributeMap& attributes,
                                      const DamagePair& damage);
MinMaxFloat GetSumDamages(const DamageMap& damages);

} // namespace GameDataHelpers

} // namespace Fenwyr
