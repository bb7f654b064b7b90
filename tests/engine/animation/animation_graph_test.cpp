/*
 * Evaluates an animation graph by hand and reads the resulting pose from the bones of a puppet. A
 * test fills the mixer of the base layer, advances the graph by a chosen time and compares
 * positions with values that follow from the clip's keys. Clip times persist between evaluations,
 * so later steps in a test build on earlier ones. Further tests cover layers, root motion, blend
 * shapes, sprites and loading a clip from a model.
 */
#include "engine/animation/animation_graph.hpp"
#include "engine/assets/resource.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/frame.hpp"
#include "puppet.hpp"

namespace Fenwyr::Engine {
namespace {

using Property = ModelChannel::Property;
using Interpolation = ModelChannel::Interpolation;

class AnimationGraphTest : public Puppet {
protected:
    AnimationGraphTest() {
        base.weight = 1.0f;
        graph.Play();
    }

    // The declaration order matters: the graph takes the animator's address, and base refers to a
    // layer inside the graph.
    Animator& animator = figure.AddComponent<Animator>();
    AnimationGraph graph{&animator};
    GraphLayer& base = graph.Layer(0);
};

// Records the weights it is given; at() throws for an index beyond the two shapes.
struct Face final : Component, IBlendShapeTarget {
    std::array<float, 2> weights{};

    void SetBlendShapeWeight(int index, float weight) override { weights.at(index) = weight; }
};

// Loading succeeds for any key and keeps it, so a test can tell from the key which frame was
// chosen.
struct Card {
    std::string key;

    static Result<std::shared_ptr<Card>> Load(std::string_view key) {
        return std::make_shared<Card>(Card{std::string(key)});
    }
};

struct CardHolder final : Component {
    std::shared_ptr<Card> sprite;

    // This names the field under which the sprite can be found and set from outside; no test
    // assigns it directly.
    void Describe(Fields& fields) override { fields.Add("sprite", sprite); }
};

// The arm slides from 0 to 10 within a second. The callback runs before the clip advances, so its
// speed of 2 already applies to the first step: 0.1 * 2 = 0.2 seconds, which puts the arm at 2.
TEST_F(AnimationGraphTest, AdvancesOnlyWhenEvaluatedAndAfterItsCallback) {
    base.mixer = {{Clip({Slide("Arm", 0, 10)})}};
    graph.onPrepare.Add([&](float step) { base.mixer[0].speed = step == 0.1f ? 2.0f : 1.0f; });
    Frame::Step(0.5f);
    EXPECT_EQ(ArmX(), 0);

    graph.Evaluate(0.1f);
    EXPECT_NEAR(ArmX(), 2, kTolerance);
    graph.Stop();
    graph.Evaluate(0.3f);
    EXPECT_NEAR(ArmX(), 2, kTolerance);

    graph.Play();
    animator.SetEnabled(false);
    // A disabled animator gets no pose, but the clip's time runs on from 0.2 to 0.5. That shows
    // once it is enabled again: a step of 0 puts the arm at 5.
    graph.Evaluate(0.3f);
    EXPECT_NEAR(ArmX(), 2, kTolerance);
    animator.SetEnabled(true);
    graph.Evaluate(0);
    EXPECT_NEAR(ArmX(), 5, kTolerance);
}

// The time is kept unwrapped at 1.25 while the clip holds its end. Once looping is forced, the
// same time reads as 0.25 and gives 2.5. Going back by 1.5 leads to -0.25, which wraps to 0.75 and
// gives 7.5.
TEST_F(AnimationGraphTest, ClipsHoldOrLoopAtTheirEnd) {
    base.mixer = {{Clip({Slide("Arm", 0, 10)})}};
    graph.Evaluate(1.25f);
    EXPECT_NEAR(ArmX(), 10, kTolerance);
    base.mixer[0].forcesLoop = true;
    graph.Evaluate(0);
    EXPECT_NEAR(ArmX(), 2.5f, kTolerance);
    graph.Evaluate(-1.5f);
    EXPECT_NEAR(ArmX(), 7.5f, kTolerance);
}

TEST_F(AnimationGraphTest, KeysAreInterpolatedAsTheFileSays) {
    // Negating a quaternion leaves its rotation the same but puts it on the far side from the
    // first key. Interpolation has to flip the sign to take the short way: a quarter of 160
    // degrees is 40.
    const Quaternion turn = -Math::FromEuler(0, 160, 0);
    const ModelChannel stepped{.interpolation = Interpolation::Step, .times = {0, 1}, .values = {3, 0, 0, 9, 0, 0}};
    // Leaves 0 with a slope of 4 and comes to rest at 0 two seconds later.
    const ModelChannel curved{.interpolation = Interpolation::CubicSpline,
                              .times = {0, 2},
                              .values = {7, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0}};
    const ModelChannel turning{.property = Property::Rotation,
                               .width = 4,
                               .times = {0, 2},
                               .values = {0, 0, 0, 1, turn.x, turn.y, turn.z, turn.w}};
    base.mixer = {{Clip({{"Arm", stepped}, {"Leg", curved}, {"Spine", turning}})}};
    graph.Evaluate(0.5f);
    EXPECT_EQ(ArmX(), 3);
    // A quarter of the way, the Hermite weight of the starting slope is 0.140625. Times the span
    // of 2 and the slope of 4, this gives 1.125.
    EXPECT_NEAR(LegX(), 1.125f, kTolerance);
    EXPECT_NEAR(spine.LocalEulerAngles().y, 40, 0.01f);
}

// The base layer holds arm and leg at 2, and layer 3 is replaced for each case. Half weight gives
// 2 + 0.5 * 8 = 6. Mixer weights of 1 and 3 are normalised to (10 + 60) / 4 = 17.5, but a sum
// below 1 is not scaled up: 2 + 0.25 * 8 = 4. An additive layer adds only the change since the
// clip's start: 2 + 0.5 * (54 - 50) = 4.
TEST_F(AnimationGraphTest, LayersBlendByWeightMaskAndMode) {
    struct Case {
        const char* what;
        GraphLayer layer;
        float arm;
        float leg;
    };
    const auto upperBody = std::make_shared<BodyMask>(BodyMask{{"Spine"}, {}});
    const auto allButArm = std::make_shared<BodyMask>(BodyMask{{}, {"Arm"}});
    const auto wholeBody = std::make_shared<BodyMask>();
    const Case cases[] = {
        {"half weight", {{{Hold(10)}}, 0.5f}, 6, 6},
        {"mixer over full", {{{Hold(10), 1}, {Hold(20), 3}}, 1}, 17.5f, 17.5f},
        {"mixer short of full", {{{Hold(10), 0.25f}}, 1}, 4, 4},
        {"included subtree", {{{Hold(10)}}, 1, upperBody}, 10, 2},
        {"excluded bone", {{{Hold(10)}}, 1, allButArm}, 2, 10},
        {"clip without the leg", {{{Clip({Slide("Arm", 8, 8)})}}, 1, wholeBody}, 8, 2},
        {"empty clip", {{{AnimationClip::Empty()}, {nullptr}}, 1}, 2, 2},
        {"additive", {{{Clip({Slide("Arm", 50, 54)})}}, 0.5f, nullptr, true}, 4, 2},
    };
    base.mixer = {{Hold(2)}};
    for (const Case& item : cases) {
        graph.Layer(3) = item.layer;
        graph.Evaluate(1);
        EXPECT_NEAR(ArmX(), item.arm, kTolerance) << item.what;
        EXPECT_NEAR(LegX(), item.leg, kTolerance) << item.what;
    }
    // Asking for layer 3 also creates layers 1 and 2, which are empty and don't alter the pose.
    EXPECT_EQ(graph.LayerCount(), 4);
}

TEST_F(AnimationGraphTest, LeavesAloneWhatNoClipMovesAndSurvivesLostBones) {
    // A second node with the name of a bone, hung directly under the figure, must not be taken for
    // the arm.
    Node& equipmentArm = Node::Create("Arm", &figure);
    spine.SetLocalPosition({7, 0, 0});
    DestroyNow(leg);
    Frame::Step(0);
    base.mixer = {{Hold(2)}};
    graph.Evaluate(0);
    EXPECT_EQ(ArmX(), 2);
    EXPECT_EQ(equipmentArm.LocalPosition().x, 0);
    EXPECT_EQ(spine.LocalPosition().x, 7);

    DestroyNow(figure);
    Frame::Step(0);
    // Figure and animator are gone here, so the references to them must not be used any more. The
    // graph still owns its layers and goes on counting time.
    graph.Evaluate(0.5f);
    EXPECT_EQ(base.mixer[0].time, 0.5);
}

TEST_F(AnimationGraphTest, RootMotionMovesTheFigureAcrossLoopsUnlessAListenerDecides) {
    base.mixer = {{Clip({Slide("Root", 0, 2)}, true)}};
    figure.SetEulerAngles({0, -90, 0});
    // Root motion is taken out of the pose even when it is not applied, so neither the figure nor
    // the root bone moves.
    graph.Evaluate(0.75f);
    EXPECT_EQ(figure.Position(), Math::kZero);
    EXPECT_EQ(root.LocalPosition(), Math::kZero);

    animator.SetAppliesRootMotion(true);
    // The time goes from 0.75 to 2.25. One and a half passes of 2 units make 3, with no jump back
    // at the loop, and the figure's turn of -90 degrees points the clip's x along z.
    graph.Evaluate(1.5f);
    EXPECT_NEAR(figure.Position().z, 3, kTolerance);

    float offered = 0;
    animator.onRootMotion.Add([&] { offered = animator.DeltaPosition().z; });
    // With a listener present the motion is only offered, so the figure stays at 3.
    graph.Evaluate(0.5f);
    EXPECT_NEAR(offered, 1, kTolerance);
    EXPECT_NEAR(figure.Position().z, 3, kTolerance);
}

TEST_F(AnimationGraphTest, DrivesBlendShapesAndReleasesThem) {
    const Face& face = spine.AddComponent<Face>();
    const ModelChannel smile{
        .property = Property::BlendShapeWeights, .width = 2, .times = {0, 1}, .values = {0, 1, 1, 1}};
    base.mixer = {{Clip({{"Spine", smile}}), 0.5f}};
    // Halfway through, the clip's weights are 0.5 and 1, and the mixer weight of 0.5 halves both.
    // Once no clip drives them, they go back to 0.
    graph.Evaluate(0.5f);
    EXPECT_EQ(face.weights, (std::array{0.25f, 0.5f}));
    base.mixer = {{Hold(1)}};
    graph.Evaluate(0);
    EXPECT_EQ(face.weights, (std::array{0.0f, 0.0f}));
}

TEST_F(AnimationGraphTest, ShowsTheFrameOfTheStrongestSpriteClip) {
    const CardHolder& holder = spine.AddComponent<CardHolder>();
    const auto cards = [](std::vector<std::string> frames) {
        const auto clip = std::make_shared<AnimationClip>();
        clip->frames = std::move(frames);
        return clip;
    };
    base.mixer = {{cards({"up1", "up2", "up3"}), 0.7f}, {cards({"left1", "left2"}), 0.3f}};
    // Sprites can't be blended, so the clip weighted 0.7 decides alone. After the weights change,
    // the other clip wins with 0.9 and holds its last frame long past its end.
    graph.Evaluate(0.15f);
    EXPECT_EQ(holder.sprite->key, "up2");
    base.mixer[1].weight = 0.9f;
    graph.Evaluate(5);
    EXPECT_EQ(holder.sprite->key, "left2");
}

TEST(AnimationClipTest, LoadsFromAModelWithItsLengthAndLoopFlag) {
    const auto walk = Resources::Get<AnimationClip>("models/human.glb#Walk");
    ASSERT_TRUE(walk) << walk.Reason();
    EXPECT_FLOAT_EQ((*walk)->Length(), 0.8f);
    EXPECT_TRUE((*walk)->loops);
    EXPECT_FALSE((*Resources::Get<AnimationClip>("models/human.glb#Dead"))->loops);
    // A missing clip yields a reason that names both the file and the clip, instead of an empty
    // result.
    EXPECT_EQ(Resources::Get<AnimationClip>("models/human.glb#Waltz").Reason(),
              "models/human.glb has no clip \"Waltz\"");
}

} // namespace
} // namespace Fenwyr::Engine
