#pragma once

#include "entities/base/base_game_entity.hpp"

namespace Fenwyr {

/// Puts drops and containers on the ground, on the server.
namespace DropPlacement {

/// A random point within the game's drop distance; in 3D it is raised by `lift`.
Vector3 PointNear(const Vector3& position, float lift = 0.0f);

/// An unspawned instance of the template, in 3D on the ground near the point. Null without a running server.
BaseGameEntity* TakeInstance(const BaseGameEntity& prefab, const Vector3& position, const Quaternion& rotation);

template <typename T>
T* Take(const T& prefab, const Vector3& position, const Quaternion& rotation) {
    return dynamic_cast<T*>(TakeInstance(prefab, position, rotation));
}

/// Spawns a taken instance, and removes it again after so many seconds; never, when they are negative.
void SpawnFor(BaseGameEntity& instance, float appearDuration);

} // namespace DropPlacement
} // namespace Fenwyr
