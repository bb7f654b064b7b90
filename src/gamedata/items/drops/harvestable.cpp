#include "gamedata/items/drops/harvestable.hpp"

#include "core/weighted_randomizer.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/stats/currency.hpp"

#include <algorithm>

namespace Fenwyr {

ItemRandomByWeightTable* HarvestEffectiveness::RandomTable() const {
    WeightedRandomizer<ItemRandomByWeightTable*> randomizer;
    for (ItemRandomByWeightTable* table : items) {
        if (table && std::ranges::count(randomizer.GetItems(), table) == 0) {
            randomizer.Add(table, 1);
        }
    }
    return randomizer.TakeOne().value_or(nullptr);
}

void HarvestEffectiveness::Describe(Engine::Fields& fields) {
    fields.Add("weaponType", weaponType);
    fields.Add("damageEffectiveness", damageEffectiveness);
    fields.Add("items", items);
}

void Harvestable::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("increaseChance", increaseChance);
    fields.Add("skillHarvestEffectivenesses", skillHarvestEffectivenesses);
    fields.Add("harvestEffectivenesses", harvestEffectivenesses);
    fields.Add("skillPoint", skillPoint);
    fields.Add("unlimited", unlimited);
    fields.Add("evulotionPoint", evulotionPoint);
    fields.Add("EventItems", EventItems);
}

const HarvestEffectiveness* Harvestable::FindEffectiveness(const WeaponType* weaponType) const {
    const HarvestEffectiveness* found = nullptr;
    for (const HarvestEffectiveness& entry : harvestEffectivenesses) {
        if (entry.weaponType && entry.damageEffectiveness > 0.0f && entry.weaponType->Equals(weaponType)) {
            found = &entry;
        }
    }
    return found;
}

} // namespace Fenwyr
