#pragma once

#include "gamedata/base_game_data.hpp"

#include <vector>

namespace Fenwyr {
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

    /// One of the tables, each with the same chance; null when there is none.
    ItemRandomByWeightTable* RandomTable() const;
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

    void Describe(Engine::Fields& fields) override;
    /// The last entry for that weapon type with a positive effectiveness; null when the type cannot harvest.
    const HarvestEffectiveness* FindEffectiveness(const WeaponType* weaponType) const;
};

} // namespace Fenwyr
