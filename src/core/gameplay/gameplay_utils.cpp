/*
 * Computes clamped positions, facing directions, distances and pitch angles from plain vectors and
 * bounds, without keeping state. Both movement-state functions share StateOf, which measures one
 * signed angle and looks it up in a table of eight-way or four-way sectors.
 */
#include "core/gameplay/gameplay_utils.hpp"

#include <array>
#include <cmath>
#include <span>

namespace Fenwyr::GameplayUtils {
namespace {

/// Angles from the move direction to the entity's forward. A boundary belongs to the first sector that holds it.
struct Sector {
    float from;
    float to;
    MovementState state;
};

using enum MovementState;

// Row order settles shared boundaries: 60 gives Forward | Left, but -60 gives Right, because that
// row stands before the one from -60 to -30. Backward needs two rows, as it lies on both sides of
// 180 degrees.
constexpr Sector kEightWays[] = {
    {-30.0f, 30.0f, Forward},
    {30.0f, 60.0f, Forward | Left},
    {60.0f, 120.0f, Left},
    {120.0f, 150.0f, Backward | Left},
    {150.0f, 360.0f, Backward},
    {-360.0f, -150.0f, Backward},
    {-150.0f, -120.0f, Backward | Right},
    {-120.0f, -60.0f, Right},
    {-60.0f, -30.0f, Forward | Right},
};

constexpr Sector kFourWays[] = {
    {-60.0f, 60.0f, Forward},     {60.0f, 120.0f, Left},    {120.0f, 360.0f, Backward},
    {-360.0f, -120.0f, Backward}, {-120.0f, -60.0f, Right},
};

MovementState StateOf(std::span<const Sector> sectors, const Vector3& moveDirection, const Vector3& entityForward) {
    // Measured from the move to the facing, so a move to the left gives a positive angle. Swapping
    // the arguments would swap Left and Right.
    const float angle = Math::SignedAngle(moveDirection, entityForward, Math::kUp);
    for (const Sector& sector : sectors) {
        if (angle >= sector.from && angle <= sector.to) {
            return sector.state;
        }
    }
    // The tables cover -360 to 360 without a gap, so an ordinary angle never gets here, but one
    // that is not a number does.
    return None;
}

} // namespace

Vector3 ClampPosition(const Vector3& centerPosition, const Vector3& validatingPosition, float distance) {
    return centerPosition + Math::ClampLength(validatingPosition - centerPosition, distance);
}

Vector3 ClampPositionXZ(const Vector3& centerPosition, const Vector3& validatingPosition, float distance) {
    // Height is dropped before clamping so that it uses up none of the distance. An offset of (3,
    // 4, 0) with distance 3 keeps its x of 3; clamping first would cut it to 1.8.
    return centerPosition + Math::ClampLength(Math::Flattened(validatingPosition - centerPosition), distance);
}

DirectionType2D GetDirectionTypeByVector2(const Vector2& direction) {
    using Type = DirectionType2D;
    constexpr std::array kClockwiseFromDown{Type::Down, Type::DownLeft, Type::Left,  Type::UpLeft,
                                            Type::Up,   Type::UpRight,  Type::Right, Type::DownRight};
    constexpr float kSectorDegrees = 45.0f;
    const float angle = Math::Angle(Vector2(0.0f, -1.0f), direction);
    // The plain angle from down cannot tell left from right, so the sign of x unfolds it to a full
    // clockwise turn.
    const float clockwise = direction.x <= 0.0f ? angle : 360.0f - angle;
    // Subtracting half and rounding up centres each sector on its direction. Straight left is 90
    // degrees, so 1.5 rounds up to index 2. At 350 degrees the result is 8, which the remainder
    // wraps to 0, Down.
    return kClockwiseFromDown[Math::CeilToInt(clockwise / kSectorDegrees - 0.5f) % kClockwiseFromDown.size()];
}

MovementState GetMovementStateByDirection(const Vector3& moveDirection, const Vector3& entityForward) {
    return StateOf(kEightWays, moveDirection, entityForward);
}

MovementState GetStraightlyMovementStateByDirection(const Vector3& moveDirection, const Vector3& entityForward) {
    return StateOf(kFourWays, moveDirection, entityForward);
}

float BoundsDistance(const Bounds& a, const Bounds& b) {
    return Math::Distance(a.ClosestPoint(b.center), b.ClosestPoint(a.center));
}

float BoundsDistance(const Bounds& bounds, const Vector3& point) {
    return Math::Distance(bounds.ClosestPoint(point), point);
}

float GetPitchByDirection(const Vector3& direction) {
    // Only the ratio and signs of x and y matter, so the direction needs no unit length, and z is
    // ignored. (1, 1, 0) gives 45 degrees.
    return std::atan2(direction.y, direction.x) * Math::kRadiansToDegrees;
}

float GetPitchBetween(const Vector3& origin, const Vector3& target) {
    return GetPitchByDirection(Math::Normalized(target - origin));
}

} // namespace Fenwyr::GameplayUtils
