#pragma once

#include "engine/physics/shapes/convex.hpp"

namespace Fenwyr::Engine::Collision {

/// How a capsule stands to a piece.
struct Separation {
    /// The distance between their surfaces; negative by the depth when they overlap.
    float gap = 0.0f;
    /// The unit direction from the piece to the capsule.
    Vector3 normal;
    /// The nearest point of the piece's surface.
    Vector3 point;
};

/// Closed forms, not Bullet's iterative search: they stay exact at any size, and cost little enough for a thousand
/// walking characters.
Separation Separate(const Capsule& capsule, const Convex& piece);

/// The point itself when it is inside the piece.
Vector3 ClosestPoint(const Convex& piece, const Vector3& point);

} // namespace Fenwyr::Engine::Collision
