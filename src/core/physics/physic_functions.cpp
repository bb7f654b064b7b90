/*
 * Implements the physics queries of gameplay for 3D and 2D worlds behind one interface. The base
 * class owns the two result buffers and their counts, and leaves the actual engine calls to
 * CastAll, FindOverlaps and CastWith of the derived classes. A query overwrites the buffer of its
 * kind and notes the count; the accessors then read results by index. The 2D class drops Z before
 * it asks the engine.
 */
#include "core/physics/physic_functions.hpp"

#include "core/physics/physic_utils.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>

namespace Fenwyr {

namespace Physics = Engine::Physics;
namespace Physics2D = Engine::Physics2D;
using Engine::RaycastHit;

std::unique_ptr<IPhysicFunctions> IPhysicFunctions::Create(DimensionType dimension, int allocSize) {
    if (dimension == DimensionType::Dimension2D) {
        return std::make_unique<PhysicFunctions2D>(allocSize);
    }
    return std::make_unique<PhysicFunctions>(allocSize);
}

// A negative size counts as 0, which gives queries no room for results. The overlap buffer also
// sets the size of the hit buffer.
IPhysicFunctions::IPhysicFunctions(int allocSize) : _overlapColliders(std::max(0, allocSize)) {}

// After the first call the resize changes nothing, so calling this again, as RaycastDown does to
// sort, keeps the hits already written.
std::span<Engine::RaycastHit> IPhysicFunctions::HitBuffer() {
    // Made at the first cast, since most users only ever ask for overlaps.
    _raycasts.resize(_overlapColliders.size());
    return _raycasts;
}

std::optional<PhysicRaycastResult> IPhysicFunctions::SingleRaycast(const Vector3& start, const Vector3& end,
                                                                   int layerMask, Triggers triggers) const {
    // The distance between the points limits the cast, so nothing beyond `end` is reported.
    return SingleRaycast(Ray(start, end - start), Math::Distance(start, end), layerMask, triggers);
}

int IPhysicFunctions::Raycast(const Ray& ray, float distance, int layerMask, Triggers triggers) {
    // CastAll writes into the buffer and KeepHits stores the count, which is what makes the new
    // hits visible through Hits().
    return KeepHits(CastAll(ray, distance, HitBuffer(), layerMask, triggers));
}

int IPhysicFunctions::Raycast(const Vector3& start, const Vector3& end, int layerMask, Triggers triggers) {
    return Raycast(Ray(start, end - start), Math::Distance(start, end), layerMask, triggers);
}

// `index` must be below the count that the last cast returned, since entries after it do not
// belong to that cast.
Vector3 IPhysicFunctions::GetRaycastColliderClosestPoint(int index, const Vector3& position) const {
    return Hit(index).collider->ClosestPoint(position);
}

int IPhysicFunctions::OverlapObjects(const Vector3& position, float radius, int layerMask, bool sort,
                                     Triggers triggers) {
    _overlapCount = FindOverlaps(position, radius, _overlapColliders, layerMask, triggers);
    if (sort) {
        // Sorts just the filled part: with room for 16 and 3 found, entries 3 to 15 are leftovers
        // from earlier queries or null.
        PhysicUtils::SortByDistance(std::span(_overlapColliders).first(_overlapCount), position);
    }
    return _overlapCount;
}

Vector3 IPhysicFunctions::GetOverlapColliderClosestPoint(int index, const Vector3& position) const {
    return Overlap(index).ClosestPoint(position);
}

// Gives a result in either case, so a caller tells a miss by its empty node. From origin (0, 0, 0)
// along (0, 0, 1) with a maximum of 10, a miss lies at (0, 0, 10) with normal (0, 0, -1) and
// distance 10.
PhysicRaycastResult IPhysicFunctions::GetOverlapColliderRaycast(int index, const Vector3& origin,
                                                                const Vector3& direction, float maxDistance) const {
    const RaycastHit miss{origin + direction * maxDistance, -direction, maxDistance};
    return CastWith(Overlap(index), Ray(origin, direction), maxDistance).value_or(miss);
}

std::optional<PhysicRaycastResult> PhysicFunctions::SingleRaycast(const Ray& ray, float distance, int layerMask,
                                                                  Triggers triggers) const {
    return Physics::Raycast(ray, distance, layerMask, triggers);
}

int PhysicFunctions::RaycastPickObjects(const Engine::Camera& camera, const Vector2& cursorPosition, int layerMask,
                                        float distance, Vector3& raycastPosition, Triggers triggers) {
    const Ray ray = camera.ScreenPointToRay(cursorPosition);
    raycastPosition = ray.origin;
    return Raycast(ray, distance, layerMask, triggers);
}

int PhysicFunctions::RaycastDown(const Vector3& position, int layerMask, float distance, Triggers triggers) {
    const int count = Raycast(PhysicUtils::RayDownThrough(position, distance), distance, layerMask, triggers);
    // The cast orders hits from the upper end of the ray, but callers want those nearest to
    // `position`. With the position at height 10, hits at heights 40 and 9 arrive in that order;
    // their squared distances of 900 and 1 put the one at 9 first. Each hit's own `distance` is
    // not changed, so it may no longer rise along the list.
    std::ranges::sort(HitBuffer().first(count), {},
                      [&position](const RaycastHit& hit) { return Math::SqrDistance(hit.point, position); });
    return count;
}

int PhysicFunctions::CastAll(const Ray& ray, float distance, std::span<RaycastHit> hits, int layerMask,
                             Triggers triggers) const {
    return Physics::RaycastAll(ray, distance, hits, layerMask, triggers);
}

int PhysicFunctions::FindOverlaps(const Vector3& position, float radius, std::span<Engine::Collider*> colliders,
                                  int layerMask, Triggers triggers) const {
    return Physics::OverlapSphere(position, radius, colliders, layerMask, triggers);
}

std::optional<RaycastHit> PhysicFunctions::CastWith(Engine::Collider& collider, const Ray& ray, float distance) const {
    return collider.Raycast(ray, distance);
}

std::optional<PhysicRaycastResult> PhysicFunctions2D::SingleRaycast(const Ray& ray, float distance, int layerMask,
                                                                    Triggers /*triggers*/) const {
    return Physics2D::Raycast(Math::XY(ray.origin), Math::XY(ray.direction), distance, layerMask);
}

int PhysicFunctions2D::RaycastPickObjects(const Engine::Camera& camera, const Vector2& cursorPosition, int layerMask,
                                          float distance, Vector3& raycastPosition, Triggers triggers) {
    // Dropping Z from both the cursor and the world point leaves a position in the XY plane, which
    // then serves as the point to look under.
    raycastPosition = Math::FromXY(Math::XY(camera.ScreenToWorldPoint(Math::FromXY(cursorPosition))));
    return RaycastDown(raycastPosition, layerMask, distance, triggers);
}

// A line from the point to itself finds the colliders that cover this point. There is no downward
// direction in this view, so `distance` plays no part.
int PhysicFunctions2D::RaycastDown(const Vector3& position, int layerMask, float /*distance*/, Triggers /*triggers*/) {
    return KeepHits(Physics2D::Linecast(Math::XY(position), Math::XY(position), HitBuffer(), layerMask));
}

int PhysicFunctions2D::CastAll(const Ray& ray, float distance, std::span<RaycastHit> hits, int layerMask,
                               Triggers /*triggers*/) const {
    return Physics2D::RaycastAll(Math::XY(ray.origin), Math::XY(ray.direction), distance, hits, layerMask);
}

// The sphere of the 3D version becomes a circle in the XY plane, so objects at different Z can
// overlap it alike.
int PhysicFunctions2D::FindOverlaps(const Vector3& position, float radius, std::span<Engine::Collider*> colliders,
                                    int layerMask, Triggers /*triggers*/) const {
    return Physics2D::OverlapCircle(Math::XY(position), radius, colliders, layerMask);
}

// The cast starts from the collider itself, so the ray gives its direction and its origin is not
// used.
std::optional<RaycastHit> PhysicFunctions2D::CastWith(Engine::Collider& collider, const Ray& ray,
                                                      float distance) const {
    RaycastHit hit;
    // A buffer of one is enough, as just the first hit is wanted.
    const int count = Physics2D::RaycastFrom(collider, Math::XY(ray.direction), distance, std::span(&hit, 1));
    return count > 0 ? std::optional(hit) : std::nullopt;
}

} // namespace Fenwyr
