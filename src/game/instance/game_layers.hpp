#pragma once

#include "core/engine_values.hpp"

#include <vector>

namespace Fenwyr {

/// The tag and layer that each kind of entity gets, and the masks of the game's physics queries.
class GameLayers {
public:
    EngineTag playerTag{"PlayerTag"};
    EngineTag monsterTag{"MonsterTag"};
    EngineTag npcTag{"NpcTag"};
    EngineTag vehicleTag{"VehicleTag"};
    EngineTag itemDropTag{"ItemDropTag"};
    EngineTag buildingTag{"BuildingTag"};
    EngineTag harvestableTag{"HarvestableTag"};

    EngineLayer playerLayer{17};
    /// The layer of the character that this client plays.
    EngineLayer playingLayer{17};
    EngineLayer monsterLayer{18};
    EngineLayer npcLayer{19};
    EngineLayer vehicleLayer{20};
    EngineLayer itemDropLayer{9};
    EngineLayer buildingLayer{13};
    EngineLayer harvestableLayer{14};
    /// What stops attacks.
    std::vector<EngineLayer> attackObstacleLayers{{0}};
    /// What targeting and ground detection see through.
    std::vector<EngineLayer> ignoreRaycastLayers{{11}};

    int MixWithAttackObstacleLayers(int layerMask) const;
    int MixWithIgnoreRaycastLayers(int layerMask) const;
    int GetTargetLayerMask() const;
    bool IsDamageableLayer(int layer) const;
    int GetDamageableLayerMask() const;
    int GetDamageEntityHitLayerMask() const;
    /// Buildings may stand on buildings.
    int GetBuildLayerMask() const;
    int GetItemDropGroundDetectionLayerMask() const { return GetGameEntityGroundDetectionLayerMask(); }
    int GetGameEntityGroundDetectionLayerMask() const;
    int GetHarvestableSpawnGroundDetectionLayerMask() const;
    int GetAreaSkillGroundDetectionLayerMask() const;

protected:
    void DescribeLayers(Engine::Fields& fields);

private:
    /// What moves or lies about, water and the engine's own layers.
    int NeverGroundMask() const;
};

} // namespace Fenwyr
