/*
 * Defines when two keys of an amount map count as the same, with one overload for each key type.
 * Definitions are compared through their Equals method, so two separate objects can still be one
 * key.
 */
#include "core/amount_map.hpp"
#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"

namespace Fenwyr {

bool IsSameKey(const AmmoType& a, const AmmoType& b) {
    return a.Equals(&b);
}

bool IsSameKey(const Attribute& a, const Attribute& b) {
    return a.Equals(&b);
}

bool IsSameKey(const BaseItem& a, const BaseItem& b) {
    return a.Equals(&b);
}

bool IsSameKey(const BaseSkill& a, const BaseSkill& b) {
    return a.Equals(&b);
}

// A removal is compared by its source alone, so two removals that differ in other respects but
// share a source are the same key.
bool IsSameKey(const BuffRemoval& a, const BuffRemoval& b) {
    return a.source == b.source;
}

bool IsSameKey(const Currency& a, const Currency& b) {
    return a.Equals(&b);
}

bool IsSameKey(const DamageElement& a, const DamageElement& b) {
    return a.Equals(&b);
}

bool IsSameKey(const EquipmentSet& a, const EquipmentSet& b) {
    return a.Equals(&b);
}

bool IsSameKey(const StatusEffect& a, const StatusEffect& b) {
    return a.Equals(&b);
}

} // namespace Fenwyr
