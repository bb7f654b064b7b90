/*
 * Drives a character controller through small scenes and checks where it ends, whether it is
 * grounded and what it reports. Most tests build scenery, place a walker and call Walk, which
 * splits a time into frames and makes one Move for each; others call Move or SimpleMove directly.
 * Expected positions follow from block faces, walker size and speed, with a small tolerance for
 * the gap kept to surfaces.
 */
#include "engine/assets/terrain_data.hpp"
#include "engine/base/math/random.hpp"
#include "engine/physics/physics.hpp"
#include "support/frames.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

constexpr float kSkinTolerance = 0.03f;

/// Walks as the game does, pressing down all the while, and gives where it ends.
Vector3 Walk(CharacterController& walker, const Vector3& velocity, float seconds, float frame = kFrameSeconds) {
    // The count is rounded to whole frames: 1 s at 0.125 s a frame makes 8 moves. The downward
    // part is a steady speed that does not build up, so a long fall here is slower than under
    // gravity.
    for (int count = Math::RoundToInt(seconds / frame); count > 0; --count) {
        walker.Move((velocity + Math::kDown * 9.6f) * frame);
    }
    return walker.GetNode().Position();
}

/// A slope that rises along X from (2, 0).
void AddRamp(float degrees, float z) {
    // The offset is turned with the block, which brings the block's upper left edge, (-10, 0.5) in
    // its own space, to the origin before the shift to x = 2.
    const Vector3 center = Math::FromEuler(0, 0, degrees) * Vector3(10, -0.5f, 0);
    AddBlock(center + Vector3(2, 0, z), {20, 1, 4}, {0, 0, degrees});
}

TEST(CharacterController, LandsFromAnyHeightAndReportsTheGround) {
    BoxCollider& floor = AddFloor();
    CharacterController& walker = AddWalker({0, 30, 0});
    ControllerHit last;
    walker.onHit.Add([&last](const ControllerHit& hit) { last = hit; });
    walker.Move({0, -1, 0});
    EXPECT_FALSE(walker.IsGrounded());
    for (int move = 0; move < 2; ++move) {
        // Clearing the last hit makes each move report its own. The second move starts on the
        // floor already and must still report it.
        last = {};
        walker.Move({0, -100, 0});
        EXPECT_TRUE(walker.IsGrounded());
        EXPECT_TRUE(IsNear(walker.GetNode().Position(), Math::kZero, kSkinTolerance));
        EXPECT_EQ(last.node, &floor.GetNode());
        EXPECT_LE(last.point.y, walker.GetNode().Position().y);
    }
    // The block's underside is at 2.5, so a walker 1.8 tall stops with its feet at 0.7 instead of
    // rising the full 5.
    AddBlock({0, 3, 0}, Math::kOne);
    walker.Move({0, 5, 0});
    EXPECT_FALSE(walker.IsGrounded());
    EXPECT_NEAR(walker.GetNode().Position().y, 0.7f, kSkinTolerance);
}

TEST(CharacterController, SlidesAlongAWallIntoACorner) {
    AddFloor();
    AddBlock({2, 2, 0}, {0.02f, 4, 40});
    AddBlock({0, 2, 10}, {40, 4, 0.02f});
    CharacterController& walker = AddWalker(Math::kZero);
    // The wall takes away the X part alone: 3 m/s along Z for 2 s still gives 6. The wall's face
    // is at 1.99, and the walker's centre stays about 0.41 short of it.
    EXPECT_TRUE(IsNear(Walk(walker, {4, 0, 3}, 2), {1.58f, 0, 6}, 0.05f));
    // At 500 m/s one move is far longer than the walls are thick, so testing only the end position
    // would let the walker through.
    EXPECT_TRUE(IsNear(Walk(walker, {400, 0, 300}, 1), {1.58f, 0, 9.58f}, kSkinTolerance));
    EXPECT_TRUE(walker.IsGrounded());
}

TEST(CharacterController, ClimbsLowStepsAtAnyPaceButNotHighOnes) {
    AddFloor();
    // The blocks are centred on the floor's surface, so only half their height stands out: a step
    // of 0.28 here and of 0.35 for the next. Both begin at x = 2.
    AddBlock({7, 0, 0}, {10, 0.56f, 4});
    AddBlock({7, 0, 10}, {10, 0.7f, 4});
    CharacterController& walker = AddWalker(Math::kZero);
    // One move covers 8 mm at the shortest frame and 20 cm at the longest, so climbing may depend
    // neither on the length of a move nor on the walker's radius.
    for (const float frame : {0.004f, kFrameSeconds, 0.1f}) {
        for (const float radius : {0.2f, 0.4f, 0.8f}) {
            SCOPED_TRACE(testing::Message() << frame << " s, " << radius << " m");
            walker.SetRadius(radius);
            walker.Teleport(Math::kZero);
            EXPECT_TRUE(IsNear(Walk(walker, {2, 0, 0}, 2, frame), {4, 0.28f, 0}, 0.1f));
            walker.Teleport({0, 0, 10});
            const Vector3 blocked = Walk(walker, {2, 0, 0}, 2, frame);
            EXPECT_LT(blocked.x, 2.0f);
            EXPECT_LT(blocked.y, kSkinTolerance);
        }
    }
}

TEST(CharacterController, StandsOnGentleSlopesAndSlidesOffSteepOnes) {
    AddFloor();
    AddRamp(40, 0);
    AddRamp(55, 10);
    CharacterController& walker = AddWalker(Math::kZero);
    const Vector3 uphill = Walk(walker, {3, 0, 0}, 2);
    // The ramp starts at x = 2, yet 2 s at 3 m/s still give 6 m along X: a gentle slope does not
    // slow the horizontal pace.
    EXPECT_NEAR(uphill.x, 6.0f, 0.1f);
    EXPECT_TRUE(IsNear(Walk(walker, Math::kZero, 2), uphill));
    EXPECT_TRUE(walker.IsGrounded());

    walker.Teleport({0, 0, 10});
    EXPECT_LT(Walk(walker, {3, 0, 0}, 2).y, 0.1f);
    // The steep ramp's surface is about 5.7 high at x = 6, so the walker drops onto it from 8 and
    // must then slide down to the floor.
    walker.Teleport({6, 8, 10});
    EXPECT_LT(Walk(walker, Math::kZero, 3).y, 0.1f);
}

TEST(CharacterController, KeepsItsSpeedAndFootingOverHills) {
    const TerrainData& hills = *AddHills(128).Data();
    CharacterController& walker = AddWalker(Math::kZero);
    for (int trip = 0; trip < 20; ++trip) {
        // It starts half buried, as after a careless spawn.
        const Vector3 start(64, hills.HeightAt(64, 64) - 0.9f, 64);
        // Twenty trips, 18 degrees apart, cover the full circle. Each goes 50 m from the middle,
        // which stays on the terrain.
        const Vector3 velocity = Math::FromEuler(0, 18.0f * trip, 0) * Math::kForward * 5.0f;
        walker.Teleport(start);
        for (int step = 0; step < 200; ++step) {
            // Time and frame are equal, so this is a single move and the footing is checked after
            // each one.
            const Vector3 feet = Walk(walker, velocity, 0.05f, 0.05f);
            ASSERT_TRUE(walker.IsGrounded()) << trip << ' ' << step;
            ASSERT_NEAR(feet.y - hills.HeightAt(feet.x, feet.z), 0.05f, 0.05f) << trip << ' ' << step;
        }
        EXPECT_TRUE(IsNear(Math::Flattened(walker.GetNode().Position() - start), velocity * 10.0f, 0.3f));
    }
}

TEST(CharacterController, NeverEndsUpInsideClutter) {
    AddFloor();
    for (int index = 0; index < 60; ++index) {
        const Vector3 angles(Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0);
        const Vector3 center = Math::FromXZ(Random::InsideUnitCircle() * 8.0f, Random::Range(-0.5f, 1.5f));
        Node& plank = Node::Create("Plank");
        plank.SetLocalPose(center, Math::FromEuler(angles), {2, 0.3f, 1});
        if (index % 2 == 0) {
            plank.AddComponent<BoxCollider>();
        } else {
            plank.AddComponent<MeshCollider>().SetMesh(*MeshData::Load("builtin:cube"));
        }
    }
    CharacterController& walker = AddWalker({0, 6, 0});
    // The sphere checks below use mask 1, which is layer 0 alone. On layer 1 the walker is not
    // found by its own checks.
    walker.GetNode().SetLayer(1);
    for (int move = 0; move < 20000; ++move) {
        // A pull of 2 percent of the horizontal distance keeps the random walk from drifting away
        // from the clutter.
        const Vector3 homeward = Math::Flattened(walker.GetNode().Position()) * -0.02f;
        walker.Move(Math::FromXZ(Random::InsideUnitCircle() * 0.7f, Random::Range(-0.6f, 0.3f)) + homeward);
        // Three balls of radius 0.39 sample the body from 0.01 to 1.79 above the feet, just inside
        // its surface.
        for (const float height : {0.4f, 0.9f, 1.4f}) {
            ASSERT_FALSE(Physics::CheckSphere(walker.GetNode().Position() + Math::kUp * height, 0.39f, 1)) << move;
        }
    }
}

TEST(CharacterController, WakesWhenItsGroundMovesOrGoes) {
    BoxCollider& lift = AddFloor();
    CharacterController& walker = AddWalker(Math::kZero);
    Walk(walker, Math::kZero, 0.1f);
    for (int frame = 1; frame <= 20; ++frame) {
        lift.GetNode().SetPosition({0, 0.1f * frame - 0.5f, 0});
        // On odd frames the walker's own move is the first to meet the lift's new place; on even
        // frames another search has already taken it in, and the walker must notice all the same.
        if (frame % 2 == 0) {
            // A search far away catches up with the lift's move without meeting it.
            EXPECT_FALSE(Physics::CheckSphere({50, 0, 0}, 1));
        }
        EXPECT_NEAR(Walk(walker, Math::kZero, kFrameSeconds).y, 0.1f * frame, kSkinTolerance);
    }
    lift.SetEnabled(false);
    EXPECT_LT(Walk(walker, Math::kZero, 1).y, 0.0f);
    EXPECT_FALSE(walker.IsGrounded());
}

TEST(CharacterController, IsStoppedByOthersButNotByItselfOrWhatItIgnores) {
    AddFloor();
    CharacterController& walker = AddWalker(Math::kZero);
    Node::Create("HitBox", &walker.GetNode()).AddComponent<BoxCollider>();
    // The next three boxes stand in the way but must let the walker pass: a trigger, one it
    // ignores and one on a layer that layer 0 ignores. The block after them has its face at 8.5
    // and stops the walker at 8.1.
    Place<BoxCollider>({2, 1, 0}).SetTrigger(true);
    Place<BoxCollider>({4, 1, 0}).SetIgnored(walker, true);
    Place<BoxCollider>({6, 1, 0}).GetNode().SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    AddBlock({9, 1, 0}, {1, 2, 4});
    EXPECT_TRUE(IsNear(Walk(walker, {5, 0, 0}, 3), {8.1f, 0, 0}, kSkinTolerance));

    const Vector3 stopped = walker.GetNode().Position();
    // Neither a move that is not a number nor moves while disabled may change the position, which
    // is compared exactly.
    walker.Move({std::nanf(""), 0, 0});
    walker.SetEnabled(false);
    EXPECT_EQ(Walk(walker, {-5, 0, 0}, 1), stopped);
    // The layer rule is not tied to this scene, so it is put back for later tests.
    Physics::IgnoreLayerCollision(0, 9, false);
}

// Two who arrive at one point are parted side by side, and then the one who was moved walks on at a good pace in any
// direction, towards the other too, at many frames a second and at few.
TEST(CharacterController, GoesRoundAnotherWalkerMetHeadOn) {
    AddFloor();
    const CharacterController& first = AddWalker(Math::kZero);
    CharacterController& second = AddWalker(Math::kZero);
    Walk(second, Math::kZero, 0.1f);
    const Vector3 parted = second.GetNode().Position();
    // This must hold before the direction towards the first walker is taken, as a length near zero
    // has no useful direction.
    ASSERT_GT(Math::Length(Math::Flattened(parted)), 0.79f) << "the two were not parted";
    std::vector<Vector3> directions{-Math::Normalized(Math::Flattened(parted))};
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f, 33.0f}) {
        directions.push_back(Math::FromEuler(0, heading, 0) * Math::kForward);
    }
    for (const Vector3& direction : directions) {
        for (const float frame : {kFrameSeconds, 0.125f}) {
            second.Teleport(parted);
            const Vector3 walked = Walk(second, direction * 5.0f, 1, frame) - parted;
            // A free walk would cover 5 m in the second, so going round the other may cost at most
            // half of that.
            EXPECT_GT(Math::Length(Math::Flattened(walked)), 2.5f) << direction.x << ' ' << direction.z << ' ' << frame;
            EXPECT_GT(Math::Distance(second.GetNode().Position(), first.GetNode().Position()), 0.79f);
        }
    }
}

TEST(CharacterController, MovingBySpeedFallsUnderGravity) {
    AddFloor();
    CharacterController& walker = AddWalker({0, 10, 0});
    const auto afterOneSecond = [&walker] {
        for (int frame = 0; frame < 60; ++frame) {
            // SimpleMove is given a speed but no time, so a frame is stepped before each call.
            StepFrames(1);
            walker.SimpleMove({2, 99, 0});
        }
        return walker.GetNode().Position();
    };
    // One second of gravity is a fall of about 4.9 m, from 10 to 5.1. The upward 99 has no effect,
    // while 2 m/s along X is kept.
    EXPECT_TRUE(IsNear(afterOneSecond(), {2, 5.1f, 0}, 0.1f));
    EXPECT_TRUE(IsNear(afterOneSecond(), {4, 0, 0}, kSkinTolerance));
}

} // namespace
} // namespace Fenwyr::Engine
