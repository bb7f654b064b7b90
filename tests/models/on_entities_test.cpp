/*
 * Checks character models, projectile effects and a portrait as real entities use them on the
 * proving ground. The tests that need content of their own add it as JSON before
 * StartProvingGround, then spawn from it and let time pass. What an entity does is read from its
 * model or animation graph, and what a state of an animator controller does is read from the
 * entity or from a component listening on it. Many checks depend on how much time has passed, so
 * the waits are chosen to fall between two known moments.
 */
#include "core/pool_system.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/resource.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/combat/actions/action_manager.hpp"
#include "entities/combat/delivery/impact_effects.hpp"
#include "game/game_instance.hpp"
#include "models/character_model_manager.hpp"
#include "models/display_helpers.hpp"
#include "models/effects/game_effect.hpp"
#include "models/effects/projectile_effect.hpp"
#include "models/playable/playable_character_model.hpp"
#include "support/game/proving_ground.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Engine;
using namespace Testing;

TEST(ModelsOnEntities, AnIdleMonsterFidgetsAgainAndAgain) {
    Content::AddFile("templates/fidget.json", R"({ "template": "templates/dummy", "components": {
        "PlayableCharacterModel": { "customAnimations": "models/human.glb#Wave" },
        "PlayCustomAnimationAfterIdle": { "delayAfterIdle": 1 } } })");
    StartProvingGround();
    PlayAlone();
    auto& model = Spawn<PlayableCharacterModel>("templates/fidget", {3, 0, 0});
    // The custom clip plays on layer 2 of the graph, and an empty mixer there means that no fidget
    // is running.
    const auto isWaving = [&] { return !model.Behaviour()->Graph().Layer(2).mixer.empty(); };

    // Half of the one-second delay has gone by, so a fidget seen here would have come too early.
    PassTime(0.5f);
    EXPECT_FALSE(isWaving());
    WaitUntil(isWaving);
    // The extra half second lets the clip leave the layer, yet is shorter than the one-second
    // delay, so the check falls into the pause between two fidgets.
    PassTime(model.GetCustomAnimationClip(0)->Length() + 0.5f);
    EXPECT_FALSE(isWaving());
    WaitUntil(isWaving);
    // Setting off ends the fidget at once.
    model.GetNode().FindComponent<BaseMonsterCharacterEntity>()->PointClickMovement({3, 0, 20});
    PassTime(0.3f);
    EXPECT_FALSE(isWaving());
    // Two monsters spawned from the same template report the same model id, so the id does not
    // tell instances apart.
    EXPECT_EQ(Spawn("templates/fidget", {6, 0, 0}).CharacterModel()->Id(), model.Id());
}

// A character hands its model only what changed; a model switched in hears all of it, and the one switched out no more.
TEST(ModelsOnEntities, TheActiveModelFollowsItsCharacterAcrossASwitch) {
    // The second model sits on a child with a body and animator of its own, so each of the two can
    // be in a different state at the same time.
    Content::AddFile("templates/twofold.json", R"({ "template": "templates/dummy", "children": [{ "name": "Other",
        "components": { "PlayableCharacterModel": { "animator": "Body",
            "defaultAnimations": { "idleState": "models/human.glb#Idle" } } },
        "children": [{ "name": "Body", "template": "models/human.glb", "components": { "Animator": {} } }] }] })");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/twofold", {3, 0, 0});
    auto& main = *monster.GetNode().FindComponent<PlayableCharacterModel>();
    auto& other = *monster.GetNode().FindDescendant("Other")->FindComponent<PlayableCharacterModel>();
    // Compares the model with the monster's present state rather than with fixed values, so the
    // same check serves before the switch, after the death and after the switch back.
    const auto follows = [&](const BaseCharacterModel& model) {
        return model.IsDead() == monster.IsDead() && model.GetMovementState() == monster.GetMovementState() &&
               model.GetExtraMovementState() == monster.GetExtraMovementState();
    };
    PassTime(0.2f);
    ASSERT_EQ(monster.CharacterModel(), &main);
    EXPECT_TRUE(follows(main));

    monster.ModelManager().SwitchTpsModel(other);
    PassTime(0.2f);
    EXPECT_EQ(monster.CharacterModel(), &other);
    // The monster dies while the second model is active. The first one therefore still holds the
    // state of a living character, and switching back has to hand over the death that it missed.
    Strike(hero, monster, 1e6f);
    PassTime(0.2f);
    ASSERT_TRUE(monster.IsDead());
    EXPECT_TRUE(follows(other));
    EXPECT_TRUE(other.IsDead());
    EXPECT_FALSE(main.IsDead()) << "the inactive model is handed nothing";

    monster.ModelManager().SwitchTpsModel(main);
    PassTime(0.2f);
    EXPECT_TRUE(follows(main));
    // Equal flags alone could hide a model that was told of the death but did not act on it, so
    // the states that the two base layers play are compared as well.
    EXPECT_EQ(main.Behaviour()->BaseLayer().PlayingStateId(), other.Behaviour()->BaseLayer().PlayingStateId());
}

// The pause begins 0.3 of the way into the Action state, not at its start, and ends once the state
// is over. The test therefore looks for three phases in order: free, rooted, free again.
TEST(ModelsOnEntities, AStateCanRootItsCharacter) {
    Content::AddFile("data/swinger.json", R"({ "Swinger": { "type": "AnimatorController",
        "parameters": [["DoAction", "Bool"]],
        "layers": [{ "states": [{ "name": "Idle" }, { "name": "Action",
            "motions": { "clip": "models/human.glb#SlamAttack" },
            "behaviours": { "type": "PauseMovementBehaviour", "minNormalizedTime": 0.3 },
            "transitions": { "to": "Idle", "exitTime": 1 } }] }] } })");
    Content::AddFile("templates/swinger.json", R"({ "template": "templates/dummy",
        "overrides": { "Body": { "components": { "Animator": { "controller": "Swinger" } } } } })");
    StartProvingGround();
    PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/swinger", {3, 0, 0});

    // The state is played directly on the animator. No attack runs that could hold the monster by
    // itself, so the behaviour in the state is what roots it.
    monster.FindInChildren<Animator>()->Play(Animator::Hash("Action"));
    StepFrames(2);
    EXPECT_TRUE(monster.CanMove());
    WaitUntil([&] { return !monster.CanMove(); });
    WaitUntil([&] { return monster.CanMove(); });
}

// Keeps the two values that the test compares, the trigger durations and the remaining duration,
// and ignores the other two durations.
class TimingListener final : public Component, public ICharacterActionComponentPreparation {
public:
    std::vector<float> triggers;
    float remains = 0;

    void OnPrepareActionDurations(std::vector<float> triggerDurations, float, float remainsDuration, float) override {
        triggers = std::move(triggerDurations);
        remains = remainsDuration;
    }
};

// Combat waits for the hits one after another, so a state gives each as the time since the one before.
TEST(ModelsOnEntities, AStateTellsTheActionsWhenItsHitsLand) {
    Content::AddFile("data/slammer.json", R"({ "Slammer": { "type": "AnimatorController",
        "layers": [{ "states": [{ "name": "Idle" }, { "name": "Action",
            "motions": { "clip": "models/human.glb#SlamAttack" },
            "behaviours": { "type": "PrepareActionDurationsBehaviour", "triggerDurationRates": [0.25, 0.75] },
            "transitions": { "to": "Idle", "exitTime": 1 } }] }] } })");
    Content::AddFile("templates/slammer.json", R"({ "template": "templates/dummy",
        "overrides": { "Body": { "components": { "Animator": { "controller": "Slammer" } } } } })");
    StartProvingGround();
    PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/slammer", {3, 0, 0});
    auto& actions = monster.GetNode().GetOrAddComponent<CharacterActionComponentManager>();
    auto& listener = monster.GetNode().AddComponent<TimingListener>();

    // The request is made before the state plays, and its task is kept so that the test can wait
    // until the durations have been reported.
    const Task<> reported = actions.PrepareActionDurations(listener, {}, 0, 0, 1, {});
    monster.FindInChildren<Animator>()->Play(Animator::Hash("Action"));
    WaitUntil([&] { return reported.IsDone(); });
    // If the remaining duration were zero, both expected times below would be zero too and would
    // match triggers that carry no timing at all.
    ASSERT_GT(listener.remains, 0.0f);
    // The rates 0.25 and 0.75 are points in the whole duration, while the triggers are gaps. With
    // 2 seconds remaining, the hits land at 0.5 and 1.5 seconds, so the listener gets 0.5 and 1.0.
    EXPECT_THAT(listener.triggers, testing::ElementsAre(testing::FloatNear(listener.remains * 0.25f, 1e-4f),
                                                        testing::FloatNear(listener.remains * 0.5f, 1e-4f)));
}

TEST(ModelsOnEntities, AProjectileShowsEachImpactAsItPassesAndTheRestAtItsEnd) {
    Content::AddFile("templates/tracer.json", R"({ "components": { "ProjectileEffect": { "poolSize": 1 } } })");
    Content::AddFile("templates/puff.json", R"({ "components": { "GameEffect": { "lifeTime": 9, "poolSize": 1 } } })");
    Content::AddFile(
        "data/puffs.json",
        R"({ "Puffs": { "type": "ImpactEffects", "defaultImpactEffect": { "effect": "templates/puff" } } })");
    StartProvingGround();
    PlayAlone();
    auto* prefab = Content::Find<ProjectileEffect>("templates/tracer");
    auto* puffs = Content::Find<ImpactEffects>("Puffs");
    // Effects on inactive nodes are left out, so the count covers those that are showing now.
    const auto puffCount = [] { return Scenes::FindAll<GameEffect>(Inactive::Skip).size(); };

    ProjectileEffect& shot = *PoolSystem::GetInstance(prefab);
    // The flight takes one second over a distance of 10. After 0.5 seconds the shot has passed the
    // impact at 3, which gives one puff. The impact at 20 lies beyond its reach and appears when
    // the flight ends, so after 1.1 seconds there are two. The farther impact is listed first, so
    // the list need not be sorted by distance. The puffs live for 9 seconds, which keeps the first
    // one in the second count.
    shot.Setup(10, 10, puffs, {}, {{"", {0, 0, 20}, Math::kBack}, {"", {0, 0, 3}, Math::kBack}});
    PassTime(0.5f);
    EXPECT_EQ(puffCount(), 1u);
    PassTime(0.6f);
    EXPECT_EQ(puffCount(), 2u);
    EXPECT_TRUE(shot.IsIdle());

    // No frame passes before the check, so a zero here has to be dealt with inside Setup itself.
    PoolSystem::GetInstance(prefab)->Setup(10, 0, puffs, {}, {});
    EXPECT_TRUE(shot.IsIdle());
}

// A shot's humming is heard while it flies and falls silent when it ends, though its clip loops.
TEST(ModelsOnEntities, AProjectilesLoopingSoundEndsWithIt) {
    Content::AddFile("templates/hummer.json", R"({
        "components": {"ProjectileEffect": {"poolSize": 1}},
        "children": [{"name": "Hum", "components": {"AudioSource": {"loop": true},
            "AudioSourceSetter": {"type": "Sfx", "randomClips": "sounds/pick.wav"}}}]})");
    StartProvingGround();
    PlayAlone();
    auto* prefab = Content::Find<ProjectileEffect>("templates/hummer");
    ASSERT_NE(prefab, nullptr);
    // The pool is filled and a frame passes before the shot is taken, so its sound source already
    // exists when Setup starts the flight.
    PoolSystem::InitPool(prefab);
    StepFrames(1);

    ProjectileEffect& shot = *PoolSystem::GetInstance(prefab);
    shot.Setup(10, 10, nullptr, {}, {});
    PassTime(0.5f);
    // Stops the test if nothing is heard, because the next line reads the first sound by index.
    ASSERT_EQ(Audio::HeardSounds().size(), 1u);
    EXPECT_EQ(Audio::HeardSounds()[0].clip, *Resources::Get<AudioClip>("sounds/pick.wav"));
    // Together with the half second before, this makes 1.5 seconds, well past the end of the
    // one-second flight.
    PassTime(1.0f);
    ASSERT_TRUE(shot.IsIdle());
    EXPECT_TRUE(Audio::HeardSounds().empty());
}

TEST(ModelsOnEntities, APortraitShowsThePlayingCharacterWhileItIsEnabled) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    Node& frame = Node::Create("Frame");
    auto& portrait = frame.AddComponent<CreatePlayingCharacterModel>();
    // The frame holds the portrait component and is also the container for the model. It has no
    // other children, so a child count of zero later proves that the model is gone.
    portrait.container = frame;

    GameInstance::SetPlayingCharacter(&hero);
    StepFrames(2);
    const auto* model = frame.FindInChildren<BaseCharacterModel>();
    ASSERT_TRUE(model);
    // The portrait has to carry over what the hero holds, not just show a bare figure.
    EXPECT_EQ(model->Outfit().WeaponsInHand().rightHand.dataId, IdOf("Sword"));
    portrait.SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(frame.ChildCount(), 0);
}

} // namespace
} // namespace Fenwyr
