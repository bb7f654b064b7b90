#pragma once

#include "engine/physics/physics.hpp"

#include <optional>
#include <span>

namespace Fenwyr {

/// Physics queries beyond the engine's, whose casts already come nearest first.
namespace PhysicUtils {

/// By the distance of each collider's node.
void SortByDistance(std::span<Engine::Collider*> colliders, const Vector3& position);
int SortedOverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Engine::Collider*> colliders,
                                int layerMask,
                                Engine::Physics::Triggers triggers = Engine::Physics::Triggers::UseGlobal);
int SortedOverlapCircleNonAlloc(const Vector2& position, float radius, std::span<Engine::Collider*> colliders,
                                int layerMask);

/// A ray that passes the position halfway along this distance.
Ray RayDownThrough(const Vector3& position, float distance);

/// The solid point nearest to `origin` within half the distance above or below it. Nothing in the same tree of nodes as
/// `exceptionObject` counts.
std::optional<Vector3> FindGroundedPosition(const Vector3& origin, std::span<Engine::RaycastHit> allocHits,
                                            float distance, int layerMask, Engine::Node* exceptionObject = nullptr);
/// The same with a buffer of its own, giving `origin` when there is no ground.
Vector3 FindGroundedPosition(const Vector3& origin, int raycastLength, float distance, int layerMask,
                             Engine::Node* exceptionObject = nullptr);

} // namespace PhysicUtils

namespace GenericUtils {

/// A collider's own box, whichever way it is turned.
struct ActualSizeBounds {
    Vector3 size;
    /// In world space; the first and the last are opposite corners.
    std::array<Vector3, 8> points;
};

ActualSizeBounds GetActualSizeBoundsPoints(const Engine::Collider& collider);
/// Whether `dest` overlaps the box of `source`, scaled by the rate. Both are 3D, or both are 2D.
bool ColliderIntersect(const Engine::Collider& source, const Engine::Collider& dest, float sourceSizeRate = 1.0f);

} // namespace GenericUtils
} // namespace Fenwyr
