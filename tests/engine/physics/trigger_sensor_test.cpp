/*
 * Moves colliders in and out of trigger zones and compares the events of each fixed step with an
 * exact text. Listen attaches handlers that append a word to one shared record, and Step runs a
 * single fixed step and takes the record away. Since all sensors of a test write to the same
 * record, an event from an unwanted sensor shows up as an extra word. The order of the words is
 * checked too: a new overlap raises enter and stay in the same step.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/module.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "engine/scene/frame.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

constexpr Vector3 kFarAway{50.0f, 0.0f, 0.0f};

class Triggers : public testing::Test {
protected:
    Triggers() { InstallPhysics(); }
    // The settings belong to the whole process, so a test that changes them must not leave them
    // changed for the next.
    ~Triggers() override { Physics::Settings() = _settings; }

    TriggerSensor& Listen(Node& node, int layerMask = kAllLayers) {
        TriggerSensor& sensor = TriggerSensor::AddTo(node, layerMask);
        sensor.onEnter.Add([this] { _heard += "enter "; });
        sensor.onStay.Add([this] { _heard += "stay "; });
        sensor.onExit.Add([this] { _heard += "exit "; });
        return sensor;
    }

    template <typename T = SphereCollider>
    T& AddZone() {
        auto& zone = Place<T>(Math::kZero);
        zone.SetTrigger(true);
        Listen(zone.GetNode());
        return zone;
    }

    /// What one fixed step raises.
    std::string Step() {
        Frame::Step(Time::FixedDeltaTime());
        // The exchange leaves the record empty, so events never carry over into the next step's
        // text.
        return std::exchange(_heard, {});
    }

    // Expects the zone at the origin and the visitor far away, and leaves the visitor far away
    // again, so that several visitors can take their turns in one test.
    void ExpectEnterStayExit(Collider& visitor) {
        EXPECT_EQ(Step(), "");
        visitor.GetNode().SetPosition(Math::kZero);
        EXPECT_EQ(Step(), "enter stay ");
        EXPECT_EQ(Step(), "stay ");
        visitor.GetNode().SetPosition(kFarAway);
        EXPECT_EQ(Step(), "exit ");
    }

    std::string _heard;
    const PhysicsSettings _settings = Physics::Settings();
};

TEST_F(Triggers, EveryKindOfColliderIsSensedAfterATeleport) {
    AddZone();
    // Both zones share the record, so a visitor noticed by the flat and the solid zone alike would
    // give "enter enter". A single word shows that the 2D and 3D worlds stay apart.
    AddZone<BoxCollider2D>();
    auto& kinematic = Place<CapsuleCollider>(kFarAway);
    kinematic.GetNode().AddComponent<Rigidbody>().SetKinematic(true);
    auto& trigger = Place<BoxCollider>(kFarAway);
    trigger.SetTrigger(true);

    ExpectEnterStayExit(Place<BoxCollider>(kFarAway));
    ExpectEnterStayExit(kinematic);
    ExpectEnterStayExit(trigger);
    ExpectEnterStayExit(AddWalker(kFarAway));
    ExpectEnterStayExit(Place<CapsuleCollider2D>(kFarAway));
    // A teleport has to be noticed even when moved nodes are not synchronised by themselves.
    Physics::Settings().autoSyncTransforms = false;
    ExpectEnterStayExit(kinematic);
}

TEST_F(Triggers, ASolidSensesOnlyTriggersOnItsLayers) {
    CharacterController& walker = AddWalker(kFarAway);
    Listen(walker.GetNode(), 1 << Layers::kWater);
    // Of the three boxes at the origin this one is on the right layer but solid, and the next is a
    // trigger on another layer. The third alone meets both conditions, hence a single enter.
    Place<BoxCollider>(Math::kZero).GetNode().SetLayer(Layers::kWater);
    Place<BoxCollider>(Math::kZero).SetTrigger(true);
    auto& water = Place<BoxCollider>(Math::kZero);
    water.SetTrigger(true);
    water.GetNode().SetLayer(Layers::kWater);
    ExpectEnterStayExit(walker);
}

TEST_F(Triggers, ASensorThatIsResizedEveryFrameKeepsItsOverlaps) {
    SphereCollider& zone = AddZone();
    Place<BoxCollider>({5, 0, 0});
    EXPECT_EQ(Step(), "");
    // The box's near face is at 4.5, so a radius of 6 reaches it and a radius of 1 does not.
    zone.SetRadius(6);
    EXPECT_EQ(Step(), "enter stay ");
    zone.SetRadius(7);
    zone.GetNode().SetPosition({0, 1, 0});
    // Resizing and moving in the same step must not look like leaving and entering again.
    EXPECT_EQ(Step(), "stay ");
    zone.SetRadius(1);
    EXPECT_EQ(Step(), "exit ");
}

TEST_F(Triggers, DeactivationAndDestructionRaiseNoExit) {
    Node& zone = AddZone().GetNode();
    Node& visitor = Place<BoxCollider>(Math::kZero).GetNode();
    // Uses up the first enter and stay, so that the loop starts from an existing overlap.
    Step();
    for (Node* node : {&visitor, &zone}) {
        node->SetActive(false);
        EXPECT_EQ(Step(), "");
        node->SetActive(true);
        EXPECT_EQ(Step(), "enter stay ");
        // A pooled thing may be put back and taken again between two steps.
        node->SetActive(false);
        // Switched off and on with no step between, the overlap still counts as new and raises
        // enter again.
        node->SetActive(true);
        EXPECT_EQ(Step(), "enter stay ");
    }
    DestroyNow(visitor);
    EXPECT_EQ(Step(), "");
}

TEST_F(Triggers, AListenerMayDestroyWhatWasAboutToBeReported) {
    TriggerSensor& sensor = *AddZone().FindComponent<TriggerSensor>();
    Node& crowd = Node::Create("Crowd");
    for (int index = 0; index < 3; ++index) {
        Node::Create("Visitor", &crowd).AddComponent<BoxCollider>();
    }
    // This handler runs after the recording one, so the first enter is written down before the
    // crowd goes. The two other visitors and the stay of the first must then not be reported.
    sensor.onEnter.Add([&crowd] { DestroyNow(crowd); });
    EXPECT_EQ(Step(), "enter ");
    EXPECT_EQ(Step(), "");
}

TEST_F(Triggers, IgnoredPairsAndLayersAreNotSensed) {
    SphereCollider& zone = AddZone();
    auto& visitor = Place<BoxCollider>(Math::kZero);
    visitor.GetNode().SetLayer(9);
    visitor.SetIgnored(zone, true);
    EXPECT_TRUE(zone.IsIgnoring(visitor));
    EXPECT_EQ(Step(), "");
    // The pair was ignored from the visitor's side and is released from the zone's: either side
    // speaks for both.
    zone.SetIgnored(visitor, false);
    Physics::IgnoreLayerCollision(9, 0);
    // The pair is free again, but the ignored layers 9 and 0 still keep the two apart. The order
    // of the layers makes no difference when that is lifted.
    EXPECT_EQ(Step(), "");
    Physics::IgnoreLayerCollision(0, 9, false);
    EXPECT_EQ(Step(), "enter stay ");
}

TEST_F(Triggers, ABodyLendsItsCollidersToItsSensor) {
    auto& body = Place<Rigidbody>(Math::kZero);
    body.SetKinematic(true);
    Listen(body.GetNode());
    Node::Create("Left", &body.GetNode()).AddComponent<SphereCollider>().SetTrigger(true);
    Node& right = Node::Create("Right", &body.GetNode());
    right.AddComponent<SphereCollider>();
    // Left and Right overlap at the origin, but both belong to the body, and a body does not sense
    // its own colliders. Without its parent, Right becomes a stranger.
    EXPECT_EQ(Step(), "");
    right.SetParent(nullptr);
    EXPECT_EQ(Step(), "enter stay ");
}

} // namespace
} // namespace Fenwyr::Engine
