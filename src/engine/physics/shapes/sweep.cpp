/*
 * Finds where a moving piece or a ray first meets a resting piece. A capsule advances by its
 * separation from the piece until they touch, while a box is compared with a box or triangle by
 * their shadows on a set of axes. The remaining pairs are swept backwards, with the piece moving
 * towards the probe, and two triangles never meet. An overlap test is a sweep of no length, so
 * each method must also cope with a direction of zero.
 */
#include "engine/physics/shapes/sweep.hpp"

#include "engine/physics/shapes/separation.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

using Math::Cross;
using Math::Dot;

/// Advances to the plane that separates the two, again and again; a flat face is reached in one go.
std::optional<Impact> SweepCapsule(const Capsule& capsule, const Vector3& direction, float maxDistance,
                                   const Convex& piece) {
    constexpr int kMostAdvances = 24;
    Impact impact;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        const Separation separation = Separate(capsule.Moved(direction * impact.distance), piece);
        impact.point = separation.point;
        impact.normal = separation.normal;
        if (separation.gap <= kTouch) {
            break;
        }
        const float approach = -Dot(separation.normal, direction);
        // Covers pieces out of reach as well as motion along or away from the plane, where
        // `approach` is zero or less. The division below therefore only sees a positive value.
        if (separation.gap > approach * (maxDistance - impact.distance)) {
            return std::nullopt;
        }
        // Nothing of the piece lies before the separating plane, so going as far as the plane
        // cannot skip an impact: a gap of 3 closed at 0.5 per unit takes 6. If the advances run
        // out, the last position reached counts as the impact.
        impact.distance += separation.gap / approach;
    }
    return impact;
}

/// The stretch of a line that a piece covers.
struct Shadow {
    float min = 0.0f;
    float max = 0.0f;
};

Shadow ShadowOn(const Vector3& axis, const Box& box) {
    const float middle = Dot(box.center, axis);
    // Each half size counts by how far its axis leans along the line. A box with half sizes of 1,
    // turned by 45 degrees, reaches 0.71 + 0.71 = 1.41.
    const float reach = Dot(glm::abs(axis * box.axes), box.halfSize);
    return {middle - reach, middle + reach};
}

Shadow ShadowOn(const Vector3& axis, const Triangle& triangle) {
    const auto [min, max] = std::minmax({Dot(triangle.a, axis), Dot(triangle.b, axis), Dot(triangle.c, axis)});
    return {min, max};
}

// Only directions matter to the crossings, and a box's twelve edges run in three.
std::array<Vector3, 3> Edges(const Box& box) {
    return {box.axes[0], box.axes[1], box.axes[2]};
}

std::array<Vector3, 3> Edges(const Triangle& triangle) {
    return {triangle.b - triangle.a, triangle.c - triangle.b, triangle.a - triangle.c};
}

std::array<Vector3, 3> FaceNormals(const Box& box) {
    return Edges(box);
}

std::array<Vector3, 1> FaceNormals(const Triangle& triangle) {
    return {triangle.normal};
}

/// Two flat-sided pieces touch once their shadows overlap on every face normal and every crossing of two edges.
/// The impact's point is left unset.
template <typename Piece>
std::optional<Impact> SweepShadows(const Box& box, const Vector3& direction, float maxDistance, const Piece& piece) {
    // This normal remains if the two already overlap at the start, when no axis has a moment of
    // entry.
    Impact impact{0.0f, Math::kZero, -direction};
    float parting = maxDistance;
    const auto canMeetOn = [&](const Vector3& axis) {
        const Shadow own = ShadowOn(axis, box);
        const Shadow other = ShadowOn(axis, piece);
        const float speed = Dot(direction, axis);
        // Without motion along the axis the shadows stay as they are, so they must overlap now.
        // For a direction of zero, every axis is decided here.
        if (std::abs(speed) <= Math::kTinyLength) {
            return own.min <= other.max && other.min <= own.max;
        }
        // Shadows of -1 to 1 and 4 to 6 at speed 1 meet at 3 and part at 7. A negative speed swaps
        // the two quotients, which `minmax` puts back in order.
        const auto [enter, leave] = std::minmax({(other.min - own.max) / speed, (other.max - own.min) / speed});
        // The pieces meet only when the last axis begins to overlap, so the latest entry gives
        // both distance and normal. A tie keeps the earlier axis, which is why faces are tried
        // before edge crossings.
        if (enter > impact.distance) {
            impact.distance = enter;
            impact.normal = axis * -Math::Sign(speed);
        }
        parting = std::min(parting, leave);
        // Once one axis has parted before another has met, no later axis can make the pieces
        // touch.
        return impact.distance <= parting;
    };
    if (!std::ranges::all_of(FaceNormals(piece), canMeetOn) || !std::ranges::all_of(FaceNormals(box), canMeetOn)) {
        return std::nullopt;
    }
    for (const Vector3& own : Edges(box)) {
        for (const Vector3& other : Edges(piece)) {
            if (!canMeetOn(Math::Normalized(Cross(own, other)))) {
                return std::nullopt;
            }
        }
    }
    return impact;
}

// The piece must be a box or a triangle, as `std::get` throws for a capsule. The box is taken by
// value because it is moved to the place of impact below.
std::optional<Impact> SweepBox(Box box, const Vector3& direction, float maxDistance, const Convex& piece) {
    const auto* otherBox = std::get_if<Box>(&piece);
    std::optional<Impact> impact = otherBox ? SweepShadows(box, direction, maxDistance, *otherBox)
                                            : SweepShadows(box, direction, maxDistance, std::get<Triangle>(piece));
    if (impact) {
        // Stepping to and fro between two touching pieces closes in on a point that they share.
        constexpr int kRounds = 8;
        box.center += direction * impact->distance;
        impact->point = box.center;
        for (int round = 0; round < kRounds; ++round) {
            impact->point = ClosestPoint(piece, ClosestPoint(box, impact->point));
        }
    }
    return impact;
}

std::optional<Impact> RaycastPiece(const Ray& ray, float maxDistance, const Capsule& capsule) {
    const std::optional<Impact> impact =
        SweepCapsule(Capsule::Sphere(ray.origin, 0.0f), ray.direction, maxDistance, capsule);
    // A distance of zero means that the ray starts in the capsule or touching it, which does not
    // count as a hit.
    return impact && impact->distance > 0.0f ? impact : std::nullopt;
}

std::optional<Impact> RaycastPiece(const Ray& ray, float maxDistance, const Box& box) {
    const Vector3 origin = box.ToLocal(ray.origin);
    const Vector3 direction = ray.direction * box.axes;
    Impact impact{-Math::kInfinity, Math::kZero, Math::kZero};
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them: it either runs between them all
        // the way or misses the box.
        if (direction[axis] == 0.0f) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float facing = -Math::Sign(direction[axis]);
        // With a half size of 1, an origin of -4 and a direction of 1, the ray enters at 3 and
        // leaves at 5. The box is hit where the last pair of faces is entered, provided that none
        // has been left by then.
        const float enter = (box.halfSize[axis] * facing - origin[axis]) / direction[axis];
        leave = std::min(leave, (-box.halfSize[axis] * facing - origin[axis]) / direction[axis]);
        if (enter > impact.distance) {
            impact.distance = enter;
            impact.normal = box.axes[axis] * facing;
        }
    }
    // A negative distance means that the box lies behind the ray or around its origin; neither is
    // a hit.
    if (impact.distance < 0.0f || impact.distance > leave) {
        return std::nullopt;
    }
    impact.point = ray.PointAt(impact.distance);
    return impact;
}

std::optional<Impact> RaycastPiece(const Ray& ray, float maxDistance, const Triangle& triangle) {
    const float approach = -Dot(ray.direction, triangle.normal);
    const float height = Dot(ray.origin - triangle.a, triangle.normal);
    // Only the front can be hit. The range is compared by multiplication, so the division by
    // `approach` comes after zero has been ruled out.
    if (approach <= 0.0f || height < 0.0f || height > approach * maxDistance) {
        return std::nullopt;
    }
    const Vector3 point = ray.PointAt(height / approach);
    // The edges reach out a little, or a ray could slip between two neighbours.
    const auto isWithin = [&](const Vector3& from, const Vector3& to) {
        // The cross product grows with the edge's length, so the tolerance is multiplied by it to
        // allow the same width beside every edge.
        return Dot(Cross(to - from, point - from), triangle.normal) >= -kTouch * Math::Distance(from, to);
    };
    if (!isWithin(triangle.a, triangle.b) || !isWithin(triangle.b, triangle.c) || !isWithin(triangle.c, triangle.a)) {
        return std::nullopt;
    }
    return Impact{height / approach, point, triangle.normal};
}

} // namespace

std::optional<Impact> Raycast(const Ray& ray, float maxDistance, const Convex& piece) {
    return std::visit([&](const auto& target) { return RaycastPiece(ray, maxDistance, target); }, piece);
}

std::optional<Impact> Sweep(const Convex& probe, const Vector3& direction, float maxDistance, const Convex& piece) {
    if (const auto* capsule = std::get_if<Capsule>(&probe)) {
        return SweepCapsule(*capsule, direction, maxDistance, piece);
    }
    const auto* box = std::get_if<Box>(&probe);
    if (box && !std::holds_alternative<Capsule>(piece)) {
        return SweepBox(*box, direction, maxDistance, piece);
    }
    // Only a triangle probe gets here with a triangle piece. It has to stop before the swap below,
    // which would otherwise call itself without end.
    if (std::holds_alternative<Triangle>(piece)) {
        return std::nullopt;
    }
    // The remaining pairs are the ones above, seen from the piece.
    std::optional<Impact> impact = Sweep(piece, -direction, maxDistance, probe);
    if (impact) {
        // The reversed sweep finds its point with the probe at rest. If the probe has to travel 4
        // along X, a point found at x = 6 is really at x = 10.
        impact->point += direction * impact->distance;
        impact->normal = -impact->normal;
    }
    return impact;
}

bool Overlaps(const Convex& probe, const Convex& piece) {
    // With no distance to cover, only pieces that touch or overlap from the start give an impact.
    return Sweep(probe, Math::kZero, 0.0f, piece).has_value();
}

} // namespace Fenwyr::Engine::Collision
