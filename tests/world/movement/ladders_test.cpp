/*
 * Drives a hosted character onto, along and off the scene's ladder and checks where it ends up,
 * which state it reports and what it holds on to. Hosting comes first in each test, since Me() and
 * SceneNode() read the running game. A walk along kBack from kBeforeLadder then gets the character
 * on, the Up and Down keys move it with no direction pushed, and reaching an end puts it at that
 * end's exit. Templates that a test adds itself are registered before they are hosted or looked
 * up.
 */
#include "core/gameplay/gameplay_utils.hpp"
#include "engine/assets/content.hpp"
#include "models/playable/playable_character_model.hpp"
#include "world/movement/ladders/character_ladder_component.hpp"
#include "world/movement/ladders/ladder.hpp"
#include "world/movement/movement_stage.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {
namespace {

using namespace Testing;
using enum MovementState;

/// The host's own character, in front of the ladder.
class Ladders : public testing::Test {
protected:
    void SetUp() override {
        HostAs("controller");
        Me().Teleport(kBeforeLadder, Math::kIdentity, false);
    }
};

// Looks the component up on each call and dereferences it unchecked, so the hosted mover must
// carry one.
CharacterLadderComponent& Climber() {
    return *Me().FindComponent<CharacterLadderComponent>();
}

// The state is signed: negative below the bottom, zero between the ends, positive above the top.
// Read as a distance along an upright ladder, height -0.2 giving -0.5 puts the bottom at 0.3, and
// 4.6 giving 0.5 puts the top at 4.1.
TEST_F(Ladders, TellHowFarAPointIsPastAnEnd) {
    Ladder& ladder = *SceneNode("Ladder").FindComponent<Ladder>();
    // The second argument pushes the point out from the ladder along its turned facing. With 90
    // degrees here, an offset of 2 lands two units along kRight from the bottom end, to which the
    // low point is clamped.
    ladder.yAngleOffsets = 90.0f;
    const auto below = ladder.ClosestPointOnLadderSegment({0, -0.2f, 0}, 2.0f);
    EXPECT_TRUE(IsNear(below.point, ladder.bottomTransform->Position() + 2.0f * Math::kRight));
    EXPECT_FLOAT_EQ(below.onSegmentState, -0.5f);
    EXPECT_EQ(ladder.ClosestPointOnLadderSegment({0, 2, 0}, 0.0f).onSegmentState, 0.0f);
    EXPECT_NEAR(ladder.ClosestPointOnLadderSegment({0, 4.6f, 0}, 0.0f).onSegmentState, 0.5f, 1e-5f);
}

TEST_F(Ladders, APushTowardTheRungsClimbsAndOneAwayDescends) {
    const Ladder& ladder = *SceneNode("Ladder").FindComponent<Ladder>();
    // The ladder's forward points out at the climber, so a push toward the rungs is its negative.
    const Vector3 toClimber = ladder.ForwardWithYAngleOffsets();
    EXPECT_EQ(GameplayUtils::GetMovementStateByDirection(-toClimber, ladder), Up);
    EXPECT_EQ(GameplayUtils::GetMovementStateByDirection(toClimber, ladder), Down);
    // The sideways part, 0.9, is nearly as large as the part toward the rungs, 1, and must still
    // not turn the climb around.
    EXPECT_EQ(GameplayUtils::GetMovementStateByDirection(-toClimber + 0.9f * ladder.RightWithYAngleOffsets(), ladder),
              Up)
        << "a slanting push counts by its side";
}

TEST_F(Ladders, AreClimbedUpAndDownEvenInShortFrames) {
    // At 240 frames a second each step moves the climber very little, so a climb that loses small
    // movements would not reach the exits below.
    constexpr float kShortFrame = 1.0f / 240.0f;
    Press(Math::kBack, Forward, 0.6f);
    Press(Math::kZero, Up, 0.3f);
    Release();
    const Vector3 halfWay = Me().Position();
    PassTime(0.5f);
    // Equality, not a flag test: once the keys are released, neither Up nor Down may linger beside
    // IsClimbing.
    EXPECT_EQ(Me().GetMovementState(), IsClimbing);
    // Half a second without input must not let gravity pull the climber down.
    EXPECT_TRUE(IsNear(Me().Position(), halfWay));
    EXPECT_TRUE(IsNear(Me().GetNode().Forward(), Math::kBack));

    Press(Math::kZero, Up, 1.0f, kShortFrame);
    Release();
    EXPECT_EQ(Me().GetMovementState(), IsGrounded);
    EXPECT_TRUE(IsNear(Me().Position(), SceneNode("Ladder").FindChild("TopExit")->Position(), 0.1f));

    // The ladder is entered from above by walking the opposite way to the entry at the bottom.
    Press(Math::kForward, Forward, 0.3f);
    Press(Math::kZero, Down, 1.5f, kShortFrame);
    Release();
    EXPECT_TRUE(IsNear(Me().Position(), SceneNode("Ladder").FindChild("BottomExit")->Position(), 0.1f));
    // The way down must not be charged as a fall.
    EXPECT_EQ(Me().CurrentHp(), Me().MaxHp());
}

TEST_F(Ladders, AreNotEnteredInPassingOrFromAfar) {
    // The run goes from x 18 to beyond 25 and so crosses x 20, where the ladder's entry is,
    // without pushing toward the rungs. The command is then sent from well past it and must be
    // turned down too.
    Me().Teleport({18, 0, -19.3f}, Math::kIdentity, false);
    Press(Math::kRight, Forward, 1.5f);
    Climber().CallCmdEnterLadder();
    EXPECT_EQ(Climber().ClimbingLadder(), nullptr);
    EXPECT_GT(Me().Position().x, 25.0f);
}

TEST_F(Ladders, AreLeftOnlyAtAnEndOrByATeleport) {
    Press(Math::kBack, Forward, 0.6f);
    // An exit by the middle is not granted. The request is still pending after the 2.5 seconds of
    // release and has lapsed one second later, with the climber still on the ladder.
    Climber().AskToExit(LadderEntranceType::Middle);
    Release(2.5f);
    EXPECT_EQ(Climber().GetEnterExitState(), EnterExitState::ConfirmAwaiting);
    PassTime(1.0f);
    EXPECT_EQ(Climber().GetEnterExitState(), EnterExitState::None);
    EXPECT_NE(Climber().ClimbingLadder(), nullptr);

    Me().Teleport(Math::kZero, Math::kIdentity, false);
    // Up would lift a character that still climbed, so staying at the origin shows that the
    // teleport ended the climb.
    Press(Math::kZero, Up, 0.2f);
    EXPECT_TRUE(IsNear(Me().Position(), Math::kZero, 0.05f));
}

// A climber whose model has clips for stepping on and off at the bottom plays the one as it gets on and the other as it
// gets off there.
TEST(LadderClips, AClimberPlaysItsStepOnAndStepOffClipsAtTheBottom) {
    // The file must exist before HostAs, which finds the mover by its path under templates/movers.
    Engine::Content::AddFile("templates/movers/climber.json", R"({"template": "templates/movers/controller",
        "components": {"PlayableCharacterModel": {"defaultAnimations": {"climbBottomEnterExitStates": {
            "enterState": {"clip": "models/human.glb#CastUp"}, "exitState": {"clip": "models/human.glb#Punch"}}}}}})");
    HostAs("climber");
    Me().Teleport(kBeforeLadder, Math::kIdentity, false);
    auto& model = dynamic_cast<Playables::PlayableCharacterModel&>(*Me().Model());
    std::set<std::string> played;
    // Samples the mixer after each tenth of a second, so a clip that came and went between two
    // samples would be missed. Names pile up over the whole test, which is why the absence of
    // "Punch" is checked before the descent.
    const auto watch = [&](const Vector3& direction, MovementState keys, float seconds) {
        for (float time = 0; time < seconds; time += 0.1f) {
            Press(direction, keys, 0.1f);
            const auto& mixer = model.Behaviour()->Graph().Layer(2).mixer;
            for (const auto& entry : mixer) {
                played.insert(entry.clip->name);
            }
        }
    };
    watch(Math::kBack, Forward, 0.6f);
    watch(Math::kZero, Up, 0.3f);
    Release(0.5f);
    ASSERT_NE(Climber().ClimbingLadder(), nullptr);
    EXPECT_TRUE(played.contains("CastUp"));
    EXPECT_FALSE(played.contains("Punch"));
    watch(Math::kZero, Down, 2.0f);
    Release(0.5f);
    EXPECT_EQ(Climber().ClimbingLadder(), nullptr);
    EXPECT_TRUE(played.contains("Punch"));
}

TEST(Climbers, LetGoOfTheLadderWhenTheyRide) {
    // The seat names its transforms after the two children: the rider sits at Saddle and gets off
    // at Step, three units to the side.
    Engine::Content::AddFile("templates/pony.json", R"({"components": {
        "NetworkIdentity": {},
        "VehicleEntity": {"hp": 50, "level": 1, "seats": [{"passengingTransform": "Saddle", "exitTransform": "Step"}]},
        "CharacterController": {"center": [0, 0.5, 0], "radius": 0.4, "height": 1},
        "CharacterControllerEntityMovement": {}},
      "children": [{"name": "Saddle", "position": [0, 1, 0]}, {"name": "Step", "position": [3, 0, 0]}]})");
    HostAs("controller");
    Me().Teleport(kBeforeLadder, Math::kIdentity, false);
    const auto& climber = *Me().FindComponent<CharacterLadderComponent>();
    Press(Math::kBack, Forward, 0.6f);
    ASSERT_NE(climber.ClimbingLadder(), nullptr);

    Me().Mount(Engine::Content::Find<VehicleEntity>("templates/pony"));
    PassTime(0.5f);
    ASSERT_NE(Me().PassengingVehicleEntity(), nullptr);
    Me().CallCmdExitVehicle();
    PassTime(0.5f);
    ASSERT_EQ(Me().PassengingVehicleEntity(), nullptr);
    EXPECT_EQ(climber.ClimbingLadder(), nullptr);
    // Getting off moves the rider, so the walk is measured from here and not from the ladder.
    const Vector3 dismounted = Me().Position();
    Press(Math::kRight, Forward, 0.5f);
    EXPECT_GT(Me().Position().x, dismounted.x + 1.0f) << "walks away on foot";
    EXPECT_FALSE(HasFlag(Me().GetMovementState(), IsClimbing));
}

/// The other 3D movers, whose shapes are a navigation agent and a rigid capsule, given the means to climb.
class LadderEntrances : public testing::TestWithParam<std::string> {};

// The parameter doubles as the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Movement, LadderEntrances, testing::Values("agent", "body"),
                         [](const auto& info) { return info.param; });

TEST_P(LadderEntrances, AreFoundByTheShapeOfEachMover) {
    HostAs(GetParam());
    const auto& climber = Me().GetNode().AddComponent<CharacterLadderComponent>();
    const auto touched = [&climber](const Vector3& position) {
        Me().Teleport(position, Math::kIdentity, false);
        // The entry is read after two frames, which gives contacts at the new position time to be
        // noticed.
        StepFrames(2);
        return climber.TriggeredLadderEntry();
    };
    EXPECT_NE(touched({20, 0, -19.5f}), nullptr);
    // The same climber has just touched the entry, so this also checks that leaving clears it.
    EXPECT_EQ(touched(kBeforeLadder), nullptr);
}

} // namespace
} // namespace Fenwyr
