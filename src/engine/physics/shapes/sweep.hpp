#pragma once

#include "engine/physics/shapes/convex.hpp"

#include <optional>

namespace Fenwyr::Engine::Collision {

/// Surfaces this close are touching.
inline constexpr float kTouch = 1e-4f;

/// Where something that moves in a straight line first touches a piece.
struct Impact {
    float distance = 0.0f;
    /// On the piece.
    Vector3 point;
    /// Out of the piece.
    Vector3 normal;
};

/// Rays meet only outsides: neither a piece in which they start nor the back of a triangle.
std::optional<Impact> Raycast(const Ray& ray, float maxDistance, const Convex& piece);

/// Moves `probe` along a unit direction. One that starts in the piece touches it at distance 0.
/// Two triangles never touch.
std::optional<Impact> Sweep(const Convex& probe, const Vector3& direction, float maxDistance, const Convex& piece);

bool Overlaps(const Convex& probe, const Convex& piece);

} // namespace Fenwyr::Engine::Collision
