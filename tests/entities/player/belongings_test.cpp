/*
 * Plays a lone hero on the proving ground and checks what the game does to the hero's items, gold,
 * experience, PK mode, looks and class. Where a test needs data of its own, it adds the JSON
 * before the game starts and refers to it afterwards by the ids made from its names. Most steps
 * send a command, let a little time pass so that it is carried out and answered, and then read the
 * result from the character, the guild record or the messages kept for the player. Refusals are
 * checked from both ends: the message that arrives and the goods that have not moved.
 */
#include "characters/new_character.hpp"
#include "characters/player_character.hpp"
#include "characters/player_data.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "entities/player/components/player_character_blendshape_component.hpp"
#include "entities/player/components/player_character_body_part_component.hpp"
#include "entities/player/components/player_character_pk_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/protocol/guild_messages.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/two_players.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

// The expiry is a point in time, not a remaining span, so it counts from the moment this is
// called: made at second 1000 with the default, the item expires at 1003.
CharacterItem Expiring(std::string_view item, int seconds = 3) {
    CharacterItem record = CharacterItem::Create(IdOf(item));
    record.expireTime = Engine::Clock::UnixSeconds() + seconds;
    return record;
}

// The checks fall at about 2 and 6 seconds. The items run out after 3 and the lock after 4, so
// both are still in force at the first check and both are over at the second.
TEST(ItemExpiry, TakesWhatHasExpiredFromBagBodyAndHandsAndRunsLocksDown) {
    AddFile("data/keepsakes.json", R"({
      "Keepsake": {"type": "JunkItem", "removeAfterExpireDuration": false},
      "Hood": {"type": "ArmorItem", "armorType": "Head", "removeAfterExpireDuration": false},
      "Heirloom": {"type": "WeaponItem", "weaponType": "Blade", "removeAfterExpireDuration": false}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    CharacterItem locked = CharacterItem::Create(IdOf("Cap"));
    locked.Lock(4);
    // The cap goes in first and never expires, so it keeps index 0 when the pebble behind it is
    // removed, and both lock checks can read that index.
    for (const CharacterItem& item : {locked, Expiring("Pebble"), Expiring("Keepsake")}) {
        AddOrSetNonEquipItems(hero, item);
    }
    // The hood is put straight onto the body, so its later presence in the bag can only come from
    // the expiry.
    hero.EquipItems().Add(Expiring("Hood"));
    hero.SelectableWeaponSets().Set(0, {.rightHand = Expiring("Sword")});
    // This set is added behind the one at index 0, which is why the checks below look for the
    // heirloom's hand at index 1.
    hero.SelectableWeaponSets().Add({.rightHand = Expiring("Heirloom")});

    PassTime(2);
    EXPECT_TRUE(hero.NonEquipItems()[0].IsLocked());
    EXPECT_EQ(Held(hero, "Pebble"), 1);

    // Must stand before the second wait, in which the removal is logged. One message is expected
    // at the end, since the pebble is the only thing removed from the bag: the cap has no expiry
    // and the keepsake's data keeps it.
    const ExpectedErrors noDatabase("NON_EQUIP_ITEM_EXPIRED_REMOVED");
    PassTime(4);
    EXPECT_FALSE(hero.NonEquipItems()[0].IsLocked());
    EXPECT_EQ(Held(hero, "Pebble"), 0);
    EXPECT_EQ(Held(hero, "Keepsake"), 1);
    EXPECT_EQ(Held(hero, "Hood"), 1);
    // Together with the hood found in the bag, this shows that it was moved and not copied.
    EXPECT_TRUE(hero.EquipItems().IsEmpty());
    EXPECT_TRUE(IsEmptyRightHandSlot(hero.SelectableWeaponSets()[0]));
    // What its data keeps past its time goes to the bag from the hand too, where it can be renewed.
    EXPECT_TRUE(IsEmptyRightHandSlot(hero.SelectableWeaponSets()[1]));
    EXPECT_EQ(Held(hero, "Heirloom"), 1);
    EXPECT_EQ(noDatabase.Messages().size(), 1u);
}

TEST(Equipment, KeepsOnlyArmourAndOfTwoPiecesForOnePlaceTheLater) {
    AddFile("data/veils.json", R"({"Veil": {"type": "ArmorItem"}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // Both caps share one data id, so only the id of the record itself can tell which of them was
    // kept.
    const CharacterItem later = CharacterItem::Create(IdOf("Cap"));

    // Five entries go in and two stay. The sword is no armour, the empty one is dropped, and the
    // first cap gives way to the later one because both go on the same place.
    hero.SetEquipItems({CharacterItem::Create(IdOf("Cap")), CharacterItem::Create(IdOf("Sword")), CharacterItem::Empty,
                        later, CharacterItem::Create(IdOf("Veil"))});
    // Stops the test here on a wrong count, because the next lines read entries 0 and 1.
    ASSERT_EQ(hero.EquipItems().Count(), 2);
    EXPECT_EQ(hero.EquipItems()[0].id, later.id);
    // Its armour type is missing, so it stands nowhere in particular.
    EXPECT_EQ(hero.EquipItems()[1].dataId, IdOf("Veil"));
}

// A seal lengthens a charter by 30 days. The two refused items each fail for one reason: one
// charter has no expiry, and the relic names itself as the item to be spent.
TEST(ItemExtension, LengthensOnlyAnItemThatExpiresByAnotherItem) {
    AddFile("data/charters.json", R"({
      "Seal": {"type": "JunkItem", "maxStack": 10},
      "Charter": {"type": "JunkItem", "extentDuration": "Seal", "extentDurationAsDay": 30},
      "Relic": {"type": "JunkItem", "maxStack": 10, "extentDuration": "Relic", "extentDurationAsDay": 30}})");
    StartProvingGround();
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // An hour is far longer than the test runs, so neither this charter nor the relic can expire
    // before it is used.
    const CharacterItem charter = Expiring("Charter", 3600);
    AddOrSetNonEquipItems(hero, charter);
    const int lasting = AddOrSetNonEquipItems(hero, CharacterItem::Create(IdOf("Charter")));
    const int relic = AddOrSetNonEquipItems(hero, Expiring("Relic", 3600));
    // The seals are in the bag before the refused calls, so a lack of them cannot be the cause.
    // With two of them, the success below can be seen to cost exactly one.
    Give(hero, "Seal", 2);

    // One that never expires cannot be extended, nor can one that would be spent on itself.
    for (const int refused : {lasting, relic}) {
        // True here means only that the command was sent. The refusal comes later as a message,
        // which is why time passes before it is looked for.
        ASSERT_TRUE(hero.CallServerExtentDuration(refused));
        PassTime(0.2f);
        EXPECT_TRUE(WasTold(UITextKeys::UI_ERROR_NOT_ALLOWED));
    }
    EXPECT_EQ(Held(hero, "Relic"), 1);
    EXPECT_EQ(Held(hero, "Seal"), 2);

    ASSERT_TRUE(hero.CallServerExtentDuration(IndexOfNonEquipItem(hero, charter.id)));
    PassTime(0.2f);
    EXPECT_TRUE(WasTold(UITextKeys::UI_LABEL_SUCCESS));
    EXPECT_EQ(Held(hero, "Seal"), 1);
    // The 30 days, 2,592,000 seconds, are added to the old expiry and not to the present time, so
    // the hour that was left is not lost.
    EXPECT_EQ(hero.NonEquipItems()[IndexOfNonEquipItem(hero, charter.id)].expireTime, charter.expireTime + 30 * 86400);
}

// The recipe asks for a sword of level 10. With a chance of 1 and a single entry in the weight
// table the outcome is certain, so the number of charms tells whether the recipe was chosen.
TEST(CraftingFromAStack, AlsoChoosesARecipeByTheLevelOfTheItemInTheBag) {
    AddFile("data/tempering.json", R"({
      "Charm": {"type": "JunkItem"},
      "Temper": {"type": "ItemCraftFormula", "itemCraft": {"craftingChance": 1,
        "craftingItem": {"type": "ItemRandomByWeightTable",
                         "randomItems": [{"item": "Charm", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}]},
        "requireItems": [{"item": "Sword", "level": 10, "amount": 1}]}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // The tempered sword is used up, so each time the bag holds one sword.
    for (const int level : {10, 9}) {
        // Give returns the index of the new sword, while the command wants the id of the record at
        // that index.
        hero.CallCmdCraftItemByPlayer(hero.NonEquipItems()[Give(hero, "Sword", 1, level)].id);
        PassTime(0.2f);
        // The count is 1 in both rounds: the level 10 sword makes the charm, and the level 9 sword
        // matches no recipe and adds none. The level is printed on failure to tell the rounds
        // apart.
        EXPECT_EQ(Held(hero, "Charm"), 1) << level;
    }
    // The sword left over is the one of level 9, which the second round did not consume.
    EXPECT_EQ(Held(hero, "Sword"), 1);
}

TEST(CraftingFromAStack, AsksTheRecipeFirst) {
    AddFile("data/charms.json", R"({
      "Charm": {"type": "JunkItem"},
      "Thread Charm": {"type": "ItemCraftFormula", "itemCraft": {"requiredLevel": 3, "craftingChance": 1,
        "craftingItem": {"type": "ItemRandomByWeightTable",
                         "randomItems": [{"item": "Charm", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}]},
        "requireItems": [{"item": "Pebble", "amount": 10}]}}})");
    StartProvingGround();
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // The id is copied out as a string so that it serves for both attempts. It still names the
    // stack the second time because the refused attempt takes nothing from it.
    const std::string source = hero.NonEquipItems()[Give(hero, "Pebble", 10)].id;

    hero.CallCmdCraftItemByPlayer(source);
    PassTime(0.2f);
    EXPECT_TRUE(WasTold(UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL));
    // The level is checked before any material is taken, so a refusal leaves all ten pebbles.
    EXPECT_EQ(Held(hero, "Pebble"), 10);
    EXPECT_EQ(Held(hero, "Charm"), 0);

    // Exactly the required level is enough. The same stack that was refused a moment ago is now
    // spent whole on one charm.
    hero.SetLevel(3);
    hero.CallCmdCraftItemByPlayer(source);
    PassTime(0.2f);
    EXPECT_EQ(Held(hero, "Pebble"), 0);
    EXPECT_EQ(Held(hero, "Charm"), 1);
}

// The first sum would be 1,999,999,000 + 200,000,000 = 2,199,999,000. That is above 2,147,483,647,
// the most a signed 32-bit number holds, so a plain 32-bit addition would come out negative and
// seem to be under the limit.
TEST(GuildGold, TakesNoDonationBeyondItsLimitEvenOneThatWouldWrapTheSum) {
    StartProvingGround();
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = PlayAlone();
    GameInstance::ClientGuildHandlers->RequestCreateGuild({"Wardens"}, {});
    // The guild is created by a request that is answered later. Until the hero carries a guild id
    // there is no record to look up.
    WaitUntil([&] { return hero.GuildId() > 0; });
    // This is the server's own record and not a copy: setting its gold prepares the case, and
    // later reads show what the donations did.
    GuildData& guild = *GameInstance::ServerGuildHandlers->TryGetGuild(hero.GuildId());
    guild.gold = 1'999'999'000;
    // The hero owns as much as is offered, so the refusal cannot come from a lack of gold.
    hero.SetGold(200'000'000);

    ASSERT_TRUE(hero.CallCmdIncreaseGuildGold(200'000'000));
    PassTime(0.2f);
    EXPECT_TRUE(WasTold(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT));
    EXPECT_EQ(guild.gold, 1'999'999'000);
    EXPECT_EQ(hero.Gold(), 200'000'000);

    // This one brings the guild to exactly 2,000,000,000 and is accepted, so the earlier refusal
    // concerned the size of the sum and not donating as such.
    ASSERT_TRUE(hero.CallCmdIncreaseGuildGold(1000));
    PassTime(0.2f);
    EXPECT_EQ(guild.gold, 2'000'000'000);
    EXPECT_EQ(hero.Gold(), 199'999'000);
}

TEST(GuildExp, ADonationRaisesTheGuildByItsLevelTableAndReachesItsMembers) {
    AddFile("data/crews.json", R"({
      "Crew Levels": {"type": "ExpTable", "expTree": [500, 1200, 2500]},
      "Crews": {"type": "SocialSystemSetting", "guildExpTable": "Crew Levels"}})");
    // The setting named here makes the guild rise by the table above, on which the expected level
    // and remainder depend.
    StartProvingGround(R"({"socialSystemSetting": "Crews"})");
    BasePlayerCharacterEntity& hero = PlayAlone();
    GameInstance::ClientGuildHandlers->RequestCreateGuild({"Wardens"}, {});
    WaitUntil([&] { return hero.GuildId() > 0; });
    hero.SetExp(2000);

    ASSERT_TRUE(hero.CallCmdIncreaseGuildExp(1800));
    PassTime(0.2f);
    // 500 to the second level and 1200 to the third leave 100, with a skill point for each level.
    const GuildData& guild = *GameInstance::ServerGuildHandlers->TryGetGuild(hero.GuildId());
    EXPECT_EQ(std::tuple(guild.level, guild.exp, guild.skillPoint), std::tuple(3, 100, 2));
    EXPECT_EQ(hero.Exp(), 200);
    // This is the copy the client shows to the member. It is compared separately because the
    // server's record could be right while the update never arrived.
    const GuildData& shown = GameInstance::JoinedGuild.value();
    EXPECT_EQ(std::tuple(shown.level, shown.exp, shown.skillPoint), std::tuple(3, 100, 2));

    // One more than the 200 the hero has left. The call still returns true, as it only sends the
    // request, but neither side changes.
    ASSERT_TRUE(hero.CallCmdIncreaseGuildExp(201));
    PassTime(0.2f);
    EXPECT_EQ(guild.exp, 100);
    EXPECT_EQ(hero.Exp(), 200);
}

TEST(PlayerKilling, NeedsALevelToBeginAndTwoDaysToEnd) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    std::vector<std::pair<UIFormatKeys, std::vector<std::string>>> told;
    ClientGenericActions::onClientReceiveFormattedGameMessage.Add(
        [&](UIFormatKeys format, const std::vector<std::string>& args) { told.emplace_back(format, args); });
    // The hero's level has not been raised yet, so the switch does nothing.
    hero.Pk().TogglePkMode();
    EXPECT_FALSE(hero.IsPkOn());

    hero.SetLevel(10);
    hero.Pk().TogglePkMode();
    // Points are given while PK is on, so that the zero at the end shows that turning it off
    // clears them.
    hero.SetPkPoint(7);
    // Too early: the host tells the player how many hours are left, and PK stays on.
    hero.Pk().TogglePkMode();
    PassTime(0.2f);
    EXPECT_TRUE(hero.IsPkOn());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, UIFormatKeys::UI_FORMAT_PK_CAN_TURN_PK_AFTER_HOURS);
    EXPECT_EQ(told[0].second, std::vector<std::string>{"48"});
    // Of the 48 hours, 47 hours and 3564 seconds have gone by. That leaves 36 seconds, or 0.01 of
    // an hour, which shows that the remainder is told in fractions of an hour.
    hero.SetLastPkOnTime(Engine::Clock::UnixSeconds() - 47 * 3600 - 3564);
    hero.Pk().TogglePkMode();
    PassTime(0.2f);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].second, std::vector<std::string>{"0.01"});
    ClientGenericActions::onClientReceiveFormattedGameMessage.Clear();

    // The start moves back a further 49 hours to nearly 97 hours ago, well past the 48 that are
    // needed.
    hero.SetLastPkOnTime(hero.LastPkOnTime() - 49 * 3600);
    hero.Pk().TogglePkMode();
    EXPECT_FALSE(hero.IsPkOn());
    EXPECT_EQ(hero.PkPoint(), 0);
}

// Follows values both ways: from the save to the model at spawn, from the character's public
// values to the model during play, and from the components back to the character.
TEST(Looks, ComeFromTheSavedCharacterAndFollowItsValues) {
    AddFile("templates/bun.json", R"({"components": {"MeshRenderer": {"mesh": "builtin:sphere"}}})");
    // Hair option 0 is empty and shows nothing, while option 1 hangs a sphere on the chest and can
    // be coloured red by its colour 1. Each face slider is stored under the prefix followed by its
    // blendshape name, such as FACE_Nose.
    AddFile("templates/styled.json", R"({"template": "templates/hero", "components": {
      "PlayableCharacterModel": {"equipmentContainers": {"equipSocket": "Hair", "transform": "Chest"}},
      "PlayerCharacterBodyPartComponent": {"modelSettingId": "HAIR", "colorSettingId": "HAIR_COLOR", "options": [
        {}, {"models": {"equipSocket": "Hair", "meshPrefab": "templates/bun"},
             "colors": [{}, {"ModelColorSettings": {"materials": {"color": "#FF0000"}}}]}]},
      "PlayerCharacterBlendshapeComponent": {"settingIdPrefix": "FACE_", "skinnedMeshRenderer": "Face",
        "options": [{"blendshapeName": "Nose", "defaultValue": 0.25}, {"blendshapeName": "Chin", "defaultValue": 0.25}]}},
      "children": [{"name": "Face", "components": {"SkinnedMeshRenderer": {}}}]})");
    StartProvingGround();
    PlayerCharacterData& saved = NewFighter("Hero");
    // The entity id is the hash of the template's path, so this is what makes the saved fighter
    // appear with the styled body.
    saved.SetEntityId(Engine::NetworkIdentity::HashOf("templates/styled"));
    SetPublicInt32(saved, IdOf("HAIR"), 1);
    SetPublicInt32(saved, IdOf("HAIR_COLOR"), 1);
    // Only the nose is saved. The chin has no entry, so it must start at its default of 0.25.
    SetPublicFloat32(saved, IdOf("FACE_Nose"), -0.5f);
    BasePlayerCharacterEntity& hero = PlayAlone(saved);
    // Searches again at each call, since a change of hair replaces the node. It gives null when
    // nothing is drawn below the chest.
    const auto shownHair = [&hero] { return hero.GetNode().FindChild("Chest")->FindInChildren<Engine::Renderer>(); };

    ASSERT_NE(shownHair(), nullptr);
    EXPECT_EQ(shownHair()->materials.at(0)->color, Color::Red());
    const auto& face = *hero.FindComponent<PlayerCharacterBlendshapeComponent>();
    EXPECT_EQ(face.GetData(0), -0.5f);
    EXPECT_EQ(face.GetData(1), 0.25f);

    auto& hair = *hero.FindComponent<PlayerCharacterBodyPartComponent>();
    // Choosing a model puts the colour back to 0, even when the model is the one already worn.
    hair.SetModel(1);
    EXPECT_EQ(GetPublicInt32(hero, IdOf("HAIR_COLOR")), 0);
    // No option has the index -3, so the hair disappears. The value is written to the character
    // and not to the component, which must notice the change by itself within the next frames.
    SetPublicInt32(hero, IdOf("HAIR"), -3);
    SetPublicFloat32(hero, IdOf("FACE_Chin"), 1.0f);
    StepFrames(5);
    EXPECT_EQ(shownHair(), nullptr);
    EXPECT_EQ(face.GetData(1), 1.0f);

    // A slider's value is shown and kept with the character; an option that is not there changes nothing.
    auto& shaping = *hero.FindComponent<PlayerCharacterBlendshapeComponent>();
    shaping.SetData(0, 0.75f);
    // There are two sliders, 0 and 1. Index 2 must not create a third stored value, which the
    // count of 2 confirms.
    shaping.SetData(2, 0.5f);
    StepFrames(2);
    EXPECT_EQ(std::pair(face.GetData(0), GetPublicFloat32(hero, IdOf("FACE_Nose"))), std::pair(0.75f, 0.75f));
    EXPECT_EQ(hero.PublicFloats().Count(), 2);

    // A save may hold a key twice: the walk ends at the second of any two entries with either key.
    const int model = IdOf("HAIR");
    const int color = IdOf("HAIR_COLOR");
    // Each row gives a save and the model and colour expected from it. In the third row the walk
    // ends at the second model entry, so the colour behind it is not read and stays 0. In the last
    // row colour 5 does not exist, and 0 is shown.
    const struct {
        std::vector<CharacterDataInt32> saved;
        int model, color;
    } kSaves[] = {
        {{{color, 1}, {model, 1}}, 1, 1},
        {{{model, 0}, {model, 1}}, 1, 0},
        {{{model, 0}, {model, 1}, {color, 1}}, 1, 0},
        {{{model, 1}, {color, 5}}, 1, 0},
    };
    for (const auto& [saved, shownModel, shownColor] : kSaves) {
        hair.ApplyModelAndColorBySavedData(saved);
        EXPECT_EQ(hair.GetModel(), shownModel);
        EXPECT_EQ(hair.GetColor(), shownColor);
    }
}

// A body that an entry of the database describes is played with the classes and the race of that entry; a class that
// only the entry names is known to the game through it.
TEST(Bodies, AnEntryOfTheDatabaseGivesItsBodyItsClassesAndRace) {
    AddFile("data/bodies.json", R"({"Elves": {"type": "CharacterRace"},
      "Ranger": {"type": "PlayerCharacter", "startMap": "Yard", "rightHandEquipItem": "Sword",
                 "stats": {"baseStats": {"hp": 80}}},
      "Sylvan": {"type": "PlayerCharacterEntityMetaData", "entityTemplate": "templates/hero",
                 "characterDatabases": ["Ranger"], "race": "Elves"}})");
    // The database lists only the map and the body's entry. The class and the race can be reached
    // only through that entry.
    StartProvingGround(R"({"gameDatabase": {"type": "GameDatabase", "mapInfos": ["Yard"],
      "playerCharacterEntityMetaDataList": ["Sylvan"]}})");
    PlayerCharacterData saved;
    saved.SetId(GenericUtils::GetUniqueId());
    SetNewPlayerCharacterData(saved, "Hero", IdOf("Ranger"), IdOf("Sylvan"), 0);
    BasePlayerCharacterEntity& hero = PlayAlone(saved);

    EXPECT_EQ(hero.metaDataId, IdOf("Sylvan"));
    // Health of 80 and the sword come from the class, so they show that it was really applied and
    // not merely listed.
    EXPECT_EQ(std::pair(hero.MaxHp(), hero.GetEquipWeapons().rightHand.dataId), std::pair(80, IdOf("Sword")));
    ASSERT_EQ(hero.CharacterDatabases().size(), 1u);
    EXPECT_EQ(hero.CharacterDatabases()[0]->DataId(), IdOf("Ranger"));
    ASSERT_NE(hero.Race(), nullptr);
    EXPECT_EQ(hero.Race()->Id(), "Elves");
}

} // namespace
} // namespace Fenwyr::Testing
