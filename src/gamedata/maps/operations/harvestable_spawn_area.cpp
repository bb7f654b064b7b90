/*
 * Places one harvestable at a random spot of the area, on the server only, and gives up when the
 * spot is taken. The instance is taken from the templates first, because the overlap test reads
 * the detection radius from its entity and has to tell its colliders from others; a rejected
 * instance goes back to the templates.
 */
#include "gamedata/maps/harvestable_spawn_area.hpp"

#include "core/engine_values.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "net/base_game_network_manager.hpp"
#include "world/harvestable_entity.hpp"

#include <array>
#include <optional>

namespace Fenwyr {
namespace {

// Anything on these layers blocks the spot unless it belongs to this very harvestable. A collider
// with no harvestable above it yields null, which also differs and so blocks.
bool IsOverlapSomethingNearby(const Vector3& position, const HarvestableEntity& harvestable) {
    const GameInstance& game = GameAccess::Settings();
    int layerMask = 0;
    for (const EngineLayer layer : {game.playerLayer, game.playingLayer, game.monsterLayer, game.npcLayer,
                                    game.vehicleLayer, game.itemDropLayer, game.buildingLayer, game.harvestableLayer}) {
        layerMask |= layer.Mask();
    }
    const float radius = harvestable.colliderDetectionRadius;
    std::array<Engine::Collider*, 64> found{};
    const int count = GameAccess::Is2D()
                          ? Engine::Physics2D::OverlapCircle(Math::XY(position), radius, found, layerMask)
                          : Engine::Physics::OverlapSphere(position, radius, found, layerMask);
    // The new instance already stands there, and must not count as being in its own way.
    return std::any_of(found.begin(), found.begin() + count, [&harvestable](const Engine::Collider* collider) {
        return collider->FindInParents<HarvestableEntity>() != &harvestable;
    });
}

} // namespace

template class GameSpawnAreaOf<HarvestableEntity>;

int HarvestableSpawnArea::GroundLayerMask() const {
    return GameAccess::Settings().GetHarvestableSpawnGroundDetectionLayerMask();
}

// A null result means that nothing was spawned: no position, not the server, no usable entity or
// an occupied spot. No second spot is tried here.
HarvestableEntity* HarvestableSpawnArea::SpawnInternal(HarvestableEntity* prefab,
                                                       const AddressablePrefab& addressablePrefab, int level) {
    const std::optional<Vector3> position = GetRandomPosition();
    if (!position || !GameAccess::IsServer()) {
        return nullptr;
    }
    BaseGameNetworkManager& manager = *BaseGameNetworkManager::Singleton();
    Engine::NetworkIdentity* instance = TakeInstance(prefab, addressablePrefab, *position, GetRandomRotation());
    HarvestableEntity* entity = instance ? instance->FindComponent<HarvestableEntity>() : nullptr;
    if (!entity) {
        Engine::Log::Warning(GetNode().name, "Cannot spawn harvestable, entity is null");
    }
    if (!entity || IsOverlapSomethingNearby(*position, *entity)) {
        // The entity can be missing with or without an instance, and only a real instance can be
        // given back.
        if (instance) {
            manager.Templates().GiveBack(*instance);
        }
        return nullptr;
    }
    // Area, level and stats are set before Spawn, so the object is complete when it goes out on
    // the network.
    entity->SetSpawnArea(*this, prefab, addressablePrefab, level, *position);
    entity->InitStats();
    manager.Objects().Spawn(*instance);
    return entity;
}

} // namespace Fenwyr
