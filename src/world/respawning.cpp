#include "world/respawning.hpp"

#include "engine/base/math/random.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "entities/base/base_game_entity.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr::Respawning {
namespace {

Engine::Task<> ReturnLater(Engine::LifeToken /*owner*/, Engine::Ref<BaseGameEntity> entity, Vector3 position,
                           Engine::Wait wait) {
    co_await wait;
    if (!entity->IsServer()) {
        co_return;
    }
    // Without a respawn delay, its removal may be due later in this very frame.
    entity->NetworkDestroy();

    const Quaternion rotation = RandomYaw();
    entity->GetNode().SetPositionAndRotation(position, rotation);
    if (entity->Manager()->Objects().Spawn(*entity->Identity()) && entity->Movement()) {
        entity->Teleport(position, rotation, false);
    }
}

} // namespace

Quaternion RandomYaw() {
    return GameAccess::Is2D() ? Math::kIdentity : Math::FromEuler(0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f);
}

Engine::Wait Delay(float seconds) {
    return Engine::Milliseconds(Math::CeilToInt(seconds * 1000.0f));
}

void ReturnToScene(BaseGameEntity& entity, const Vector3& position, Engine::Wait wait) {
    if (entity.Identity()->IsSceneObject()) {
        // The entity's own life ends with its removal, so the wait lasts as long as the scene holds it.
        ReturnLater(entity.Existence(), entity, position, std::move(wait));
    }
}

} // namespace Fenwyr::Respawning
