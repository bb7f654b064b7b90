/*
 * Lets monsters act on their own in a running world and checks whom they attack, when they give
 * up, who helps them and what marks they carry. AddKind writes a monster's data and template,
 * which must exist before the world starts; after that a test releases monsters, provokes them
 * with a light strike and waits for hit points, positions or targets to change. The later tests
 * stand outside the fixture because each needs its own settings or spawn areas before the start.
 */
#include "../combat/armoury.hpp"
#include "entities/areas/spawn_areas.hpp"
#include "entities/monster/monster_activity_component.hpp"

#include <stdexcept>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

/// Every kind has 100 hit points, and bites for 10 within 1.5 m.
void AddKind(const std::string& name, const std::string& fields) {
    // The fields go between two other members, so they must not be empty or end in a comma. The 50
    // mana points matter to the caster's test, which counts what a spell costs.
    Content::AddFile("data/" + name + ".json", R"({ ")" + name + R"(": { "type": "MonsterCharacter", )" + fields + R"(,
        "stats": { "baseStats": { "hp": 100, "mp": 50, "moveSpeed": 3, "atkSpeed": 1, "fallResistance": 1 } },
        "damageInfo": { "hitDistance": 1.5, "hitFov": 90 }, "damageAmount": { "amount": [[10, 10]] } } })");
    Content::AddFile("templates/" + name + ".json", R"({ "template": "templates/brute", "components": {
        "MonsterCharacterEntity": { "characterDatabase": ")" +
                                                        name + R"(" } } })");
}

class MonsterActivityTest : public testing::Test {
protected:
    // Static because it runs while the fixture is still being built, to give the hero reference
    // its value. The kinds are written first, since the world reads them when it starts.
    static BasePlayerCharacterEntity& Enter() {
        AddKind("boar", R"("characteristic": "Normal")");
        AddKind("lamb", R"("characteristic": "NoHarm")");
        AddKind("wolf", R"("characteristic": "Assist", "visualRange": 10)");
        AddKind("shaman", R"("onlyUseSkill": true, "skills": [["Smite", 1, 1]])");
        StartArmoury();
        return PlayAlone();
    }

    /// Once it is seen, and so awake.
    static BaseMonsterCharacterEntity& Release(const std::string& kind, float x, float z) {
        auto& monster = Spawn("templates/" + kind, {x, 0.0f, z});
        // Until the entity's components are updated the monster does not act, and a time limit
        // started earlier would count its sleep.
        WaitUntil([&] { return monster.IsUpdateEntityComponents(); });
        StepFrames(3);
        return monster;
    }

    BasePlayerCharacterEntity& hero = Enter();
};

TEST_F(MonsterActivityTest, AnAggressiveMonsterFindsChasesAndKills) {
    Release("brute", 0, -3);
    WaitUntil([&] { return hero.CurrentHp() < 100; }, 8);
    // The wait ends at the first loss, so this measures a single bite of 10.
    EXPECT_EQ(hero.CurrentHp(), 90);
    WaitUntil([&] { return hero.IsDead(); });
}

TEST_F(MonsterActivityTest, OthersStrollNearHomeAndOnlyTheHarmfulFightBack) {
    auto& boar = Release("boar", 2, 0);
    auto& lamb = Release("lamb", -2, 0);
    float farthest = 0;
    for (int second = 0; second < 15; ++second) {
        PassTime(1);
        farthest = std::max(farthest, Math::Distance(boar.Position(), boar.SpawnPosition()));
    }
    EXPECT_GT(farthest, 0.3f);
    EXPECT_LT(farthest, 2.2f);

    // The lamb is struck first, while nothing else is angry: if the boar were already fighting, a
    // loss of hit points would not tell who caused it. Strikes of 1 provoke without killing.
    Strike(hero, lamb, 1);
    PassTime(5);
    EXPECT_EQ(hero.CurrentHp(), 100);
    Strike(hero, boar, 1);
    WaitUntil([&] { return hero.CurrentHp() < 100; }, 5);
}

TEST_F(MonsterActivityTest, ALongOrFarChaseEndsAtHomeInFullHealth) {
    // Each round tests one limit, 5 m or 2 seconds, and sets the other to 0, which turns it off.
    for (const auto& [maxDistance, maxSeconds] : {std::pair(5.0f, 0.0f), std::pair(0.0f, 2.0f)}) {
        auto& boar = Release("boar", 0, 20);
        auto& activity = *boar.FindComponent<MonsterActivityComponent>();
        activity.maxDistanceFromSpawnPoint = maxDistance;
        activity.followTargetDuration = maxSeconds;
        Strike(hero, boar, 1);
        PassTime(1);
        EXPECT_LT(boar.Position().z, 19);
        WaitUntil([&] { return !boar.GetTargetEntity(); }, 2);
        // The strike had left 99, so full health shows that giving up also heals.
        EXPECT_EQ(boar.CurrentHp(), 100);
        EXPECT_NEAR(boar.Position().z, 20, 0.2f);
        boar.NetworkDestroy();
    }
}

TEST_F(MonsterActivityTest, HelpersJoinInAndBystandersDoNot) {
    auto& wolf = Release("wolf", 0, 4);
    const auto& mate = Release("wolf", 3, 4);
    const auto& boar = Release("boar", -3, 4);
    Strike(hero, wolf, 1);
    // Read straight after the strike with no frame between, so the call for help has to go out
    // within the hit itself. The boar stands as near to the wolf as its mate does, and differs
    // only in kind.
    EXPECT_EQ(mate.GetTargetEntity(), &hero);
    EXPECT_EQ(boar.GetTargetEntity(), nullptr);
}

TEST_F(MonsterActivityTest, ACasterAnswersAHitWithItsSkillAndNeverBites) {
    auto& shaman = Release("shaman", 0, 2);
    Strike(hero, shaman, 1);
    PassTime(6);
    // One cast takes 10 hit points and costs 20 mana, 50 - 20 = 30. A bite would also take 10, but
    // without spending mana, which is why the two values are compared together.
    EXPECT_EQ(std::pair(hero.CurrentHp(), shaman.CurrentMp()), std::pair(90, 30));
}

TEST_F(MonsterActivityTest, ASummonFollowsAndDefendsItsSummoner) {
    auto& pet = Release("boar", 0, 9);
    pet.Summon(hero, SummonType::Skill, 1);
    WaitUntil([&] { return Math::Distance(pet.Position(), hero.Position()) <= 5.1f; }, 5);

    auto& post = SpawnPost(3, 0);
    // The hero never strikes the post, so damage to it can come only from the pet.
    pet.NotifyEnemySpottedByAlly(hero, post);
    WaitUntil([&] { return DamageTo(post) > 0; }, 8);
}

// What a player's screen adds to each monster: the game's common objects, and the minimap mark of its type.
TEST(MonsterLooks, EachTypeCarriesTheCommonObjectsAndItsOwnMinimapMark) {
    for (const char* mark : {"halo", "dot", "skull", "rune"}) {
        Content::AddFile(std::string("templates/") + mark + ".json", std::string(R"({"name": ")") + mark + R"("})");
    }
    AddKind("boar", R"("characteristic": "Normal")");
    AddKind("tusker", R"("characteristic": "Normal", "monsterType": "Boss")");
    AddKind("menhir", R"("characteristic": "Normal", "monsterType": "Dravok")");
    // Each list holds a template of its own, so a mark taken from the wrong list shows up by name.
    StartProvingGround(R"({"monsterCharacterObjects": ["templates/halo"],
        "monsterCharacterMiniMapObjects": ["templates/dot"], "bossMiniMapObjects": ["templates/skull"],
        "dravokStoneMiniMapObjects": ["templates/rune"]})");
    PlayAlone();
    for (const auto& [kind, mark] : {std::pair("boar", "dot"), {"tusker", "skull"}, {"menhir", "rune"}}) {
        const Node& monster = Spawn(std::string("templates/") + kind, {4, 0, 4}).GetNode();
        StepFrames(2);
        // Names are gathered in a fixed order, halo first, so a boss must give exactly "halo skull
        // "; a missing or an extra mark changes the text.
        std::string carried;
        for (const char* each : {"halo", "dot", "skull", "rune"}) {
            carried += monster.FindChild(each) ? std::string(each) + " " : "";
        }
        EXPECT_EQ(carried, std::string("halo ") + mark + " ") << kind;
    }
}

/// Two of a kind, in an area of that name.
std::string Herd(const std::string& area, const std::string& kind, float x, float z) {
    // Gives one scene child; callers join several with commas. The coordinates become text such as
    // 8.000000, which is valid JSON.
    return R"({"name": ")" + area + R"(", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
           R"(], "components": {"MonsterSpawnArea": {"randomRadius": 1, "spawningPrefabs": [{"prefab": "templates/)" +
           kind + R"(", "amount": 2, "level": 1}]}}})";
}

/// Whom each member of the area has set on, by name; "-" for nobody.
std::string TargetsOf(const std::string& area) {
    std::string targets;
    for (const BaseMonsterCharacterEntity* monster : AllSpawned<BaseMonsterCharacterEntity>()) {
        // Monsters spawned directly have no area, so that is tested before its name is read. An
        // area without members gives an empty text, so the expected "- -" also proves that both
        // were spawned.
        if (monster->SpawnArea() && monster->SpawnArea()->GetNode().name == area) {
            const BaseGameEntity* target = monster->GetTargetEntity();
            targets += targets.empty() ? "" : " ";
            targets += target ? target->GetNode().name : "-";
        }
    }
    return targets;
}

BaseMonsterCharacterEntity& MemberOf(const std::string& area) {
    for (BaseMonsterCharacterEntity* monster : AllSpawned<BaseMonsterCharacterEntity>()) {
        if (monster->SpawnArea() && monster->SpawnArea()->GetNode().name == area) {
            return *monster;
        }
    }
    // A reference cannot stand for nobody, so an empty area ends the test here.
    throw std::runtime_error("nobody in " + area);
}

// A struck monster sets its own herd on the attacker. One that rouses its neighbours also sets on the herds of the
// ordinary monsters near it, but neither a boss's herd nor one that is out of reach.
TEST(MonsterHerds, AHitMonsterSetsItsHerdAndWhenItRousesItsNeighboursTheirHerdsOnTheAttacker) {
    AddKind("boar", R"("characteristic": "Normal")");
    AddKind("hog", R"("characteristic": "Normal", "aggroMonster": true)");
    AddKind("tusker", R"("characteristic": "Normal", "monsterType": "Boss")");
    // Fold and Lair both lie 8 m from Sty, so only the boss type can explain why Lair stays calm,
    // while Wild is 32 m away and tests the reach.
    AddToYard(Herd("Sty", "hog", 0, 10) + ", " + Herd("Pen", "boar", 8, 10) + ", " + Herd("Fold", "boar", -8, 10) +
              ", " + Herd("Lair", "tusker", 0, 18) + ", " + Herd("Wild", "boar", 0, -22));
    StartArmoury();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const std::string name = hero.GetNode().name;
    PassTime(1);

    // Pen goes first, while all the others are still calm. Its boars do not rouse neighbours, so
    // only its own two may turn on the hero.
    Strike(hero, MemberOf("Pen"), 1);
    EXPECT_EQ(TargetsOf("Pen"), name + " " + name);
    for (const char* area : {"Sty", "Fold", "Lair", "Wild"}) {
        EXPECT_EQ(TargetsOf(area), "- -") << area;
    }

    Strike(hero, MemberOf("Sty"), 1);
    for (const char* area : {"Sty", "Fold"}) {
        EXPECT_EQ(TargetsOf(area), name + " " + name) << area;
    }
    for (const char* area : {"Lair", "Wild"}) {
        EXPECT_EQ(TargetsOf(area), "- -") << area;
    }
}

} // namespace
} // namespace Fenwyr::Testing
