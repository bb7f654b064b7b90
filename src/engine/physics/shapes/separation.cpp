/*
 * Works out how a capsule stands to another capsule, a box or a triangle. Each case looks for the
 * nearest pair of points between the capsule's bare segment and the piece, then takes the radius
 * off their distance. When the segment itself meets the piece, that pair gives no direction, and
 * each case falls back on a way out of its own. A point query is the same calculation with a
 * sphere of radius zero.
 */
#include "engine/physics/shapes/separation.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

using Math::Cross;
using Math::Dot;

/// A point of a capsule's segment and a point of a piece.
struct PointPair {
    Vector3 onSegment;
    Vector3 onPiece;

    float SqrDistance() const { return Math::SqrDistance(onSegment, onPiece); }
};

/// Nothing when the points are too close to give a direction.
std::optional<Separation> Across(const PointPair& pair, float radius) {
    const Vector3 offset = pair.onSegment - pair.onPiece;
    const float distance = Math::Length(offset);
    if (distance <= Math::kTinyLength) {
        return std::nullopt;
    }
    // Only the distance loses the radius: points 3 apart with a radius of 5 give a gap of -2, and
    // the normal still points towards the segment.
    return Separation{distance - radius, offset * (1.0f / distance), pair.onPiece};
}

// Starts where the two endless lines come closest, holds that to the capsule's segment, then
// projects onto the other segment and back. The last step matters when an end cuts in: for (0, 0)
// to (10, 0) against (4, 3) to (6, 5), the share is 0.1, the nearest point to (1, 0) is the end
// (4, 3), and its own nearest is (4, 0).
PointPair NearestOnSegments(const Capsule& capsule, const Vector3& from, const Vector3& to) {
    const Vector3 own = capsule.b - capsule.a;
    const Vector3 other = to - from;
    const Vector3 crossing = Cross(own, other);
    const float skew = Math::SqrLength(crossing);
    // Parallel lines, or a segment of no length, have no single crossing. Starting from the
    // capsule's first end will do, since the projections find the rest.
    const float share = skew > 1e-12f ? Dot(Cross(from - capsule.a, other), crossing) / skew : 0.0f;
    const Vector3 onPiece = Math::ClosestPointOnSegment(capsule.a + own * Math::Clamp01(share), from, to);
    return {Math::ClosestPointOnSegment(onPiece, capsule.a, capsule.b), onPiece};
}

Separation SeparateFrom(const Capsule& capsule, const Capsule& other) {
    const PointPair pair = NearestOnSegments(capsule, other.a, other.b);
    const float radii = capsule.radius + other.radius;
    // Centre lines that meet offer no direction, so any unit vector serves, with the full sum of
    // the radii as depth.
    Separation separation = Across(pair, radii).value_or(Separation{-radii, Math::kRight, pair.onPiece});
    separation.point += separation.normal * other.radius;
    return separation;
}

/// How far along a segment (0 to 1) it comes nearest to a box around the origin.
float NearestShareToBox(const Vector3& from, const Vector3& span, const Vector3& half) {
    // The slope of the squared distance only rises, and is straight between the planes of the box's faces.
    const auto slope = [&](float share) {
        const Vector3 point = from + span * share;
        return Dot(point - glm::clamp(point, -half, half), span);
    };
    float low = 0.0f;
    float high = 1.0f;
    if (slope(low) >= 0.0f) {
        return low;
    }
    if (slope(high) <= 0.0f) {
        return high;
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const float face : {-half[axis], half[axis]}) {
            // An axis along which the segment does not move has no crossing; giving it `low` makes
            // the next test skip it.
            const float share = span[axis] == 0.0f ? low : (face - from[axis]) / span[axis];
            // Each plane between the ends replaces the end whose slope has the same sign, so the
            // zero stays enclosed and no plane is left in between.
            if (share > low && share < high) {
                (slope(share) < 0.0f ? low : high) = share;
            }
        }
    }
    // For (0, 3, 0) to (3, 0, 0) and half sizes of 1, the planes narrow the shares to 1/3 and 2/3
    // with slopes -3 and 3, so the answer is 0.5.
    return Math::Lerp(low, high, Math::InverseLerp(slope(low), slope(high), 0.0f));
}

Separation SeparateFrom(const Capsule& capsule, const Box& box) {
    const Vector3 a = box.ToLocal(capsule.a);
    const Vector3 b = box.ToLocal(capsule.b);
    const Vector3 nearest = a + (b - a) * NearestShareToBox(a, b - a, box.halfSize);
    const Vector3 onBox = glm::clamp(nearest, -box.halfSize, box.halfSize);
    if (const std::optional<Separation> apart = Across({nearest, onBox}, capsule.radius)) {
        return {apart->gap, box.axes * apart->normal, box.ToWorld(onBox)};
    }
    // The segment itself is in the box, so the way out is through the nearest face.
    Separation best{-Math::kInfinity, Math::kUp, box.ToWorld(onBox)};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The end deeper behind a face decides how far the capsule must go to leave through
            // it. With that end at 0.8, a half size of 1 and a radius of 0.5, the gap is -0.7; the
            // greatest gap is the shortest way out.
            const float gap = std::min(a[axis] * side, b[axis] * side) - box.halfSize[axis] - capsule.radius;
            if (gap > best.gap) {
                best.gap = gap;
                best.normal = box.axes[axis] * side;
            }
        }
    }
    return best;
}

Vector3 NearestOnTriangle(const Triangle& triangle, const Vector3& point) {
    // The projection onto the plane stands only if the point is inside all three edges; otherwise
    // the nearest of the edges it fails wins. A zero normal fails every edge, so a triangle
    // without area is answered by its edges alone.
    Vector3 nearest = point - triangle.normal * Dot(point - triangle.a, triangle.normal);
    float least = Math::kInfinity;
    const auto tryEdge = [&](const Vector3& from, const Vector3& to) {
        if (Dot(Cross(to - from, point - from), triangle.normal) > 0.0f) {
            return;
        }
        const Vector3 onEdge = Math::ClosestPointOnSegment(point, from, to);
        const float sqrDistance = Math::SqrDistance(point, onEdge);
        if (sqrDistance < least) {
            least = sqrDistance;
            nearest = onEdge;
        }
    };
    tryEdge(triangle.a, triangle.b);
    tryEdge(triangle.b, triangle.c);
    tryEdge(triangle.c, triangle.a);
    return nearest;
}

Separation SeparateFrom(const Capsule& capsule, const Triangle& triangle) {
    const float heightA = Dot(capsule.a - triangle.a, triangle.normal);
    const float heightB = Dot(capsule.b - triangle.a, triangle.normal);
    const bool aIsNearer = std::abs(heightA) <= std::abs(heightB);
    const Vector3& nearEnd = aIsNearer ? capsule.a : capsule.b;
    const Vector3& farEnd = aIsNearer ? capsule.b : capsule.a;

    // Distance to a triangle has no second dip along a segment, so if it does not shrink from this
    // end onwards, nothing further along can be nearer.
    PointPair best{nearEnd, NearestOnTriangle(triangle, nearEnd)};
    const auto consider = [&best](const PointPair& pair) {
        if (pair.SqrDistance() < best.SqrDistance()) {
            best = pair;
        }
    };
    // When the segment leads away from the triangle, as it does for anyone standing on it, its end is the answer.
    if (Dot(nearEnd - best.onPiece, farEnd - nearEnd) < 0.0f) {
        consider({farEnd, NearestOnTriangle(triangle, farEnd)});
        consider(NearestOnSegments(capsule, triangle.a, triangle.b));
        consider(NearestOnSegments(capsule, triangle.b, triangle.c));
        consider(NearestOnSegments(capsule, triangle.c, triangle.a));
        if (heightA * heightB < 0.0f) {
            // Heights of 3 and -1 put the crossing at 3 / 4 of the way.
            const Vector3 crossing = Math::Lerp(capsule.a, capsule.b, heightA / (heightA - heightB));
            const Vector3 onTriangle = NearestOnTriangle(triangle, crossing);
            // Far from the origin, rounding leaves a true crossing a little beside the plane.
            constexpr float kCrossingTolerance = 1e-3f;
            if (Math::Distance(crossing, onTriangle) < kCrossingTolerance) {
                // Two equal points make `Across` return nothing, which selects `pierced` below.
                best = {onTriangle, onTriangle};
            }
        }
    }
    // The way out is always along the front normal, as far as the deeper end needs: heights of 3
    // and -1 with a radius of 0.5 give -1.5. The zero keeps the gap at or below minus the radius
    // when both ends are in front.
    const Separation pierced{std::min({heightA, heightB, 0.0f}) - capsule.radius, triangle.normal, best.onPiece};
    return Across(best, capsule.radius).value_or(pierced);
}

} // namespace

Separation Separate(const Capsule& capsule, const Convex& piece) {
    return std::visit([&capsule](const auto& other) { return SeparateFrom(capsule, other); }, piece);
}

Vector3 ClosestPoint(const Convex& piece, const Vector3& point) {
    const Separation separation = Separate(Capsule::Sphere(point, 0.0f), piece);
    // A triangle has no inside, so a point behind it still has a positive gap and is moved onto
    // it.
    return separation.gap > 0.0f ? separation.point : point;
}

} // namespace Fenwyr::Engine::Collision
