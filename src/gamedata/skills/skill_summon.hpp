#pragma once

#include "core/assets/asset_references.hpp"
#include "gamedata/stats/incremental.hpp"

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseMonsterCharacterEntity;
class VehicleEntity;

/// The monsters that a skill summons; all amounts go by the skill's level.
struct SkillSummon {
    BaseMonsterCharacterEntity* monsterCharacterEntity = nullptr;
    AssetReferenceBaseMonsterCharacterEntity addressableMonsterCharacterEntity;
    /// In seconds.
    IncrementalFloat duration;
    IncrementalInt amountEachTime;
    /// The most that the user keeps; the oldest go first.
    IncrementalInt maxStack;
    IncrementalInt level;

    void Describe(Engine::Fields& fields);
};

/// The vehicle that a skill puts its user on.
struct SkillMount {
    VehicleEntity* mountEntity = nullptr;
    AssetReferenceVehicleEntity addressableMountEntity;

    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
