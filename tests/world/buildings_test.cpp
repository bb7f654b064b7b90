/*
 * These tests raise buildings from a kit item or place them in the yard's scene, act on them
 * through player commands, and check what the server does. JSON files and yard entries are added
 * before the game starts, because the game reads its content from them. A test then plays alone or
 * with a guest, sends commands, and lets frames or seconds pass before it looks at health, bags,
 * storages or queues. Times are chosen to fall between two events, so a changed duration in the
 * JSON needs its waits changed too.
 */
#include "engine/base/text/json.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "game/game_instance.hpp"
#include "models/effects/game_effect.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/two_players.hpp"
#include "support/logged_errors.hpp"
#include "world/buildings/building_password.hpp"
#include "world/buildings/camp_fire_entity.hpp"
#include "world/buildings/door_entity.hpp"
#include "world/buildings/storage_entity.hpp"
#include "world/buildings/workbench_entities.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using enum UITextKeys;
using Engine::Content::AddFile;

/// Adds the item "Kit", which builds an entity of this class and these fields.
void AddKit(const std::string& type, const std::string& fields) {
    // The kit names its template by path, so both files are needed. A test that wants several
    // buildings hands out several kits, and up to nine lie in one stack.
    AddFile("data/kit.json",
            R"({"Kit": {"type": "BuildingItem", "maxStack": 9, "buildingEntity": "templates/built"}})");
    // `fields` is pasted in unchecked as the value of `type`, so it must be a complete JSON
    // object. The box is half a unit wide with its centre 0.25 up, which rests its underside on
    // the building's own position.
    AddFile(
        "templates/built.json",
        R"({"components": {"NetworkIdentity": {"poolSize": 2}, "BoxCollider": {"center": [0, 0.25, 0], "size": 0.5}, ")" +
            type + "\": " + fields + "}}");
}

// Looks the kit up in the bag anew at each call, since a kit used up before may have shifted the
// slots. A `parent` of 0 stands for no building underneath; otherwise it is the object id of the
// building this one stands on.
void Construct(const Vector3& position = {0, 0, 2}, Engine::ObjectId parent = 0) {
    Me().Building()->CallCmdConstructBuilding(IndexOfNonEquipItem(Me(), IdOf("Kit")), position, {0, 90, 0}, parent);
}

/// Plays alone, and builds the first of five kits.
template <typename Kind>
Kind& BuildAlone() {
    // The kit's files must be in place by now. The command is sent to the server and is not done
    // on return, so two frames pass before the new building is looked up. Four kits stay in the
    // bag for later calls of Construct.
    StartProvingGround();
    KeepGameMessages();
    Give(PlayAlone(), "Kit", 5);
    Construct();
    StepFrames(2);
    return First<Kind>();
}

// Takes the first spawned building of whatever derived kind, placed or built. That is unambiguous
// just as long as a test has one building standing; with more, the tests keep a reference instead.
Engine::ObjectId BuiltId() {
    return First<BuildingEntity>().GetObjectId();
}

// The guest builds and locks the door, and the host's own hero plays the stranger who tries to get
// at it.
TEST(Buildings, AGuestRaisesAndLocksADoorThatOpensOnlyToItsPassword) {
    AddKit("DoorEntity", R"({"lockable": true, "buildLimit": 1})");
    TwoPlayers game;
    game.HostDoes([&] { Give(game.guest, "Kit", 2); });
    game.GuestDoes([] {
        // Of three attempts one succeeds: the position that is not a number is turned down, the
        // second builds, and the third meets the limit of one. The guest keeps 1 of 2 kits, so a
        // refused attempt costs nothing.
        Construct({0, std::numeric_limits<float>::quiet_NaN(), 0});
        Construct();
        Construct();
    });
    EXPECT_TRUE(game.GuestWasTold(UI_ERROR_REACHED_BUILD_LIMIT));
    EXPECT_EQ(Held(game.guest, "Kit"), 1);
    DoorEntity& door = First<DoorEntity>();
    EXPECT_EQ(door.Position(), Vector3(0, 0, 2));

    game.GuestDoes([] { Me().Building()->CallCmdSetBuildingPassword(BuiltId(), "4711"); });
    // The guest's copy knows that the door is locked but holds no password, not even for the one
    // who set it. The password stays with the server.
    EXPECT_TRUE(
        game.peer.Holds([] { return First<DoorEntity>().IsLocked() && First<DoorEntity>().LockPassword().empty(); }));
    PlayerCharacterBuildingComponent& stranger = *game.hero.Building();
    // The order matters: had the unlocking or the new password been accepted, the last command
    // would open the door with "0". A door that is shut and alive afterwards shows that all four
    // were refused.
    game.HostDoes([&] {
        stranger.CallCmdUnlockBuilding(BuiltId());
        stranger.CallCmdSetBuildingPassword(BuiltId(), "0");
        stranger.CallCmdDestroyBuilding(BuiltId());
        stranger.CallCmdOpenDoor(BuiltId(), "0");
    });
    EXPECT_TRUE(WasTold(UI_ERROR_WRONG_BUILDING_PASSWORD));
    EXPECT_FALSE(door.IsOpen() || door.IsDead());

    // The stranger is no owner but knows the right password, and that is enough to open. The
    // guest's copy is asked, so the open state must also have travelled over the network.
    game.HostDoes([&] { stranger.CallCmdOpenDoor(BuiltId(), "4711"); });
    EXPECT_TRUE(game.peer.Holds([] { return First<DoorEntity>().IsOpen(); }));
}

// Only a building in the line of sight is in the way: the hedge stands on the buildings' layer but is none.
TEST(Buildings, AWallBetweenAPlayerAndADoorKeepsItShutAndAHedgeDoesNot) {
    // Seen from the origin, the hedge stands at 0.7, the wall at 1.4 and the door at 2, so both
    // obstacles lie on the straight line to the door. The wall's destroy delay of 0 lets it vanish
    // soon after it is destroyed.
    AddToYard(R"({"name": "Door", "position": [0, 0, 2], "components": {"NetworkIdentity": {},
      "BoxCollider": {"center": [0, 0.25, 0], "size": 0.5}, "DoorEntity": {}}},
    {"name": "Hedge", "position": [0, 0, 0.7], "layer": 13,
      "components": {"BoxCollider": {"center": [0, 1.2, 0], "size": [1, 1, 0.2]}}},
    {"name": "Wall", "position": [0, 0, 1.4], "components": {"NetworkIdentity": {},
      "BoxCollider": {"center": [0, 1.2, 0], "size": [1, 1, 0.2]}, "BuildingEntity": {"destroyDelay": 0}}})");
    StartProvingGround();
    KeepGameMessages();
    PlayAlone();
    DoorEntity& door = First<DoorEntity>();
    // A door is a building too, so asking for the first building could return the door. The wall
    // is the one building here that does not cast to a door.
    const std::vector<BuildingEntity*> buildings = AllSpawned<BuildingEntity>();
    BuildingEntity& wall = **std::ranges::find_if(
        buildings, [](const BuildingEntity* building) { return !dynamic_cast<const DoorEntity*>(building); });

    // A blocked line of sight is reported with the same message as a distance that is too great.
    // The door itself stands within reach, as the later success from the same spot proves.
    EXPECT_FALSE(Me().Building()->CallCmdOpenDoor(door.GetObjectId(), ""));
    StepFrames(2);
    EXPECT_TRUE(WasTold(UI_ERROR_CHARACTER_IS_TOO_FAR));
    EXPECT_FALSE(door.IsOpen());

    // Nothing but the wall changes between the two attempts. The hedge still stands in the line,
    // so the success below shows that it does not count as an obstacle.
    wall.Destroy();
    PassTime(0.5f);
    EXPECT_TRUE(Me().Building()->CallCmdOpenDoor(door.GetObjectId(), ""));
    StepFrames(2);
    EXPECT_TRUE(door.IsOpen());
}

// Two digests of one password differ because each gets its own salt, so stored values can't be
// compared with one another. Matches has to take the salt from the stored text and compute the
// digest again.
TEST(Buildings, PasswordsAreSaltedAndDamagedOnesOpenNothing) {
    const std::string stored = BuildingPassword::Digest("4711");
    EXPECT_NE(stored, BuildingPassword::Digest("4711"));
    EXPECT_TRUE(BuildingPassword::Matches("4711", stored));
    // Each form breaks the stored format in another way: nothing at all, the bare password, a
    // digest left empty, an iteration count of zero, and one of two billion. Matches must answer
    // false to them rather than throw, match by accident or start on the huge count.
    for (const char* damaged :
         {"", "4711", "pbkdf2-sha256$1$AAAA$", "pbkdf2-sha256$0$AAAA$AAAA", "pbkdf2-sha256$2000000000$AAAA$AAAA"}) {
        EXPECT_FALSE(BuildingPassword::Matches("4711", damaged)) << damaged;
    }
}

TEST(Buildings, AreRepairedAsFarAsThePlayerCanPayButNotOnceDestroyed) {
    // The price is per point of health: 3 gold and 1 Pebble. One repair restores 10 points at
    // most.
    AddKit(
        "BuildingEntity",
        R"({"repairs": {"canRepairFromMenu": true, "maxRecoveryHp": 10, "requireGold": 3, "requireItems": [{"item": "Pebble", "amount": 1}]}})");
    BuildingEntity& wall = BuildAlone<BuildingEntity>();
    BasePlayerCharacterEntity& hero = Me();
    // The strike leaves 70 of 100. The cap allows 10 points, 9 Pebbles pay for 9, and 23 gold pays
    // for 7, so the least of them, 7, is restored: health 77, gold 23 - 21 = 2, Pebbles 9 - 7 = 2.
    Strike(hero, wall, 30);
    Give(hero, "Pebble", 9);
    hero.SetGold(23);
    hero.Building()->CallCmdRepairBuilding(BuiltId());
    EXPECT_EQ(wall.CurrentHp(), 77);
    EXPECT_EQ(hero.Gold(), 2);
    EXPECT_EQ(Held(hero, "Pebble"), 2);

    // With 2 gold left not even one point can be paid for, and the repair is refused with its
    // reason instead of succeeding with nothing restored.
    UITextKeys refusal{};
    EXPECT_FALSE(wall.Repair(hero, refusal));
    EXPECT_EQ(refusal, UI_ERROR_NOT_ENOUGH_GOLD);

    // Gold is plentiful again, so the refusal can't come from the price. The unchanged purse shows
    // that the check for a destroyed building comes before payment.
    hero.SetGold(100);
    wall.Destroy();
    EXPECT_FALSE(wall.Repair(hero, refusal));
    EXPECT_EQ(hero.Gold(), 100);
}

/// Builds a wall with a look of its own, which shows effects at its core, and makes "templates/chip" the game's hit
/// effect. `data` holds further game data, each entry followed by a comma; `effects` names further effect templates.
BuildingEntity& BuildWallWithALook(const std::string& data = "", std::initializer_list<const char*> effects = {}) {
    // `data` goes in front of the kit's entry, which is why each of its entries has to end with a
    // comma; the kit follows as the last one.
    AddFile("data/kit.json",
            "{" + data + R"("Kit": {"type": "BuildingItem", "maxStack": 9, "buildingEntity": "templates/built"}})");
    // The socket name "Core" in the effects leads through the model's container to the child node
    // "Core", half a unit above the building's foot. Without that container the effects would have
    // no place on this building.
    AddFile("templates/built.json", R"({"components": {"NetworkIdentity": {"poolSize": 2},
        "BoxCollider": {"center": [0, 0.25, 0], "size": 0.5}, "BuildingEntity": {},
        "GameEntityModel": {"effectContainers": [{"effectSocket": "Core", "transform": "Core"}]}},
      "children": [{"name": "Core", "position": [0, 0.5, 0]}]})");
    std::vector<std::string> names{"chip"};
    names.insert(names.end(), effects.begin(), effects.end());
    // The effects differ in their file names alone. They live for half a second, which the
    // callers' waits depend on.
    for (const std::string& name : names) {
        AddFile("templates/" + name + ".json",
                R"({"components": {"GameEffect": {"effectSocket": "Core", "lifeTime": 0.5, "poolSize": 1}}})");
    }
    BuildingEntity& wall = BuildAlone<BuildingEntity>();
    // The default effect is set once the game runs, because the game instance that holds it must
    // exist first. It replaces the list as a whole, so "chip" is the one default effect.
    auto& chip = *Engine::Content::Find<Engine::Node>("templates/chip")->FindComponent<GameEffect>();
    GameInstance::Singleton()->defaultDamageHitEffects = {&chip};
    return wall;
}

// A building with a look of its own shows the game's hit effect where it was struck.
TEST(Buildings, AStruckBuildingThatHasALookShowsTheHitEffectOnIt) {
    BuildingEntity& wall = BuildWallWithALook();
    // No effect exists before the strike, so the single one found later must come from it. It is
    // looked for after 0.2 seconds, well inside its life of 0.5.
    ASSERT_TRUE(Engine::Scenes::FindAll<GameEffect>().empty());

    Strike(Me(), wall, 30);
    PassTime(0.2f);
    const std::vector<GameEffect*> chips = Engine::Scenes::FindAll<GameEffect>();
    ASSERT_EQ(chips.size(), 1u);
    // The building is turned by 90 degrees, but its core lies on the axis of that turn. Its place
    // is therefore simply the wall's position plus half a unit upwards.
    EXPECT_NEAR(Math::Distance(chips[0]->GetNode().Position(), wall.Position() + Vector3(0, 0.5f, 0)), 0, 0.01f);
}

// A hit shows the effects of its skill, or else of its first element that has effects of its own, or else the game's.
TEST(Buildings, AHitShowsTheEffectsOfItsSkillOrItsElementOrElseTheGamesOwn) {
    BuildingEntity& wall = BuildWallWithALook(R"("Hex": {"type": "Skill", "damageHitEffects": ["templates/spark"]},
        "Plain": {"type": "Skill"}, "Fire": {"type": "DamageElement", "damageHitEffects": ["templates/ember"]},
        "Torch": {"type": "WeaponItem", "damageAmount": {"damageElement": "Fire", "amount": [[1, 1]]}},)",
                                              {"spark", "ember"});
    DamageElement* fire = GameInstance::DamageElements.at(IdOf("Fire"));
    DamageElement* plain = GameInstance::Singleton()->defaultDamageElement;
    struct Case {
        const char* skill;
        std::vector<DamageElement*> elements;
        const char* shown;
    };
    // Hex shows its own spark although Fire has an ember. Plain has no effects and goes straight
    // to the game's chip: once a hit has a skill, its elements are not asked. Without a skill, the
    // plain element is passed over in favour of Fire's ember, and with the plain element alone the
    // chip remains.
    for (const auto& [skill, elements, shown] : {Case{"Hex", {fire}, "spark"},
                                                 {"Plain", {fire}, "chip"},
                                                 {nullptr, {plain, fire}, "ember"},
                                                 {nullptr, {plain}, "chip"}}) {
        // The hit is put together by hand so that skill and elements can be chosen freely. A null
        // skill stands for an ordinary weapon hit.
        DamageHit hit{.fromPosition = Me().Position(),
                      .instigator = Me().GetInfo(),
                      .weapon = CharacterItem::Create(IdOf("Sword"), 1, 1),
                      .skill = skill ? GameInstance::Skills.at(IdOf(skill)) : nullptr};
        for (DamageElement* element : elements) {
            hit.damageAmounts[element] = {3, 3};
        }
        wall.ApplyDamage(hit);
        // The look at 0.2 seconds finds the effect still alive. The further 0.5 below brings it to
        // 0.7, past its life of 0.5, so the next case starts with no effect left over.
        PassTime(0.2f);
        std::vector<std::string> effects;
        for (const GameEffect* effect : Engine::Scenes::FindAll<GameEffect>()) {
            effects.push_back(effect->GetNode().name);
        }
        EXPECT_EQ(effects, std::vector<std::string>{shown}) << (skill ? skill : "no skill");
        PassTime(0.5f);
    }
}

TEST(Buildings, ARepairToolMendsInsteadOfHarming) {
    AddKit("BuildingEntity", R"({"repairs": {"weaponItem": "Sword", "maxRecoveryHp": 10}})");
    BuildingEntity& wall = BuildAlone<BuildingEntity>();
    wall.SetCurrentHp(85);
    // Strikes with the Sword add 10 points each: 85 becomes 95, then 100, where the full health
    // cuts the second gain to 5. The third neither raises nor harms a whole building, so the
    // tool's 30 damage is not dealt even when there is nothing to mend.
    for (const int hp : {95, 100, 100}) {
        Strike(Me(), wall, 30);
        EXPECT_EQ(wall.CurrentHp(), hp);
    }
}

// A repair row once named its tool first; written by position in that order, it is reported rather than read as
// whether the menu offers it.
TEST(Buildings, ARepairRowInTheFormerOrderIsReported) {
    AddKit("BuildingEntity", R"({"repairs": {"weaponItem": "Sword", "maxRecoveryHp": 10}})");
    BuildingEntity& wall = BuildAlone<BuildingEntity>();
    // A lone value counts as a list of one row, hence "repairs[0]" in both reports. The report
    // names just the fields that the row fills, one for the bare name and three for the full row.
    const struct {
        const char* json;
        const char* report;
    } reported[] = {
        {R"({"repairs": "Sword"})",
         "repairs[0]: BuildingRepairData written by position once meant weaponItem and now means canRepairFromMenu"},
        {R"({"repairs": [["Sword", true, 10]]})",
         "repairs[0]: BuildingRepairData written by position once meant weaponItem, canRepairFromMenu, maxRecoveryHp "
         "and now means canRepairFromMenu, weaponItem, maxRecoveryHp"},
    };
    const Testing::ExpectedErrors errors;
    for (const auto& [json, report] : reported) {
        // The JSON is applied to a wall that already stands, so the failure comes back as a result
        // with a reason. The reason is searched for the report, since it may carry more text
        // around it.
        const Engine::Result<> applied = Engine::Content::Apply(wall, *Engine::Json::Parse(json));
        ASSERT_FALSE(applied) << json;
        EXPECT_NE(applied.Reason().find(report), std::string::npos) << applied.Reason();
    }
}

TEST(Buildings, ExpireWithTheirDropsAndTakeWhatStandsOnThemAlong) {
    AddKit(
        "BuildingEntity",
        R"({"lifeTime": 4, "destroyDelay": 0.5, "destroyWhenParentDestroyed": true, "droppingItems": [{"item": "Pebble", "amount": 2}]})");
    // The floor's clock starts here and runs out at 4 seconds. The two buildings placed on it at 3
    // seconds would last until 7 on their own.
    BuildingEntity& floor = BuildAlone<BuildingEntity>();
    PassTime(3);
    Construct({0, 0.5f, 2}, floor.GetObjectId());
    Construct({0.6f, 0.5f, 2}, floor.GetObjectId());
    // At 4.2 seconds the floor has dropped its Pebbles but is still within its delay of 0.5, and
    // the two on top have dropped nothing yet.
    PassTime(1.2f);
    EXPECT_EQ(AllSpawned<ItemDropEntity>().size(), 1u);
    // At 5.5 seconds the floor has gone and taken both others with it, each with a drop of its
    // own: three in all. That is well before their own time at 7.
    PassTime(1.3f);
    EXPECT_TRUE(AllSpawned<BuildingEntity>().empty());
    EXPECT_EQ(AllSpawned<ItemDropEntity>().size(), 3u);

    // The pooled instance starts afresh.
    Construct();
    // One strike of 100 must be enough to fell it, which holds for a building that has its full
    // health and counts as alive again. The second that follows outlasts the delay of 0.5.
    Strike(Me(), First<BuildingEntity>(), 100);
    PassTime(1);
    EXPECT_TRUE(AllSpawned<BuildingEntity>().empty());
}

TEST(CampFires, CookWhileTheirFuelLastsAndDropWhatDoesNotFit) {
    AddKit("CampFireEntity", R"({"storage": {"slotLimit": 3}, "convertItems": [
      {"item": {"item": "Pebble", "amount": 3}, "isFuel": true, "convertInterval": 5},
      {"item": {"item": "Tonic", "amount": 1}, "convertInterval": 2.2, "convertedItem": {"item": "Cap", "amount": 1}}]})");
    CampFireEntity& fire = BuildAlone<CampFireEntity>();
    IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
    // One round of fuel needs 3 Pebbles, so a stack of 2 can't light the fire.
    const CharacterItem twoPebbles = CharacterItem::Create(IdOf("Pebble"), 1, 2);
    storages.SetStorageItems(fire.GetStorageId(), {twoPebbles});
    EXPECT_FALSE(fire.CanTurnOn());

    // Two stacks of 2 make 4 Pebbles, enough for one round, so fuel is counted across stacks.
    // Together with the Tonics they fill the three slots, which leaves no room for a Cap.
    storages.SetStorageItems(fire.GetStorageId(),
                             {twoPebbles, twoPebbles.Clone(true), CharacterItem::Create(IdOf("Tonic"), 1, 5)});
    Me().Building()->CallCmdTurnOnCampFire(BuiltId());
    Me().Building()->CallCmdOpenStorage(BuiltId(), "");
    // The first Tonic turns into a Cap at 2.2 seconds, finds no slot and falls to the ground. The
    // second would follow at 4.4, after this look.
    PassTime(4);
    EXPECT_TRUE(fire.IsOpen());
    EXPECT_EQ(First<ItemDropEntity>().DropItems().at(0).dataId, IdOf("Cap"));
    // At 7 seconds the fuel's 5 seconds are over. Of 4 Pebbles one is left, too few for another
    // round, so the fire goes out although Tonics remain.
    PassTime(3);
    EXPECT_FALSE(fire.IsTurnOn());

    // A decimal comma is read like a point and written back as a point. When the part after the
    // colon can't be read, the part before it is still taken over and the earlier 42.5 stays.
    fire.SetExtraData("255:42,5");
    EXPECT_EQ(fire.ExtraData(), "255:42.5");
    fire.SetExtraData("0:soon");
    EXPECT_EQ(fire.ExtraData(), "0:42.5");
}

TEST(Storages, OneThatStandsInTheSceneStartsFullWithItsItemsAndWhatItRolls) {
    // The roll is certain: its rate is 1 and its least and greatest amounts are both 2. The Cap
    // with amount 0 must be skipped rather than put in as an empty stack, so two stacks remain,
    // the fixed one before the rolled one.
    AddToYard(R"({"name": "Chest", "position": [0, 0, 2], "components": {"NetworkIdentity": {}, "BoxCollider": {},
      "StorageEntity": {"maxHp": 40, "sceneStorageItems": [{"item": "Pebble", "amount": 3}, {"item": "Cap", "amount": 0}],
        "sceneStorageRandomItemManager": {"randomItems": {"item": "Tonic", "minAmount": 2, "maxAmount": 2, "dropRate": 1}}}}})");
    StartProvingGround();
    PlayAlone();
    const StorageEntity& chest = First<StorageEntity>();
    EXPECT_EQ(chest.CurrentHp(), 40);
    const std::vector<CharacterItem> items = GameInstance::ServerStorageHandlers->GetStorageEntityItems(&chest);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::tuple(items[0].dataId, items[0].amount, items[0].level), std::tuple(IdOf("Pebble"), 3, 1));
    EXPECT_EQ(std::tuple(items[1].dataId, items[1].amount, items[1].level), std::tuple(IdOf("Tonic"), 2, 1));
}

/// A chest that stands in the yard's scene, and a fighter to play it with.
const PlayerCharacterData& StartWithASceneChest() {
    AddToYard(R"({"name": "Chest", "position": [0, 0, 2], "components": {"NetworkIdentity": {}, "BoxCollider": {},
      "StorageEntity": {"maxHp": 40}}})");
    StartProvingGround();
    return NewFighter("Hero");
}

/// Ends the game and plays the fighter alone again, as the next start of the program would.
void PlayAgain(const PlayerCharacterData& hero) {
    // Stopping takes a while, so the next game waits until the home scene is active. The last wait
    // gives the loaded world time to put its saved state on what stands in the scene.
    Network().StopHost();
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });
    PlayAlone(hero);
    PassTime(0.2f);
}

// The world's save keeps the wear of what stands in the scene, and what was broken there is not put up again.
TEST(Storages, OneThatStandsInTheSceneKeepsItsWearOrItsRuinAcrossARestart) {
    const PlayerCharacterData& hero = StartWithASceneChest();
    PlayAlone(hero);
    First<StorageEntity>().SetCurrentHp(25);
    PlayAgain(hero);
    EXPECT_EQ(First<StorageEntity>().CurrentHp(), 25);

    // The health is set to 0 directly, without destroying the chest, so the save meets a chest
    // that is still on the map but has no health. It has to count as broken all the same.
    First<StorageEntity>().SetCurrentHp(0);
    PlayAgain(hero);
    EXPECT_TRUE(Engine::Scenes::FindAll<StorageEntity>().empty());
}

// Broken in play, it is gone from the map before the world is saved, and still it is not put up again.
TEST(Storages, OneThatStandsInTheSceneStaysBrokenOnceBrokenInPlay) {
    const PlayerCharacterData& hero = StartWithASceneChest();
    PlayAlone(hero);
    First<StorageEntity>().Destroy();
    PassTime(2.5f);
    ASSERT_TRUE(Engine::Scenes::FindAll<StorageEntity>().empty());
    // The second run matters: the save written at the end of the first comes from a world in which
    // the chest never stood, and it must still carry the chest's ruin along.
    for (int run = 0; run < 2; ++run) {
        PlayAgain(hero);
        EXPECT_TRUE(Engine::Scenes::FindAll<StorageEntity>().empty()) << run;
    }
}

// Nothing is left to chance: the crafting succeeds at a chance of 1, and the table has a single
// entry. Two Pebbles thus make one Tonic, both at a bench's own recipe and in the formula Brew.
constexpr std::string_view kRecipe = R"({"craftingChance": 1, "requireItems": [{"item": "Pebble", "amount": 2}],
  "craftingItem": {"type": "ItemRandomByWeightTable", "randomItems": {"item": "Tonic", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}})";

void AddBrew() {
    AddFile("data/brew.json",
            R"({"Brew": {"type": "ItemCraftFormula", "craftDuration": 2, "itemCraft": )" + std::string(kRecipe) + "}}");
}

TEST(Workbenches, CraftOnlyTheirOwnRecipesAndOnlyWithinReach) {
    AddKit("WorkbenchEntity", R"({"itemCrafts": [)" + std::string(kRecipe) + "]}");
    BuildAlone<WorkbenchEntity>();
    const ExpectedErrors noDatabase("CRAFT_DECREASE_ITEM");
    Give(Me(), "Pebble", 10);
    // The bench has one recipe, so 0 is the sole valid index, with one wrong index on either side
    // of it. The 10 Pebbles would pay for every attempt, so the single Tonic at the end is owed to
    // the checks of index and distance.
    for (const int craftId : {-1, 0, 1}) {
        Me().Building()->CallCmdCraftItemByWorkbench(BuiltId(), craftId);
    }
    Me().Teleport({0, 0, -20}, Math::kIdentity, false);
    Me().Building()->CallCmdCraftItemByWorkbench(BuiltId(), 0);
    StepFrames(2);
    EXPECT_EQ(Held(Me(), "Tonic"), 1);
    EXPECT_TRUE(WasTold(UI_ERROR_CHARACTER_IS_TOO_FAR));
}

TEST(Workbenches, OneThatStandsInTheSceneOffersItsFormulasToo) {
    AddBrew();
    AddToYard(R"({"name": "Still", "position": [0, 0, 2], "components": {
      "NetworkIdentity": {}, "BoxCollider": {}, "QueuedWorkbenchEntity": {"itemCraftFormulas": "Brew"}}})");
    StartProvingGround();
    Give(PlayAlone(), "Pebble", 2);
    // Brew comes from the bench's formula list in the scene, not from a recipe built into a kit.
    // Were it not offered there, the order would be refused and the queue stay empty.
    Me().CallCmdAppendCraftingQueueItem(BuiltId(), IdOf("Brew"), 1);
    EXPECT_EQ(First<QueuedWorkbenchEntity>().QueueItems().Count(), 1);
}

// A guest watches its order at a shared workbench count down in the queue, and takes the crafts.
TEST(Workbenches, AGuestSeesItsOrderWaitInASharedQueueAndTakesTheCrafts) {
    const ExpectedErrors noDatabase("CRAFT_DECREASE_ITEM");
    AddBrew();
    AddToYard(R"({"name": "Still", "position": [0, 0, 2], "components": {"NetworkIdentity": {}, "BoxCollider": {},
      "QueuedWorkbenchEntity": {"itemCraftFormulas": "Brew", "publicQueue": true}}})");
    TwoPlayers game;
    game.HostDoes([&] { Give(game.guest, "Pebble", 4); });
    game.GuestDoes([] { Me().CallCmdAppendCraftingQueueItem(BuiltId(), IdOf("Brew"), 2); });
    // Describes the head of the queue as the asking side sees it, so "mine" is decided by that
    // side's own character. It captures nothing and returns plain text, which lets the guest's
    // side run it and send back the answer. The empty queue is handled before the first entry is
    // read.
    const auto order = [] {
        const SyncListCraftingQueueItem& queue = First<QueuedWorkbenchEntity>().QueueItems();
        if (queue.IsEmpty()) {
            return std::string("none");
        }
        const CraftingQueueItem& first = queue[0];
        return fmt::format("{} {} {} {}", first.crafterId == Me().GetObjectId() ? "mine" : "other",
                           first.dataId == IdOf("Brew") ? "Brew" : "?", first.amount,
                           first.craftRemainsDuration > 0 ? "waiting" : "due");
    };
    EXPECT_EQ(game.peer.Ask(order), "mine Brew 2 waiting");
    // One Brew takes 2 seconds. After 2.5 the first is done and the second is counting down; after
    // 5 both are done and the order has left the queue.
    PassTime(2.5f);
    EXPECT_EQ(game.peer.Ask(order), "mine Brew 1 waiting");
    PassTime(2.5f);
    EXPECT_EQ(game.peer.Ask(order), "none");
    EXPECT_EQ(game.peer.Ask([] { return std::to_string(Held(Me(), "Tonic")); }), "2");
}

// The parameter tells whether the bench shares one queue among its users (true) or leaves the
// order in the crafter's own (false).
class CraftingQueues : public testing::TestWithParam<bool> {};

TEST_P(CraftingQueues, WorkThroughAnOrderWhileTheCrafterStaysNear) {
    const bool isPublic = GetParam();
    const ExpectedErrors noDatabase("CRAFT_DECREASE_ITEM");
    AddBrew();
    AddKit("QueuedWorkbenchEntity",
           std::string(R"({"itemCraftFormulas": "Brew", "publicQueue": )") + (isPublic ? "true}" : "false}"));
    QueuedWorkbenchEntity& bench = BuildAlone<QueuedWorkbenchEntity>();
    BasePlayerCharacterEntity& hero = Me();
    // The same steps must hold for both kinds, so the queue to watch is picked once here and the
    // checks below don't ask which it is.
    const SyncListCraftingQueueItem& queue = isPublic ? bench.QueueItems() : hero.Crafting().QueueItems();
    Give(hero, "Pebble", 10);
    // The hero names itself as the source instead of a bench. Brew belongs to the bench, so the
    // order must not enter the hero's queue.
    hero.CallCmdAppendCraftingQueueItem(hero.GetObjectId(), IdOf("Brew"), 1);
    EXPECT_TRUE(hero.Crafting().QueueItems().IsEmpty());

    hero.CallCmdAppendCraftingQueueItem(BuiltId(), IdOf("Brew"), 1);
    // The order at index 0 grows from 1 to 3. After 4.5 seconds two are finished, at 2 and 4
    // seconds, and one is left.
    hero.CallCmdChangeCraftingQueueItem(BuiltId(), 0, 3);
    PassTime(4.5f);
    EXPECT_EQ(Held(hero, "Tonic"), 2);
    EXPECT_EQ(queue[0].amount, 1);

    // The third craft would be finished at 6 seconds, but the hero is far off by then. The order
    // is dropped, and of 10 Pebbles just the 4 for the two finished crafts are gone.
    hero.Teleport({0, 0, -20}, Math::kIdentity, false);
    PassTime(3);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(Held(hero, "Pebble"), 6);
}

// Runs the test once for the private and once for the shared queue.
INSTANTIATE_TEST_SUITE_P(PublicOrPrivate, CraftingQueues, testing::Bool());

} // namespace
} // namespace Fenwyr::Testing
