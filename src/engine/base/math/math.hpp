#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Fenwyr::Engine {

// The world is left-handed: X right, Y up, Z forward; 2D uses X and Y.
// Vectors start as zero; quaternions and matrices start as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
/// `rotation * vector` turns a vector; `a * b` applies b first. The constructor takes (w, x, y, z).
using Quaternion = glm::quat;
/// Column-major; `matrix[3]` is the translation.
using Matrix4 = glm::mat4;

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// From channels of 0 to 255.
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    bool operator==(const Color&) const = default;
};

/// Scalar, vector and rotation helpers. Angles are in degrees unless a name says otherwise.
namespace Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Vectors of this length or less have no direction.
inline constexpr float kTinyLength = 1e-5f;

inline constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Conversions to integers saturate at the ends of the range and give 0 for not-a-number.

/// Cuts the fraction off.
int ToInt(double value);
std::int64_t ToInt64(double value);
/// Rounds half to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Narrows a wide sum or product to 32 bits.
int SaturateToInt(std::int64_t value);
/// Rounds half to even.
float Round(float value);

inline bool IsFinite(float value) {
    return std::isfinite(value);
}
inline bool IsFinite(const Vector2& value) {
    return IsFinite(value.x) && IsFinite(value.y);
}
inline bool IsFinite(const Vector3& value) {
    return IsFinite(value.x) && IsFinite(value.y) && IsFinite(value.z);
}
bool IsFinite(const Quaternion& value);

/// Equal but for rounding: within one part in a million.
bool Approximately(float a, float b);
/// No further apart than `kTinyLength`.
bool Approximately(const Vector3& a, const Vector3& b);
/// The same turn but for rounding.
bool Approximately(const Quaternion& a, const Quaternion& b);

/// Unlike `std::clamp` this accepts crossed limits, as authored data may have: the lower one is tested first.
template <typename T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
/// Wraps into [0, length).
float Repeat(float value, float length);

// Interpolation clamps `t` to 0..1.

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
/// A normalised straight blend the short way round; cheaper than `Slerp`.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);

/// Steps at most `maxDelta` towards the target and never passes it.
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

inline float Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
inline float SqrLength(const Vector2& value) {
    return Dot(value, value);
}
inline float SqrLength(const Vector3& value) {
    return Dot(value, value);
}
inline float Length(const Vector2& value) {
    return std::sqrt(SqrLength(value));
}
inline float Length(const Vector3& value) {
    return std::sqrt(SqrLength(value));
}
inline float SqrDistance(const Vector2& a, const Vector2& b) {
    return SqrLength(a - b);
}
inline float SqrDistance(const Vector3& a, const Vector3& b) {
    return SqrLength(a - b);
}
inline float Distance(const Vector2& a, const Vector2& b) {
    return Length(a - b);
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return Length(a - b);
}
/// Zero for a length of `kTinyLength` or less, and for one that is not finite.
Vector2 Normalized(const Vector2& value);
Vector3 Normalized(const Vector3& value);
/// The identity for a quaternion without length.
Quaternion Normalized(const Quaternion& value);
Vector2 ClampLength(const Vector2& value, float maxLength);
Vector3 ClampLength(const Vector3& value, float maxLength);
/// The part of `value` that lies along `direction`.
Vector3 Project(const Vector3& value, const Vector3& direction);
Vector3 ProjectOnPlane(const Vector3& value, const Vector3& planeNormal);
Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& from, const Vector3& to);

/// The same vector with Y set to 0.
inline Vector3 Flattened(const Vector3& value) {
    return {value.x, 0.0f, value.z};
}
inline Vector2 XY(const Vector3& value) {
    return {value.x, value.y};
}
inline Vector2 XZ(const Vector3& value) {
    return {value.x, value.z};
}
inline Vector3 FromXY(const Vector2& value, float z = 0.0f) {
    return {value.x, value.y, z};
}
inline Vector3 FromXZ(const Vector2& value, float y = 0.0f) {
    return {value.x, y, value.y};
}

/// The angle between two directions, 0 to 180; 0 when either is zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Quaternion& a, const Quaternion& b);
/// Positive when the turn is anticlockwise.
float SignedAngle(const Vector2& from, const Vector2& to);
/// Positive when the turn has the sense of `AngleAxis` about `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// Roll about Z, then pitch about X (positive looks down), then yaw about Y (positive turns right).
Quaternion FromEuler(float pitch, float yaw, float roll);
Quaternion FromEuler(const Vector3& degrees);
/// Pitch, yaw and roll, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
/// `ToEuler(rotation).y`, without the other two.
float ToYaw(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The opposite turn of a unit quaternion.
inline Quaternion Inverse(const Quaternion& rotation) {
    return glm::conjugate(rotation);
}
/// Points Z along `forward`, with Y as near to `up` as it can be. A zero `forward` gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
/// The shortest turn that takes one direction to another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1.0f));
}
inline Vector3 TransformVector(const Matrix4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0.0f));
}

} // namespace Math
} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::Color;
using Engine::Matrix4;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
namespace Math = Engine::Math;
} // namespace Fenwyr
