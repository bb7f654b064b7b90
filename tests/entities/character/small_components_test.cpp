/*
 * Tests small parts that work around a character: the target marker, alliance signs, automatic
 * potions, a bone that leans with the ground, and the life-cycle log. The tests describe their
 * templates and yard nodes as JSON before the proving ground starts, then change the character and
 * let frames or time pass before they read nodes, items or log lines. Those about a single
 * component share a helper that also names the player as the playing character.
 */
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

// Looks only at root nodes, not at their children, and returns the first match. Throwing lets the
// test fail with the missing name, where a null result would have to be checked by each caller.
Engine::Node& Root(std::string_view name) {
    for (Engine::Node* root : Engine::Scenes::Roots()) {
        if (root->name == name) {
            return *root;
        }
    }
    throw std::runtime_error("no root named " + std::string(name));
}

/// The proving ground has no controller, which would otherwise make the player the one whom the screen follows.
BasePlayerCharacterEntity& PlayAndWatch() {
    BasePlayerCharacterEntity& hero = PlayAlone();
    GameInstance::SetPlayingCharacter(&hero);
    return hero;
}

TEST(SmallComponents, TheTargetMarkerRestsOnTopOfALivingTarget) {
    AddFile("templates/marker.json", R"({"name": "Marker"})");
    AddToYard(R"({"name": "Marking", "components": {"CharacterTargetIndicator": {"indicatorPrefab": "templates/marker",
        "followTargetMode": "FollowTopBound", "offsets": [0, 0.5, 0]}}})");
    // A 3D game reads only the 3D colliders.
    AddFile("templates/flagged.json", R"({"template": "templates/dummy", "children": [{"name": "Flag",
        "components": {"BoxCollider2D": {"size": [0.2, 10], "isTrigger": true}}}]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAndWatch();
    // The flag on this dummy is a 2D box 10 high. If it counted, the top bound would lie about 5
    // above the feet instead of 1.8, and the height check below would fail.
    BaseMonsterCharacterEntity& dummy = Spawn("templates/flagged", {0, 0, 3});
    const Engine::Node& marker = Root("Marker");
    // The marker already exists before there is a target, but is switched off.
    EXPECT_FALSE(marker.IsActiveSelf());

    hero.SetTargetEntity(&dummy);
    StepFrames(2);
    ASSERT_TRUE(marker.IsActiveSelf());
    // Compares only x and z, as the marker stands straight above the target. The height checked
    // next is the 1.8 of the body plus the offset of 0.5.
    EXPECT_LT(Math::Distance(Math::XZ(marker.Position()), Math::XZ(dummy.Position())), 0.01f);
    // The dummy's body reaches 1.8 above its feet.
    EXPECT_NEAR(marker.Position().y - dummy.Position().y, 2.3f, 0.01f);

    Strike(hero, dummy, 500);
    StepFrames(1);
    EXPECT_FALSE(marker.IsActiveSelf());
}

TEST(SmallComponents, AllianceSignsShowOnlyNearThePlayingCharacter) {
    AddFile("templates/signed.json", R"({"template": "templates/dummy", "children": [{"name": "Signs",
        "components": {"CharacterAllianceIndicator": {"owningIndicator": "Own", "allyIndicator": "Ally",
          "enemyIndicator": "Foe", "neutralIndicator": "Neutral"}},
        "children": [{"name": "Own"}, {"name": "Ally"}, {"name": "Foe"}, {"name": "Neutral"}]}]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAndWatch();
    const Engine::Node& signs = *Spawn("templates/signed", {0, 0, 3}).GetNode().FindChild("Signs");
    // Asks for the signs in a fixed order, so that the result can be compared as a list and a
    // second sign shown by mistake would be noticed.
    const auto shown = [&signs] {
        std::vector<std::string> names;
        for (const char* name : {"Own", "Ally", "Foe", "Neutral"}) {
            if (signs.FindChild(name)->IsActiveSelf()) {
                names.emplace_back(name);
            }
        }
        return names;
    };
    StepFrames(2);
    EXPECT_EQ(shown(), std::vector<std::string>{"Foe"});

    // Puts the player 33 away from the dummy. The signs need not vanish at once, so time passes
    // before they are read.
    hero.Teleport({0, 0, 36}, Math::kIdentity, false);
    PassTime(6);
    EXPECT_TRUE(shown().empty());
}

TEST(SmallComponents, APotionIsDrunkWhenHitPointsRunLow) {
    AddToYard(R"({"name": "Potions", "components": {"AutoUsePotion": {"conditionType": "HpPotion"}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAndWatch();
    Give(hero, "Tonic", 3);
    hero.SetCurrentHp(60);
    hero.useAutoPotion = true;
    PassTime(1);
    EXPECT_EQ(Held(hero, "Tonic"), 3) << "above half";

    // 40 of 100 is below half, so a Tonic goes and the count falls from 3 to 2. With at least 70
    // hit points the player is above half again, which is why no second one follows.
    hero.SetCurrentHp(40);
    PassTime(1);
    EXPECT_EQ(Held(hero, "Tonic"), 2);
    EXPECT_GE(hero.CurrentHp(), 70);

    hero.useAutoPotion = false;
    // Lower than the 40 that had a Tonic drunk, and given more time, so only the switch can hold
    // the potion back.
    hero.SetCurrentHp(10);
    PassTime(3);
    EXPECT_EQ(Held(hero, "Tonic"), 2) << "switched off";
}

TEST(SmallComponents, TheRootBoneLeansWithTheGroundUnderIt) {
    // The ramp tilts by 20 degrees about x, while the leveller above its middle is turned by 90
    // about y. The bone has to take on the tilt and still keep that heading, so copying the ramp's
    // rotation alone would not pass.
    AddToYard(R"({"name": "Ramp", "position": [6, 0, 0], "rotation": [20, 0, 0],
        "components": {"BoxCollider": {"size": [4, 0.2, 4]}}},
      {"name": "Leveller", "position": [6, 0.5, 0], "rotation": [0, 90, 0],
        "components": {"CharacterAlignOnGround": {"rootBoneTransform": "Bone"}}, "children": [{"name": "Bone"}]})");
    StartProvingGround();
    PlayAndWatch();
    Engine::Node& leveller = Root("Leveller");
    const Engine::Node& bone = *leveller.FindChild("Bone");
    PassTime(1);
    // Tilted as the ramp is, and still facing where the character faces.
    EXPECT_NEAR(Math::Angle(bone.Up(), Math::FromEuler(20, 0, 0) * Math::kUp), 0, 1);
    // Drops the height of both directions, so that the tilt does not count as a change of heading.
    EXPECT_NEAR(Math::Angle(Math::XZ(bone.Forward()), Math::XZ(leveller.Forward())), 0, 1);

    // Moves off the ramp onto level ground, where the bone has to come upright again.
    leveller.SetPosition({-6, 0.5f, 0});
    PassTime(1);
    EXPECT_NEAR(Math::Angle(bone.Up(), Math::kUp), 0, 1);
}

TEST(ConcreteCharacters, LogTheirLifeForAnAddOnWhenAskedAndSayWhenTheyHaveNoMovement) {
    AddFile("templates/loud.json", R"({"template": "templates/hero", "name": "Loud",
        "components": {"PlayerCharacterEntity": {"writeAddonLog": true}}})");
    // Both kinds get a network identity and a database but no movement component, which is what
    // the warning checked at the end is about. In the format string, doubled braces come out as
    // single ones.
    for (const auto [kind, database] : {std::pair{"PlayerCharacterEntity2D", R"("characterDatabases": "Fighter")"},
                                        std::pair{"MonsterCharacterEntity2D", R"("characterDatabase": "Dummy")"}}) {
        AddFile(std::string("templates/") + kind + ".json",
                fmt::format(R"({{"template": "templates/figure", "name": "{}",
                    "components": {{"NetworkIdentity": {{}}, "{}": {{{}}}}}}})",
                            kind, kind, database));
    }
    std::vector<std::string> lines;
    // Has to listen before the ground starts, since lines such as Awake are logged while entities
    // are being made. It refers to the list of lines, and being declared after it, is destroyed
    // before it.
    const Engine::Log::Listener listener(
        [&](const Engine::Log::Entry& entry) { lines.push_back(entry.tag + ": " + entry.message); });
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    auto& loud = Spawn<BasePlayerCharacterEntity>("templates/loud", {0, 0, 3});
    SpawnNode("templates/PlayerCharacterEntity2D", {3, 0, 0});
    SpawnNode("templates/MonsterCharacterEntity2D", {-3, 0, 0});
    // Leaves enough hit points for the strike of 10 not to kill. The calls that follow bring out
    // the later steps: the buff and its end, the damage, then the destruction.
    loud.SetCurrentHp(100);
    loud.ApplyBuff(IdOf("Tonic"), BuffType::PotionBuff, 1, hero.GetInfo(), CharacterItem::Empty);
    Strike(hero, loud, 10);
    // The buff, which has no duration, ends at the next tick.
    PassTime(1.5f);
    loud.NetworkDestroy();
    StepFrames(2);

    // Compares whole lines, so a step logged twice gives 2 and fails the check for exactly one.
    // Update repeats while the character lives and so only has to appear.
    const auto count = [&](std::string_view line) { return std::ranges::count(lines, line); };
    for (const char* step : {"Awake", "OnSetup", "SetupNetElements", "Start", "OnEnable", "OnApplyBuff", "OnRemoveBuff",
                             "ReceiveDamage", "ReceivedDamage", "OnNetworkDestroy", "OnDisable", "OnDestroy"}) {
        EXPECT_EQ(count(fmt::format("DevExt: [Loud] PlayerCharacterEntity.{}()", step)), 1) << step;
    }
    EXPECT_GT(count("DevExt: [Loud] PlayerCharacterEntity.Update()"), 0);
    EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.find("[Hero]") != line.npos; }),
              0)
        << "a character logs only while it is asked to";
    for (const char* kind : {"PlayerCharacterEntity2D", "MonsterCharacterEntity2D"}) {
        EXPECT_EQ(count(fmt::format("{}: Did not setup entity movement component to this entity.", kind)), 1) << kind;
    }
    // Shows that the warning is not raised for every entity: this one, based on the hero template,
    // must not cause it.
    EXPECT_EQ(count("Loud: Did not setup entity movement component to this entity."), 0);
}

} // namespace
} // namespace Fenwyr::Testing
