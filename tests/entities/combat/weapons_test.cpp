/*
 * Fires each kind of weapon from a hero who looks along Z at posts and walls set up around him,
 * and checks who is hurt, what ammunition is left and what is seen or heard. The fixture starts
 * the armoury, and its helpers shoot or reload once and wait for the outcome, since arrows, shells
 * and reloads need time after the order is given. Damage adds up on a post through a whole test,
 * so later expectations include the earlier shots. Further tests cover the flat game, the effects
 * passed on by weapons and stones, the character's reports on its own actions and the choice of
 * impact effects by tag.
 */
#include "armoury.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/platform/application.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/combat/carriers/projectile_damage_entity.hpp"
#include "entities/combat/delivery/impact_effects.hpp"
#include "models/effects/game_effect.hpp"

#include <set>
#include <string>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

/// The hero stands at the origin and looks along Z.
class WeaponsTest : public testing::Test {
protected:
    static BasePlayerCharacterEntity& Enter() {
        StartArmoury();
        return PlayAlone();
    }

    // The wall is 4 wide and 4 high around height 1, so it covers x from -2 to 2 and stands in the
    // way of a shot straight along Z. It is 0.2 thick, with its front 0.1 before the given z.
    static void BuildWall(float z) {
        Node& wall = Node::Create("Wall");
        wall.SetPosition({0, 1, z});
        wall.AddComponent<BoxCollider>().SetSize({4, 4, 0.2f});
    }

    // Returns a copy of the item as it is now, so the ammunition in it goes stale with the next
    // shot; call it again after each one.
    CharacterItem InHand() const { return hero.GetEquipWeapons().rightHand; }

    // AttackOnce covers the attack itself; the 1.5 seconds after it are for whatever was launched
    // to fly, strike and vanish before the next shot.
    void Shoot() {
        AttackOnce(hero);
        PassTime(1.5f);
    }

    void ReloadOnce() {
        EXPECT_TRUE(hero.Reload(false));
        AwaitRest(hero);
    }

    BasePlayerCharacterEntity& hero = Enter();
};

TEST_F(WeaponsTest, ABlowHitsEachInReachAndInFrontOnce) {
    // No weapon is wielded first, so this is the blow the hero has from the start, worth 25. The
    // post at (1, 1.2) is about 1.56 away and still counts as in front.
    const auto& ahead = SpawnPost(0, 1.2f);
    const auto& aside = SpawnPost(1, 1.2f);
    const auto& behind = SpawnPost(0, -1.2f);
    const auto& far = SpawnPost(0, 4);
    AttackOnce(hero);
    EXPECT_EQ(DamageTo(ahead), 25);
    EXPECT_EQ(DamageTo(aside), 25);
    EXPECT_EQ(DamageTo(behind) + DamageTo(far), 0);
    EXPECT_EQ(hero.CurrentHp(), 100);
}

// A hit on a box that doubles its damage deals double to that target alone, blow after blow.
TEST_F(WeaponsTest, AHitBoxScalesTheDamageOfItsOwnTargetOnly) {
    Content::AddFile("templates/helmed.json", R"({ "template": "templates/post", "children": [{ "name": "Head",
        "position": [0, 1.2, 0], "components": { "BoxCollider": { "size": [0.6, 0.6, 0.6], "isTrigger": true },
        "CharacterHitBox": { "position": "Head", "damageRate": 2 } } }] })");
    const auto& helmed = Spawn("templates/helmed", {0, 0, 1.2f});
    const auto& plain = SpawnPost(1, 1.2f);
    // The second round catches a rate that sticks: if the doubling stayed on the blow, the plain
    // post would get 50 or the helmed one more than 50 in a round.
    for (int blows = 1; blows <= 2; ++blows) {
        AttackOnce(hero);
        EXPECT_EQ(std::pair(DamageTo(helmed), DamageTo(plain)), std::pair(50 * blows, 25 * blows));
    }
}

// A weapon that kicks back in place of a swing strikes at once, and the kick, a second long without a recoil player
// to say otherwise, is the whole attack.
TEST_F(WeaponsTest, AWeaponThatKicksStrikesAtOnceAndIsReadyAfterTheKick) {
    const auto& post = SpawnPost(0, 1.2f);
    Wield(hero, "Ram");
    for (const int strikes : {1, 2}) {
        ASSERT_TRUE(BeginAttack(hero));
        // The readings fall at 0.1, 0.9 and 1.1 seconds: the damage is there at once, the attack
        // still runs shortly before the second is over and has ended shortly after it. The second
        // pass shows that the weapon is ready again.
        PassTime(0.1f);
        EXPECT_EQ(DamageTo(post), 10 * strikes);
        PassTime(0.8f);
        EXPECT_TRUE(hero.IsAttacking());
        PassTime(0.2f);
        EXPECT_FALSE(hero.IsAttacking());
        PassTime(0.2f);
    }
}

// In a flat game a blow and an arrow leave the way the fighter faces, and strike only what lies that way.
TEST(FlatWeapons, ABlowAndAnArrowStrikeOnlyTheWayTheFighterFaces) {
    StartArmoury(Flatness::Flat);
    BasePlayerCharacterEntity& hero = PlayFlat();
    auto& ahead = Spawn("templates/flat_post", {1.2f, 0, 0});
    auto& behind = Spawn("templates/flat_post", {-1.2f, 0, 0});
    // The facing is set before either weapon is used, and both posts stand equally far from the
    // fighter, so only the direction can decide which one is struck.
    hero.SetDirection2D(DirectionVector2::FromVector({1, 0}));
    StepFrames(2);
    Wield(hero, "Rapier");
    AttackOnce(hero);
    EXPECT_EQ(std::pair(DamageTo(ahead), DamageTo(behind)), std::pair(10, 0));

    // Moves the post along the same line, far enough that the arrow has to fly to it. The blow's
    // 10 stay on it, so the arrow brings it to 20.
    ahead.Teleport({6, 0, 0}, Math::kIdentity, false);
    Wield(hero, "Bow");
    Give(hero, "Lead", 1);
    AttackOnce(hero);
    PassTime(1);
    EXPECT_EQ(std::pair(DamageTo(ahead), DamageTo(behind)), std::pair(20, 0));
}

/// The status effects on a character, by name, with their levels.
std::map<std::string, int> EffectsOn(const BaseCharacterEntity& character) {
    std::map<std::string, int> effects;
    for (const char* name : {"Sting", "Gall", "Rush", "Ward"}) {
        // An effect that is missing gets no entry, so comparing the whole map also proves that
        // none of the other names in the list is present.
        if (const int index = IndexOfBuff(character, BuffType::StatusEffect, IdOf(name)); index >= 0) {
            effects[name] = character.Buffs()[index].level;
        }
    }
    return effects;
}

// A blade of level 3 passes on its own effects at its level, and those of a stone in its sockets at level 1; an empty
// socket and an item that is no stone pass on nothing. A post shrugs off Ward and still takes what comes after it.
// Struck in turn, the wielder passes on what the blade and the stone give when their bearer is attacked.
TEST_F(WeaponsTest, ABladeAndTheStonesInItsSocketsPassOnTheirEffectsBothWays) {
    // The three sockets hold one of each case: a stone, nothing, and an item that is no stone.
    hero.SetEquipWeapons({.rightHand = CharacterItem::Create(IdOf("Thornblade"), 3, 1, false,
                                                             std::vector{IdOf("Barb"), 0, IdOf("Rapier")})});
    StepFrames(2);
    auto& post = SpawnPost(0, 1.2f);
    AttackOnce(hero);
    using Effects = std::map<std::string, int>;
    // Sting comes from the blade at level 3 and Gall from the stone at level 1. Ward is missing on
    // the post because it is immune to it.
    EXPECT_EQ(EffectsOn(post), (Effects{{"Gall", 1}, {"Sting", 3}}));
    EXPECT_EQ(EffectsOn(hero), (Effects{{"Rush", 1}}));
    const CharacterBuff& sting = post.Buffs()[IndexOfBuff(post, BuffType::StatusEffect, IdOf("Sting"))];
    EXPECT_EQ(sting.BuffApplier().ObjectId, hero.GetObjectId());

    auto& striker = SpawnPost(3, 0);
    // The first argument strikes the second. The hero now gains Ward, and his Rush from the
    // earlier blow remains at level 1.
    Strike(striker, hero, 1);
    EXPECT_EQ(EffectsOn(striker), (Effects{{"Gall", 5}}));
    EXPECT_EQ(EffectsOn(hero), (Effects{{"Rush", 1}, {"Ward", 2}}));
}

// A blow sounds its weapon's launch sound, unless an ability of the weapon brings a sound of its own.
TEST_F(WeaponsTest, ABlowSoundsItsWeaponOrTheAbilityThatReplacesIt) {
    hero.GetNode().AddComponent<AudioListener>();
    // Together with the listener on the hero this lets sounds be heard in a test run.
    Application::MutableSetup().isBatchMode = false;
    const auto heardWhileStriking = [this](std::string_view weapon) {
        Wield(hero, weapon);
        // A sound that plays on is reported in frame after frame, and the set keeps its name once.
        // Looking after every frame catches short sounds as well.
        std::set<std::string> heard;
        EXPECT_TRUE(BeginAttack(hero));
        for (int frame = 0; frame < 60; ++frame) {
            StepFrames(1);
            for (const Audio::HeardSound& sound : Audio::HeardSounds()) {
                heard.insert(sound.clip->name);
            }
        }
        AwaitRest(hero);
        return heard;
    };
    EXPECT_EQ(heardWhileStriking("Loud Rapier"), std::set<std::string>{"sounds/click.wav"});
    // The set holds the ability's sound alone, so it replaces the launch sound and is not added to
    // it.
    EXPECT_EQ(heardWhileStriking("Muffled Rapier"), std::set<std::string>{"sounds/hit.wav"});
}

TEST_F(WeaponsTest, AThrustHitsTheSelectedTargetOrElseTheFarthest) {
    Wield(hero, "Rapier");
    const auto& near = SpawnPost(0, 1.2f);
    // This post is about 2.5 away and somewhat off the line, the other 1.2 straight ahead. Without
    // a selection the thrust passes the nearer one by and strikes a single target.
    const auto& far = SpawnPost(0.8f, 2.4f);
    AttackOnce(hero);
    EXPECT_EQ(std::pair(DamageTo(near), DamageTo(far)), std::pair(0, 10));
    hero.SetTargetEntity(&near);
    AttackOnce(hero);
    EXPECT_EQ(std::pair(DamageTo(near), DamageTo(far)), std::pair(10, 10));
}

TEST_F(WeaponsTest, ACancelledAttackDealsNothing) {
    const auto& post = SpawnPost(0, 1.2f);
    ASSERT_TRUE(BeginAttack(hero));
    hero.AttackComponent().CancelAttack();
    StepFrames(5);
    EXPECT_FALSE(hero.IsAttacking());
    // Long enough for the blow to have landed if the cancelling had only hidden the attack and not
    // stopped it.
    PassTime(2);
    EXPECT_EQ(DamageTo(post), 0);
}

// The character answers these from what the components report as they change, so every change must be reported.
TEST_F(WeaponsTest, TheCharacterTellsInEveryFrameWhatItsActionsDo) {
    std::array<int, 4> busyFrames{};
    // Compares in each frame before stepping on, so the first comparison falls in the frame in
    // which the action began. ASSERT_EQ leaves only this lambda when it fails; the test goes on
    // with the next action.
    const auto follow = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const std::array components{hero.AttackComponent().IsAttacking(), hero.UseSkillComponent().IsUsingSkill(),
                                        hero.ReloadComponent().IsReloading(), hero.ChargeComponent().IsCharging()};
            // Must list the actions in the same order as the components above, since the arrays
            // are compared place by place and busyFrames counts by the same index.
            const std::array answers{hero.IsAttacking(), hero.IsUsingSkill(), hero.IsReloading(), hero.IsCharging()};
            ASSERT_EQ(answers, components) << "frame " << frame;
            for (std::size_t action = 0; action < components.size(); ++action) {
                busyFrames[action] += components[action] ? 1 : 0;
            }
            StepFrames(1);
        }
    };
    ASSERT_TRUE(BeginAttack(hero));
    follow(120);
    ASSERT_TRUE(BeginAttack(hero));
    // A cancelled action ends by another path than one that runs its course, and that end has to
    // be reported too.
    hero.AttackComponent().CancelAttack();
    follow(10);
    Teach(hero, "Smite");
    ASSERT_TRUE(BeginSkill(hero, "Smite"));
    follow(120);
    Give(hero, "Lead", 25);
    Wield(hero, "Rifle", 10);
    ASSERT_TRUE(hero.Reload(false));
    follow(120);
    Wield(hero, "Longbow");
    bool isLeftHand = false;
    ASSERT_TRUE(hero.StartCharge(isLeftHand));
    follow(30);
    hero.StopCharge();
    follow(120);
    // Had one of the four actions never run, both arrays would have agreed on false throughout and
    // proved nothing about it.
    for (const int frames : busyFrames) {
        EXPECT_GT(frames, 0);
    }
}

TEST_F(WeaponsTest, ARayPiercesOnceAndAWallUsesThatUp) {
    Wield(hero, "Rifle", 2);
    const auto& first = SpawnPost(0, 4);
    const auto& second = SpawnPost(0, 6);
    const auto& third = SpawnPost(0, 8);
    AttackOnce(hero);
    BuildWall(2);
    AttackOnce(hero);
    // The first ray strikes the posts at 4 and 6 and ends there. The wall at 2 takes the one
    // piercing of the second ray, which then stops at the first post: 20, 10 and 0.
    EXPECT_EQ(std::tuple(DamageTo(first), DamageTo(second), DamageTo(third)), std::tuple(20, 10, 0));
    EXPECT_EQ(InHand().ammo, 0);
    // Both rounds are spent, so the rifle refuses to start.
    EXPECT_FALSE(BeginAttack(hero));
}

TEST_F(WeaponsTest, ASpreadLaunchesOnceForEachIndexAndCostsOneRound) {
    Wield(hero, "Blunderbuss", 2);
    const auto& post = SpawnPost(0, 4);
    AttackOnce(hero);
    // Three launches of 10 each strike the same post, while the magazine goes from 2 to 1.
    EXPECT_EQ(DamageTo(post), 30);
    EXPECT_EQ(InHand().ammo, 1);
}

TEST_F(WeaponsTest, AWeaponSwappedInMidAttackIsNeitherReplacedNorDestroyed) {
    for (const char* fired : {"Rifle", "Bomb"}) {
        const CharacterItem weapon = Wield(hero, fired, 5);
        ASSERT_TRUE(BeginAttack(hero));
        const CharacterItem sword = Wield(hero, "Sword");
        // Puts the fired weapon into the bag while its attack is still running, as a change of
        // weapons does. When the attack ends, its costs must go to this item and not to the sword
        // now in the hand.
        AddOrSetNonEquipItems(hero, weapon);
        AwaitRest(hero);
        EXPECT_EQ(InHand().id, sword.id) << fired;
    }
    EXPECT_EQ(Held(hero, "Rifle"), 1);
    // The bomb is used up although it lies in the bag by then, whereas the rifle loses at most a
    // round and stays.
    EXPECT_EQ(Held(hero, "Bomb"), 0);
}

TEST_F(WeaponsTest, AnArrowStopsAtTheFirstTargetOrFliesToTheLockedOne) {
    Wield(hero, "Bow");
    Give(hero, "Lead", 3);
    const auto& first = SpawnPost(0, 4);
    const auto& second = SpawnPost(0, 8);
    // Three shots for three rounds: the first stops at the nearer post, the second passes it for
    // the selected one, and the third ends at the wall and costs its round all the same.
    Shoot();
    EXPECT_EQ(std::pair(DamageTo(first), DamageTo(second)), std::pair(10, 0));
    hero.SetTargetEntity(&second);
    Shoot();
    EXPECT_EQ(std::pair(DamageTo(first), DamageTo(second)), std::pair(10, 10));
    BuildWall(2);
    Shoot();
    EXPECT_EQ(DamageTo(second), 10);
    EXPECT_EQ(Held(hero, "Lead"), 0);
}

// A bolt's swept ball finds bodies a little off its line, but only those in plain sight of its middle: a post pressed
// against the back of a thin wall is safe, and the same post behind a slit narrower than the ball is struck through it.
TEST_F(WeaponsTest, ABoltStrikesOnlyWhatItsMiddleCanSee) {
    Wield(hero, "Crossbow");
    const auto buildPane = [](float x, float width) -> Node& {
        Node& pane = Node::Create("Pane");
        pane.SetPosition({x, 1, 2});
        pane.AddComponent<BoxCollider>().SetSize({width, 4, 0.2f});
        return pane;
    };
    const auto& post = SpawnPost(0, 2.5f);
    Node& wall = buildPane(0, 4);
    Shoot();
    EXPECT_EQ(DamageTo(post), 0) << "struck through the wall";
    // Removed at once, so the wall cannot catch the next bolt.
    DestroyNow(wall);
    // Panes 4 wide around x -2.2 and 2.2 end at -0.2 and 0.2, which leaves a slit 0.4 wide
    // straight ahead of the hero.
    buildPane(-2.2f, 4);
    buildPane(2.2f, 4);
    Shoot();
    EXPECT_EQ(DamageTo(post), 10) << "stopped at the slit";
}

TEST_F(WeaponsTest, AShellExplodesAtAWallAndAReusedOneWithoutSpeedExplodesAtOnce) {
    Wield(hero, "Mortar");
    BuildWall(8);
    const auto& byTheWall = SpawnPost(2, 7);
    const auto& byTheHero = SpawnPost(2, 0);
    Shoot();
    // The shell has struck neither post directly: both stand 2 to the side of its path, and only
    // the one near the wall is within the blast.
    EXPECT_EQ(std::pair(DamageTo(byTheWall), DamageTo(byTheHero)), std::pair(10, 0));
    Wield(hero, "Drum");
    Shoot();
    // The second shot takes up the carrier of the first, and it has to explode afresh: two blasts
    // of 10 at the hero's side make 20, and the post by the wall stays at 10.
    Shoot();
    EXPECT_EQ(std::pair(DamageTo(byTheWall), DamageTo(byTheHero)), std::pair(10, 20));
    EXPECT_EQ(hero.CurrentHp(), 100);
}

TEST_F(WeaponsTest, AHomingMissileFindsATargetOffItsCourse) {
    Wield(hero, "Wand");
    // Four to the side at eight ahead is about 27 degrees off the hero's line, so a missile that
    // flew straight would miss. No target is selected; the missile finds it by itself.
    const auto& post = SpawnPost(4, 8);
    Shoot();
    EXPECT_EQ(DamageTo(post), 10);
}

TEST_F(WeaponsTest, AProjectileFliesAtItsOwnSpeedAndVanishesPastItsRange) {
    Wield(hero, "Sling");
    ASSERT_TRUE(BeginAttack(hero));
    WaitUntil([] { return !Scenes::FindAll<ProjectileDamageEntity>().empty(); });
    // The reference stays usable after the flight because a stone that vanishes is switched off
    // and not destroyed, as the last check reads.
    const Node& stone = Scenes::FindAll<ProjectileDamageEntity>().front()->GetNode();
    const float start = stone.Position().z;
    StepFrames(30);
    EXPECT_NEAR(stone.Position().z - start, 10, 0.1f);
    PassTime(0.5f);
    EXPECT_FALSE(stone.IsActive());
}

// A stone hides itself and shows its spark where it strikes; one that strikes nothing puffs out where its flight ends.
// Each flight starts with the stone shown and neither effect.
TEST_F(WeaponsTest, AProjectileShowsItsSparkWhereItStrikesAndItsPuffWhereItVanishes) {
    Wield(hero, "Slingshot");
    auto& post = SpawnPost(0, 5);
    ASSERT_TRUE(BeginAttack(hero));
    WaitUntil([&] { return DamageTo(post) > 0; });
    // Kept for both flights: the second shot below is expected to use this same stone again, which
    // is what makes a leftover spark visible.
    ProjectileDamageEntity& stone = *Scenes::FindAll<ProjectileDamageEntity>().at(0);
    // Joins the names of the visible parts, so one comparison tells both what is shown and that
    // nothing else is.
    const auto shown = [&stone] {
        std::string parts;
        for (const char* part : {"Body", "Spark", "Puff"}) {
            parts += stone.GetNode().FindChild(part)->IsActive() ? part : "";
        }
        return parts;
    };
    EXPECT_EQ(shown(), "Spark");
    // The post stands at z 5 and its front lies nearer to the hero, so the spark belongs a little
    // before its middle.
    EXPECT_NEAR(stone.GetNode().FindChild("Spark")->Position().z, 4.6f, 0.5f);

    post.Teleport({20, 0, 20}, Math::kIdentity, false);
    PassTime(1.5f);
    int puffs = 0;
    stone.onProjectileDisappear.Add([&puffs] { ++puffs; });
    ASSERT_TRUE(BeginAttack(hero));
    WaitUntil([&stone] { return stone.GetNode().IsActive(); });
    // The spark of the last flight has to be gone as soon as the stone is up again.
    EXPECT_EQ(shown(), "Body");
    WaitUntil([&puffs] { return puffs > 0; });
    EXPECT_EQ(shown(), "Puff");
    // The stone has flown well past the place where the post stood, so it ended by its range and
    // not by a hit.
    EXPECT_GT(stone.GetNode().Position().z, 14.0f);
}

TEST_F(WeaponsTest, ABombIsUsedUpAndSparesItsThrower) {
    Wield(hero, "Bomb");
    const auto& near = SpawnPost(2, 3);
    const auto& far = SpawnPost(0, 12);
    Shoot();
    // The near post is about 3.6 from the thrower and caught by the blast, the other one 12 ahead
    // and out of it.
    EXPECT_EQ(std::pair(DamageTo(near), DamageTo(far)), std::pair(10, 0));
    EXPECT_EQ(hero.CurrentHp(), 100);
    EXPECT_TRUE(IsEmptySlot(InHand()));
}

TEST_F(WeaponsTest, AChargedWeaponFiresOnlyWhenHeldLongEnough) {
    Wield(hero, "Longbow");
    const auto& post = SpawnPost(0, 4);
    // The needed time lies between these two values. An attack begun too early fires nothing but
    // still ends the charge, so the second round has to hold the weapon anew.
    for (const auto& [seconds, fires] : {std::pair(1.1f, false), std::pair(1.25f, true)}) {
        bool isLeftHand = false;
        ASSERT_TRUE(hero.StartCharge(isLeftHand));
        PassTime(seconds);
        EXPECT_EQ(BeginAttack(hero), fires);
        EXPECT_FALSE(hero.IsCharging());
        AwaitRest(hero);
    }
    EXPECT_EQ(DamageTo(post), 10);
}

TEST_F(WeaponsTest, ReloadingTopsUpOrSwapsTheKindAndLosesNoRound) {
    Give(hero, "Lead", 25);
    Wield(hero, "Rifle", 10);
    ReloadOnce();
    // The rifle holds 30: with 10 loaded it takes 20 of the 25 and leaves 5.
    EXPECT_EQ(std::pair(InHand().ammo, Held(hero, "Lead")), std::pair(30, 5));

    Wield(hero, "Blunderbuss", 10);
    Give(hero, "Salt", 100);
    ReloadOnce();
    // The 5 rounds of Lead go in on top of the 10 even though they do not fill the weapon, and the
    // Salt is not mixed with them.
    EXPECT_EQ(std::pair(InHand().ammo, Held(hero, "Lead")), std::pair(15, 0));

    Wield(hero, "Rifle", 10);
    ReloadOnce();
    EXPECT_EQ(InHand().ammoDataId, IdOf("Salt"));
    // No Lead is left to top up with, so the kind changes: the 10 loaded rounds return to the bag
    // and 30 of the 100 Salt go in.
    EXPECT_EQ(std::tuple(InHand().ammo, Held(hero, "Salt"), Held(hero, "Lead")), std::tuple(30, 70, 10));

    Wield(hero, "Rifle", 1);
    ASSERT_TRUE(hero.Reload(false));
    // Another rifle of the same kind takes the place of the one being reloaded. It must keep its
    // own 2 rounds, and the reload must not draw on the bag.
    Wield(hero, "Rifle", 2);
    AwaitRest(hero);
    EXPECT_EQ(std::pair(InHand().ammo, Held(hero, "Lead")), std::pair(2, 10));
}

// The effect of a blow is authored in the older form, as a bare default, and still shows where the blow lands.
TEST_F(WeaponsTest, ABlowShowsItsImpactOnWhatItStrikesEvenAuthoredInTheOlderForm) {
    Wield(hero, "Cudgel");
    const auto& post = SpawnPost(0, 1.5f);
    AttackOnce(hero);
    ASSERT_EQ(DamageTo(post), 10);
    PassTime(0.2f);
    const std::vector<GameEffect*> thuds = Scenes::FindAll<GameEffect>();
    // One blow on one post shows one effect. The distance below ignores height, since the effect
    // appears on the body and the post's position is at another level.
    ASSERT_EQ(thuds.size(), 1u);
    EXPECT_LE(Math::Distance(Math::Flattened(thuds[0]->GetNode().Position()), Math::Flattened(post.Position())), 0.5f);
    // The older field reads null by now, so the thud seen above was not taken from it directly.
    EXPECT_EQ(Content::Find<ImpactEffects>("Thuds")->defaultEffect, nullptr);
}

TEST_F(WeaponsTest, AnImpactShowsItsTagsLastSetEffectOrElseTheDefault) {
    const auto effect = [](const char* name) { return &Node::Create(name).AddComponent<GameEffect>(); };
    GameEffect* dust = effect("Dust");
    GameEffect* spark = effect("Spark");
    GameEffect* splash = effect("Splash");
    GameEffect* wave = effect("Wave");
    auto& impacts = Content::Create<ImpactEffects>();
    impacts.defaultImpactEffect = {{"Ground"}, dust};
    // Water stands here twice and the later entry wins. Wood has an entry without an effect, which
    // falls back to the default as if it were missing, and Ground's own entry goes before the
    // default that carries the same tag.
    impacts.impactEffects = {
        {{"Metal"}, spark}, {{"Water"}, splash}, {{"Water"}, wave}, {{"Wood"}, nullptr}, {{"Ground"}, spark}};
    const std::vector<std::pair<const char*, GameEffect*>> shown = {
        {"Metal", spark}, {"Water", wave}, {"Wood", dust}, {"Stone", dust}, {"Ground", spark}};
    for (const auto& [tag, expected] : shown) {
        const ImpactEffect* found = impacts.TryGetEffect(tag);
        EXPECT_EQ(found ? found->effect : nullptr, expected) << tag;
    }

    auto& plain = Content::Create<ImpactEffects>();
    plain.defaultImpactEffect = {{"Ground"}, dust};
    EXPECT_EQ(plain.TryGetEffect("Metal")->effect, dust) << "a default without entries serves every tag";
    auto& bare = Content::Create<ImpactEffects>();
    bare.impactEffects = {{{"Metal"}, spark}};
    // With neither an entry nor a default there is no result at all, so callers have to check the
    // pointer before they read the effect.
    EXPECT_EQ(bare.TryGetEffect("Stone"), nullptr);
}

} // namespace
} // namespace Fenwyr::Testing
