/*
 * Carries out the shared work of equipment: listing its fields, moving older fields into current
 * ones and registering related data. The item classes call these steps from their own overrides.
 */
#include "gamedata/items/equipment/equipment_traits.hpp"

#include "engine/base/objects/fields.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/stats/amounts.hpp"

#include <utility>

namespace Fenwyr {

void EquipmentTraits::DescribeEquipment(Engine::Fields& fields) {
    fields.Add("requirement", requirement);
    fields.Add("equipmentModels", equipmentModels);
    fields.Add("equipmentSet", equipmentSet);
    fields.Add("maxDurability", maxDurability);
    fields.Add("destroyIfBroken", destroyIfBroken);
    fields.Add("availableSocketEnhancerTypes", availableSocketEnhancerTypes);
    fields.Add("increaseSkills", increaseSkills);
    fields.Add("randomBonus", randomBonus);
    // Both older fields stay in the list, since `MigrateEquipment` can only move values that have
    // been read into them.
    fields.Add("maxSocket", maxSocket);
    fields.Add("increaseSkillLevels", increaseSkillLevels);
    DescribeIncrements(fields);
    DescribeTriggers(fields);
}

bool EquipmentTraits::MigrateEquipment() {
    // Must be worked out before the moves below, which empty both older fields. A second run
    // therefore finds nothing to move and answers false.
    const bool hasOlderFields = !increaseSkillLevels.empty() || maxSocket > 0;
    if (!increaseSkillLevels.empty()) {
        // The older list replaces the current one and is not merged with it. Entries without a
        // skill are dropped, and a level of 2 becomes a `baseAmount` of 2.
        increaseSkills.clear();
        for (const SkillLevel& entry : std::exchange(increaseSkillLevels, {})) {
            if (entry.skill) {
                increaseSkills.push_back({entry.skill, {.baseAmount = entry.level}});
            }
        }
    }
    if (maxSocket > 0) {
        // Each older socket becomes one entry: a `maxSocket` of 3 gives three entries of `None` in
        // place of the current list, and `maxSocket` falls to 0.
        availableSocketEnhancerTypes.assign(std::exchange(maxSocket, 0), SocketEnhancerType::None);
    }
    return hasOlderFields;
}

void EquipmentTraits::RegisterEquipment() const {
    RelatedData::Register(increaseAttributes, increaseAttributesRate, increaseResistances, increaseArmors,
                          increaseArmorsRate, increaseDamages, increaseDamagesRate, increaseSkills,
                          increaseStatusEffectResistances);
    RegisterTriggers();
    RelatedData::Register(equipmentSet, randomBonus);
}

} // namespace Fenwyr
