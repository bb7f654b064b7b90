/*
 * Fixes the conventions of the rotation and geometry code: the direction of turns, the range of
 * angles and the results for degenerate input. Rotations are mostly judged by where they take a
 * direction, since different angles can describe the same rotation.
 */
#include "engine/base/math/geometry.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Engine {
namespace {

using namespace Math;
using Testing::IsNear;

TEST(Math, PitchLooksDownAndYawTurnsRight) {
    EXPECT_TRUE(IsNear(FromEuler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(IsNear(FromEuler(0, 90, 0) * kForward, kRight));
    // Roll acts first and leaves forward unchanged, then pitch tips it halfway down, and yaw
    // swings it to the right.
    EXPECT_TRUE(IsNear(FromEuler(45, 90, 30) * kForward, Normalized(kRight + kDown)));
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-3f);
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(-30, -90, 400)), {330, 270, 40}));
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(0, 360, 0)), kZero));
    for (const Vector3& angles : {Vector3(90, 40, 25), Vector3(-90, 10, 200), Vector3(170, 5, 5)}) {
        // At a pitch of 90 or -90, yaw and roll turn about the same axis, so the angles may come
        // back different and the rotations are compared instead.
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.01f);
    }
    // The yaw alone, also looking straight up or down, where the roll counts as yaw.
    for (const Vector3& angles : {Vector3(0, 123.4f, 0), Vector3(-30, -90, 400), Vector3(90, 40, 25),
                                  Vector3(-90, 10, 200), Vector3(170, 5, 5), Vector3(0, -1e-6f, 0)}) {
        // For the last case, -1e-6 + 360 rounds to 360 as a float, right at the end of the range,
        // and both functions must still agree exactly.
        EXPECT_EQ(ToYaw(FromEuler(angles)), ToEuler(FromEuler(angles)).y) << angles.x << " " << angles.y;
    }
}

TEST(Math, RotationsTolerateZeroAndParallelVectors) {
    EXPECT_EQ(LookRotation(kZero), kIdentity);
    EXPECT_EQ(FromToRotation(kZero, kUp), kIdentity);
    EXPECT_EQ(Normalized(Vector3(1e-5f, 0, 0)), kZero);
    for (const Vector3& direction : {kUp, kDown, kBack, kForward, Normalized(Vector3(1, 2, -3))}) {
        EXPECT_TRUE(IsNear(LookRotation(direction) * kForward, direction));
        // Opposite vectors have no unique axis between them, so the test asks only where the
        // direction ends up.
        EXPECT_TRUE(IsNear(FromToRotation(direction, -direction) * direction, -direction));
    }
    // A half turn about the side axis would face back as well, but upside down.
    EXPECT_TRUE(IsNear(LookRotation(kBack) * kUp, kUp));
}

TEST(Math, TurnsTakeTheShortWayAndStopAtTheTarget) {
    // The short way from 350 to 10 is 20 degrees through 360: a step of 5 gives 355, and a step of
    // 25 stops at 10.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 25), 10);
    EXPECT_FLOAT_EQ(DeltaAngle(180, 0), 180);
    const Quaternion from = FromEuler(0, 350, 0);
    const Quaternion to = FromEuler(0, 30, 0);
    EXPECT_NEAR(ToEuler(RotateTowards(from, to, 15)).y, 5, 1e-2f);
    EXPECT_EQ(RotateTowards(from, to, 90), to);
    // A fraction above 1 is held at the target.
    EXPECT_NEAR(ToEuler(Slerp(from, to, 7)).y, 30, 1e-2f);
}

TEST(Math, ConversionsSaturateAndRoundHalfToEven) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(ToInt(-1.9f), -1);
    // Casting a float beyond int's range is undefined in C++, so such values stop at the nearest
    // limit and NaN becomes 0.
    EXPECT_EQ(FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt(kInfinity), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
}

TEST(Geometry, RaysMeetBoundsAndPlanesOnlyAhead) {
    const Bounds bounds{{5, 0, 0}, kOne};
    // The second member is half the size: the box spans 4 to 6 along x, so the ray meets it at 4.
    EXPECT_EQ(bounds.Raycast({kZero, kRight}), 4.0f);
    EXPECT_EQ(bounds.Raycast({bounds.center, kUp}), 0.0f);
    EXPECT_FALSE(bounds.Raycast({kZero, kLeft}));
    EXPECT_FALSE(bounds.Raycast({{0, 2, 0}, kRight}));

    const Plane plane = Plane::FromNormalAndPoint(kUp, {0, 3, 0});
    EXPECT_EQ(plane.Raycast({kZero, kUp}), 3.0f);
    EXPECT_FALSE(plane.Raycast({kZero, kDown}));
    EXPECT_FALSE(plane.Raycast({kZero, kRight}));
}

} // namespace
} // namespace Fenwyr::Engine
