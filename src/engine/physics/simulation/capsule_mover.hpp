#pragma once

#include "engine/physics/shapes/separation.hpp"
#include "engine/physics/shapes/sweep.hpp"

#include <span>

namespace Fenwyr::Engine::Collision {

/// Walks an upright capsule among fixed pieces: it slides along walls, climbs slopes and steps, and lands.
class CapsuleMover {
public:
    /// The gap that is kept between the capsule and everything else.
    static constexpr float kSkin = 0.01f;

    struct Limits {
        /// The least upward part of a walkable surface's normal.
        float leastGroundNormal = 0.0f;
        float stepHeight = 0.0f;
    };

    /// One contact of a move.
    struct Touch {
        /// The index of the piece.
        std::size_t piece = 0;
        Vector3 point;
        Vector3 normal;
    };

    /// How far a move has come.
    struct Progress {
        Vector3 offset;
        bool isGrounded = false;
        /// Whether it came down on the last touch, and would stay there.
        bool hasLanded = false;
        /// Whether something too steep to walk up was in the way.
        bool isBlocked = false;
    };

    /// Bounds that hold every piece that the move can meet.
    static Bounds Reach(const Capsule& capsule, const Vector3& motion, const Limits& limits);

    /// The capsule's end `a` is the lower one.
    Progress Move(const Capsule& capsule, const Vector3& motion, const Limits& limits, std::span<const Convex> pieces);
    /// The contacts of the last move, in order.
    std::span<const Touch> Touches() const { return _touches; }

private:
    /// Moves until the first piece in the way, and takes the way gone off `motion`.
    std::optional<Touch> Advance(Vector3& motion);
    void EscapeOverlaps();
    void Slide(Vector3 motion);
    void Walk(Vector3 motion);
    void WalkOrStep(const Vector3& motion);
    void Descend(float distance);
    bool IsFooting(const Touch& touch) const;

    Capsule _capsule;
    Limits _limits;
    std::span<const Convex> _pieces;
    /// A plane that parted the capsule from each piece before it moved, or else how they overlapped.
    std::vector<Separation> _start;
    std::vector<Touch> _touches;
    Progress _progress;
};

} // namespace Fenwyr::Engine::Collision
