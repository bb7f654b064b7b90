/*
 * Plays small fights in a running game world and checks what damage, death and coming back do to
 * hit points, experience, auto-play and cooldowns. A typical test puts its data files in place,
 * starts the world, brings in the players and monsters, strikes, lets game time pass and reads the
 * result off the entities. Files added with AddFile come before the start, since the world is
 * built from them. Many checks on waiting times work by a timeline: the moment of the check is
 * chosen so that a timer left over from an earlier death would give itself away.
 */
#include "entities/damage/damageable_hit_box.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/skills/simple_resurrection_skill.hpp"
#include "net/asking.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"

#include <gtest/gtest.h>

#include <set>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

/// Adds a monster like the Dummy, with more fields, and its template "templates/special".
void AddSpecialMonster(const std::string& fields) {
    // The fields are spliced in after a comma, so they must be at least one JSON member, without a
    // comma at the end.
    AddFile("data/special.json", R"({"Special": {"type": "MonsterCharacter", )" + fields + "}}");
    AddFile("templates/special.json", R"({"template": "templates/dummy",
        "components": {"MonsterCharacterEntity": {"characterDatabase": "Special"}}})");
}

struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // JSON members for AddSpecialMonster. They must give 100 hit points, because the test takes
    // the loss from 100.
    const char* receiver;
    int expected;
};

class DamageOfForty : public testing::TestWithParam<DamageCase> {};

TEST_P(DamageOfForty, IsLessenedByArmourAndRatesButNeverBelowOne) {
    AddSpecialMonster(GetParam().receiver);
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& target = Spawn("templates/special", {0, 0, 2});

    Strike(hero, target, 40);

    EXPECT_EQ(100 - target.CurrentHp(), GetParam().expected);
}

// A strike of 40 against armour of 10 leaves 30, and a reduction of 0.5 then leaves 15; with the
// rate first it would be 40 * 0.5 - 10 = 10. In the last case 40 - 90 = -50 and the rate 1 - 3 =
// -2 would multiply to a hit of 100, so the negative must be caught before the two meet, and the
// least damage of 1 remains.
INSTANTIATE_TEST_SUITE_P(
    Receivers, DamageOfForty,
    testing::Values(
        DamageCase{"Bare", R"("stats": {"baseStats": {"hp": 100}})", 40},
        DamageCase{"Armoured", R"("stats": {"baseStats": {"hp": 100}}, "armors": [{"amount": 10}])", 30},
        DamageCase{"ArmourComesBeforeTheRate",
                   R"("stats": {"baseStats": {"hp": 100, "physicalDamageReduction": 0.5}}, "armors": [{"amount": 10}])",
                   15},
        DamageCase{"TwoNegativesMakeNoDamage",
                   R"("stats": {"baseStats": {"hp": 100, "physicalDamageReduction": 3}}, "armors": [{"amount": 90}])",
                   1}),
    [](const auto& each) { return each.param.name; });

TEST(Damage, ReflectionNeitherKillsNorRevivesTheAttacker) {
    // At rate 5 a strike of 40 would throw back 200, twice the hero's 100 hit points, so one
    // reflection is enough to show the limit. The million hit points outlast all 700 strikes,
    // which take 28000 at most.
    AddSpecialMonster(R"("stats": {"baseStats": {"hp": 1000000, "reflectDamageRate": 5}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& thorns = Spawn("templates/special", {0, 0, 2});

    // Stops at the first strike that costs the hero anything; 500 is only the bound for when none
    // does.
    for (int hit = 0; hit < 500 && hero.CurrentHp() == 100; ++hit) {
        Strike(hero, thorns, 40);
    }
    EXPECT_EQ(hero.CurrentHp(), 1);

    // A limit that simply lifts the attacker to at least 1 would bring a dead one back to life, so
    // the same strikes are repeated with the hero at zero.
    hero.SetCurrentHp(0);
    for (int hit = 0; hit < 200; ++hit) {
        Strike(hero, thorns, 40);
    }
    EXPECT_TRUE(hero.IsDead());
}

// An arrow or an area outlives a monster that despawns or a player who logs out; the hit still lands. One that no
// character sent does nothing to a character.
TEST(Damage, AHitWhoseAttackerHasGoneStillLands) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 5});
    // A copy taken while the monster still exists; the reference must not be used after the
    // despawn.
    const EntityInfo gone = monster.GetInfo();
    monster.NetworkDestroy();
    PassTime(0.5f);
    int texts = 0;
    hero.onReceivedDamage.Add([&](const DamageHit&, DamageResult result, BaseGameEntity* attacker) {
        texts += result.combatAmountType == CombatAmountType::NormalDamage && !attacker ? 1 : 0;
    });

    // Both rounds hit the same hero, so the expected values are running totals: the first hit
    // takes 100 to 90 and shows one text, and the second, which has no sender, must leave both as
    // they are.
    for (const auto& [instigator, hp, shown] : {std::tuple(gone, 90, 1), std::tuple(EntityInfo{}, 90, 1)}) {
        // Strike needs the attacking character itself, so this hit is put together by hand from
        // the saved info.
        DamageHit hit{
            .fromPosition = {0, 0, 5}, .instigator = instigator, .weapon = CharacterItem::Create(IdOf("Sword"), 1, 1)};
        hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {10, 10};
        hero.ApplyDamage(hit);
        StepFrames(1);
        EXPECT_EQ(hero.CurrentHp(), hp) << instigator.Type;
        EXPECT_EQ(texts, shown) << instigator.Type;
    }
}

TEST(HitBoxHistory, KeepsTheLatestSamplesInOrderOnceFull) {
    StartProvingGround();
    PlayAlone();
    DamageableHitBox& box = *Spawn("templates/dummy", {0, 0, 5}).HitBoxes()[0];
    Engine::Node& node = box.GetNode();
    // Drops whatever was recorded since the spawn, so that only the samples below count.
    box.ClearTransformHistory();
    // Seven samples into room for three: x is the time in tenths of a second, and the box now stands at 8.
    for (int tenth = 1; tenth <= 7; ++tenth) {
        // The box is moved first because the history call is given only a time and the room; the
        // position is taken from the node at that moment.
        node.SetPosition({static_cast<float>(tenth), 0, 5});
        box.AddTransformHistory(tenth * 100, 3);
    }
    node.SetPosition({8, 0, 5});

    // Before the oldest kept sample, the newest one stands in; after the newest, the box moves on towards now.
    for (const auto& [time, x] : {std::pair(550, 5.5f), {650, 6.5f}, {500, 5.0f}, {750, 7.5f}, {250, 7.0f}}) {
        // The samples kept are 500, 600 and 700. Time 550 lies halfway between 5 and 6, 750
        // halfway between the sample at 700 and the present place at 800, and 250 is older than
        // all, which gives 7.
        EXPECT_NEAR(box.GetTransformHistory(800, time).position.x, x, 1e-4f) << time;
    }
    // Room grows from three to four while the history is full, so 500 to 800 are all kept and must
    // still be in order. The sample at 900 then pushes out 500, and time 550, now older than the
    // oldest, gets the newest position, 9.
    box.AddTransformHistory(800, 4);
    node.SetPosition({9, 0, 5});
    EXPECT_NEAR(box.GetTransformHistory(900, 750).position.x, 7.5f, 1e-4f);
    EXPECT_NEAR(box.GetTransformHistory(900, 850).position.x, 8.5f, 1e-4f);
    box.AddTransformHistory(900, 4);
    EXPECT_NEAR(box.GetTransformHistory(900, 650).position.x, 6.5f, 1e-4f);
    EXPECT_NEAR(box.GetTransformHistory(900, 550).position.x, 9.0f, 1e-4f) << "the oldest gave way";
}

TEST(SafeArea, ProtectsUntilTheOutermostIsLeft) {
    AddFile("scenes/yard.json", R"({"children": [
        {"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 80]}, "NavMeshSurface": {}}},
        {"components": {"SafeArea": {}, "SphereCollider": {"radius": 10, "isTrigger": true}}},
        {"components": {"SafeArea": {}, "SphereCollider": {"radius": 2, "isTrigger": true}}}]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const EntityInfo monster = Spawn("templates/dummy", {20, 0, 20}).GetInfo();

    // The order matters. At 0 the hero stands in both spheres, at 6 it has left the one of radius
    // 2 but not the one of radius 10, and at 15 it is out of both. Protection that ended with the
    // first exit would fail at 6.
    for (const auto& [distance, isSafe] : {std::pair(0.0f, true), {6.0f, true}, {15.0f, false}}) {
        hero.Teleport({distance, 0, 0}, Math::kIdentity, false);
        PassTime(1.5f);
        EXPECT_EQ(hero.CanReceiveDamageFrom(monster), !isSafe) << distance;
    }
}

TEST(Death, HappensOnceAndTheRespawnHealsAndProtects) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 5});
    int deaths = 0;
    hero.onDead.Add(&hero, [&deaths] { ++deaths; });

    Strike(monster, hero, 500);
    // The hero is already dead from the strike, so asking once more must not announce a second
    // death.
    hero.ValidateRecovery(monster.GetInfo());
    PassTime(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(hero.CanMove());

    GameInstance::ServerCharacterHandlers->Respawn(0, hero);
    WaitUntil([&] { return !hero.IsDead(); });
    // Read as soon as the hero is alive, since the protection is gone 1.5 seconds later. The next
    // strike has to wait for that, or it would not kill.
    EXPECT_TRUE(hero.IsImmune());
    PassTime(1.5f);
    EXPECT_FALSE(hero.IsImmune());

    Strike(monster, hero, 500);
    PassTime(0.2f);
    EXPECT_EQ(deaths, 2);
}

TEST(Death, ARespawnCancelsTheAutomaticOne) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 5});
    hero.autoRespawnHere = true;

    Strike(monster, hero, 500);
    PassTime(1);
    GameInstance::ServerCharacterHandlers->Respawn(0, hero);
    PassTime(5);
    Strike(monster, hero, 500);

    // The first death is at 0 s and the second at 6 s. The hero is still dead 7 seconds after the
    // second and alive after 11, so the wait lies between the two. Had the first wait survived the
    // respawn, it would have ended by 11 s, before this check at 13 s.
    PassTime(7);
    EXPECT_TRUE(hero.IsDead());
    PassTime(4);
    EXPECT_FALSE(hero.IsDead());
}

// Death pauses auto-play's attacking for 15 seconds. A player who turns it back on and falls again gets the whole pause
// from the second death; the first death's pause does not end it early.
TEST(Death, PausesAutoAttackFromTheLatestDeath) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 5});
    hero.autoAttack = true;

    Strike(monster, hero, 500);
    EXPECT_FALSE(hero.autoAttack);
    PassTime(1);
    GameInstance::ServerCharacterHandlers->Respawn(0, hero);
    PassTime(2);
    hero.autoAttack = true;
    Strike(monster, hero, 500);
    // Protection left over from the respawn would spoil the timeline below, so the test stops here
    // if the strike did not kill.
    ASSERT_TRUE(hero.IsDead());
    EXPECT_FALSE(hero.autoAttack);

    // The first death is at 0 s and the second at 3 s, so their pauses end at 15 s and 18 s. This
    // check falls at 16 s, between the two, and the last one at 18.5 s.
    PassTime(13);
    EXPECT_FALSE(hero.autoAttack);
    PassTime(2.5f);
    EXPECT_TRUE(hero.autoAttack);
}

// Only the host can take the world to another map, so a guest whose respawn point lies there is brought back at the
// entrance of this one, and not left with one hit point amid whatever felled it.
// Coming back where a monster felled one costs 15 in 100 of the level's experience half of the time, at level 1;
// never while the player auto-plays, nor on a map that takes none.
TEST(Death, ComingBackOnTheSpotMayCostSomeOfTheLevelsExperience) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 5});
    BaseMapInfo& map = *BaseGameNetworkManager::CurrentMapInfo();
    const auto expAfterComingBack = [&](bool isAutoAttacking) {
        // Set anew each time so that losses do not add up: 60 becomes 51 at the lowest, a loss of
        // 9, which is 15 in 100 of 60.
        hero.SetExp(60);
        Strike(monster, hero, 500);
        PassTime(0.2f);
        // Has to follow the strike, because dying switches auto-attack off.
        hero.autoAttack = isAutoAttacking;
        GameInstance::ServerCharacterHandlers->Respawn(1, hero);
        PassTime(0.2f);
        EXPECT_FALSE(hero.IsDead());
        return hero.Exp();
    };

    std::set<int> seen;
    // The loss is a matter of chance, so the results are gathered in a set. Of 24 even draws, all
    // come out alike only once in about eight million runs.
    for (int death = 0; death < 24; ++death) {
        seen.insert(expAfterComingBack(false));
    }
    EXPECT_EQ(seen, (std::set{51, 60}));
    EXPECT_EQ(hero.Level(), 1);
    for (int death = 0; death < 8; ++death) {
        EXPECT_EQ(expAfterComingBack(true), 60);
    }
    // Changed only after the auto-play rounds, so that those show the exemption on a map that does
    // take experience.
    map.lostEXP = false;
    for (int death = 0; death < 8; ++death) {
        EXPECT_EQ(expAfterComingBack(false), 60);
    }
}

TEST(Death, AGuestWhoseRespawnMapIsElsewhereComesBackAtTheEntrance) {
    TwoPlayers game;
    const Vector3 entrance = GameInstance::MapInfos.ValueOr("Yard")->startPosition;
    game.guest.SetRespawnMapName("Arena");
    game.guest.Teleport({10, 0, 10}, Math::kIdentity, false);
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {10, 0, 12});
    Strike(monster, game.guest, 500);
    PassTime(1);
    ASSERT_TRUE(game.guest.IsDead());

    // The guest asks over its own connection instead of the test calling the server's handler, so
    // the host's rule about changing maps is met on the way a real request takes.
    game.GuestDoes([] { EXPECT_EQ(Outcome(Ask(Ids::Respawn, {0})), "done"); });
    PassTime(0.5f);
    EXPECT_FALSE(game.guest.IsDead());
    EXPECT_NEAR(Math::Distance(game.guest.Position(), entrance), 0, 0.1f);
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Yard");
}

/// Two players, of whom the guest knows how to haul the fallen back to life.
struct WithRevive {
    WithRevive() {
        AddFile("data/revive.json", R"({"Revive": {"type": "SimpleResurrectionSkill", "buffDistance": 5,
                                                   "resurrectHpRate": 0.5}})");
    }
};

// Bases are built in the order listed, so the skill's file is in place before TwoPlayers starts
// the game. Swapping the two would start it without the skill.
class Resurrection : public testing::Test, WithRevive, public TwoPlayers {
protected:
    // The guest must have been given the skill beforehand. A true result from UseSkill says only
    // that the use was accepted, so callers check for themselves whether the hero lives once the
    // second has passed.
    void Revive() {
        GuestDoes([] {
            BasePlayerCharacterEntity& fallen = TheOtherPlayer();
            Me().SetTargetEntity(&fallen);
            EXPECT_TRUE(Me().UseSkill(IdOf("Revive"), false, fallen.GetObjectId(), {}));
        });
        PassTime(1);
    }
};

// A second death starts the wait for the automatic respawn afresh; the first wait ended with the resurrection.
TEST_F(Resurrection, EndsTheWaitForTheAutomaticRespawn) {
    guest.Skills().Add({.dataId = IdOf("Revive"), .level = 1});
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 5});
    hero.autoRespawnHere = true;

    Strike(monster, hero, 500);
    PassTime(1);
    Revive();
    ASSERT_FALSE(hero.IsDead());
    PassTime(1);
    Strike(monster, hero, 500);

    // The second death comes about 3 seconds after the first, so this check is 11 seconds after
    // the first but only 8 after the second.
    PassTime(8);
    EXPECT_TRUE(hero.IsDead());
    PassTime(3);
    EXPECT_FALSE(hero.IsDead());
}

// A resurrection that brings back no hit points leaves the player dead, so the automatic respawn is still due.
TEST_F(Resurrection, ThatLeavesNoHpKeepsTheAutomaticRespawn) {
    guest.Skills().Add({.dataId = IdOf("Revive"), .level = 1});
    // Overrides the rate of 0.5 in the loaded skill, because the fixture has already started the
    // game from the file. The cast to a reference throws if the skill is of another type.
    dynamic_cast<SimpleResurrectionSkill&>(*GameInstance::Skills.ValueOr(IdOf("Revive"))).resurrectHpRate = 0;
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 5});
    hero.autoRespawnHere = true;

    Strike(monster, hero, 500);
    PassTime(1);
    Revive();
    ASSERT_TRUE(hero.IsDead());

    PassTime(9);
    EXPECT_FALSE(hero.IsDead());
}

TEST(Falls, AreMeasuredFromWhereTheCharacterLastStood) {
    AddFile("scenes/yard.json", R"({"children": [
        {"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 80]}, "NavMeshSurface": {}}},
        {"name": "Ledge", "components": {"BoxCollider": {"center": [0, 6, 10], "size": [4, 12, 4]}}}]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    PassTime(1);
    const int full = hero.CurrentHp();

    // The ledge is 12 high around a centre at 6, so its top is at 12. A fall still measured from
    // the ground where the hero stood before the teleport would come out as no drop at all.
    hero.Teleport({0, 12, 11}, Math::kIdentity, false);
    PassTime(1);
    ASSERT_GT(hero.Position().y, 11.5f);
    EXPECT_EQ(hero.CurrentHp(), full) << "landing on the ledge";
    // Movement is asked for in every frame until the hero is down; 180 frames is the bound in case
    // it never leaves the ledge.
    for (int frame = 0; frame < 180 && hero.Position().y > 0.5f; ++frame) {
        hero.KeyMovement(Math::kForward, MovementState::Forward);
        StepFrames(1);
    }
    hero.KeyMovement({}, MovementState::None);
    PassTime(1);
    EXPECT_LT(hero.CurrentHp(), full * 3 / 4);
}

class DeathAndCooldowns : public testing::TestWithParam<bool> {};

TEST_P(DeathAndCooldowns, EndThemOnlyWhenTheGameSaysSo) {
    const bool isCleared = GetParam();
    StartProvingGround(isCleared ? R"({"clearSkillCooldownOnDead": true})" : R"({"clearSkillCooldownOnDead": false})");
    BasePlayerCharacterEntity& hero = PlayAlone();
    CharacterSkillUsage usage = CharacterSkillUsage::Create(SkillUsageType::UsableItem, IdOf("Tonic"));
    // Long enough not to run out during the test, so only the death can remove the entry.
    usage.coolDownRemainsDuration = 100;
    hero.SkillUsages().Add(usage);

    Strike(Spawn("templates/dummy", {0, 0, 5}), hero, 500);
    EXPECT_EQ(hero.SkillUsages().Count(), isCleared ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Setting, DeathAndCooldowns, testing::Bool(),
                         [](const auto& each) { return each.param ? "Cleared" : "Kept"; });

TEST(Death, FallingOffTheMapEarnsNoKill) {
    StartProvingGround();
    PlayerCharacterData& character = NewFighter("Hero");
    character.SetCurrentMapName("Arena");
    // Both the character's map and its rules are set before PlayAlone brings the character in.
    GameInstance::MapInfos.ValueOr("Arena")->enablePkRules = true;
    BasePlayerCharacterEntity& hero = PlayAlone(character);

    hero.Teleport({100, 0, 0}, Math::kIdentity, false);
    WaitUntil([&] { return hero.IsDead(); });

    EXPECT_EQ(hero.ConsecutivePkKills(), 0);
    EXPECT_EQ(hero.HighestConsecutivePkKills(), 0);
}

} // namespace
} // namespace Fenwyr::Testing
