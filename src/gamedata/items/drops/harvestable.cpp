#include "gamedata/items/drops/harvestable.hpp"

#include "core/weighted_randomizer.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/stats/currency.hpp"

namespace Fenwyr {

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

const Harvestable::Effectivenesses& Harvestable::CacheHarvestEffectivenesses() const {
    MakeCaches();
    return *_cacheHarvestEffectivenesses;
}

const Harvestable::HarvestItems& Harvestable::CacheHarvestItems() const {
    MakeCaches();
    return *_cacheHarvestItems;
}

const HarvestEffectiveness* Harvestable::FindEffectiveness(const WeaponType* weaponType) const {
    for (const auto& [type, entry] : CacheHarvestEffectivenesses()) {
        if (type->Equals(weaponType)) {
            return &entry;
        }
    }
    return nullptr;
}

const ItemRandomByWeightTable* Harvestable::RandomTable(const WeaponType* weaponType) const {
    const HarvestEffectiveness* effectiveness = FindEffectiveness(weaponType);
    const auto* tables = effectiveness ? CacheHarvestItems().Find(effectiveness->weaponType) : nullptr;
    return tables ? tables->TakeOne().value_or(nullptr) : nullptr;
}

void Harvestable::MakeCaches() const {
    if (_cacheHarvestEffectivenesses && _cacheHarvestItems) {
        return;
    }
    Effectivenesses effectivenesses;
    HarvestItems harvestItems;
    for (const HarvestEffectiveness& entry : harvestEffectivenesses) {
        if (!entry.weaponType || entry.damageEffectiveness <= 0.0f) {
            continue;
        }
        effectivenesses[entry.weaponType] = entry;
        Engine::OrderedMap<ItemRandomByWeightTable*, int> weights;
        for (ItemRandomByWeightTable* table : entry.items) {
            if (table) {
                weights[table] = 1;
            }
        }
        harvestItems[entry.weaponType] = WeightedRandomizer<ItemRandomByWeightTable*>::From(weights);
    }
    _cacheHarvestEffectivenesses = std::move(effectivenesses);
    _cacheHarvestItems = std::move(harvestItems);
}

std::vector<const BaseItem*> Harvestable::YieldedItems() const {
    std::vector<const BaseItem*> items;
    for (const auto& [weaponType, tables] : CacheHarvestItems()) {
        for (const ItemRandomByWeightTable* table : tables.GetItems()) {
            for (const ItemRandomByWeight& entry : table->CacheRandomItems()) {
                if (entry.item) {
                    items.push_back(entry.item);
                }
            }
        }
    }
    return items;
}

} // namespace Fenwyr
