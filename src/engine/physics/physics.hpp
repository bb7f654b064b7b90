#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/physics/collider.hpp"

#include <optional>
#include <span>

// Queries write into the caller's buffer and return how many they wrote; with too many, the nearest are kept.
// A cast reports each collider once, nearest first. A moving shape that starts inside a collider hits it at distance 0,
// even when the cast has no length. Overlaps come in no particular order. A query that is not finite finds nothing,
// but a distance may be infinite. A layer mask has one bit for each layer.

namespace Fenwyr::Engine {

FENWYR_ENUM(QueryTriggerInteraction, std::uint8_t, UseGlobal, Ignore, Collide);

inline constexpr int kAllLayers = ~0;
inline constexpr int kDefaultRaycastLayers = ~(1 << Layers::kIgnoreRays);

/// The settings of the 3D or of the 2D world.
struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    /// When off, queries see a move only after `SyncTransforms` or the next fixed step.
    bool autoSyncTransforms = true;
};

/// The 3D world. A ray does not hit a collider in which it starts.
namespace Physics {

using Triggers = QueryTriggerInteraction;

PhysicsSettings& Settings();
void SyncTransforms();
/// Colliders on two layers that ignore each other neither collide nor trigger. Queries are not affected.
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
bool IsLayerCollisionIgnored(int layer, int otherLayer);

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask = kDefaultRaycastLayers,
                                  Triggers triggers = Triggers::UseGlobal);
int RaycastAll(const Ray& ray, float maxDistance, std::span<RaycastHit> hits, int layerMask = kDefaultRaycastLayers,
               Triggers triggers = Triggers::UseGlobal);
/// The shape's centre moves along the ray.
int SphereCast(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> hits,
               int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);
int BoxCast(const Ray& ray, const Vector3& halfExtents, const Quaternion& rotation, float maxDistance,
            std::span<RaycastHit> hits, int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);

int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> colliders, int layerMask = kAllLayers,
                  Triggers triggers = Triggers::UseGlobal);
int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
               std::span<Collider*> colliders, int layerMask = kAllLayers, Triggers triggers = Triggers::UseGlobal);
/// Whether anything overlaps the sphere.
bool CheckSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                 Triggers triggers = Triggers::UseGlobal);

} // namespace Physics

/// The 2D world. A ray hits a collider in which it starts at distance 0. Angles are degrees, anticlockwise.
namespace Physics2D {

PhysicsSettings& Settings();
void SyncTransforms();
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
bool IsLayerCollisionIgnored(int layer, int otherLayer);

std::optional<RaycastHit> Raycast(const Vector2& origin, const Vector2& direction, float maxDistance,
                                  int layerMask = kDefaultRaycastLayers);
int RaycastAll(const Vector2& origin, const Vector2& direction, float maxDistance, std::span<RaycastHit> hits,
               int layerMask = kDefaultRaycastLayers);
/// A ray from the middle of a collider, which does not hit that collider.
int RaycastFrom(const Collider& collider, const Vector2& direction, float maxDistance, std::span<RaycastHit> hits,
                int layerMask = kDefaultRaycastLayers);
/// With no length it finds the colliders that contain the point.
int Linecast(const Vector2& start, const Vector2& end, std::span<RaycastHit> hits,
             int layerMask = kDefaultRaycastLayers);
int CircleCast(const Vector2& origin, float radius, const Vector2& direction, float maxDistance,
               std::span<RaycastHit> hits, int layerMask = kDefaultRaycastLayers);
int BoxCast(const Vector2& origin, const Vector2& size, float angle, const Vector2& direction, float maxDistance,
            std::span<RaycastHit> hits, int layerMask = kDefaultRaycastLayers);

int OverlapCircle(const Vector2& center, float radius, std::span<Collider*> colliders, int layerMask = kAllLayers);
int OverlapBox(const Vector2& center, const Vector2& size, float angle, std::span<Collider*> colliders,
               int layerMask = kAllLayers);

} // namespace Physics2D
} // namespace Fenwyr::Engine
