#pragma once

#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// What a buff or a piece of equipment adds to its owner, by level.
struct StatIncrements {
    CharacterStatsIncremental increaseStats;
    CharacterStatsIncremental increaseStatsRate;
    std::vector<AttributeIncremental> increaseAttributes;
    std::vector<AttributeIncremental> increaseAttributesRate;
    std::vector<ResistanceIncremental> increaseResistances;
    std::vector<ArmorIncremental> increaseArmors;
    std::vector<ArmorIncremental> increaseArmorsRate;
    std::vector<DamageIncremental> increaseDamages;
    std::vector<DamageIncremental> increaseDamagesRate;
    std::vector<StatusEffectResistanceIncremental> increaseStatusEffectResistances;

    void DescribeIncrements(Engine::Fields& fields);
};

/// The status effects that a buff or an item passes on in a fight, to its owner ("self") or to the other side.
struct StatusEffectTriggers {
    std::vector<StatusEffectApplying> selfStatusEffectsWhenAttacking;
    std::vector<StatusEffectApplying> enemyStatusEffectsWhenAttacking;
    std::vector<StatusEffectApplying> selfStatusEffectsWhenAttacked;
    std::vector<StatusEffectApplying> enemyStatusEffectsWhenAttacked;

    void DescribeTriggers(Engine::Fields& fields);
    void RegisterTriggers() const;
};

} // namespace Fenwyr
