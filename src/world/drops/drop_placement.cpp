/*
 * Brings objects into the world in two steps, so that the caller can fill them in between.
 * TakeInstance finds the ground and fetches an unspawned instance; SpawnFor then spawns it and may
 * schedule its removal.
 */
#include "world/drops/drop_placement.hpp"

#include "core/physics/physic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "game/game_instance.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr::DropPlacement {
namespace {

constexpr std::size_t kGroundHitCount = 4;

Vector3 OnGround(const Vector3& position) {
    const GameInstance& game = *GameInstance::Singleton();
    if (game.Is2D()) {
        return position;
    }
    std::array<Engine::RaycastHit, kGroundHitCount> hits;
    // When no ground is found within the detection distance, the point is used as it came.
    return PhysicUtils::FindGroundedPosition(position, hits, BaseGameEntity::GROUND_DETECTION_DISTANCE,
                                             game.GetItemDropGroundDetectionLayerMask())
        .value_or(position);
}

} // namespace

Vector3 PointNear(const Vector3& position, float lift) {
    const GameInstance& game = *GameInstance::Singleton();
    // The axes are drawn separately, so the points fill a square: with a dropDistance of 2, both
    // offsets lie between -2 and 2.
    const float first = Engine::Random::Range(-1.0f, 1.0f) * game.dropDistance;
    const float second = Engine::Random::Range(-1.0f, 1.0f) * game.dropDistance;
    return position + (game.Is2D() ? Vector3(first, second, 0.0f) : Vector3(first, lift, second));
}

BaseGameEntity* TakeInstance(const BaseGameEntity& prefab, const Vector3& position, const Quaternion& rotation) {
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    // Nothing new is handed out while the server is despawning everything, so callers must expect
    // null then too.
    if (!manager || !manager->IsServer() || manager->Objects().IsDespawningAll()) {
        return nullptr;
    }
    const Engine::NetworkIdentity* instance =
        manager->Objects().Templates().Take(prefab.HashAssetId(), OnGround(position), rotation);
    return instance ? instance->FindComponent<BaseGameEntity>() : nullptr;
}

void SpawnFor(BaseGameEntity& instance, float appearDuration) {
    instance.Manager()->Objects().Spawn(*instance.Identity());
    // Zero still counts as a limit and schedules the removal straight away.
    if (appearDuration >= 0.0f) {
        instance.NetworkDestroy(appearDuration);
    }
}

} // namespace Fenwyr::DropPlacement
