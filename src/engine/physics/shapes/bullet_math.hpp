/*
 * Converts vectors and quaternions between the engine's types and Bullet's.
 */
#pragma once

// Only for this module's source files.

#include "engine/base/math/math.hpp"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

namespace Fenwyr::Engine::Collision {

inline btVector3 ToBullet(const Vector3& value) {
    return {value.x, value.y, value.z};
}
inline btQuaternion ToBullet(const Quaternion& value) {
    return {value.x, value.y, value.z, value.w};
}
inline Vector3 FromBullet(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}
inline Quaternion FromBullet(const btQuaternion& value) {
    // W comes first here but last in `ToBullet`. Mixing up the two orders would still compile, and
    // give another rotation.
    return {value.w(), value.x(), value.y(), value.z()};
}

} // namespace Fenwyr::Engine::Collision
