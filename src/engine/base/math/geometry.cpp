/*
 * Answers containment, overlap and ray questions for upright rectangles, axis-aligned boxes and
 * planes, and builds new shapes with componentwise min and max. Nothing is shared between calls,
 * and only the Encapsulate overloads change their object. Rect compares strictly at its high edges
 * while Bounds includes its surface, so two rectangles that merely touch do not overlap, but two
 * touching boxes do intersect.
 */
#include "engine/base/math/geometry.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

bool Rect::Contains(const Vector2& point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    // Raising the high corner to at least the low one keeps the size from going negative: spans 0
    // to 2 and 5 to 7 give min 5, max 5 and so width 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Enclosing(const Rect& other) const {
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
    return Intersects({point, Math::kZero});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 gap = glm::abs(other.center - center);
    const Vector3 reach = extents + other.extents;
    return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, Min(), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 rather than minus infinity drops boxes behind the origin, whose leave value
    // comes out negative. For a box centred at z 5 with extent 1 and a ray from zero along Z,
    // enter becomes 4 and leave 6.
    float enter = 0.0f;
    float leave = Math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        if (ray.direction[axis] == 0.0f) {
            // A ray parallel to this pair of faces never crosses them, so it either misses
            // outright or the axis sets no limit; dividing by the zero direction must be avoided.
            if (std::abs(offset) > extents[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float middle = offset / ray.direction[axis];
        // The absolute value keeps half positive for a negative direction, so middle - half is the
        // nearer face either way.
        const float half = std::abs(extents[axis] / ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach = Math::kZero;
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute columns add up the furthest each local axis can reach: extents of 1 turned 45
        // degrees about Z reach about 1.414 in X and Y.
        reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    }
    return {Math::TransformPoint(matrix, center), reach};
}

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Plane Plane::FromNormalAndPoint(const Vector3& normal, const Vector3& point) {
    const Vector3 unit = Math::Normalized(normal);
    return {unit, -Math::Dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Math::Dot(normal, ray.direction);
    if (std::abs(approach) <= Math::kTinyLength) {
        return std::nullopt;
    }
    const float along = -SignedDistance(ray.origin) / approach;
    // A negative result means the plane lies behind the origin.
    return along >= 0.0f ? std::optional(along) : std::nullopt;
}

} // namespace Fenwyr::Engine
