/*
 * Drives the host's own character with scripted keys, clicks, teleports and forces, then compares
 * its place, speed and movement flags with what the numbers demand. A test first hosts a game with
 * a mover template through HostAs, adding whatever content of its own it needs before that call.
 * It then lets time pass through Press, Release, PassTime or StepFrames, and only what happened in
 * those frames is measured. The parameterised cases run for each name in kMovers and speak in
 * OnGround places, so the same steps fit the 3D ground and the 2D plane. The later ones fix one
 * mover and look at riding, gaits, jumping, water, lifts, root motion and trees.
 */
#include "engine/base/files.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/scene/frame.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/temporary_folder.hpp"
#include "world/movement/movement_stage.hpp"
#include "world/movement/movers/character_controller_entity_movement.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {
namespace {

using namespace Testing;
using enum MovementState;

/// The host's own character, with each kind of movement.
class EveryMover : public testing::TestWithParam<std::string> {
    void SetUp() override { HostAs(GetParam()); }
};

// The mover's name becomes the last part of the test's name, so entries of kMovers must be unique
// and made of characters that gtest allows in a name.
INSTANTIATE_TEST_SUITE_P(Movement, EveryMover, testing::ValuesIn(kMovers), [](const auto& info) { return info.param; });

TEST_P(EveryMover, WalksByKeysAndStands) {
    Press(Math::kRight, Forward, 1.0f);
    // The state is compared whole instead of through HasFlag, so a stray extra flag fails as well.
    EXPECT_EQ(Me().GetMovementState(), Forward | IsGrounded);
    Release();

    EXPECT_EQ(Me().GetMovementState(), IsGrounded);
    // One second at kRunSpeed makes 5 metres. The tolerance of 0.15 stands for 0.03 seconds of
    // running, which leaves little room for starting and stopping.
    EXPECT_TRUE(IsNear(Me().Position(), OnGround(kRunSpeed, 0), 0.15f));
    if (!Is2D()) {
        EXPECT_TRUE(IsNear(Me().GetNode().Forward(), Math::kRight));
    }
}

TEST_P(EveryMover, IsStoppedByAWall) {
    // Two seconds at 5 metres a second would reach 10 metres, so ending near 4 shows that the wall
    // held.
    Press(OnGround(0, -1), Forward, 2.0f);
    EXPECT_TRUE(IsNear(Me().Position(), OnGround(0, -4), 0.3f));
}

TEST_P(EveryMover, ComesToRestOnAClickedPointEvenInLongFrames) {
    // Only the 3D kinds know a way round the wall.
    const Vector3 destination = OnGround(1, Is2D() ? 7 : -9);
    // In 3D the point lies 9 metres back, beyond the wall that stops a straight walk near 4, so
    // arriving there takes a detour.
    Me().PointClickMovement(destination);
    PassTime(0.2f);
    EXPECT_TRUE(HasFlag(Me().GetMovementState(), Forward));
    EXPECT_FLOAT_EQ(Me().CurrentMoveSpeed(), kRunSpeed);
    // Forty frames of 0.11 seconds give 4.4 seconds, or 22 metres of running, which leaves time
    // for the detour. One such frame covers 0.55 metres, more than the 0.15 allowed below, so a
    // mover that steps past its goal and stays there fails.
    for (int frame = 0; frame < 40; ++frame) {
        Engine::Frame::Step(0.11f);
    }
    EXPECT_TRUE(IsNear(Me().Position(), destination, 0.15f));
    EXPECT_EQ(Me().GetMovementState(), IsGrounded);
}

TEST_P(EveryMover, DashesTheWayItFacesAndIsPushedByForces) {
    Me().SetLookRotation(Math::LookRotation(Math::kRight));
    // The new facing gets a frame to take hold before the dash reads it.
    StepFrames(1);
    // The direction is zero, so the dash can take its way only from the facing. The key is down
    // for a single frame, and the rest of the dash runs during Release.
    Press(Math::kZero, IsDash, kFrameSeconds);
    EXPECT_TRUE(HasFlag(Me().GetMovementState(), IsDash));
    Release(1.2f);
    EXPECT_TRUE(IsNear(Me().Position(), OnGround(10, 0), 0.35f));
    EXPECT_EQ(Me().GetMovementState(), IsGrounded);

    const Vector3 start = Me().Position();
    // A push of 4 for 0.5 seconds gives the 2 metres expected below. The distance is counted from
    // start because the dash may already have ended up to 0.35 metres off its mark.
    Me().ApplyForce(OnGround(0, 1), ApplyMovementForceMode::Default, 4.0f, 0.0f, 0.5f);
    PassTime(1.0f);
    EXPECT_TRUE(IsNear(Me().Position() - start, OnGround(0, 2), 0.15f));
}

TEST_P(EveryMover, GoesNowhereOnceDead) {
    // The character dies with a destination still ahead of it, so the test covers both the walk
    // under way and the keys pressed afterwards.
    Me().PointClickMovement(OnGround(20, 0));
    PassTime(0.2f);
    Me().SetCurrentHp(0);
    StepFrames(2);
    // The place is read two frames after the death, so what movement those frames still bring does
    // not count.
    const Vector3 place = Me().Position();
    Press(Math::kRight, Forward | IsDash, 0.5f);
    EXPECT_TRUE(IsNear(Me().Position(), place));
}

TEST_P(EveryMover, KeepsItsDestinationThroughATeleportOnlyWhenAsked) {
    // With true, the character goes on from 3 to 8, and 5 metres need one of the 1.5 seconds. With
    // false it must stay at 3. The second round starts at 8, where the first ended, so a
    // destination wrongly kept would draw it back there.
    for (const bool movesOn : {true, false}) {
        Me().PointClickMovement(OnGround(8, 3));
        Me().Teleport(OnGround(3, 3), Math::kIdentity, movesOn);
        PassTime(1.5f);
        EXPECT_TRUE(IsNear(Me().Position(), OnGround(movesOn ? 8 : 3, 3), 0.15f));
    }
}

TEST(ServerStates, ForgetATeleportThatNoGuestSaw) {
    HostAs("agent");
    Me().Teleport(OnGround(3, 3), Math::kIdentity, false);
    PassTime(0.5f);
    // A guest who comes into sight now must not be told of the old teleport, which goes reliably.
    Engine::ByteWriter writer;
    bool isReliable = false;
    // The call has to return true, for the flag says something only about a state that was really
    // written. The host plays alone, so no guest took the teleport during the half second before.
    ASSERT_TRUE(Me().ActiveMovement()->WriteServerState(0, writer, isReliable));
    EXPECT_FALSE(isReliable);
}

// In a flat game a rider's own body rests while the sled carries it, and walks by itself again once it gets off.
TEST(FlatRiding, TheRiderKeepsItsSeatWhileTheSledGoesAndWalksByItselfAfter) {
    // The seat lies at the sled's own origin, which is why rider and sled can be compared by
    // position without an offset further down.
    Engine::Content::AddFile("templates/sled.json", R"({"components": {
        "NetworkIdentity": {}, "VehicleEntity": {"seats": [{"passengingTransform": "Seat"}]},
        "CircleCollider2D": {"radius": 0.5}, "RigidBodyEntityMovement2D": {}},
      "children": [{"name": "Seat", "position": [0, 0, 0]}]})");
    HostAs("flat");
    BasePlayerCharacterEntity& rider = Me();
    rider.Mount(Engine::Content::Find<VehicleEntity>("templates/sled"));
    PassTime(0.5f);
    ASSERT_NE(rider.PassengingVehicleEntity(), nullptr);
    // Mount was given the template, so the sled that really stands in the scene is fetched back
    // from the rider.
    auto& sled = dynamic_cast<VehicleEntity&>(*rider.PassengingVehicleEntity());
    // With its own movement switched off, the rider's body does not compete with the sled for its
    // position.
    EXPECT_FALSE(rider.Movement()->IsComponentEnabled());

    const Vector3 start = sled.Position();
    Press(Math::kRight, Forward, 1.0f);
    Release();
    EXPECT_GT(sled.Position().x - start.x, 2.0f);
    EXPECT_TRUE(IsNear(rider.Position(), sled.Position(), 0.05f));

    rider.CallCmdExitVehicle();
    PassTime(0.5f);
    ASSERT_EQ(rider.PassengingVehicleEntity(), nullptr);
    // Getting off may itself shift the rider, so the walk is measured from where it stands
    // afterwards.
    const Vector3 off = rider.Position();
    Press(Math::kRight, Forward, 1.0f);
    Release();
    EXPECT_TRUE(IsNear(rider.Position(), off + OnGround(kRunSpeed, 0), 0.3f));
}

TEST(Gaits, AreValidatedAgainstTheMove) {
    using enum ExtraMovementState;
    HostAs("controller");
    // True means that the gait came back unchanged. False means that the validation put another in
    // its place, whichever that was.
    const auto validated = [](MovementState state, ExtraMovementState gait) {
        return ValidateExtraMovementState(Me(), state, gait) == gait;
    };
    EXPECT_TRUE(validated(Forward, IsSprinting));
    EXPECT_TRUE(validated(IsGrounded, IsCrouching));
    EXPECT_FALSE(validated(IsGrounded, IsSprinting));
    EXPECT_FALSE(validated(IsGrounded, IsWalking));
    EXPECT_FALSE(validated(Forward | Left, IsSprinting));
    EXPECT_FALSE(validated(Backward, IsSprinting));
    EXPECT_FALSE(validated(Forward | IsClimbing, IsFlying));
    // Both permissions are given together because the last case goes backward and sideways at
    // once.
    Me().canSideSprint = true;
    Me().canBackwardSprint = true;
    EXPECT_TRUE(validated(Backward | Left, IsSprinting));
}

TEST(Gaits, CrawlingLaysTheCapsuleDown) {
    HostAs("agent");
    Me().SetExtraMovementState(ExtraMovementState::IsCrawling);
    StepFrames(2);
    EXPECT_EQ(Me().FindComponent<Engine::CapsuleCollider>()->Direction(), Engine::CapsuleDirection::Z);
}

TEST(Agent, WalksAtTheEntitysSpeedEvenFromAWalkOrderedLateInAFrame) {
    HostAs("agent");
    StepFrames(3);
    const Vector3 start = Me().Position();
    bool isOrdered = false;
    // After the movement's own update.
    const Engine::ListenerId order = Me().onUpdate.Add([&isOrdered] {
        if (!std::exchange(isOrdered, true)) {
            Me().PointClickMovement(OnGround(10, 0));
        }
    });
    StepFrames(1);
    // The listener holds a reference to the local isOrdered, so it is taken off while that
    // variable still exists.
    Me().onUpdate.Remove(order);
    // A tolerance of a millimetre tells one full frame at the entity's speed from a frame without
    // movement or one at another speed.
    EXPECT_NEAR(Math::Distance(Me().Position(), start), kRunSpeed * kFrameSeconds, 1e-3f);
}

/// The host's own character on a character controller.
class Controller : public testing::Test {
protected:
    void SetUp() override { HostAs("controller"); }

    // Looks the component up on the current character at each call and returns the live one, so
    // assigning to its fields changes the running mover at once.
    static auto& Settings() { return *Me().FindComponent<CharacterControllerEntityMovement>(); }
    static float Height() { return Me().FindComponent<Engine::CharacterController>()->Height(); }
};

TEST_F(Controller, JumpsItsHeightAfterTheDelayAndPausesOnLanding) {
    Settings().applyJumpForceMode = ApplyJumpForceMode::ApplyAfterFixedDuration;
    Settings().applyJumpForceFixedDuration = 0.3f;
    Settings().landedPauseMovementDuration = 0.5f;
    Press(Math::kZero, IsJump, kFrameSeconds);
    // One frame and 0.25 seconds stay short of the delay of 0.3, so the character must still be on
    // the ground.
    Release(0.25f);
    EXPECT_NEAR(Me().Position().y, 0.0f, 0.02f);

    // About 0.93 seconds have now passed since the key. Less the delay of 0.3, that makes some
    // 0.63 seconds of rising, which should be close to the top.
    PassTime(0.67f);
    EXPECT_NEAR(Me().Position().y, Settings().jumpHeight, 0.1f);
    EXPECT_EQ(Me().GetMovementState(), None);

    // If the fall lasts as long as the rise, the landing comes near 1.56 seconds and the pause
    // ends near 2.06. The first walk, up to about 1.94, therefore gets nowhere. The second ends
    // near 2.44, which leaves some 0.37 seconds of running, or about 1.8 metres.
    PassTime(0.7f);
    Press(Math::kRight, Forward, 0.3f);
    EXPECT_TRUE(IsNear(Me().Position(), Math::kZero, 0.11f));
    Press(Math::kRight, Forward, 0.5f);
    EXPECT_GT(Me().Position().x, 1.0f);
}

TEST_F(Controller, CanKeepItsTakeOffVelocity) {
    Settings().doNotChangeVelocityWhileAirborne = true;
    Press(Math::kRight, Forward | IsJump, kFrameSeconds);
    // The keys now point ahead while the jump went to the right. Only a velocity kept from
    // take-off brings x to 5 in that second and leaves z at 0.
    Press(Math::kForward, Forward, 1.0f);
    EXPECT_NEAR(Me().Position().x, kRunSpeed, 0.2f);
    EXPECT_NEAR(Me().Position().z, 0.0f, 0.01f);
}

TEST_F(Controller, TurnsTheShortWayAndWalksBackwardSlower) {
    Me().Teleport(Math::kZero, Math::FromEuler(0, 350, 0), false);
    Me().SetSmoothTurnSpeed(30.0f);
    Me().SetLookRotation(Math::FromEuler(0, 10, 0));
    // From 350 to 10 degrees is 20 the short way and 340 the long way. The frame covers half of
    // the turn, which ends at 0 the short way but would end at 180 the long way.
    StepFrames(1);
    EXPECT_TRUE(IsNear(Me().GetNode().Forward(), Math::kForward));

    Me().SetLookRotation(Math::kIdentity);
    Press(Math::kBack, Backward, kFrameSeconds);
    EXPECT_FLOAT_EQ(Me().CurrentMoveSpeed(), 0.75f * kRunSpeed);
}

TEST_F(Controller, WalksAtHalfSpeedAndCreepsUnderTooHeavyALoad) {
    Me().SetExtraMovementState(ExtraMovementState::IsWalking);
    Press(Math::kRight, Forward, kFrameSeconds);
    EXPECT_FLOAT_EQ(Me().CurrentMoveSpeed(), 0.5f * kRunSpeed);

    // The walking gait is taken back first, so that its factor of 0.5 does not mix with that of
    // the load.
    Me().SetExtraMovementState(ExtraMovementState::None);
    // The weight is set on the shared item data before the sword is given, so the sword already
    // counts as heavy when it arrives.
    GameInstance::Items.at(IdOf("Sword"))->weight = 2000;
    Give(Me(), "Sword");
    StepFrames(1);
    Press(Math::kRight, Forward, kFrameSeconds);
    EXPECT_FLOAT_EQ(Me().CurrentMoveSpeed(), 0.05f * kRunSpeed);
}

TEST_F(Controller, ChangesShapeToCrawlAndSwimAndBackOnLand) {
    Me().SetExtraMovementState(ExtraMovementState::IsCrawling);
    PassTime(0.3f);
    // The exact comparison needs the change of shape to be complete; a height still on its way
    // between two shapes would fail.
    EXPECT_EQ(Height(), 0.7f);
    EXPECT_EQ(Me().GetNode().FindChild("Chest")->LocalPosition().y, 0.2f);

    Me().Teleport({-20, 0, 0}, Math::kIdentity, false);
    Press(Math::kZero, Up, 4.0f);
    EXPECT_TRUE(HasFlag(Me().GetMovementState(), IsUnderWater));
    EXPECT_EQ(Height(), 1.6f);
    // The surface lies at 4, and three quarters of the swimmer's 1.6 metres stay below it, so the
    // position settles at 4 - 1.2 = 2.8.
    EXPECT_NEAR(Me().Position().y, 4.0f - 0.75f * 1.6f, 0.01f);
    Press(Math::kZero, Down, 4.0f);
    EXPECT_NEAR(Me().Position().y, 0.0f, 0.05f);

    Press(Math::kRight, Forward, 4.0f);
    EXPECT_EQ(Me().GetMovementState(), Forward | IsGrounded);
    // Nothing in the test calls off the crawl by itself, yet the character comes out of the water
    // at 1.8 and not at the crawling 0.7.
    EXPECT_EQ(Height(), 1.8f);
}

TEST_F(Controller, RidesALiftUpSidewaysAndDown) {
    Engine::Node& lift = SceneNode("Lift");
    Me().Teleport({-20, 1, -20}, Math::kIdentity, false);
    StepFrames(5);
    for (const Vector3& velocity : {Vector3(0, 2, 0), Vector3(3, 0, 0), Vector3(0, -1, 1)}) {
        for (int frame = 0; frame < 60; ++frame) {
            lift.SetPosition(lift.Position() + velocity * kFrameSeconds);
            StepFrames(1);
            // Checked in each frame, since losing the floor for a moment, most likely when the
            // lift sinks away, would no longer show at the end.
            ASSERT_EQ(Me().GetMovementState(), IsGrounded);
        }
        EXPECT_TRUE(IsNear(Me().Position(), lift.Position() + Vector3(0, 0.25f, 0), 0.1f));
    }
}

/// A model of the bone "Root" alone, whose looping clip "Stride" carries it two metres ahead each second.
void WriteStride(const TemporaryFolder& folder) {
    constexpr std::string_view kModel = R"({
      "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Root"}],
      "animations": [{"name": "Stride", "extras": {"loop": true}, "samplers": [{"input": 0, "output": 1}],
                      "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2},
                    {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "type": "VEC3", "count": 2}],
      "bufferViews": [{"buffer": 0, "byteLength": 32}],
      "buffers": [{"uri": "stride.bin", "byteLength": 32}]
    })";
    // The first two numbers are the key times 0 and 1. From byte 8 follow the two positions, (0,
    // 0, 0) and (0, 0, 2). Eight floats of 4 bytes make up the 32 that the model declares.
    const float numbers[] = {0, 1, 0, 0, 0, 0, 0, 2};
    // A failing ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Engine::Files::Write(folder / "models/stride.bin",
                                     std::string_view(reinterpret_cast<const char*>(numbers), sizeof numbers)));
    ASSERT_TRUE(Engine::Files::Write(folder / "models/stride.gltf", kModel));
}

// A runner whose animator sits on its own node and whose run clip strides: the clip moves it, in place of its keys,
// exactly where the settings or its action ask for root motion.
TEST(RootMotion, CarriesTheRunnerByItsClipWhereTheSettingsAskAndOtherwiseTheKeysDo) {
    const TemporaryFolder art;
    WriteStride(art);
    Engine::Content::Mount(art.Path());
    // The animator "." names the node itself, so the clip's root is the character's own node. The
    // file extends the controller template and must exist before HostAs asks for "striding".
    Engine::Content::AddFile("templates/movers/striding.json", R"({"template": "templates/movers/controller",
      "components": {"Animator": {}, "PlayableCharacterModel": {"animator": ".",
        "defaultAnimations": {"moveStates": {"forwardState": "models/stride.gltf#Stride"}}}}})");
    HostAs("striding");
    using Mover = BuiltInEntityMovementFunctions3D;
    auto& settings = *Me().FindComponent<Mover>();
    // Each row names one switch by a pointer to member, null for none. Where the clip should lead,
    // the walk makes the 2 metres a second of the stride; elsewhere it keeps the 5 of the keys.
    const struct {
        const char* what;
        bool Mover::* setting;
        float metresPerSecond;
    } kCases[] = {
        {"no setting", nullptr, kRunSpeed},
        {"always", &Mover::alwaysUseRootMotion, 2.0f},
        {"on the ground", &Mover::useRootMotionForMovement, 2.0f},
        {"in the air only", &Mover::useRootMotionForAirMovement, kRunSpeed},
        {"under water only", &Mover::useRootMotionUnderWater, kRunSpeed},
    };
    for (const auto& [what, setting, metresPerSecond] : kCases) {
        if (setting) {
            settings.*setting = true;
        }
        // The clip strides along the node's own forward, so facing right turns its movement into
        // the x that is measured below.
        Me().Teleport(Math::kZero, Math::LookRotation(Math::kRight), false);
        // Into the stride, past the blend from standing.
        Press(Math::kRight, Forward, 0.5f);
        const Vector3 start = Me().Position();
        Press(Math::kRight, Forward, 1.0f);
        Release();
        EXPECT_NEAR(Me().Position().x - start.x, metresPerSecond, 0.2f) << what;
        EXPECT_NEAR(Me().Position().z, 0.0f, 0.05f) << what;
        // The switch goes back off, so that the next row is tested with its own setting alone.
        if (setting) {
            settings.*setting = false;
        }
    }
}

TEST(Trees, OfEveryShapeStopAWalker) {
    HostAs("controller", "Grove");
    for (const float x : {-6.0f, 0.0f, 6.0f}) {
        Me().Teleport({x, 0, 0}, Math::kIdentity, false);
        // The trunk stands 4 metres ahead, exactly what 0.8 seconds at 5 metres a second cover, so
        // an unhindered walker would end in its middle. The second check makes sure that the
        // walker came close at all.
        Press(Math::kForward, Forward, 0.8f);
        EXPECT_GT(Math::Distance(Me().Position(), Vector3(x, 0, 4)), 0.6f) << x;
        EXPECT_GT(Me().Position().z, 2.0f) << x;
    }
}

} // namespace
} // namespace Fenwyr
