#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/tasks/wait.hpp"
#include "gamedata/maps/game_spawn_area.hpp"

namespace Fenwyr {

class BaseGameEntity;

/// The spawn area that placed an entity, with what the area needs to place the next one.
template <typename T>
struct SpawnOrigin {
    Engine::Ref<GameSpawnAreaOf<T>> spawnArea;
    T* spawnPrefab = nullptr;
    AssetReferenceComponent<T> spawnAddressablePrefab;
    int spawnLevel = 0;

    /// False when no area placed the entity.
    bool AskForReplacement(float delay) const {
        if (spawnArea) {
            spawnArea->Spawn(spawnPrefab, spawnAddressablePrefab, spawnLevel, delay);
        }
        return spawnArea != nullptr;
    }
};

/// How entities that were placed in a scene come back.
namespace Respawning {

/// Any turn about the vertical in a 3D game; none in 2D.
Quaternion RandomYaw();
/// Scaled seconds, rounded up to whole milliseconds.
Engine::Wait Delay(float seconds);
/// Server: after the wait, spawns a scene object again under its own id. Any other entity stays gone.
void ReturnToScene(BaseGameEntity& entity, const Vector3& position, Engine::Wait wait);

} // namespace Respawning
} // namespace Fenwyr
