/*
 * Supplies the numeric, vector and rotation helpers that are too long for the header, as functions
 * without state. Degenerate input is settled in a few shared places: Truncate for integer
 * conversions, the Normalized overloads for lengths and Repeat for angles. The rest builds on them
 * and tests for an exact zero vector to learn that a direction was missing. Rotations go through
 * AngleAxis, LookRotation or FromEuler on the way in, and through a double precision matrix on the
 * way back to Euler angles.
 */
#include "engine/base/math/math.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Math {
namespace {

template <typename Integer>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Not-a-number fails both range tests below, and casting it to an integer would be undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // The largest 64-bit value rounds up to 2^63 as a double, which no longer fits, so equality
    // has to saturate too.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

template <typename Vector>
Vector UnitOrZero(const Vector& value) {
    const float length = Length(value);
    // A vector so long that its squared length overflows has an infinite length and also ends up
    // as zero.
    return length > kTinyLength && IsFinite(length) ? value / length : Vector(0.0f);
}

template <typename Vector>
Vector Shortened(const Vector& value, float maxLength) {
    const float length = Length(value);
    return length > maxLength && length > 0.0f ? value * (maxLength / length) : value;
}

template <typename Vector>
Vector StepTowards(const Vector& current, const Vector& target, float maxDelta) {
    const float distance = Distance(current, target);
    // The zero test matters when maxDelta is negative, since the first test then fails and the
    // step would divide by zero.
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + (target - current) / distance * maxDelta;
}

/// The axis of the shortest turn between two unit vectors; any perpendicular when they are parallel.
Vector3 TurningAxis(const Vector3& from, const Vector3& to) {
    const Vector3 axis = Normalized(Cross(from, to));
    if (axis != kZero) {
        return axis;
    }
    // Turning round about the vertical keeps an upright thing upright.
    return Normalized(ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
}

/// Degrees in [0, 360), where rounding noise just below zero does not read as a whole turn.
float ToWrappedDegrees(double radians) {
    constexpr float kNoise = 1e-4f;
    const auto degrees = static_cast<float>(radians * (180.0 / glm::pi<double>()));
    // Without the noise test -0.00001 degrees would wrap to roughly 360.
    return std::abs(degrees) < kNoise ? 0.0f : Repeat(degrees, 360.0f);
}

} // namespace

int ToInt(double value) {
    return Truncate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        Clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Round(float value) {
    return std::nearbyint(value);
}

bool IsFinite(const Quaternion& value) {
    return IsFinite(value.x) && IsFinite(value.y) && IsFinite(value.z) && IsFinite(value.w);
}

bool Approximately(float a, float b) {
    // The equality test covers two zeros and equal infinities. The tolerance is purely relative,
    // so zero is not approximately equal to even a tiny nonzero number.
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

bool Approximately(const Vector3& a, const Vector3& b) {
    return Distance(a, b) <= kTinyLength;
}

bool Approximately(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negation are the same turn, hence the absolute value; both inputs
    // should be of unit length.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

float Repeat(float value, float length) {
    if (length <= 0.0f) {
        return 0.0f;
    }
    const float remainder = std::fmod(value, length);
    const float wrapped = remainder < 0.0f ? remainder + length : remainder;
    // Adding length to a tiny negative remainder can round to length itself, as -1e-9 + 360 does,
    // and that would break the half-open range.
    return wrapped < length ? wrapped : 0.0f;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const float share = Clamp01(t);
    // Negating b when the dot product is negative keeps the same rotation but blends the short way
    // round.
    return Normalized(a * (1.0f - share) + b * (share * Sign(glm::dot(a, b))));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return Normalized(glm::slerp(a, b, Clamp01(t)));
}

float InverseLerp(float a, float b, float value) {
    // This also works for falling ranges: from 10 to 0, the value 5 gives 0.5.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    const float share = Clamp01(t);
    // The curve is flat at both ends; a t of 0.25 gives a share of 0.0625 * 2.5 = 0.15625.
    return Lerp(from, to, share * share * (3.0f - 2.0f * share));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    return StepTowards(current, target, maxDelta);
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // On arrival the target is returned as given, which may differ from current by whole turns.
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

Vector2 Normalized(const Vector2& value) {
    return UnitOrZero(value);
}

Vector3 Normalized(const Vector3& value) {
    return UnitOrZero(value);
}

Quaternion Normalized(const Quaternion& value) {
    const float length = glm::length(value);
    return length > kTinyLength && IsFinite(length) ? value / length : kIdentity;
}

Vector2 ClampLength(const Vector2& value, float maxLength) {
    return Shortened(value, maxLength);
}

Vector3 ClampLength(const Vector3& value, float maxLength) {
    return Shortened(value, maxLength);
}

Vector3 Project(const Vector3& value, const Vector3& direction) {
    const Vector3 unit = Normalized(direction);
    // A direction without length gives a zero projection, so ProjectOnPlane then returns its value
    // unchanged.
    return unit * Dot(value, unit);
}

Vector3 ProjectOnPlane(const Vector3& value, const Vector3& planeNormal) {
    return value - Project(value, planeNormal);
}

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& from, const Vector3& to) {
    const Vector3 span = to - from;
    const float sqrLength = SqrLength(span);
    // Clamping the share keeps the result between the ends, and a segment without length answers
    // with its start.
    return sqrLength > 0.0f ? from + span * Clamp01(Dot(point - from, span) / sqrLength) : from;
}

float Angle(const Vector2& from, const Vector2& to) {
    return Angle(FromXY(from), FromXY(to));
}

float Angle(const Vector3& from, const Vector3& to) {
    const float sine = Length(Cross(from, to));
    const float cosine = Dot(from, to);
    // The arc tangent stays accurate near 0 and 180 degrees, where an arc cosine loses precision,
    // and the inputs need not be of unit length.
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * kRadiansToDegrees;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion holds the half angle, hence the doubling. The absolute w measures the shorter
    // way, so the result is at most 180.
    return 2.0f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    return SignedAngle(FromXY(from), FromXY(to), kForward);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Sign gives 1 for zero, so opposite directions yield 180 and not -180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quaternion FromEuler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first, so the order of this product is what ToEuler relies on when
    // it takes the angles apart.
    return glm::angleAxis(yaw * kDegreesToRadians, kUp) * glm::angleAxis(pitch * kDegreesToRadians, kRight) *
           glm::angleAxis(roll * kDegreesToRadians, kForward);
}

Quaternion FromEuler(const Vector3& degrees) {
    return FromEuler(degrees.x, degrees.y, degrees.z);
}

namespace {

/// Right, up and forward of a rotation.
glm::dmat3 AxesOf(const Quaternion& rotation) {
    // Normalising again in double precision keeps float drift in the quaternion from scaling the
    // axes.
    return glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
}

/// How far the forward axis lies from the vertical.
double LevelOf(const glm::dmat3& axes) {
    return std::hypot(axes[2].x, axes[2].z);
}

bool IsVertical(double level) {
    // This means within about 0.006 degrees of straight up or down.
    return level < 1e-4;
}

float YawOf(const glm::dmat3& axes, double level) {
    // Looking straight up or down, yaw and roll turn about the same axis; all of it counts as yaw.
    return IsVertical(level) ? ToWrappedDegrees(std::atan2(-axes[0].z, axes[0].x))
                             : ToWrappedDegrees(std::atan2(axes[2].x, axes[2].z));
}

} // namespace

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 axes = AxesOf(rotation);
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];
    const double level = LevelOf(axes);
    // The level is never negative, so pitch stays within 90 degrees of the horizon: looking 30
    // degrees up gives -30, which reads as 330.
    const float pitch = ToWrappedDegrees(std::atan2(-forward.y, level));
    return {pitch, YawOf(axes, level), IsVertical(level) ? 0.0f : ToWrappedDegrees(std::atan2(right.y, up.y))};
}

float ToYaw(const Quaternion& rotation) {
    const glm::dmat3 axes = AxesOf(rotation);
    return YawOf(axes, LevelOf(axes));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kIdentity : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 ahead = Normalized(forward);
    if (ahead == kZero) {
        return kIdentity;
    }
    // Normalising up first makes the test below depend on the angle between the two directions and
    // not on the length of up.
    const Vector3 right = Normalized(Cross(Normalized(up), ahead));
    if (right == kZero) {
        // With up missing or parallel to forward, roll has no reference, so the shortest turn from
        // Z is used.
        return FromToRotation(kForward, ahead);
    }
    // The second column is computed afresh because up need not be perpendicular to forward; the
    // matrix must have perpendicular unit columns to convert to a quaternion.
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(ahead, right), ahead)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    // If either direction is zero, Angle gives 0 and the result is the identity, whatever axis is
    // chosen.
    return AngleAxis(Angle(start, end), TurningAxis(start, end));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // A limit of 30 on a turn of 90 degrees gives a share of one third. A negative limit is
    // clamped by Slerp and leaves the rotation at from.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling columns applies the scale along the local axes, before the rotation; the translation
    // is set afterwards and stays unscaled.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vector4(position, 1.0f);
    return matrix;
}

} // namespace Fenwyr::Engine::Math
