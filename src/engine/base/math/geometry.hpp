#pragma once

#include "engine/base/math/math.hpp"

#include <array>
#include <optional>

namespace Fenwyr::Engine {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + 0.5f * width, y + 0.5f * height}; }
    bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    /// The low edges count as inside and the high edges do not, so neighbours never share a point.
    bool Contains(const Vector2& point) const;
    bool Overlaps(const Rect& other) const;
    /// The shared part; empty when there is none.
    Rect Intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect Enclosing(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A half line; `direction` is of unit length, or zero.
struct Ray {
    Vector3 origin = Math::kZero;
    Vector3 direction = Math::kForward;

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(Math::Normalized(towards)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes, given by its centre and its half size.
struct Bounds {
    Vector3 center = Math::kZero;
    Vector3 extents = Math::kZero;

    static Bounds FromCenterSize(const Vector3& center, const Vector3& size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    /// Points on the surface count as inside.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The distance at which the ray enters; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest bounds that hold these after a transformation.
    Bounds Transformed(const Matrix4& matrix) const;
    /// Grows just enough to hold the point or the other bounds.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    bool operator==(const Bounds&) const = default;
};

/// The points p for which `Dot(normal, p) + distance` is 0.
struct Plane {
    Vector3 normal = Math::kUp;
    float distance = 0.0f;

    static Plane FromNormalAndPoint(const Vector3& normal, const Vector3& point);

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vector3& point) const { return Math::Dot(normal, point) + distance; }
    /// The distance at which the ray crosses, from either side.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::Bounds;
using Engine::Plane;
using Engine::Ray;
using Engine::Rect;
} // namespace Fenwyr
