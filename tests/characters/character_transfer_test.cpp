/*
 * Checks that a whole player character comes through the wire, a copy in memory and a save file
 * with its values intact. The fixture fills `hero` with telling values, and the tests send it one
 * of these ways into another character. The two are mostly compared by their wire bytes, so the
 * test that spells out those bytes is what the others rest on. Files are named after the
 * character's id, "a", and lie in the data folder.
 */
#include "characters/character_transfer.hpp"
#include "characters/saves/character_files.hpp"
#include "characters/saves/character_surrogates.hpp"
#include "core/dev_ext_utils.hpp"
#include "engine/base/files.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"
#include "support/logged_errors.hpp"
#include "support/wire_form.hpp"

#include <gmock/gmock.h>

namespace Fenwyr {

namespace {

using Testing::BytesOf;

/// No two values are alike, so that no two fields can change places unnoticed.
void FillValues(PlayerCharacterData& hero) {
    hero.SetId("a");
    hero.SetDataId(1);
    hero.SetEntityId(2);
    hero.SetUserId("u");
    hero.SetFactionId(3);
    hero.SetCharacterName("N");
    hero.SetLevel(4);
    hero.SetExp(255);
    hero.SetCurrentHp(5);
    hero.SetCurrentMp(6);
    hero.SetCurrentStamina(7);
    hero.SetCurrentFood(8);
    hero.SetCurrentWater(9);
    hero.SetStatPoint(1.0f);
    hero.SetSkillPoint(2.0f);
    hero.SetGold(-1);
    hero.SetUserGold(10);
    hero.SetUserCash(11);
    hero.SetPartyId(12);
    hero.SetGuildId(13);
    hero.SetGuildRole(14);
    hero.SetSharedGuildExp(15);
    hero.SetCurrentMapName("m");
    hero.SetCurrentPosition({1, 0, 0});
    hero.SetCurrentRotation({0, 2, 0});
    hero.SetRespawnMapName("r");
    hero.SetRespawnPosition({0, 0, 1});
    hero.SetMountDataId(16);
    hero.SetIconDataId(17);
    hero.SetFrameDataId(18);
    hero.SetTitleDataId(19);
    hero.SetLastDeadTime(20);
    // Needs more than 32 bits, so that a form that cuts it to an int shows.
    hero.SetUnmuteTime(1LL << 32);
    hero.SetLastUpdate(21);
    hero.SetIsPkOn(true);
    hero.SetLastPkOnTime(22);
    hero.SetPkPoint(23);
    hero.SetConsecutivePkKills(24);
    hero.SetHighestPkPoint(25);
    hero.SetHighestConsecutivePkKills(26);
    hero.SetEquipWeaponSet(1);
}

void FillLists(PlayerCharacterData& hero) {
    const CharacterItem sword{"sword", 5, 2, 1, 1, 9.5f, 3, 4.0f, 1LL << 40, 6, 7, 8, {9, 0}, 2};
    hero.Attributes().Add({1, 2});
    hero.Buffs().Add({"buff", BuffType::PotionBuff, 3, 4, 5.0f});
    hero.Skills().Add({3, 4});
    hero.SkillUsages().Add({SkillUsageType::GuildSkill, 6, 7.0f});
    hero.Summons().Add({"pet", SummonType::PetItem, 8, 9.0f, 0, 10, 11, 12, 13});
    hero.EquipItems().Add({"hat", 14, 1, 1});
    hero.NonEquipItems().Add({"ore", 15, 1, 20});
    hero.Hotkeys().Add({"1", HotkeyType::Item, "ore"});
    hero.Quests().Add({16, 1, true, 17, true, {{18, 19}}, {0, 2}});
    hero.Currencies().Add({5, 6});
    hero.ServerBools().Add({1, true});
    hero.ServerInts().Add({2, 3});
    hero.ServerFloats().Add({4, 1.0f});
    hero.PrivateBools().Add({5, false});
    hero.PrivateInts().Add({6, 7});
    hero.PrivateFloats().Add({8, 2.0f});
    hero.PublicBools().Add({9, true});
    hero.PublicInts().Add({10, 11});
    hero.PublicFloats().Add({12, 0.0f});
    hero.SetSelectableWeaponSets({{{"r0"}, {"l0"}}, {sword, {"l1"}}});
}

// Expected bytes as hex digits, with blanks for the reader that `Digits` takes out. They are cut
// where an optional part begins, so that a test can leave out the transforms and the respawn point
// and keep the rest.
constexpr char kLeading[] =
    "020061 02 04 020075 06 02004e 08 f20e 0a 0c 0e 10 12 0000803f 00000040 01 14 16 18 1a 0e 1e 02006d";
constexpr char kTransforms[] = "0000803f 00000000 00000000 00000000 00000040 00000000";
constexpr char kRespawn[] = "020072 00000000 00000000 0000803f";
constexpr char kTrailing[] = "20 22 24 26 0028 0200 002a 01 002c 2e 30 32 34";

std::string Digits(std::initializer_list<std::string> pieces) {
    return Engine::Text::Replace(Engine::Text::Join(pieces, ""), " ", "");
}

/// A character with only some of its parts, as a record for the wire.
struct Partly {
    // A reference, so that reading through a temporary `Partly` fills the caller's own character.
    PlayerCharacterData& character;
    // The bytes do not say which parts they hold, so the reader has to name the same parts as the
    // writer.
    CharacterParts parts;

    void Serialize(ByteWriter& writer) const { SerializeCharacterData(character, writer, parts); }
    void Deserialize(ByteReader& reader) { DeserializeCharacterData(character, reader, parts); }
};

class WholeCharacter : public testing::Test {
protected:
    WholeCharacter() {
        FillValues(hero);
        FillLists(hero);
    }

    static std::string PathOf(std::string_view name) {
        return Engine::Files::Join(Engine::Application::DataFolder(), name);
    }

    /// Writes the hero's file without some of its entries.
    void WriteWithout(const std::string& name, std::vector<std::string> leftOut) {
        // Copies entry by entry in order and skips exact names; a name that matches nothing is
        // ignored without a word, which leaves the file whole.
        const Engine::SaveObject whole = CharacterSurrogates::WriteCharacter(hero);
        Engine::SaveObject root("PlayerCharacterData");
        for (const Engine::SaveEntry& entry : whole.Entries()) {
            if (std::ranges::find(leftOut, entry.name) == leftOut.end()) {
                root.Add(entry.name, entry.value);
            }
        }
        ASSERT_TRUE(Engine::Files::Write(PathOf(name), root.Encode()));
    }

    PlayerCharacterData hero;
    PlayerCharacterData other;
};

TEST_F(WholeCharacter, TravelsAsTheseBytes) {
    // Larger records within the lists are written by their own `BytesOf`, so this fixes the order,
    // the counts and the plain fields, but not the inner form of an item or a quest.
    const std::string bytes = Digits({kLeading,
                                      kTransforms,
                                      kRespawn,
                                      kTrailing,
                                      "02 0204",
                                      "02",
                                      BytesOf(hero.Buffs()[0]),
                                      "02 0608",
                                      "02",
                                      BytesOf(hero.SkillUsages()[0]),
                                      "02",
                                      BytesOf(hero.Summons()[0]),
                                      "02",
                                      BytesOf(hero.EquipItems()[0]),
                                      "02",
                                      BytesOf(hero.NonEquipItems()[0]),
                                      "02",
                                      BytesOf(hero.Hotkeys()[0]),
                                      "02",
                                      BytesOf(hero.Quests()[0]),
                                      "02 0a0c",
                                      "02 0201 02 0406 02 080000803f",
                                      "02 0a00 02 0c0e 02 1000000040",
                                      "02 1201 02 1416 02 1800000000",
                                      "01 04",
                                      BytesOf(hero.SelectableWeaponSets()[0]),
                                      BytesOf(hero.SelectableWeaponSets()[1])});
    EXPECT_EQ(BytesOf(hero), bytes);

    // Has to be gone after the read, which shows that a list is replaced and not added to.
    other.Buffs().Add({"stale"});
    Testing::ReadFrom(bytes, Partly{other, CharacterParts::All});
    EXPECT_EQ(BytesOf(other), bytes);
}

TEST_F(WholeCharacter, PartsThatAreLeftOutTakeNoBytesAndKeepTheirValues) {
    // The transforms and the respawn point drop out, while the chosen weapon set still travels, as
    // the last check shows, though the parts name only skills.
    const std::string bytes = Digits({kLeading, kTrailing, "02 0608 01"});
    EXPECT_EQ(BytesOf(Partly{hero, CharacterParts::WithSkills}), bytes);

    other.Buffs().Add({"kept"});
    other.SetRespawnMapName("kept");
    Testing::ReadFrom(bytes, Partly{other, CharacterParts::WithSkills});
    EXPECT_EQ(other.Buffs()[0].id, "kept");
    EXPECT_EQ(other.RespawnMapName(), "kept");
    EXPECT_EQ(other.EquipWeaponSet(), 1);
}

TEST_F(WholeCharacter, CutOffBytesAndHugeCountsFailTheRead) {
    ByteWriter writer;
    writer.Write(hero);
    // Tries every length from no bytes to one short of the whole, so a cut in the middle of a
    // field and one between two fields both have to throw. `other` may be left half filled and is
    // not looked at.
    for (std::size_t size = 0; size < writer.Size(); ++size) {
        ByteReader reader(writer.Data().first(size));
        EXPECT_THROW(other.Deserialize(reader), Engine::MalformedBytes) << size;
    }
    // A huge count with no entries after it has to end in the same exception, and not in an
    // attempt to make room for that many.
    EXPECT_THROW(
        Testing::ReadFrom(Digits({kLeading, kTrailing, "fbfeffffff"}), Partly{other, CharacterParts::WithSkills}),
        Engine::MalformedBytes);
}

TEST_F(WholeCharacter, CopiesWholeOrInPartsAndOntoItself) {
    const std::string bytes = BytesOf(hero);
    CloneTo(hero, other);
    // A copy that cleared its target first would lose the lists here, as source and target are
    // one.
    CloneTo(hero, hero);
    EXPECT_EQ(BytesOf(other), bytes);
    EXPECT_EQ(BytesOf(hero), bytes);

    PlayerCharacterData preview;
    // With the last argument true the hat is copied under another id, while the hotkeys stay
    // equal. The respawn map comes along although neither part names it; the current map does not.
    CloneTo(hero, preview, CharacterParts::WithEquipItems | CharacterParts::WithHotkeys, true);
    EXPECT_NE(preview.EquipItems()[0].id, "hat");
    EXPECT_EQ(preview.Hotkeys().Items(), hero.Hotkeys().Items());
    EXPECT_TRUE(preview.NonEquipItems().IsEmpty());
    EXPECT_EQ(preview.CurrentMapName(), "");
    EXPECT_EQ(preview.RespawnMapName(), "r");
}

TEST_F(WholeCharacter, ComesBackFromItsFileWithoutWhatBelongsToAServer) {
    // The saved time is the clock divided by a thousand, so the file gets 5000.
    Engine::Clock::Simulate(5'000'000);
    ASSERT_TRUE(SavePersistentCharacterData(hero));
    ASSERT_TRUE(LoadPersistentCharacterDataById(other, "a"));
    EXPECT_EQ(hero.LastUpdate(), 21);

    // From here the hero is turned into what the file should give back: the new time, and nothing
    // of the user, party, guild or mute. One comparison then covers the other fields too.
    hero.SetLastUpdate(5000);
    hero.SetUserId("");
    hero.SetPartyId(0);
    hero.SetGuildId(0);
    hero.SetGuildRole(0);
    hero.SetSharedGuildExp(0);
    hero.SetUnmuteTime(0);
    EXPECT_EQ(BytesOf(other), BytesOf(hero));
}

/// What an add-on keeps of each character in the character's own file.
struct Keepsake {
    std::string words;
};

// An add-on adds the form of a record of its own to the forms of every save, writes it after the character and reads
// it back through that form.
TEST_F(WholeCharacter, AnAddOnKeepsARecordOfItsOwnInTheFileThroughTheForms) {
    // Static because the hooks below outlive this test and reach these without captures.
    static std::map<std::string, Keepsake> keepsakes;
    static int setUps = 0;
    // The hooks stay for the rest of the process.
    static bool isOn = false;
    using namespace CharacterSurrogates;
    // Runs whenever a set of forms is made: once for the save and once for the load, hence the 2
    // expected at the end.
    DevExtUtils::AddStaticMethod(kHelpersClass, "AddAllCharacterRelatesDataSurrogate", [](SurrogateSelector& selector) {
        if (!isOn) {
            return;
        }
        ++setUps;
        selector.AddSurrogate("Keepsake", {[](const std::any& record) {
                                               Engine::SaveObject info("Keepsake");
                                               info.Add("words", std::any_cast<Keepsake>(record).words);
                                               return info;
                                           },
                                           [](const Engine::SaveObject& info) {
                                               return std::any(Keepsake{info.Get<std::string>("words")});
                                           }});
    });
    DevExtUtils::AddStaticMethod(
        kHookClass, "GetObjectData",
        [](const PlayerCharacterData& character, Engine::SaveObject& info, const SaveContext&) {
            if (!isOn) {
                return;
            }
            // Built by hand with the same entry name that the form reads, so the two have to be
            // changed together.
            Engine::SaveObject keepsake("Keepsake");
            keepsake.Add("words", keepsakes[character.Id()].words);
            info.Add("keepsake", std::move(keepsake));
        });
    DevExtUtils::AddStaticMethod(kHookClass, "SetObjectData",
                                 [](PlayerCharacterData& character, const Engine::SaveObject& info, const SaveContext&,
                                    const SurrogateSelector& selector) {
                                     if (!isOn) {
                                         return;
                                     }
                                     const SurrogateSelector::Surrogate* form = selector.GetSurrogate("Keepsake");
                                     // Kept under "a read" beside the "a" that was written, so the
                                     // check cannot be met by the value put in. This needs the
                                     // character's id to be set before the hook runs.
                                     keepsakes[character.Id() + " read"] = std::any_cast<Keepsake>(
                                         form->setObjectData(info.Get<Engine::SaveObject>("keepsake")));
                                 });
    keepsakes["a"] = {"kept"};
    // Off until now, and off again at the end, so that the hooks do nothing in other tests of the
    // process.
    isOn = true;

    ASSERT_TRUE(SavePersistentCharacterData(hero));
    ASSERT_TRUE(LoadPersistentCharacterDataById(other, "a"));
    EXPECT_EQ(keepsakes["a read"].words, "kept");
    EXPECT_EQ(setUps, 2);
    isOn = false;
}

TEST_F(WholeCharacter, OlderFilesLoadWithoutTheirOptionalEntries) {
    WriteWithout("a.sav", {"userGold", "equipWeaponSet", "currentRotation", "publicInts_[0]"});
    ASSERT_TRUE(LoadPersistentCharacterDataById(other, "a"));
    // The hero had 11, yet leaving out `userGold` makes the cash read as 0 too.
    EXPECT_EQ(other.UserCash(), 0);
    EXPECT_EQ(other.CurrentRotation(), Vector3());
    EXPECT_TRUE(other.PublicInts().IsEmpty());
    // Without the chosen set's number, the two sets come back as one, the weapons that the hero
    // had in hand.
    ASSERT_EQ(other.SelectableWeaponSets().Count(), 1);
    EXPECT_EQ(other.GetEquipWeapons(), hero.GetEquipWeapons());
}

TEST_F(WholeCharacter, UnreadableFilesAreReportedLeftAloneAndHideNobody) {
    Engine::Application::MutableSetup().dataFolder = PathOf("my_storage");
    ASSERT_TRUE(SavePersistentCharacterData(hero));
    ASSERT_TRUE(SummonBuffsSaveData{hero.Buffs().Items()}.SavePersistentData("a"));
    const std::string good = *Engine::Files::Read(PathOf("a.sav"));
    // Half a save, an empty file, a valid save of another kind and plain text. "0cut.sav" comes
    // before "a.sav" by name, so an early failure must not end the search.
    const std::map<std::string, std::string> bad{{"0cut.sav", good.substr(0, good.size() / 2)},
                                                 {"empty.sav", ""},
                                                 {"foreign.sav", *Engine::Files::Read(PathOf("a_summon_buffs.sav"))},
                                                 {"text.sav", "not a save"}};
    for (const auto& [name, bytes] : bad) {
        ASSERT_TRUE(Engine::Files::Write(PathOf(name), bytes));
    }
    WriteWithout("goldless.sav", {"gold"});
    ASSERT_TRUE(Engine::Files::CreateFolder(PathOf("folder.sav")));

    const Testing::ExpectedErrors errors("Cannot read");
    const auto characters = LoadAllPersistentCharacterData();
    ASSERT_EQ(characters.size(), 1U);
    EXPECT_EQ(characters[0]->CharacterName(), "N");
    // Four bad files, the one without gold and the folder make 6. The hero's summon buffs lie in
    // the same folder and are neither loaded as a character nor reported.
    EXPECT_EQ(errors.Messages().size(), bad.size() + 2);
    EXPECT_THAT(errors.Messages(), testing::Contains(testing::HasSubstr("folder.sav: it is a folder")));
    for (const auto& [name, bytes] : bad) {
        EXPECT_EQ(*Engine::Files::Read(PathOf(name)), bytes);
    }
    EXPECT_FALSE(LoadPersistentCharacterDataById(other, "goldless"));
    EXPECT_EQ(other.Id(), "");

    // Deletes the character's file only; the buffs saved under the same id stay readable.
    DeletePersistentCharacterData(&hero);
    EXPECT_TRUE(LoadAllPersistentCharacterData().empty());
    SummonBuffsSaveData buffs;
    ASSERT_TRUE(buffs.LoadPersistentData("a"));
    EXPECT_EQ(buffs.summonBuffs, hero.Buffs().Items());
}

TEST_F(WholeCharacter, NoIdReachesAFileThatIsNotItsOwn) {
    // Taken before the data folder moves to "inner", so that "../a" from there would point at the
    // hero's file here.
    const std::string outer = Engine::Application::DataFolder();
    ASSERT_TRUE(SavePersistentCharacterData(hero));
    Engine::Application::MutableSetup().dataFolder = PathOf("inner");

    const Testing::ExpectedErrors errors("Cannot delete");
    // The length 3 keeps the zero byte inside the id; a plain literal would end at "a".
    for (const std::string& id : {std::string("../a"), outer + "/a", std::string("x\\a"), std::string(".."),
                                  std::string("a\0b", 3), std::string("b_storage")}) {
        hero.SetId(id);
        EXPECT_FALSE(SavePersistentCharacterData(hero)) << id;
        EXPECT_FALSE(SummonBuffsSaveData().SavePersistentData(id)) << id;
        EXPECT_FALSE(LoadPersistentCharacterDataById(other, id)) << id;
        DeletePersistentCharacterData(id);
    }
    // No id added a save anywhere below the outer folder, and none deleted the hero's.
    EXPECT_EQ(Engine::Files::ListRecursively(outer, ".sav"), std::vector{outer + "/a.sav"});
}

} // namespace

} // namespace Fenwyr
