/*
 * Lists the bonuses of equipment sets and socket stones for the engine and registers the data that
 * set bonuses refer to.
 */
#include "gamedata/items/equipment/equipment_set.hpp"

#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/related_data.hpp"

namespace Fenwyr {

// A plain struct without a base class, so there are no inherited fields to add first. Flat amounts
// and their `Rate` counterparts go in as separate fields.
void EquipmentBonus::Describe(Engine::Fields& fields) {
    fields.Add("stats", stats);
    fields.Add("statsRate", statsRate);
    fields.Add("attributes", attributes);
    fields.Add("attributesRate", attributesRate);
    fields.Add("resistances", resistances);
    fields.Add("armors", armors);
    fields.Add("armorsRate", armorsRate);
    fields.Add("damages", damages);
    fields.Add("damagesRate", damagesRate);
    fields.Add("skills", skills);
    fields.Add("statusEffectResistances", statusEffectResistances);
}

void EquipmentSet::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("effects", effects);
}

void EquipmentSet::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    // Goes through the bonuses one by one, as each has its own lists. A set without bonuses
    // registers only what its base class does.
    for (const EquipmentBonus& effect : effects) {
        RelatedData::Register(effect.attributes, effect.attributesRate, effect.resistances, effect.armors,
                              effect.damages, effect.skills, effect.statusEffectResistances);
    }
}

} // namespace Fenwyr
