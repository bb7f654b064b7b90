/*
 * Checks how a playable model turns movement, outfit and actions into animation states, mostly on
 * the models of the sampler scene. Tests read the result from the animation graph: layer 0 holds
 * the base pose, layer 1 the left hand with a shield, and layer 2 actions and custom clips. Copies
 * made from templates go through the same Run as the hero, so one set of movement fields drives
 * both and they can be compared. Copies that need other animations are created inactive, changed,
 * and then switched on if they are to be played. The later tests cover shared animation sets,
 * reading sets from JSON, and graphs on a headless host.
 */
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/text/json.hpp"
#include "engine/scene/instantiate.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "model_sampler.hpp"
#include "models/character_model_manager.hpp"
#include "models/playable/playable_character_model.hpp"
#include "support/logged_errors.hpp"

namespace Fenwyr {
namespace {

using namespace Engine;
using Playables::AnimState;
using Playables::DefaultAnimations;
using enum MovementState;

class Playable : public ModelSampler {
protected:
    static PlayableCharacterModel& Hero() { return Model<PlayableCharacterModel>("Playable"); }
    static std::string StateOf(PlayableCharacterModel& model) {
        return std::string(model.Behaviour()->BaseLayer().PlayingStateId());
    }

    // Reads the first clip on the action layer, or an empty string when no action is playing.
    static std::string ActionClip() {
        const ClipMixer& mixer = Hero().Behaviour()->Graph().Layer(2).mixer;
        return mixer.empty() ? "" : mixer.front().clip->name;
    }

    // Names the item whose model is attached to the right hand. During a draw this can differ from
    // the outfit, which changes at once.
    static std::string InHand() {
        const EquipmentModel* model = Hero().Equipment().FindModel("RightHand");
        return model ? model->item.id : "";
    }

    /// A new copy of the humanoid, whose default set has no clip for that state.
    static PlayableCharacterModel& CopyWithout(AnimState DefaultAnimations::* state) {
        // The copy starts inactive so that the clip is removed before the model first plays. Edit
        // gives the copy a set of its own, so the template and other copies keep their clip.
        Node& copy = Instantiate(*Content::Find<Node>("templates/models/humanoid"), {.active = false});
        auto& model = *copy.FindComponent<PlayableCharacterModel>();
        (model.defaultAnimations.Edit().*state).clip = nullptr;
        copy.SetActive(true);
        return model;
    }
};

TEST_F(Playable, ChoosesTheStateThatFitsTheMovement) {
    // A state id is made of a direction, two underscores and a movement name; plain movement has
    // the direction alone, and standing still has the name alone. Up means nothing on the ground,
    // so that case stays at "__Idle", while on a ladder it gives "Up__LadderClimbMove". Forward
    // without IsGrounded is a fall.
    const std::tuple<MovementState, ExtraMovementState, const char*> cases[] = {
        {IsGrounded | Forward | Left, ExtraMovementState::None, "ForwardLeft"},
        {IsGrounded | Backward, ExtraMovementState::IsSprinting, "Backward__Sprint"},
        {IsGrounded, ExtraMovementState::IsCrouching, "__CrouchIdle"},
        {IsGrounded | Up, ExtraMovementState::None, "__Idle"},
        {IsGrounded | IsDash, ExtraMovementState::None, "__DashLoop"},
        {IsUnderWater | Down | Forward, ExtraMovementState::IsSprinting, "Down__SwimMove"},
        {IsClimbing | Up, ExtraMovementState::None, "Up__LadderClimbMove"},
        {Forward, ExtraMovementState::None, "__Fall"},
    };
    for (const auto& [state, extra, expected] : cases) {
        movement = state;
        extraMovement = extra;
        // A full second lets the fade from the previous case finish. The mixer must then be down
        // to one clip, or old clips would pile up from case to case.
        Run(1.0f);
        EXPECT_EQ(StateOf(Hero()), expected);
        EXPECT_EQ(Hero().Behaviour()->Graph().Layer(0).mixer.size(), 1u);
    }
}

TEST_F(Playable, StillLandsAfterAJumpThatItHasNoClipFor) {
    PlayableCharacterModel& model = CopyWithout(&DefaultAnimations::jumpState);
    Run(1.0f);

    // The hero makes the same jump with its clip in place. It shows that a jump state would be
    // visible after 0.05 seconds, so the copy's fall is due to the missing clip and not to the
    // timing.
    model.PlayJumpAnimation();
    Hero().PlayJumpAnimation();
    movement = None;
    Run(0.05f);
    EXPECT_EQ(StateOf(Hero()), "__Jump");
    EXPECT_EQ(StateOf(model), "__Fall");
    Run(1.0f);
    // The copy skipped the jump state, but it has been in the air and so must still play its
    // landing. The short run catches that state before it gives way to idle.
    movement = IsGrounded;
    Run(0.05f);
    EXPECT_EQ(StateOf(model), "__Landed");
}

TEST_F(Playable, AModelWithoutAnIdleClipStandsInAnEmptyOneFromTheFirst) {
    PlayableCharacterModel& model = CopyWithout(&DefaultAnimations::idleState);
    Run(0.5f);
    EXPECT_EQ(StateOf(model), "__Idle");
    // The idle state fills a place in the mixer even with no clip to play, so the base layer is
    // not left empty.
    EXPECT_EQ(model.Behaviour()->Graph().Layer(0).mixer.size(), 1u);
}

TEST_F(Playable, ADashWithoutAStartClipGoesOnToItsLoop) {
    PlayableCharacterModel& model = CopyWithout(&DefaultAnimations::dashStartState);
    Run(1.0f);
    // The dash has to begin from a settled idle, so that the loop seen later was reached through
    // the missing start.
    ASSERT_EQ(StateOf(model), "__Idle");

    // The frame that starts the dash finds no start, and stands; the next ones, with nothing else changed, loop.
    movement = IsGrounded | IsDash;
    Run(0.5f);
    EXPECT_EQ(StateOf(model), "__DashLoop");
}

TEST_F(Playable, AShieldRaisesTheLeftArmWhereTheModelHasAStateForIt) {
    Node& copy = Instantiate(*Content::Find<Node>("templates/models/humanoid"), {.active = false});
    auto& bare = *copy.FindComponent<PlayableCharacterModel>();
    // Both models get the same shield, and this empty set is the one thing that sets the copy
    // apart from the hero.
    bare.leftHandShieldAnimations.Edit() = {};
    copy.SetActive(true);
    const CharacterOutfit shielded{
        .selectableWeaponSets = {{.rightHand = Item("Cutlass"), .leftHand = Item("Buckler")}}};
    for (PlayableCharacterModel* model : {&Hero(), &bare}) {
        model->SetOutfit(shielded);
    }
    Run(1.0f);

    Engine::AnimationGraph& graph = Hero().Behaviour()->Graph();
    // Shield states carry the "<SHIELD>" prefix and play on layer 1, over the base pose of layer
    // 0.
    EXPECT_EQ(Hero().Behaviour()->LeftHandWieldingLayer().PlayingStateId(), "<SHIELD>__Idle");
    EXPECT_EQ(graph.Layer(1).weight, 1.0f);
    EXPECT_EQ(graph.Layer(1).mixer.size(), 1u);
    // With no shield states to play, the layer stays empty and the copy simply stands in its usual
    // idle.
    EXPECT_TRUE(bare.Behaviour()->Graph().Layer(1).mixer.empty());
    EXPECT_EQ(StateOf(bare), "__Idle");

    Hero().SetOutfit(Holding("Cutlass"));
    Run(1.0f);
    // Putting the shield away has to bring the layer's weight back to zero, or the arm would stay
    // raised.
    EXPECT_EQ(graph.Layer(1).weight, 0.0f);
}

TEST_F(Playable, AWeaponTypeReplacesOnlyWhatItBrings) {
    // The Whale Knife is of the Cleaver type, whose set has an idle of its own but no forward
    // clip. The idle id therefore gets the "Cleaver" prefix, while running falls back to the plain
    // "Forward" of the default set.
    Hero().SetOutfit(Holding("Whale Knife"));
    Run(0.3f);
    EXPECT_EQ(StateOf(Hero()), "Cleaver__Idle");
    // Forward is added to the flags, since replacing them would drop IsGrounded and turn the run
    // into a fall.
    movement |= Forward;
    Run(0.3f);
    EXPECT_EQ(StateOf(Hero()), "Forward");

    EXPECT_EQ(Hero().GetRightHandAttackRandomMax(IdOf("Cleaver")), 3);
    EXPECT_EQ(Hero().GetLeftHandAttackRandomMax(IdOf("Cleaver")), 0);
    // Asking for an attack where there are none gives an empty animation of zero length instead of
    // failing.
    EXPECT_EQ(Hero().GetRandomLeftHandAttackAnimation(IdOf("Cleaver"), 5).totalDuration, 0.0f);
    std::set<int> picked;
    // Twenty seeds have to reach each of the three attacks and no index outside 0 to 2.
    for (int seed = 0; seed < 20; ++seed) {
        picked.insert(Hero().GetRandomRightHandAttackAnimation(IdOf("Cleaver"), seed).animationIndex);
    }
    EXPECT_EQ(picked, std::set({0, 1, 2}));
}

TEST_F(Playable, CustomAnimationsNeitherStopNorReplaceAnAttack) {
    // Index 1 is the second attack, since the list counts from zero. Neither the stop nor the
    // custom clip that follows may touch it while it runs.
    Hero().PlayActionAnimation(AnimActionType::AttackRightHand, IdOf("Blade"), 1);
    Hero().StopCustomAnimation();
    Hero().PlayCustomAnimation(0, true);
    Run(0.3f);
    EXPECT_EQ(ActionClip(), "OneHandAttack2");

    // The attack has to be over before a custom animation can take the layer.
    Run(1.0f);
    Hero().PlayCustomAnimation(0, true);
    // Still waving after five seconds, because the second argument makes the clip loop until it is
    // stopped.
    Run(5.0f);
    EXPECT_EQ(ActionClip(), "Wave");
    Hero().StopCustomAnimation();
    Run(0.2f);
    EXPECT_EQ(ActionClip(), "");
}

TEST_F(Playable, WeaponsAreSwappedInTheMiddleOfTheDrawAndNeverLeftStale) {
    Hero().SetOutfit(Holding("Cutlass"));
    // The draw has begun but is not yet at its middle, so the clip plays while the hand still
    // shows the old outfit, which was empty.
    Run(0.1f);
    EXPECT_EQ(ActionClip(), "Sheathe");
    EXPECT_EQ(InHand(), "");
    Run(1.5f);
    EXPECT_EQ(InHand(), "Cutlass");

    // Both outfits are set with no frame between them, so the first change is still waiting when
    // the second one takes it back. If it were carried out later, the hand would end up empty
    // although the outfit holds the cutlass.
    Hero().SetOutfit({});
    Hero().SetOutfit(Holding("Cutlass"));
    Run(1.5f);
    EXPECT_EQ(InHand(), "Cutlass") << "changing back abandons the swap";

    // No Run follows these calls, so the cutlass has to leave the hand at once. Otherwise the cast
    // would go on with a weapon that the outfit no longer has.
    Hero().SetOutfit({});
    Hero().StopActionAnimation();
    Hero().PlaySkillCastClip(0, 1.0f);
    EXPECT_EQ(InHand(), "") << "an action that cuts the draw short completes the swap";
}

TEST_F(Playable, ASeatModelTakesOverThePoseAndSharesTheEquipment) {
    auto& driver = Model<PlayableCharacterModel>("Driver");
    CharacterModelManager& manager = *Hero().Manager();
    const VehicleType* cart = Content::Find<VehicleType>("Cart");
    // These hips belong to the hero's own node, not to the driver's, so their height shows whose
    // pose the hero's body takes: below 0.4 when seated, above 0.6 when standing.
    const Node& hips = *Hero().GetNode().FindDescendant("Hips");
    Hero().SetOutfit(Holding("Cutlass"));

    manager.UpdatePassengingVehicle(cart, 0);
    // Taken right after the change of model and compared once the hero is back. The same pointer
    // means that the weapon was passed along and not built again.
    const Node* cutlass = Hero().Equipment().FindObject("RightHand");
    Run(0.5f);
    EXPECT_EQ(manager.ActiveTpsModel(), &driver);
    EXPECT_LT(hips.Position().y, 0.4f);

    manager.UpdatePassengingVehicle(cart, 1);
    Run(0.5f);
    EXPECT_EQ(manager.ActiveTpsModel(), &Hero()) << "a seat without a model";
    EXPECT_GT(hips.Position().y, 0.6f);
    // Without this, the next check would also pass if neither lookup had found anything.
    EXPECT_NE(cutlass, nullptr);
    EXPECT_EQ(Hero().Equipment().FindObject("RightHand"), cutlass);
}

TEST_F(Playable, DistantGraphsKeepTheirPaceWithFewerSteps) {
    std::vector<float> steps;
    // A copy of the updater is used, so the steps counted here do not disturb the one that the
    // hero runs on.
    PlayableGraphLODUpdater updater = Hero().animationLodUpdater;
    Node& watcher = Node::Create("Watcher");

    // Four frames of 0.125 seconds are offered at each distance. At 10 each frame gives a step. At
    // 100 every second frame does, with a step of 0.25, so both distances add up to 0.5 seconds.
    // These fractions are exact in binary, which is why the lists can be compared without a
    // tolerance.
    for (const float distance : {10.0f, 100.0f}) {
        watcher.SetPosition({0.0f, 0.0f, distance});
        for (int frame = 0; frame < 4; ++frame) {
            if (const std::optional<float> step = updater.TakeStep(0.125f, &Hero().GetNode(), &watcher)) {
                steps.push_back(*step);
            }
        }
    }
    EXPECT_EQ(steps, std::vector({0.125f, 0.125f, 0.125f, 0.125f, 0.25f, 0.25f}));
}

TEST_F(Playable, CopiesShareTheirAnimationSetsUntilOneOfThemIsChanged) {
    const Node& source = *Content::Find<Node>("templates/playable");
    const auto& authored = *source.FindComponent<PlayableCharacterModel>();
    auto& first = *Instantiate(source, {.active = false}).FindComponent<PlayableCharacterModel>();
    auto& second = *Instantiate(source, {.active = false}).FindComponent<PlayableCharacterModel>();
    // Instantiating a template does not copy its sets. The new model points to the same data as
    // the template until something writes to it.
    EXPECT_TRUE(first.defaultAnimations.IsSharedWith(authored.defaultAnimations));
    EXPECT_TRUE(first.customAnimations.IsSharedWith(second.customAnimations));
    EXPECT_TRUE(first.animationLodUpdater.settings.IsSharedWith(second.animationLodUpdater.settings));

    // As a patch or a designer at run time would change them: through the fields.
    const Fields fields = Fields::Of(first);
    // Going through the field's address must separate the first copy's set just as Edit does. If
    // it led to the shared data, clearing the jump clip would clear it in the template and in the
    // second copy too.
    const Field& defaults = *fields.Find("defaultAnimations");
    const Fields set = Fields::OfRecord(defaults.address, *defaults.type);
    const Field& jump = *set.Find("jumpState");
    *Fields::OfRecord(jump.address, *jump.type).Find("clip")->As<std::shared_ptr<AnimationClip>>() = nullptr;
    const Field& custom = *fields.Find("customAnimations");
    // Resetting the list to zero entries empties it for the first copy, while the others must keep
    // their full size.
    custom.type->reset(custom.address, 0);

    EXPECT_EQ(first.defaultAnimations->jumpState.clip, nullptr);
    EXPECT_TRUE(first.customAnimations->empty());
    // The cast gives both pointers the same const type, which a braced list in a range-based loop
    // requires.
    for (const PlayableCharacterModel* other : {&authored, static_cast<const PlayableCharacterModel*>(&second)}) {
        EXPECT_NE(other->defaultAnimations->jumpState.clip, nullptr);
        EXPECT_EQ(other->customAnimations->size(), authored.customAnimations->size());
    }
    EXPECT_TRUE(second.defaultAnimations.IsSharedWith(authored.defaultAnimations));
    // The first copy now has a set of its own, while the second, which nobody changed, still
    // shares the template's.
    EXPECT_FALSE(first.defaultAnimations.IsSharedWith(authored.defaultAnimations));
}

// A weapon type's set names its weapon type, and the default set its enter and exit states and its hurt state. Written
// by position, a set would once have meant other states, and so is reported rather than read another way.
TEST_F(Playable, AnimationSetsReadTheirFieldsInTheOrderThatDesignersKnow) {
    auto& model = *Instantiate(*Content::Find<Node>("templates/models/humanoid"), {.active = false})
                       .FindComponent<PlayableCharacterModel>();
    // Weapon sets and the default set name their fields here, while the settings pair and the
    // enter and exit states are still given by position, and both forms are accepted together.
    const Result<> applied = Content::Apply(model, *Json::Parse(R"({
        "weaponAnimations": [{ "weaponType": "Cleaver", "idleState": "models/human.glb#CombatIdle" }],
        "leftHandWeaponAnimations": [{ "weaponType": "Cleaver", "idleState": "models/human.glb#ShieldIdle" }],
        "animationLodUpdater": { "settings": [[20, 10]], "sortSettings": true },
        "defaultAnimations": { "idleState": "models/human.glb#Idle",
                               "vehicleEnterExitStates": ["models/human.glb#Sheathe"],
                               "hurtState": "models/human.glb#Hurt" } })"));
    EXPECT_TRUE(applied) << applied.Reason();
    // Declared before the call that reports the error, so that the message is already expected
    // when it comes.
    const Testing::ExpectedErrors errors("written by position");
    const Result<> positional =
        Content::Apply(*Instantiate(*Content::Find<Node>("templates/models/humanoid"), {.active = false})
                            .FindComponent<PlayableCharacterModel>(),
                       *Json::Parse(R"({ "weaponAnimations": [["Cleaver", "models/human.glb#CombatIdle"]] })"));
    ASSERT_FALSE(positional);
    // The reason has to point to the exact entry, so that whoever wrote the data can find it in a
    // long list.
    EXPECT_NE(positional.Reason().find("weaponAnimations[0]"), std::string::npos) << positional.Reason();

    // A missing clip gives an empty name, so a set that was not read fails its check instead of
    // crashing the test.
    const auto nameOf = [](const std::shared_ptr<AnimationClip>& clip) { return clip ? clip->name : ""; };
    const auto* cleaver = Content::Find<WeaponType>("Cleaver");
    EXPECT_EQ(model.weaponAnimations->front().weaponType, cleaver);
    EXPECT_EQ(nameOf(model.weaponAnimations->front().idleState.clip), "CombatIdle");
    EXPECT_EQ(model.leftHandWeaponAnimations->front().weaponType, cleaver);
    EXPECT_EQ(nameOf(model.leftHandWeaponAnimations->front().idleState.clip), "ShieldIdle");
    // A single clip in the list fills the enter state, as the first of the two.
    EXPECT_EQ(nameOf(model.defaultAnimations->vehicleEnterExitStates.enterState.clip), "Sheathe");
    EXPECT_EQ(nameOf(model.defaultAnimations->hurtState.clip), "Hurt");
    EXPECT_EQ(nameOf(model.defaultAnimations->deadState.clip), "Dead") << "left as it was";
    EXPECT_EQ(nameOf(model.defaultAnimations->pickupState.clip), "PickUp") << "left as it was";
}

// A skill is cast and let go as the weapon in hand asks, else as the skill itself does, else as the model does.
TEST_F(Playable, ASkillFollowsTheWeaponInHandThenItsOwnSetThenTheModels) {
    Content::AddFile("data/casting.json", R"({ "Gust": { "type": "Skill" }, "Squall": { "type": "Skill" } })");
    Node& copy = Instantiate(*Content::Find<Node>("templates/models/humanoid"), {.active = false});
    auto& model = *copy.FindComponent<PlayableCharacterModel>();
    // Gust has entries for the Blade type and a set of its own, so the two can be told apart.
    // Squall has one entry, for the Cleaver type and with no clip, so it has nothing to offer at
    // either level.
    const Result<> applied = Content::Apply(model, *Json::Parse(R"({ "skillAnimations": [
        { "skill": "Gust", "castState": "models/human.glb#CastForward",
          "castStatesByWeaponTypes": { "weaponType": "Blade", "clip": "models/human.glb#Charge" },
          "activateAnimation": { "state": "models/human.glb#Cheer" },
          "activateAnimationsByWeaponTypes": { "weaponType": "Blade", "state": "models/human.glb#Wave" } },
        { "skill": "Squall", "castStatesByWeaponTypes": { "weaponType": "Cleaver", "clip": null } }] })"));
    ASSERT_TRUE(applied) << applied.Reason();
    copy.SetActive(true);

    const auto cast = [&](std::string_view skill) { return model.GetSkillCastState(IdOf(skill)).clip->name; };
    const auto activation = [&](std::string_view skill) {
        return model.GetActionAnimation(AnimActionType::SkillRightHand, IdOf(skill), 0)->state.clip->name;
    };
    // The cutlass is a Blade, so the weapon's entries win over the skill's own. No frame passes
    // after an outfit is set, so the lookup has to follow the outfit at once and not wait for the
    // draw.
    model.SetOutfit(Holding("Cutlass"));
    EXPECT_EQ(cast("Gust"), "Charge");
    EXPECT_EQ(activation("Gust"), "Wave");
    // Gust has no entry for a Cleaver and falls back to its own set.
    model.SetOutfit(Holding("Whale Knife"));
    EXPECT_EQ(cast("Gust"), "CastForward");
    EXPECT_EQ(activation("Gust"), "Cheer");
    // An entry without a clip counts as no entry. Squall sets nothing else, so both answers come
    // from the model.
    EXPECT_EQ(cast("Squall"), "CastLoop");
    EXPECT_EQ(activation("Squall"), "CastForward");
}

TEST_F(Playable, AHeadlessHostRunsTheGraphButPosesOnlyBonesThatSomethingReads) {
    Content::AddFile("templates/figure.json", R"({ "components": { "PlayableCharacterModel": {
        "animator": "Body", "defaultAnimations": { "idleState": "models/human.glb#Idle",
        "moveStates": { "forwardState": "models/human.glb#Run" } } } },
        "children": [{ "name": "Body", "template": "models/human.glb", "components": { "Animator": {} } }] })");
    Content::AddFile("templates/armed_figure.json",
                     R"({ "template": "templates/figure", "components": { "PlayableCharacterModel": {
        "newArmature": "Root" } } })");
    Application::MutableSetup().isBatchMode = true;
    movement = IsGrounded | Forward;

    // The two templates differ in the new armature, which reads the bones. The same run must
    // therefore turn the thigh in the second figure and leave it still in the first.
    for (const auto& [name, isPosed] : {std::pair("templates/figure", false), {"templates/armed_figure", true}}) {
        Node& figure = Instantiate(*Content::Find<Node>(name));
        auto& model = *figure.FindComponent<PlayableCharacterModel>();
        const Node& thigh = *figure.FindDescendant("RightUpperLeg");
        Run(0.2f);
        const Quaternion before = thigh.LocalRotation();
        // Taken from the last clip in the mixer. Its time must go on even where no bone moves,
        // which tells a graph that skips posing from one that has stopped.
        const double clipTime = model.Behaviour()->Graph().Layer(0).mixer.back().time;
        Run(0.3f);
        EXPECT_EQ(StateOf(model), "Forward") << name;
        EXPECT_GT(model.Behaviour()->Graph().Layer(0).mixer.back().time, clipTime) << name;
        EXPECT_EQ(thigh.LocalRotation() != before, isPosed) << name;
        // Removed before the next figure is made, so that no more than one of them runs at a time.
        Destroy(figure);
    }

    // Root motion is taken from the pose, however late it comes into use.
    const auto posesWith = [&](const std::function<void(Animator&)>& use) {
        Node& figure = Instantiate(*Content::Find<Node>("templates/figure"));
        const Node& thigh = *figure.FindDescendant("RightUpperLeg");
        Run(0.2f);
        const Quaternion before = thigh.LocalRotation();
        // The figure has already run for 0.2 seconds without a pose when the root motion comes
        // into use, so the need for a pose has to be noticed while the graph is running.
        use(*figure.FindDescendant("Body")->FindComponent<Animator>());
        Run(0.3f);
        const bool isPosed = thigh.LocalRotation() != before;
        Destroy(figure);
        return isPosed;
    };
    // Either of the two is enough by itself, the setting or a listener on the event, even one that
    // does nothing.
    EXPECT_TRUE(posesWith([](Animator& animator) { animator.SetAppliesRootMotion(true); }));
    EXPECT_TRUE(posesWith([](Animator& animator) { animator.onRootMotion.Add([] {}); }));
}

// A graph that poses nothing may put its steps off while nothing changes; when it catches up, it is where a graph that
// took every step in time is, to the last bit.
TEST_F(Playable, AGraphThatPutsItsStepsOffCatchesUpExactly) {
    Content::AddFile("templates/figure.json", R"({ "components": { "PlayableCharacterModel": {
        "animator": "Body", "defaultAnimations": { "idleState": "models/human.glb#Idle",
        "jumpState": "models/human.glb#Jump", "moveStates": { "forwardState": "models/human.glb#Run" } } } },
        "children": [{ "name": "Body", "template": "models/human.glb", "components": { "Animator": {} } }] })");
    Application::MutableSetup().isBatchMode = true;
    auto& lazy = *Instantiate(*Content::Find<Node>("templates/figure")).FindComponent<PlayableCharacterModel>();
    auto& eager = *Instantiate(*Content::Find<Node>("templates/figure")).FindComponent<PlayableCharacterModel>();
    // Somebody who listens to each step is told of it in time.
    eager.Behaviour()->Graph().onPrepare.Add([](float) {});
    const auto expectSame = [&](std::string_view when) {
        // The base layer and the action layer are compared, as the jump and the hit that follow
        // are actions started on top of movement.
        for (const int index : {0, 2}) {
            const ClipMixer& own = lazy.Behaviour()->Graph().Layer(index).mixer;
            const ClipMixer& other = eager.Behaviour()->Graph().Layer(index).mixer;
            // Guards the index into the second mixer. A failed assertion here leaves just this
            // lambda, so the test still goes on to its later stages.
            ASSERT_EQ(own.size(), other.size()) << when;
            for (std::size_t node = 0; node < own.size(); ++node) {
                EXPECT_EQ(own[node].clip, other[node].clip) << when;
                // Compared without a tolerance. Adding many small steps rounds differently from
                // adding one large step, so the catching up has to give the very same result as
                // the steps taken in time.
                EXPECT_EQ(own[node].time, other[node].time) << when;
                EXPECT_EQ(own[node].weight, other[node].weight) << when;
            }
        }
        EXPECT_EQ(StateOf(lazy), StateOf(eager)) << when;
    };

    // Nothing changes for two seconds, which gives the graph its longest chance to put steps off.
    Run(2.0f);
    expectSame("after a long idle");
    movement = IsGrounded | Forward;
    // Long enough to start the run and short enough to stay inside the fade, where clip weights
    // are still changing.
    Run(0.05f);
    expectSame("while fading into a run");
    Run(0.5f);
    // Both models get the two calls between the same frames, so any difference that follows comes
    // from how their steps were taken.
    for (PlayableCharacterModel* model : {&lazy, &eager}) {
        model->PlayJumpAnimation();
        model->PlayHitAnimation();
    }
    Run(0.3f);
    expectSame("in the middle of a jump");
    // Landing and death arrive together on the next frame, so the last comparison covers two
    // changes at once.
    movement = IsGrounded;
    isDead = true;
    Run(0.5f);
    expectSame("dead");
}

} // namespace
} // namespace Fenwyr
