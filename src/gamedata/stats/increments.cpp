/*
 * Names the shared increment and trigger fields for a Fields object and registers the data that
 * the triggers refer to. Both structs are plain parts with no base class and no virtual methods,
 * so nothing here runs unless other code, such as the type that holds them, calls it.
 */
#include "gamedata/stats/increments.hpp"

#include "engine/base/objects/fields.hpp"
#include "gamedata/related_data.hpp"

namespace Fenwyr {

void StatIncrements::DescribeIncrements(Engine::Fields& fields) {
    fields.Add("increaseStats", increaseStats);
    fields.Add("increaseStatsRate", increaseStatsRate);
    fields.Add("increaseAttributes", increaseAttributes);
    fields.Add("increaseAttributesRate", increaseAttributesRate);
    fields.Add("increaseResistances", increaseResistances);
    fields.Add("increaseArmors", increaseArmors);
    fields.Add("increaseArmorsRate", increaseArmorsRate);
    fields.Add("increaseDamages", increaseDamages);
    fields.Add("increaseDamagesRate", increaseDamagesRate);
    fields.Add("increaseStatusEffectResistances", increaseStatusEffectResistances);
}

void StatusEffectTriggers::DescribeTriggers(Engine::Fields& fields) {
    fields.Add("selfStatusEffectsWhenAttacking", selfStatusEffectsWhenAttacking);
    fields.Add("enemyStatusEffectsWhenAttacking", enemyStatusEffectsWhenAttacking);
    fields.Add("selfStatusEffectsWhenAttacked", selfStatusEffectsWhenAttacked);
    fields.Add("enemyStatusEffectsWhenAttacked", enemyStatusEffectsWhenAttacked);
}

// Hands over the four lists in one call. A list added to the struct has to be added here as well
// as in DescribeTriggers.
void StatusEffectTriggers::RegisterTriggers() const {
    RelatedData::Register(selfStatusEffectsWhenAttacking, enemyStatusEffectsWhenAttacking,
                          selfStatusEffectsWhenAttacked, enemyStatusEffectsWhenAttacked);
}

} // namespace Fenwyr
