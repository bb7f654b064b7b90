#include "core/physics/physic_utils.hpp"

#include <algorithm>
#include <vector>

namespace Fenwyr {

namespace Physics = Engine::Physics;

namespace PhysicUtils {

void SortByDistance(std::span<Engine::Collider*> colliders, const Vector3& position) {
    std::ranges::sort(colliders, {}, [&position](const Engine::Collider* collider) {
        return Math::SqrDistance(collider->GetNode().Position(), position);
    });
}

int SortedOverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Engine::Collider*> colliders,
                                int layerMask, Physics::Triggers triggers) {
    const int count = Physics::OverlapSphere(position, radius, colliders, layerMask, triggers);
    SortByDistance(colliders.first(count), position);
    return count;
}

int SortedOverlapCircleNonAlloc(const Vector2& position, float radius, std::span<Engine::Collider*> colliders,
                                int layerMask) {
    const int count = Engine::Physics2D::OverlapCircle(position, radius, colliders, layerMask);
    SortByDistance(colliders.first(count), Math::FromXY(position));
    return count;
}

Ray RayDownThrough(const Vector3& position, float distance) {
    return {position + Math::kUp * (distance * 0.5f), Math::kDown};
}

std::optional<Vector3> FindGroundedPosition(const Vector3& origin, std::span<Engine::RaycastHit> allocHits,
                                            float distance, int layerMask, Engine::Node* exceptionObject) {
    const int count = Physics::RaycastAll(RayDownThrough(origin, distance), distance, allocHits, layerMask,
                                          Physics::Triggers::Ignore);
    std::optional<Vector3> nearest;
    for (const Engine::RaycastHit& hit : allocHits.first(count)) {
        if (exceptionObject && &hit.node->Root() == &exceptionObject->Root()) {
            continue;
        }
        if (!nearest || Math::SqrDistance(hit.point, origin) < Math::SqrDistance(*nearest, origin)) {
            nearest = hit.point;
        }
    }
    return nearest;
}

Vector3 FindGroundedPosition(const Vector3& origin, int raycastLength, float distance, int layerMask,
                             Engine::Node* exceptionObject) {
    std::vector<Engine::RaycastHit> hits(std::max(0, raycastLength));
    return FindGroundedPosition(origin, hits, distance, layerMask, exceptionObject).value_or(origin);
}

} // namespace PhysicUtils

namespace GenericUtils {

ActualSizeBounds GetActualSizeBoundsPoints(const Engine::Collider& collider) {
    Engine::Node& node = collider.GetNode();
    const Quaternion localRotation = node.LocalRotation();
    node.SetRotation(Math::kIdentity);
    const Bounds upright = collider.GetBounds();
    node.SetLocalRotation(localRotation);

    ActualSizeBounds box{.size = upright.Size()};
    for (std::size_t corner = 0; corner < box.points.size(); ++corner) {
        const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 offset = upright.center + upright.extents * signs - node.Position();
        box.points[corner] = node.Position() + node.TransformDirection(offset);
    }
    return box;
}

bool ColliderIntersect(const Engine::Collider& source, const Engine::Collider& dest, float sourceSizeRate) {
    constexpr std::size_t kMostOverlaps = 256;
    const ActualSizeBounds box = GetActualSizeBoundsPoints(source);
    const Vector3 center = (box.points.front() + box.points.back()) * 0.5f;
    const Vector3 size = box.size * sourceSizeRate;
    const int layerMask = 1 << dest.GetNode().Layer();

    std::array<Engine::Collider*, kMostOverlaps> overlaps{};
    if (dynamic_cast<const Engine::Collider2D*>(&source)) {
        const float angle = source.GetNode().EulerAngles().z;
        Engine::Physics2D::OverlapBox(Math::XY(center), Math::XY(size), angle, overlaps, layerMask);
    } else {
        Physics::OverlapBox(center, size * 0.5f, Math::kIdentity, overlaps, layerMask, Physics::Triggers::Collide);
    }
    return std::ranges::find(overlaps, &dest) != overlaps.end();
}

} // namespace GenericUtils
} // namespace Fenwyr
