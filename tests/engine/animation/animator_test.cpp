/*
 * Drives a state machine defined in JSON on a puppet and checks states, blended bone positions and
 * the order of callbacks. The fixture loads the controller and fills its placeholder clips with
 * constant or sliding poses, so that a bone's x shows which states are playing and how strongly.
 * Tests set parameters, advance the animator by hand or by whole frames, and read the pose. State
 * behaviours and skeleton drivers write to one shared log.
 */
#include "engine/animation/state_machine/animator_controller.hpp"
#include "engine/animation/state_machine/animator_override_controller.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/instantiate.hpp"
#include "puppet.hpp"
#include "support/logged_errors.hpp"

#include <fmt/core.h>

namespace Fenwyr::Engine {
namespace {

// The motions name placeholders, which the fixture replaces with clips; "__Sprint" is left without
// one on purpose. Both layers react to the trigger "Hurt", and the second is masked to the spine,
// so the leg shows the first layer and the arm the second.
constexpr const char* kController = R"({"Fighter": {
  "type": "AnimatorController",
  "parameters": [["Ahead"], ["Side"], ["Rate", "Float", 1], ["IsDead", "Bool"], ["Stance", "Int"], ["Hurt", "Trigger"]],
  "layers": [
    {"states": [
       {"name": "Move", "blendX": "Side", "blendY": "Ahead",
        "motions": [["__Idle", [0, 0]], ["__Forward", [0, 1]], ["__Right", [1, 0]], ["__Sprint", [0, 2]]],
        "transitions": [{"to": "Hurt", "conditions": "Hurt", "duration": 0},
                        {"to": "Action", "conditions": [["Stance", "Equals", 2], ["IsDead", "IfNot"]], "duration": 0.5}]},
       {"name": "Hurt", "motions": "__Hurt", "transitions": {"to": "Move", "exitTime": 1, "duration": 0}},
       {"name": "Action", "motions": "__Action", "speedParameter": "Rate",
        "behaviours": {"type": "Recorder", "label": "swing"}},
       {"name": "Dead", "motions": "__Dead"}],
     "anyStateTransitions": {"to": "Dead", "conditions": "IsDead", "duration": 0}},
    {"mask": {"include": "Spine"},
     "states": [{"name": "Empty", "transitions": {"to": "Flinch", "conditions": "Hurt", "duration": 0}},
                {"name": "Flinch", "motions": "__Flinch"}]}]}})";

// Shared by the recorders and the drivers of all tests in this namespace, so the fixture empties
// it before each test.
std::vector<std::string> s_calls;

// The entry count belongs to the instance, so the log reveals whether two animators share one
// behaviour.
struct Recorder final : StateBehaviour {
    std::string label;
    int entries = 0;

    void Describe(Fields& fields) override { fields.Add("label", label); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        s_calls.push_back(fmt::format("enter {} #{} {:.2f}s", label, ++entries, state.length));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        s_calls.push_back(fmt::format("update {:.2f}", state.normalizedTime));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { s_calls.emplace_back("exit"); }
};

class AnimatorTest : public Puppet {
protected:
    // The order matters: the recorder type is registered before the controller that names it is
    // looked up, and the file is added before the search for it.
    AnimatorTest() {
        s_calls.clear();
        RegisterType<Recorder>("Recorder");
        Content::AddFile("data/fighter.json", kController);
        clips = std::make_shared<AnimatorOverrideController>(Content::Find<AnimatorController>("Fighter"));
        clips->SetClip("__Idle", Hold(0));
        clips->SetClip("__Forward", Hold(10, 3));
        clips->SetClip("__Right", Hold(-10));
        clips->SetClip("__Hurt", Hold(5, 0.5f));
        clips->SetClip("__Flinch", Hold(7));
        clips->SetClip("__Action", Hold(20));
        clips->SetClip("__Dead", Clip({Slide("Leg", 0, 8)}));
        animator.SetOverrideController(clips);
    }

    // A fade's target already counts as the current state, so this is true from the start of a
    // transition and not only at its end.
    bool IsIn(std::string_view state, int layer = 0) {
        return animator.CurrentState(layer).nameHash == Animator::Hash(state);
    }

    Animator& animator = figure.AddComponent<Animator>();
    std::shared_ptr<AnimatorOverrideController> clips;
};

// Position and length are blended with the same weights. At (0, 0.25), idle has 0.75 and forward
// 0.25, so x is 2.5 and the length 0.75 * 1 + 0.25 * 3 = 1.5. At (0, 2) the sprint has no clip, so
// forward plays in full.
TEST_F(AnimatorTest, BlendsOnTwoFloatsAndSkipsPlaceholdersWithoutAClip) {
    struct Case {
        Vector2 point;
        float x;
        float length;
    };
    for (const Case& item :
         {Case{{0, 0}, 0, 1}, {{0, 0.25f}, 2.5f, 1.5f}, {{1, 0}, -10, 1}, {{1, 1}, 0, 2}, {{0, 2}, 10, 3}}) {
        animator.SetFloat(Animator::Hash("Side"), item.point.x);
        animator.SetFloat(Animator::Hash("Ahead"), item.point.y);
        animator.Advance(0.1f);
        EXPECT_NEAR(LegX(), item.x, kTolerance) << item.point.x << ", " << item.point.y;
        EXPECT_NEAR(animator.CurrentState(0).length, item.length, kTolerance);
    }
    // A clip set on the shared override controller takes effect at the next advance, without
    // assigning the controller again.
    clips->SetClip("__Sprint", Hold(30));
    animator.Advance(0);
    EXPECT_EQ(LegX(), 30);
}

TEST_F(AnimatorTest, DampedFloatsEaseAndArrive) {
    constexpr int kAhead = Animator::Hash("Ahead");
    animator.SetFloat(kAhead, 1, 0.1f, 0.1f);
    // A step as long as the damping time covers 1 - 1/e of the way, about 0.632.
    EXPECT_NEAR(animator.GetFloat(kAhead), 0.632f, 0.001f);
    for (int step = 0; step < 20; ++step) {
        animator.SetFloat(kAhead, 1, 0.1f, 0.1f);
    }
    // An infinite value is ignored. After 21 damped steps the remaining gap is too small for a
    // float near 1, so the comparison can be exact.
    animator.SetFloat(kAhead, Math::kInfinity);
    EXPECT_EQ(animator.GetFloat(kAhead), 1);
}

TEST_F(AnimatorTest, ATriggerReachesEveryLayerOnceAndAnExitTimeEndsTheState) {
    // The trigger is cleared only after both layers have seen it. Leg 5 and arm 7 show that each
    // took its transition in the same frame.
    animator.SetTrigger(Animator::Hash("Hurt"));
    Frame::Step(0.1f);
    EXPECT_FALSE(animator.GetBool(Animator::Hash("Hurt")));
    EXPECT_EQ(LegX(), 5);
    EXPECT_EQ(ArmX(), 7);
    // "Hurt" lasts 0.5 seconds. After 0.4 in all it is still playing, after 0.7 it is over, and
    // the last short step leaves room for the transition itself.
    Frame::Step(0.3f);
    EXPECT_TRUE(IsIn("Hurt"));
    Frame::Step(0.3f);
    Frame::Step(0.1f);
    EXPECT_TRUE(IsIn("Move"));
}

TEST_F(AnimatorTest, TransitionsFadeAndAnyStateCutsInWithoutRestarting) {
    animator.SetInteger(Animator::Hash("Stance"), 2);
    // A step of 0 starts the fade without using up time. After 0.25 of its 0.5 seconds, the leg is
    // halfway from 0 to 20.
    animator.Advance(0);
    animator.Advance(0.25f);
    EXPECT_TRUE(IsIn("Action"));
    EXPECT_NEAR(LegX(), 10, kTolerance);

    animator.SetBool(Animator::Hash("IsDead"), true);
    animator.Advance(0);
    // IsDead is still true here, and the leg at 8 * 0.25 = 2 shows that the any-state transition
    // doesn't enter "Dead" afresh at each step.
    animator.Advance(0.25f);
    EXPECT_NEAR(LegX(), 2, kTolerance);

    animator.Play(animator.CurrentState(0).nameHash, 0, 1);
    animator.Advance(0);
    EXPECT_NEAR(LegX(), 8, kTolerance);
}

// A rate of 2 halves the state's length to 0.5 seconds, while the animator's own speed leaves the
// reported length alone. The time advances by 1.25 * 0.5 / 0.5 = 1.25 and is not wrapped at 1.
// Playing the same state again exits and re-enters it, and taking the controller away exits it
// too. The other animator starts at #1 with the default rate.
TEST_F(AnimatorTest, EachAnimatorRunsItsOwnBehavioursWithLengthAndGrowingTime) {
    animator.SetFloat(Animator::Hash("Rate"), 2);
    animator.Play(Animator::Hash("Action"));
    animator.speed = 0.5f;
    animator.Advance(1.25f);
    animator.Play(Animator::Hash("Action"));
    animator.SetController(nullptr);

    Animator& other = Node::Create("Other").AddComponent<Animator>();
    other.SetOverrideController(clips);
    other.Play(Animator::Hash("Action"));
    EXPECT_EQ(s_calls, (std::vector<std::string>{"enter swing #1 0.50s", "update 1.25", "exit", "enter swing #2 0.50s",
                                                 "exit", "enter swing #1 1.00s"}));
}

TEST_F(AnimatorTest, SwitchedOffItAdvancesOnlyByHand) {
    animator.Play(Animator::Hash("Dead"));
    animator.SetEnabled(false);
    Frame::Step(0.25f);
    animator.Advance(0.5f);
    EXPECT_NEAR(LegX(), 4, kTolerance);

    // An unknown state and a layer that doesn't exist are ignored, and such a layer reports a hash
    // of 0.
    animator.Play(Animator::Hash("Nowhere"));
    animator.Play(Animator::Hash("Move"), 5);
    EXPECT_TRUE(IsIn("Dead"));
    EXPECT_EQ(animator.CurrentState(5).nameHash, 0);
}

TEST_F(AnimatorTest, HumanoidBonesAreFoundByNameOrByLinkInEachCopy) {
    animator.humanBones = {{HumanBone::LeftHand, arm}};
    // The link to the arm must lead to the copy's own arm and not back to the original. The spine
    // has no link and is found by its node's name; the jaw has neither.
    Animator& copy = Instantiate(animator);
    EXPECT_EQ(copy.FindBone(HumanBone::LeftHand), copy.GetNode().FindDescendant("Arm"));
    EXPECT_EQ(copy.FindBone(HumanBone::Spine), copy.GetNode().FindDescendant("Spine"));
    EXPECT_EQ(copy.FindBone(HumanBone::Jaw), nullptr);
    static_assert(kHumanBoneCount == 55);
}

TEST_F(AnimatorTest, AControllerReportsNamesThatItLacksAndStillRuns) {
    // Has to exist before the controller is loaded, so that it catches the errors raised then.
    const Testing::ExpectedErrors errors("\"Broken\" has no");
    Content::AddFile("data/broken.json", R"({"Broken": {"type": "AnimatorController", "layers": [{"states": []},
        {"states": [{"name": "A", "transitions": [{"to": "Lost"}, {"to": "B", "conditions": "Missing"}]}, "B"]}]}})");
    animator.SetController(Content::Find<AnimatorController>("Broken"));
    animator.Advance(1);
    // One error is for the state "Lost" and one for the parameter "Missing". Neither transition is
    // taken, so the second layer stays in "A", and the first layer, without any states, does no
    // harm.
    EXPECT_EQ(errors.Messages().size(), 2U);
    EXPECT_TRUE(IsIn("A", 1));
}

// The leg moves 8 units in a second, so each quarter of a second adds 2. A time error of one fixed
// step shows as 8 times that step, and the second spell in fixed steps doubles what is allowed.
TEST_F(AnimatorTest, WithoutAControllerOrInFixedStepsItLeavesAWalkAndComesBackWhenThatChanges) {
    animator.SetController(nullptr);
    Frame::Step(0.25f);
    animator.SetOverrideController(clips);
    animator.Play(Animator::Hash("Dead"));
    Frame::Step(0.25f);
    EXPECT_NEAR(LegX(), 2, kTolerance) << "a controller given later is advanced each frame";

    // The fixed steps of a frame cover its time to within one step.
    const float tolerance = Time::FixedDeltaTime() + kTolerance;
    animator.SetUpdatesWithPhysics(true);
    Frame::Step(0.25f);
    EXPECT_NEAR(LegX(), 4, 8 * tolerance) << "advanced in the fixed steps alone";
    animator.SetUpdatesWithPhysics(false);
    Frame::Step(0.25f);
    EXPECT_NEAR(LegX(), 6, 8 * tolerance);
    animator.SetUpdatesWithPhysics(true);
    Frame::Step(0.25f);
    EXPECT_NEAR(LegX(), 8, 16 * tolerance) << "back in the fixed steps that it had left";
}

/// Notes each frame in which it is driven.
struct Marionette final : SkeletonDriver {
    std::string label;

    void Animate(float) override { s_calls.push_back(label); }
};

TEST_F(AnimatorTest, DriversRunInTheOrderEnabledAndOneThatIsGoneLeavesTheRestAsTheyWere) {
    std::vector<Marionette*> drivers;
    const auto add = [&](const char* label) {
        drivers.push_back(&Node::Create(label).AddComponent<Marionette>());
        drivers.back()->label = label;
    };
    for (const char* label : {"a", "b", "c", "d"}) {
        add(label);
    }
    // Clears the log first, so each result holds the calls of a single frame.
    const auto frame = [] {
        s_calls.clear();
        Frame::Step(0.1f);
        return s_calls;
    };
    using Calls = std::vector<std::string>;

    EXPECT_EQ(frame(), (Calls{"a", "b", "c", "d"}));
    // The entry in drivers stays, so the later indices still fit, but its pointer must not be used
    // after this frame.
    Destroy(drivers[1]->GetNode());
    EXPECT_EQ(frame(), (Calls{"a", "c", "d"}));
    // It is freed at the end of that frame, and the next ones go on without it, even where a newcomer takes its memory.
    add("e");
    EXPECT_EQ(frame(), (Calls{"a", "c", "d", "e"}));
    drivers[2]->SetEnabled(false);
    EXPECT_EQ(frame(), (Calls{"a", "d", "e"}));
    // Enabling again puts a driver at the end, so "c" now follows "e". The second frame checks
    // that the order then stays the same.
    drivers[2]->SetEnabled(true);
    DestroyNow(*drivers[0]);
    EXPECT_EQ(frame(), (Calls{"d", "e", "c"}));
    EXPECT_EQ(frame(), (Calls{"d", "e", "c"}));
}

} // namespace
} // namespace Fenwyr::Engine
