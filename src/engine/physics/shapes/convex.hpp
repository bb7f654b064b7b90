#pragma once

#include "engine/base/math/geometry.hpp"

#include <glm/mat3x3.hpp>

#include <variant>
#include <vector>

/// The geometry behind colliders. Flat (2D) shapes are the same shapes with no depth, lying in the plane Z = 0.
namespace Fenwyr::Engine::Collision {

/// Whatever lies further out than this, or is not finite, takes no part in physics or navigation.
inline constexpr float kWorldLimit = 1e6f;

inline bool IsInWorld(const Vector3& value) {
    return std::abs(value.x) <= kWorldLimit && std::abs(value.y) <= kWorldLimit && std::abs(value.z) <= kWorldLimit;
}

inline bool IsInWorld(const Bounds& bounds) {
    return IsInWorld(bounds.center) && IsInWorld(bounds.extents);
}

/// The points within `radius` of a segment; a sphere when its ends coincide.
struct Capsule {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;

    static Capsule Sphere(const Vector3& center, float radius) { return {center, center, radius}; }
    /// `height` includes the caps and runs along the unit vector `axis`.
    static Capsule Around(const Vector3& center, const Vector3& axis, float radius, float height);

    Capsule Moved(const Vector3& offset) const { return {a + offset, b + offset, radius}; }
    bool operator==(const Capsule&) const = default;
};

/// A box at any angle.
struct Box {
    Vector3 center;
    /// Its unit axes, one a column.
    glm::mat3 axes{1.0f};
    Vector3 halfSize;

    /// A rectangle of the 2D world, turned anticlockwise.
    static Box Flat(const Vector2& center, const Vector2& size, float radians);

    Vector3 ToLocal(const Vector3& point) const { return (point - center) * axes; }
    Vector3 ToWorld(const Vector3& point) const { return center + axes * point; }
};

/// A triangle whose front is the side that `normal` points to.
struct Triangle {
    Vector3 a;
    Vector3 b;
    Vector3 c;
    /// Zero when the triangle has no area.
    Vector3 normal;

    static Triangle Between(const Vector3& a, const Vector3& b, const Vector3& c);
};

/// One of the pieces that every shape is made of.
using Convex = std::variant<Capsule, Box, Triangle>;

Bounds BoundsOf(const Convex& piece);
void Move(Convex& piece, const Vector3& offset);
/// Exact for triangles. Boxes stay square and capsules round, whatever the matrix does to space.
void Transform(Convex& piece, const Matrix4& matrix);
/// Appends the piece's surface, facing outwards; a capsule's is coarse.
void Triangulate(const Convex& piece, std::vector<Triangle>& triangles);

} // namespace Fenwyr::Engine::Collision
