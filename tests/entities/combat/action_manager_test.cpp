/*
 * Drives the manager that spaces out a character's actions and tells its listeners when the damage
 * of an action is due. The clock moves only as the tests step frames, so limits can be checked to
 * the millisecond. The last test pins the bytes of two combat records.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/frame.hpp"
#include "entities/combat/actions/action_manager.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "support/frames.hpp"
#include "support/wire_form.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// Keeps the last timing it was told. The list of triggers stays empty until then, which the
// cancelled wait relies on.
class TimingListener final : public Component, public ICharacterActionComponentPreparation {
public:
    std::vector<float> triggers;
    float remains = 0;
    float secondsToEnd = 0;

    void OnPrepareActionDurations(std::vector<float> triggerDurations, float, float remainsDuration,
                                  float endTime) override {
        triggers = std::move(triggerDurations);
        remains = remainsDuration;
        // The end comes as a moment on the unscaled clock and is kept as a span from now, which
        // the tests can compare with a plain number.
        secondsToEnd = endTime - Time::UnscaledTime();
    }
};

class ActionManagerTest : public testing::Test {
protected:
    // The node stands first because members are initialised in the order of declaration, and the
    // two components are added to it.
    Node& node = Node::Create("Actor");
    CharacterActionComponentManager& manager = node.AddComponent<CharacterActionComponentManager>();
    TimingListener& listener = node.AddComponent<TimingListener>();
};

TEST_F(ActionManagerTest, TheGateStaysShutForItsWholeDuration) {
    manager.actionAcceptanceDuration = 0.25f;
    manager.ActionAccepted();
    // Lands exactly on the limit, where the gate is still shut; a further millisecond opens it.
    Frame::Step(0.25f);
    EXPECT_FALSE(manager.IsAcceptNewAction());
    Frame::Step(0.001f);
    EXPECT_TRUE(manager.IsAcceptNewAction());
}

TEST_F(ActionManagerTest, ActionsThatArriveTogetherPassOnlyAsFastAsTheyCanHaveBeenSent) {
    Frame::Step(100);
    manager.actionAcceptanceDuration = 0.25f;
    // A claim is how many seconds ago the action was sent. After one sent 1.0 s ago, one sent 0.9
    // s ago came just 0.1 s later and is refused, while 0.5 s ago leaves a gap of 0.5 s, above the
    // needed 0.25.
    manager.ActionAccepted(1.0);
    EXPECT_FALSE(manager.IsAcceptNewAction(0.9));
    EXPECT_TRUE(manager.IsAcceptNewAction(0.5));
    // With the last action a mere 0.1 s old, no honest claim can be 0.25 s later than it. Claims
    // from before it or from the future gain nothing either.
    manager.ActionAccepted(0.1);
    for (const double claim : {1e18, 2.0, 0.05, 0.0, -1e18}) {
        EXPECT_FALSE(manager.IsAcceptNewAction(claim)) << claim;
    }
}

TEST_F(ActionManagerTest, AFewHeldUpActionsPassAtOnceAndTimeAloneLetsMorePass) {
    Frame::Step(100);
    manager.actionAcceptanceDuration = 0.25f;
    const auto acceptedOf = [&](std::initializer_list<double> claims) {
        int accepted = 0;
        for (const double claim : claims) {
            if (manager.IsAcceptNewAction(claim)) {
                manager.ActionAccepted(claim);
                ++accepted;
            }
        }
        return accepted;
    };
    // The claims lie 0.3 s apart, wide enough for the gate, so it is the cap on actions at once
    // that stops the rest.
    EXPECT_EQ(acceptedOf({2.9, 2.6, 2.3, 2.0, 1.7, 1.4}), CharacterActionComponentManager::kMostActionsAtOnce);
    // Half a second at 0.25 s an action pays for two more, so the third claim fails.
    Frame::Step(0.5f);
    EXPECT_EQ(acceptedOf({1.0, 0.7, 0.4}), 2);
}

TEST_F(ActionManagerTest, TimingComesAtOnceOrFromTheAnimationOrByDefault) {
    EXPECT_TRUE(manager.PrepareActionDurations(listener, {0.3f}, 0, 0, 4, {}).IsDone());
    EXPECT_FLOAT_EQ(listener.secondsToEnd, 0.5f);

    // Without triggers the task waits for the animation to report. The 0.25 s given here is added
    // to the reported 0.75 s, which makes the 1.0 s that remain.
    const Task<> reported = manager.PrepareActionDurations(listener, {}, 0, 0.25f, 1, {});
    StepFrames(10);
    EXPECT_FALSE(reported.IsDone());
    manager.SetPreparingActionDurations({0.4f}, 0.75f);
    StepFrames(1);
    EXPECT_EQ(listener.triggers, std::vector{0.4f});
    EXPECT_FLOAT_EQ(listener.remains, 1.0f);

    const float start = Time::UnscaledTime();
    // A negative duration makes it wait although a trigger is given. When no report comes for
    // about a second, a default trigger at 1.0 s takes the place of the 0.3.
    Finish(manager.PrepareActionDurations(listener, {0.3f}, -1, 0, 2, {}));
    EXPECT_NEAR(Time::UnscaledTime() - start, 1.0f, 0.02f);
    EXPECT_EQ(listener.triggers, std::vector{1.0f});
    EXPECT_NEAR(listener.secondsToEnd, 0.5f, 1e-4f);
}

TEST_F(ActionManagerTest, ACancelledWaitTellsNobody) {
    CancelSource source;
    const Task<> waiting = manager.PrepareActionDurations(listener, {}, 0, 0, 1, source.Token());
    source.Cancel();
    EXPECT_THROW(Finish(waiting), TaskCancelled);
    EXPECT_TRUE(listener.triggers.empty());
}

TEST(CombatRecords, WireForms) {
    // Peers read these records byte by byte, so a change to the order or packing of the fields
    // must fail here.
    ExpectWireForm(
        SimulateActionTriggerData{848, 2, 7, AimPosition::CreateDirection({1, 0, 0}, {0.7071f, 0, -0.7071f})},
        "f6b0 02 07 02 0000803f 00000000 00000000 46 00 ba");
    const HitRegisterData hit{3, 1, 2, 10, {1, 0, 0}, {0, 0, 100}, 20, 9, 4, {0, 2, 0}, Vector3(0, 0, 1)};
    ExpectWireForm(hit, "06 01 02 0014 0000803f 00000000 00000000 000064 0028 09 04 00000000 00000040 00000000"
                        "01 00000000 00000000 0000803f");
}

} // namespace
} // namespace Fenwyr::Testing
