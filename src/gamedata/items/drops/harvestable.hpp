#pragma once

#include "core/weighted_randomizer.hpp"
#include "engine/base/ordered_map.hpp"
#include "gamedata/base_game_data.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

class BaseItem;
namespace Engine {
class Fields;
} // namespace Engine

class BaseSkill;
class Currency;
class ItemDropTable;
class ItemRandomByWeightTable;
class WeaponType;

/// How well a weapon type harvests, and the tables that its hits roll.
struct HarvestEffectiveness {
    WeaponType* weaponType = nullptr;
    float damageEffectiveness = 0.0f;
    std::vector<ItemRandomByWeightTable*> items;

    void Describe(Engine::Fields& fields);
};

/// A kind of resource in the world: an ore vein, a bush, a fishing spot.
class Harvestable : public BaseGameData {
public:
    float increaseChance = 0.0f;
    BaseSkill* skillHarvestEffectivenesses = nullptr;
    std::vector<HarvestEffectiveness> harvestEffectivenesses;
    Currency* skillPoint = nullptr;
    /// Hits do not wear the resource down.
    bool unlimited = false;
    /// The evolution score that a harvesting weapon gathers.
    int evulotionPoint = 0;
    std::vector<ItemDropTable*> EventItems;

    /// Each weapon type that can harvest, in the order first written, with the last entry written for it.
    using Effectivenesses = Engine::OrderedMap<const WeaponType*, HarvestEffectiveness>;
    /// The same weapon types, each with a pick among its tables, every table with the same chance.
    using HarvestItems = Engine::OrderedMap<const WeaponType*, WeightedRandomizer<ItemRandomByWeightTable*>>;

    void Describe(Engine::Fields& fields) override;
    const Effectivenesses& CacheHarvestEffectivenesses() const;
    const HarvestItems& CacheHarvestItems() const;
    /// Null when the type cannot harvest.
    const HarvestEffectiveness* FindEffectiveness(const WeaponType* weaponType) const;
    /// One table that a hit with that type rolls; null when there is none.
    const ItemRandomByWeightTable* RandomTable(const WeaponType* weaponType) const;
    /// Every item that a hit may roll, by any weapon type, in the order of the tables.
    std::vector<const BaseItem*> YieldedItems() const;

private:
    void MakeCaches() const;

    mutable std::optional<Effectivenesses> _cacheHarvestEffectivenesses;
    mutable std::optional<HarvestItems> _cacheHarvestItems;
};

} // namespace Fenwyr
