#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/animation/state_machine/animator_controller.hpp"
#include "engine/animation/state_machine/animator_override_controller.hpp"
#include "engine/assets/resource.hpp"
#include "engine/base/text/json.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scenes.hpp"
#include "model_sampler.hpp"
#include "models/animator_driving.hpp"
#include "models/classic/animation_character_model.hpp"
#include "models/classic/animator_character_model.hpp"
#include "models/classic/classic_animations.hpp"
#include "models/equipment/bones_setup.hpp"
#include "models/sprites/character_model_2d.hpp"

#include <gmock/gmock.h>

namespace Fenwyr {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;

constexpr const char* kFigures[] = {"Playable", "Animator", "ClipPlayer"};
constexpr const char* kSprites[] = {"Sprite", "Animator2D"};

class BackEnds : public ModelSampler {
protected:
    /// In the model's own space.
    static Vector3 Where(const char* model, std::string_view bone) {
        const Node& root = Model(model).GetNode();
        return root.InverseTransformPoint(root.FindDescendant(bone)->Position());
    }

    static bool Shows(const char* model, const std::string& frame) {
        return Model(model).FindComponent<SpriteRenderer>()->sprite ==
               *Resources::Get<Sprite>("sprites/deckhand.png#" + frame);
    }

    /// How far each figure's bone travels forth and back while the time passes.
    std::vector<float> Reach(std::string_view bone, float seconds) const {
        std::vector<std::vector<float>> tracks(std::size(kFigures));
        for (float time = 0.0f; time < seconds; time += Testing::kFrameSeconds) {
            Run(Testing::kFrameSeconds);
            for (std::size_t index = 0; index < tracks.size(); ++index) {
                tracks[index].push_back(Where(kFigures[index], bone).z);
            }
        }
        std::vector<float> reach;
        reach.reserve(tracks.size());
        for (const std::vector<float>& track : tracks) {
            reach.push_back(std::ranges::max(track) - std::ranges::min(track));
        }
        return reach;
    }

    template <typename Action>
    static void ForEachModel(Action action) {
        for (const char* name : {"Playable", "Animator", "ClipPlayer", "Sprite", "Animator2D"}) {
            action(Model(name));
        }
    }
};

TEST_F(BackEnds, EachWalksSwingsCastsAndDies) {
    for (const char* name : kFigures) {
        Model(name).SetOutfit(Holding("Cutlass"));
    }
    Run(1.5f);
    EXPECT_THAT(Reach("RightFoot", 0.3f), testing::Each(testing::Lt(0.02f)));

    movement |= MovementState::Forward;
    extraMovement = ExtraMovementState::IsWalking;
    EXPECT_THAT(Reach("RightFoot", 1.5f), testing::Each(testing::Gt(0.3f)));
    for (const char* name : kSprites) {
        EXPECT_TRUE(Shows(name, "RightStep1") || Shows(name, "RightStep2")) << name;
    }
    Testing::SavePicture("models_walk");

    movement = MovementState::IsGrounded;
    Run(0.5f);
    ForEachModel([](auto& model) { model.PlayActionAnimation(AnimActionType::AttackRightHand, IdOf("Blade"), 0); });
    EXPECT_THAT(Reach("Tip", 0.38f), testing::Each(testing::Gt(0.8f)));
    for (const char* name : kSprites) {
        EXPECT_TRUE(Shows(name, "RightStrike")) << name;
    }
    Testing::SavePicture("models_swing");

    // The swing that the cast cuts short must not end it when its own time is up.
    ForEachModel([](auto& model) { model.PlaySkillCastClip(IdOf("Any Skill"), 2.0f); });
    Run(1.5f);
    for (const char* name : kFigures) {
        EXPECT_GT(Where(name, "LeftHand").y, 0.9f) << name;
    }
    for (const char* name : kSprites) {
        EXPECT_TRUE(Shows(name, "RightStrike")) << name;
    }
    Testing::SavePicture("models_cast");

    // Nor may the cast's end stand the body up again.
    isDead = true;
    Run(1.6f);
    for (const char* name : kFigures) {
        EXPECT_LT(Where(name, "Head").y, 0.5f) << name;
    }
    for (const char* name : kSprites) {
        EXPECT_TRUE(Shows(name, "RightLie")) << name;
    }
    Testing::SavePicture("models_death");
}

TEST_F(BackEnds, ACharacterThatIsFoundDeadIsLyingAlready) {
    ASSERT_TRUE(Content::LoadScene("models"));
    isDead = true;
    Run(0.2f);
    EXPECT_LT(Where("Playable", "Head").y, 0.5f);
    EXPECT_LT(Where("Animator", "Head").y, 0.5f);
}

// A model authored without a controller of its own wraps the one that its animator already has.
TEST_F(BackEnds, AModelWithoutAControllerOfItsOwnPlaysItsAnimatorsOne) {
    Node& node = Node::Create("Borrower");
    node.SetActive(false);
    auto* biped = Content::Find<AnimatorController>("Biped");
    auto& animator = node.AddComponent<Animator>();
    animator.SetController(biped);
    node.AddComponent<AnimatorCharacterModel>().animator = animator;
    node.SetActive(true);
    Run(0.2f);

    ASSERT_NE(animator.OverrideController(), nullptr);
    EXPECT_EQ(animator.OverrideController()->Base(), biped);
    EXPECT_EQ(animator.Controller(), biped);
}

TEST_F(BackEnds, SeveralHitsAreTimedByTheGapsBetweenThem) {
    for (const char* name : {"Animator", "ClipPlayer", "Sprite", "Animator2D"}) {
        const ActionTiming timing = Model(name).GetRandomRightHandAttackAnimation(IdOf("Blade"), 7);
        const float length = timing.totalDuration;
        EXPECT_GT(length, 0.0f) << name;
        EXPECT_THAT(timing.triggerDurations, ElementsAre(FloatNear(length / 2, 1e-4f), FloatNear(length / 4, 1e-4f)))
            << name;
    }
}

// A hit shows the hurt clip unless an action plays, a jump shows even during one, and a model without a pick-up clip
// goes on as it was.
TEST_F(BackEnds, HitsAndJumpsPlayTheirClipsAroundActions) {
    auto& player = Model<AnimationCharacterModel>("ClipPlayer");
    auto& animator = Model<AnimatorCharacterModel>("Animator");
    const int hurt = Animator::Hash("Hurt");
    const auto clipsOf = [&] {
        return std::tuple(player.legacyAnimation->IsPlaying("__Hurt"), player.legacyAnimation->IsPlaying("__Jump"),
                          animator.animator->CurrentState(0).nameHash == hurt);
    };
    Run(0.5f);
    ASSERT_EQ(clipsOf(), std::tuple(false, false, false));
    EXPECT_GT(player.GetJumpAnimationDuration(), 0.0f);
    EXPECT_GT(animator.GetJumpAnimationDuration(), 0.0f);

    player.PlayPickupAnimation();
    animator.PlayPickupAnimation();
    Run(0.1f);
    EXPECT_EQ(clipsOf(), std::tuple(false, false, false));

    player.PlayHitAnimation();
    animator.PlayHitAnimation();
    Run(0.1f);
    EXPECT_EQ(clipsOf(), std::tuple(true, false, true));
    // Once faded in, the hurt clip plays on to its end, also for one who moves.
    movement |= MovementState::Forward;
    Run(0.15f);
    EXPECT_TRUE(player.legacyAnimation->IsPlaying("__Hurt"));
    movement = MovementState::IsGrounded;
    Run(2.0f);

    for (BaseCharacterModel* model :
         {static_cast<BaseCharacterModel*>(&player), static_cast<BaseCharacterModel*>(&animator)}) {
        model->PlayActionAnimation(AnimActionType::AttackRightHand, IdOf("Blade"), 0);
    }
    Run(0.05f);
    player.PlayHitAnimation();
    animator.PlayHitAnimation();
    player.PlayJumpAnimation();
    Run(0.1f);
    EXPECT_EQ(clipsOf(), std::tuple(false, true, false));
    animator.PlayJumpAnimation();
    Run(0.1f);
    EXPECT_EQ(animator.animator->CurrentState(0).nameHash, Animator::Hash("Jump"));
}

// A reload takes its clip's time and the pause after it on every back end, and a skill its activation clip's; a
// charge plays its clip, and the animator holds it until it is stopped.
TEST_F(BackEnds, ReloadsAndSkillsAreTimedByTheirClipsAndTheAnimatorHoldsAChargeUntilStopped) {
    const float punch = (*Resources::Get<AnimationClip>("models/human.glb#Punch"))->Length();
    const float castUp = (*Resources::Get<AnimationClip>("models/human.glb#CastUp"))->Length();
    ASSERT_GT(punch, 0.0f);
    struct Case {
        const char* model;
        float reload;
        float skill;
    };
    for (const Case& test : {Case{"Animator", punch + 0.25f, castUp}, Case{"ClipPlayer", punch + 0.25f, castUp},
                             Case{"Sprite", 0.75f, 0.5f}, Case{"Animator2D", 0.75f, 0.5f}}) {
        const BaseCharacterModel& model = Model(test.model);
        EXPECT_NEAR(model.GetRightHandReloadAnimation(IdOf("Blade")).totalDuration, test.reload, 1e-4f) << test.model;
        // A skill that the model has no record of is shown by the default activation.
        EXPECT_NEAR(model.GetSkillActivateAnimation(IdOf("Any Skill")).totalDuration, test.skill, 1e-4f) << test.model;
        EXPECT_EQ(model.UseSkillActivateAnimationType(IdOf("Any Skill")),
                  SkillActivateAnimationType::UseActivateAnimation)
            << test.model;
    }

    auto& player = Model<AnimationCharacterModel>("ClipPlayer");
    auto& animator = Model<AnimatorCharacterModel>("Animator");
    const auto charging = [&] {
        return std::pair(player.legacyAnimation->IsPlaying("__WeaponCharge"),
                         animator.animator->CurrentState(0).nameHash == Animator::Hash("WeaponCharge"));
    };
    Run(0.5f);
    ASSERT_EQ(charging(), std::pair(false, false));
    player.PlayWeaponChargeClip(IdOf("Blade"), false);
    animator.PlayWeaponChargeClip(IdOf("Blade"), false);
    // The clip player plays the charge once, standing or moving; the animator stays in it.
    Run(0.05f);
    EXPECT_EQ(charging(), std::pair(true, true));
    movement |= MovementState::Forward;
    Run(0.5f);
    EXPECT_EQ(charging(), std::pair(true, true));
    Run(0.5f);
    EXPECT_EQ(charging(), std::pair(false, true));
    movement = MovementState::IsGrounded;
    player.StopWeaponChargeAnimation();
    animator.StopWeaponChargeAnimation();
    Run(0.3f);
    EXPECT_EQ(charging(), std::pair(false, false));
}

// The animator hears how fast, which way and in which stance the character moves. A weapon record without rates of
// its own plays at the default record's.
TEST_F(BackEnds, TheAnimatorFollowsTheStanceAtTheRatesInForce) {
    using namespace AnimatorParameters;
    auto& model = Model<AnimatorCharacterModel>("Animator");
    model.SetOutfit(Holding("Cutlass"));
    Animator& animator = *model.animator;
    struct Case {
        MovementState movement;
        ExtraMovementState extra;
        float multiplier;
        float forward;
        float side;
        float clipMultiplier;
        int moveType;
    };
    using enum MovementState;
    const Case cases[] = {
        {IsGrounded | Forward, ExtraMovementState::IsSprinting, 1.0f, 2.0f, 0.0f, 1.5f, 0},
        {IsGrounded | Backward | Left, ExtraMovementState::IsWalking, 1.0f, -0.5f, -0.5f, 1.0f, 0},
        {IsGrounded, ExtraMovementState::IsCrouching, 1.0f, 0.0f, 0.0f, 0.8f, 1},
        {IsGrounded | Right, ExtraMovementState::IsCrawling, 1.0f, 0.0f, 1.0f, 1.0f, 2},
        // Rooted: it stands, whatever is pressed.
        {IsGrounded | Forward, ExtraMovementState::None, 0.0f, 0.0f, 0.0f, 1.0f, 0},
        {IsUnderWater, ExtraMovementState::None, 1.0f, 0.0f, 0.0f, 0.6f, 0},
    };
    for (const Case& test : cases) {
        movement = test.movement;
        extraMovement = test.extra;
        model.SetMoveAnimationSpeedMultiplier(test.multiplier);
        Run(1.0f);
        const std::string label = std::string(EnumName(test.extra)) + " " + std::to_string(ToNumber(test.movement));
        EXPECT_NEAR(animator.GetFloat(ANIM_MOVE_SPEED), test.forward, 1e-3f) << label;
        EXPECT_NEAR(animator.GetFloat(ANIM_SIDE_MOVE_SPEED), test.side, 1e-3f) << label;
        EXPECT_FLOAT_EQ(animator.GetFloat(ANIM_MOVE_CLIP_MULTIPLIER), test.clipMultiplier) << label;
        EXPECT_EQ(animator.GetInteger(ANIM_MOVE_TYPE), test.moveType) << label;
    }
}

// An action played at twice its speed lets the animator leave its state after half the clip's time.
TEST_F(BackEnds, AnActionAtTwiceItsSpeedEndsInHalfTheTime) {
    using namespace AnimatorParameters;
    for (const char* name : {"Animator", "Animator2D"}) {
        BaseCharacterModel& model = Model(name);
        Animator& animator = *model.FindInChildren<Animator>();
        const float half = model.GetRightHandAttackAnimation(IdOf("Blade"), 0).totalDuration / 2.0f;
        ASSERT_GT(half, 0.1f) << name;
        model.PlayActionAnimation(AnimActionType::AttackRightHand, IdOf("Blade"), 0, 2.0f);
        EXPECT_FLOAT_EQ(animator.GetFloat(ANIM_ACTION_CLIP_MULTIPLIER), 2.0f) << name;
        Run(half - 0.05f);
        EXPECT_TRUE(animator.GetBool(ANIM_DO_ACTION)) << name;
        Run(0.1f);
        EXPECT_FALSE(animator.GetBool(ANIM_DO_ACTION)) << name;
    }
}

// A fall loops until the ground is touched, and the standing clip follows at once; under water there is no fall.
TEST_F(BackEnds, TheClipPlayerFallsSwimsAndRunsDiagonally) {
    auto& model = Model<AnimationCharacterModel>("ClipPlayer");
    const ClipPlayer& player = *model.legacyAnimation;
    movement = MovementState::None;
    Run(1.5f);
    EXPECT_TRUE(player.IsPlaying("__Fall"));

    movement = MovementState::IsGrounded;
    Run(Testing::kFrameSeconds);
    EXPECT_TRUE(player.IsPlaying("__Idle"));
    Run(0.3f);
    EXPECT_FALSE(player.IsPlaying("__Fall"));

    movement = MovementState::IsUnderWater | MovementState::Forward;
    Run(0.3f);
    EXPECT_TRUE(player.IsPlaying("__SwimMoveForward"));
    EXPECT_FALSE(player.IsPlaying("__Fall"));

    movement = MovementState::IsGrounded | MovementState::Forward | MovementState::Left;
    extraMovement = ExtraMovementState::IsSprinting;
    Run(0.3f);
    EXPECT_TRUE(player.IsPlaying("__SprintForwardLeft"));
    EXPECT_FALSE(player.IsPlaying("__SwimMoveForward"));
}

TEST_F(BackEnds, OlderRecordsFillTheirGapsAndPlayAtUnsetRates) {
    auto& model = Model<AnimationCharacterModel>("ClipPlayer");
    model.SetOutfit(Holding("Cutlass"));
    const ClipPlayer& player = *model.legacyAnimation;
    const std::pair<const char*, const char*> filed[] = {
        {"__Idle", "CombatIdle"},       {"__SwimIdle", "CombatIdle"},   {"__SprintForwardLeft", "Run"},
        {"__WalkBackwardLeft", "Walk"}, {"__CrawlMoveBackward", "Run"}, {"__Dead", "Dead"},
    };
    for (const auto& [key, clip] : filed) {
        ASSERT_TRUE(player.FindClip(key)) << key;
        EXPECT_EQ(player.FindClip(key)->name, clip) << key;
        EXPECT_EQ(player.Speed(key), 1.0f) << key;
    }
    EXPECT_FALSE(player.FindClip("__Pickup"));
}

// The switches that fold a family of clips away while a designer edits are written in the records too, each before its
// family, though the game reads none of them.
TEST_F(BackEnds, OlderRecordsTakeTheSwitchesOfTheirClipFamilies) {
    auto& model = Model<AnimatorCharacterModel>("Animator");
    std::string switches;
    for (const char* family : {"Move", "Sprint", "Walk", "CrouchMove", "CrawlMove", "SwimMove"}) {
        switches += std::string("\"show") + family + "ClipSettings\": true, ";
    }
    const Result<> applied = Content::Apply(model, *Json::Parse(R"({ "defaultAnimations": { )" + switches + R"(
        "idleClip": "models/human.glb#Idle" },
        "weaponAnimations": [{ "weaponType": "Blade", "idleClip": "models/human.glb#CombatIdle",
                                "showMoveClipSettings": true, "moveClip": "models/human.glb#Walk" }] })"));
    EXPECT_TRUE(applied) << applied.Reason();
    const SharedClip& move = model.weaponAnimations.front().Clip(ClipGroup::Move);
    EXPECT_EQ(move ? move->name : "", "Walk");
}

TEST_F(BackEnds, SpritesFaceUpOrDownOnADiagonalThatTheyLack) {
    facing = Math::Normalized(Vector2(1.0f, 1.0f));
    Run(0.1f);
    for (const char* name : kSprites) {
        EXPECT_TRUE(Shows(name, "UpStand")) << name;
    }
}

// A swing at double speed holds the sprite for half its clip, then stands it idle a quarter second before it walks on.
TEST_F(BackEnds, ASpriteSwingHoldsItsWalkerThenStandsItBriefly) {
    movement |= MovementState::Forward;
    Run(0.5f);
    Model("Sprite").PlayActionAnimation(AnimActionType::AttackRightHand, IdOf("Blade"), 0, 2.0f);
    const std::tuple<float, const char*, const char*> timeline[] = {
        {0.2f, "RightRaise", "RightRaise"}, {0.2f, "RightStand", "RightStand"}, {0.3f, "RightStep1", "RightStep2"}};
    for (const auto& [seconds, frame, orFrame] : timeline) {
        Run(seconds);
        EXPECT_TRUE(Shows("Sprite", frame) || Shows("Sprite", orFrame)) << frame;
    }
}

// The sprite model's authored Stop holds its frame through a walk, and Resume steps on from it.
TEST_F(BackEnds, AnAuthoredStopHoldsTheSpriteUntilResumed) {
    movement |= MovementState::Forward;
    Run(0.5f);
    BaseCharacterModel& model = Model("Sprite");
    const Fields fields = Fields::Of(model, Fields::Wanted::FieldsAndActions);
    const SpriteRenderer& renderer = *model.FindComponent<SpriteRenderer>();
    const auto stepsIn = [&](float seconds) {
        int steps = 0;
        for (auto shown = renderer.sprite; seconds > 0.0f; seconds -= Testing::kFrameSeconds) {
            Run(Testing::kFrameSeconds);
            steps += std::exchange(shown, renderer.sprite) != renderer.sprite ? 1 : 0;
        }
        return steps;
    };
    const NamedAction* stop = fields.FindAction("Stop");
    const NamedAction* resume = fields.FindAction("Resume");
    ASSERT_TRUE(stop && resume);
    ASSERT_TRUE(stop->call({}));
    EXPECT_EQ(stepsIn(0.5f), 0);
    ASSERT_TRUE(resume->call({}));
    EXPECT_GE(stepsIn(0.5f), 2);
}

// Pasting what was never copied, or an empty list, must leave the target's own list alone.
TEST(ModelDataClipboard, PastesNoListUntilOneWithRecordsWasCopied) {
    EXPECT_FALSE(CharacterModelDataManager::PasteWeaponAnimations());
    EXPECT_FALSE(CharacterModelDataManager::PasteSkillAnimations());
    CharacterModelDataManager::CopyWeaponAnimations({});
    EXPECT_FALSE(CharacterModelDataManager::PasteWeaponAnimations());

    WeaponAnimations copied;
    copied.rightHandReloadAnimation.extendDuration = 0.5f;
    CharacterModelDataManager::CopyWeaponAnimations({copied});
    const auto pasted = CharacterModelDataManager::PasteWeaponAnimations();
    ASSERT_TRUE(pasted);
    ASSERT_EQ(pasted->size(), 1u);
    EXPECT_EQ(pasted->front().rightHandReloadAnimation.extendDuration, 0.5f);
    EXPECT_FALSE(CharacterModelDataManager::PasteSkillAnimations());
    CharacterModelDataManager::CopyWeaponAnimations({});
}

// A pose frozen into a rigid mesh is the swing's, not the rest pose, on a node of its own in the body's place.
TEST_F(BackEnds, APoseCanBeFrozenIntoARigidMesh) {
    Model("Playable").PlayActionAnimation(AnimActionType::AttackRightHand, IdOf("Blade"), 0);
    Run(0.2f);
    Model("Playable").FindComponent<SkinnedToStaticMesh>()->BakeMeshToStatic();
    Node* frozen = nullptr;
    for (Node* root : Scenes::Roots()) {
        frozen = root->name == "Mesh_Baked" ? root : frozen;
    }
    ASSERT_NE(frozen, nullptr);
    const auto& rigid = *frozen->FindComponent<MeshRenderer>();
    const auto& skinned = *Model("Playable").GetNode().FindDescendant("Mesh")->FindComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(rigid.mesh);
    EXPECT_EQ(rigid.mesh->positions.size(), skinned.mesh->positions.size());
    EXPECT_NE(rigid.mesh->positions, skinned.mesh->positions);
    EXPECT_EQ(frozen->Position(), skinned.GetNode().Position());
    EXPECT_EQ(frozen->Rotation(), skinned.GetNode().Rotation());
}

} // namespace
} // namespace Fenwyr
