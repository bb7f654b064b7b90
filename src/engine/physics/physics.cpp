/*
 * Answers rays, sweeps and overlap tests against the 3D or the 2D world. The public functions turn
 * their arguments into a ray or a convex probe and hand it to a `Query`, which pairs a space with
 * a filter. The space proposes candidates by their bounds, the shapes decide, and the results go
 * into the caller's buffer, whose size caps the count returned. `Physics` asks the deep space and
 * `Physics2D` the flat one; past that point they share their code.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/simulation/space.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

using Collision::Box;
using Collision::Capsule;
using Collision::Convex;
using Collision::Impact;
using Collision::Space;

Space::Filter FilterFor(const Space& space, int layerMask, QueryTriggerInteraction triggers) {
    const bool hitsTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                  ? space.settings.queriesHitTriggers
                                  : triggers == QueryTriggerInteraction::Collide;
    // The first mask is for solid colliders and the second for triggers. A layer mask of 5 gives
    // {5, 5} when triggers count and {5, 0} when they do not.
    return {layerMask, hitsTriggers ? layerMask : 0};
}

/// One question to one world.
class Query {
public:
    Query(Space& space, int layerMask, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
        : _space(space), _filter(FilterFor(space, layerMask, triggers)) {}

    int Raycast(const Ray& ray, float maxDistance, std::span<RaycastHit> hits,
                const Collider* skipped = nullptr) const {
        // A ball of no radius is a plain point, which lets the overlap test tell whether the ray
        // starts inside a shape.
        const Convex start = Capsule::Sphere(ray.origin, 0.0f);
        const auto cast = [&](const Space::Entry& entry, float reach) -> std::optional<Impact> {
            if (entry.collider == skipped) {
                return std::nullopt;
            }
            // In 2D a collider around the origin is a hit at distance 0 that faces back along the
            // ray. In 3D such a start is left to the shape's own ray test.
            if (_space.IsFlat() && entry.shape.Overlaps(start)) {
                return Impact{0.0f, ray.origin, -ray.direction};
            }
            return entry.shape.Raycast(ray, reach);
        };
        return Cast({ray.origin, Math::kZero}, ray.direction, maxDistance, hits, cast);
    }

    std::optional<RaycastHit> RaycastFirst(const Ray& ray, float maxDistance) const {
        RaycastHit hit;
        // A buffer with one place ends up with the nearest hit, because `Cast` replaces its last
        // hit by a nearer one.
        return Raycast(ray, maxDistance, {&hit, 1}) > 0 ? std::optional(hit) : std::nullopt;
    }

    int Sweep(const Convex& probe, const Vector3& direction, float maxDistance, std::span<RaycastHit> hits) const {
        const auto cast = [&](const Space::Entry& entry, float reach) {
            std::optional<Impact> impact = entry.shape.Sweep(probe, direction, reach);
            // A probe that already touches at the start has not come in from a side, so the normal
            // is set against the motion. With no direction given, that normal is zero.
            if (impact && impact->distance == 0.0f) {
                impact->normal = -direction;
            }
            return impact;
        };
        return Cast(Collision::BoundsOf(probe), direction, maxDistance, hits, cast);
    }

    int Overlap(const Convex& probe, std::span<Collider*> colliders) const {
        const Bounds region = Collision::BoundsOf(probe);
        if (!Collision::IsInWorld(region)) {
            return 0;
        }
        const auto* ball = std::get_if<Capsule>(&probe);
        // A capsule whose two ends coincide is a ball.
        if (ball && ball->a == ball->b) {
            // Most of what a ball meets is told by its bounds alone, without the shape.
            const auto touches = [&probe](const Space::Candidate& candidate) {
                // A clear verdict spares the shape test; the shape is asked only when the bounds
                // leave it open.
                return candidate.verdict == Space::Verdict::Touching ||
                       (candidate.verdict == Space::Verdict::Unsure && candidate.entry->shape.Overlaps(probe));
            };
            return Keep(_space.FindNear(region, *ball, _filter), region, colliders, touches);
        }
        const auto touches = [&probe](const Space::Entry* entry) { return entry->shape.Overlaps(probe); };
        return Keep(_space.FindIn(region, _filter), region, colliders, touches);
    }

private:
    // These two let `Keep` treat plain entries and candidates with a verdict alike.
    static const Space::Entry& EntryOf(const Space::Entry* entry) { return *entry; }
    static const Space::Entry& EntryOf(const Space::Candidate& candidate) { return *candidate.entry; }

    /// Fills the buffer with the candidates that touch, or with the nearest of them by bounds when there are more
    /// candidates than room. An entry's bounds are its shape's.
    template <typename Candidate, typename Touches>
    static int Keep(std::span<Candidate> candidates, const Bounds& region, std::span<Collider*> colliders,
                    Touches touches) {
        // Sorting is worth its cost only when something may be left out. Otherwise the colliders
        // come in the order in which the space found them.
        if (candidates.size() > colliders.size()) {
            std::ranges::sort(candidates, {}, [&region](const Candidate& candidate) {
                return Math::SqrDistance(EntryOf(candidate).bounds.ClosestPoint(region.center), region.center);
            });
        }
        std::size_t count = 0;
        for (const Candidate& candidate : candidates) {
            // The room is checked first, so a full buffer ends the shape tests, and an empty one
            // yields 0.
            if (count < colliders.size() && touches(candidate)) {
                colliders[count++] = EntryOf(candidate).collider;
            }
        }
        return static_cast<int>(count);
    }

    template <typename CastOne>
    int Cast(const Bounds& mover, const Vector3& direction, float maxDistance, std::span<RaycastHit> hits,
             CastOne castOne) const {
        // An empty buffer has to leave here, since the code below takes the place before `count`
        // and reads the last hit. The negated comparison also refuses a NaN distance.
        if (hits.empty() || !Collision::IsInWorld(mover) || !Math::IsFinite(direction) || !(maxDistance >= 0.0f)) {
            return 0;
        }
        // Without a direction only what touches at the start can count. An infinite distance is
        // cut to the size of the world.
        float reach = direction == Math::kZero ? 0.0f : std::min(maxDistance, Collision::kWorldLimit);
        std::size_t count = 0;
        for (const Space::Entry* entry : _space.FindAlong(mover, direction, reach, _filter)) {
            const std::optional<Impact> impact = castOne(*entry, reach);
            if (!impact) {
                continue;
            }
            // Inserts in order of distance. With hits at 3 and 7 and room for three, a hit at 5
            // moves 7 up and lands between them; with room for two it replaces 7. Equal distances
            // keep the order in which they were found.
            std::size_t place = count < hits.size() ? count++ : count - 1;
            for (; place > 0 && hits[place - 1].distance > impact->distance; --place) {
                hits[place] = hits[place - 1];
            }
            hits[place] = {impact->point, impact->normal, impact->distance, entry->collider,
                           &entry->collider->GetNode()};
            // Once the buffer is full, only what is nearer than its last hit matters.
            reach = count == hits.size() ? hits.back().distance : reach;
        }
        return static_cast<int>(count);
    }

    Space& _space;
    Space::Filter _filter;
};

Capsule SphereAt(const Vector3& center, float radius) {
    // A negative radius is taken as a point.
    return Capsule::Sphere(center, std::max(radius, 0.0f));
}

Box BoxAt(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    // The rotation is brought to unit length first, since a quaternion of another length would
    // give a matrix that is no pure rotation.
    return {center, glm::mat3_cast(Math::Normalized(rotation)), glm::abs(halfExtents)};
}

Vector3 FlatDirection(const Vector2& direction) {
    // Gives the direction unit length, so that distances along a sweep are in world units.
    return Math::FromXY(Math::Normalized(direction));
}

Ray FlatRay(const Vector2& origin, const Vector2& direction) {
    return {Math::FromXY(origin), Math::FromXY(direction)};
}

} // namespace

namespace Physics {

PhysicsSettings& Settings() {
    // The settings live in the space, so this is the very object that queries consult for
    // `UseGlobal`; the 2D world has its own.
    return Space::Deep().settings;
}

void SyncTransforms() {
    Space::Deep().Sync();
}

void IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
    Space::Deep().IgnoreLayers(layer, otherLayer, ignore);
}

bool IsLayerCollisionIgnored(int layer, int otherLayer) {
    return Space::Deep().AreLayersIgnored(layer, otherLayer);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask, Triggers triggers) {
    return Query(Space::Deep(), layerMask, triggers).RaycastFirst(ray, maxDistance);
}

int RaycastAll(const Ray& ray, float maxDistance, std::span<RaycastHit> hits, int layerMask, Triggers triggers) {
    return Query(Space::Deep(), layerMask, triggers).Raycast(ray, maxDistance, hits);
}

int SphereCast(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> hits, int layerMask,
               Triggers triggers) {
    // The ray's origin is the centre of the ball, so distances tell how far the centre travels.
    return Query(Space::Deep(), layerMask, triggers)
        .Sweep(SphereAt(ray.origin, radius), ray.direction, maxDistance, hits);
}

int BoxCast(const Ray& ray, const Vector3& halfExtents, const Quaternion& rotation, float maxDistance,
            std::span<RaycastHit> hits, int layerMask, Triggers triggers) {
    // Takes half extents and a quaternion, unlike the 2D version, which takes the whole size and
    // an angle in degrees.
    const Box box = BoxAt(ray.origin, halfExtents, rotation);
    return Query(Space::Deep(), layerMask, triggers).Sweep(box, ray.direction, maxDistance, hits);
}

int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> colliders, int layerMask,
                  Triggers triggers) {
    return Query(Space::Deep(), layerMask, triggers).Overlap(SphereAt(center, radius), colliders);
}

int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
               std::span<Collider*> colliders, int layerMask, Triggers triggers) {
    return Query(Space::Deep(), layerMask, triggers).Overlap(BoxAt(center, halfExtents, rotation), colliders);
}

bool CheckSphere(const Vector3& center, float radius, int layerMask, Triggers triggers) {
    // One place is enough for a yes or no, and testing stops at the first collider that touches.
    Collider* any = nullptr;
    return OverlapSphere(center, radius, {&any, 1}, layerMask, triggers) > 0;
}

} // namespace Physics

namespace Physics2D {

PhysicsSettings& Settings() {
    return Space::Flat().settings;
}

void SyncTransforms() {
    Space::Flat().Sync();
}

void IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
    Space::Flat().IgnoreLayers(layer, otherLayer, ignore);
}

bool IsLayerCollisionIgnored(int layer, int otherLayer) {
    return Space::Flat().AreLayersIgnored(layer, otherLayer);
}

std::optional<RaycastHit> Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, int layerMask) {
    // No trigger choice is passed in the 2D queries, so the flat space's own setting decides.
    return Query(Space::Flat(), layerMask).RaycastFirst(FlatRay(origin, direction), maxDistance);
}

int RaycastAll(const Vector2& origin, const Vector2& direction, float maxDistance, std::span<RaycastHit> hits,
               int layerMask) {
    return Query(Space::Flat(), layerMask).Raycast(FlatRay(origin, direction), maxDistance, hits);
}

int RaycastFrom(const Collider& collider, const Vector2& direction, float maxDistance, std::span<RaycastHit> hits,
                int layerMask) {
    const Ray ray = FlatRay(Math::XY(collider.GetBounds().center), direction);
    // The ray starts at the middle of the collider's bounds. In 2D a start inside a shape is a
    // hit, so the collider could find itself at distance 0 if it were not skipped.
    return Query(Space::Flat(), layerMask).Raycast(ray, maxDistance, hits, &collider);
}

int Linecast(const Vector2& start, const Vector2& end, std::span<RaycastHit> hits, int layerMask) {
    // The line's length is the greatest distance, so what lies beyond `end` does not count.
    return RaycastAll(start, end - start, Math::Distance(start, end), hits, layerMask);
}

int CircleCast(const Vector2& origin, float radius, const Vector2& direction, float maxDistance,
               std::span<RaycastHit> hits, int layerMask) {
    const Capsule circle = SphereAt(Math::FromXY(origin), radius);
    return Query(Space::Flat(), layerMask).Sweep(circle, FlatDirection(direction), maxDistance, hits);
}

int BoxCast(const Vector2& origin, const Vector2& size, float angle, const Vector2& direction, float maxDistance,
            std::span<RaycastHit> hits, int layerMask) {
    // The angle comes in degrees and the box wants radians: 90 becomes about 1.571.
    const Box box = Box::Flat(origin, size, angle * Math::kDegreesToRadians);
    return Query(Space::Flat(), layerMask).Sweep(box, FlatDirection(direction), maxDistance, hits);
}

int OverlapCircle(const Vector2& center, float radius, std::span<Collider*> colliders, int layerMask) {
    // The centre goes into the plane Z = 0, where the flat shapes lie.
    return Query(Space::Flat(), layerMask).Overlap(SphereAt(Math::FromXY(center), radius), colliders);
}

int OverlapBox(const Vector2& center, const Vector2& size, float angle, std::span<Collider*> colliders, int layerMask) {
    return Query(Space::Flat(), layerMask).Overlap(Box::Flat(center, size, angle * Math::kDegreesToRadians), colliders);
}

} // namespace Physics2D
} // namespace Fenwyr::Engine
