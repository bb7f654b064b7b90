/*
 * Checks that what is on disk stays whole when saving is cut short, fails, or meets files and ids
 * it cannot use. Pebbles serve as the measure: they move between bag, storage and chest, which are
 * saved in separate files, so their sum shows a loss or a doubling. Contents are read back through
 * a new save system, as a starting program would do. One test runs its host in a second process,
 * because that host gets killed.
 */
#include "app/application.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "net/asking.hpp"
#include "net/saves/default_game_save_system.hpp"
#include "net/saves/guild_save_data.hpp"
#include "net/saves/storage_save_data.hpp"
#include "records/buildings/world_save_data.hpp"
#include "support/second_process.hpp"

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace Fenwyr::Testing {
namespace {

namespace Files = Engine::Files;

std::string PathOf(const std::string& name) {
    return Files::Join(Engine::Application::DataFolder(), name);
}

/// In the character's bag, its own storage and its world's, as a program that starts now would find them.
int PebblesOnDisk() {
    // Made anew, so that the count comes from the files and not from anything that a running host
    // still holds.
    DefaultGameSaveSystem saves;
    const std::unique_ptr<PlayerCharacterData> hero = std::move(saves.LoadCharacters().at(0));
    int count = Pebbles(hero->NonEquipItems()) + Pebbles(saves.LoadPlayerStorage(*hero));
    // The chest's items are in a file of the world's own, read here without starting the world.
    SaveFolder().Load(hero->Id() + "_world_storage.sav", StorageSaveData::kRootType,
                      [&](const Engine::SaveObject& root) {
                          for (const StorageCharacterItem& entry : StorageSaveData::FromSaveObject(root).storageItems) {
                              count += Pebbles({&entry.characterItem, 1});
                          }
                      });
    return count;
}

/// Nothing of the save is reported unreadable or kept aside as such, and the world holds no building but the chest.
void ExpectEveryFileToLoad() {
    // Stands before the loads, so that it gathers whatever they log.
    const ExpectedErrors errors;
    DefaultGameSaveSystem saves;
    const std::unique_ptr<PlayerCharacterData> hero = std::move(saves.LoadCharacters().at(0));
    saves.LoadSummonBuffs(*hero);
    saves.LoadPlayerStorage(*hero);
    WorldSaveData world;
    SaveFolder().Load(WorldSaveData::FileName(hero->Id(), hero->CurrentMapName()), WorldSaveData::kRootType,
                      [&](const Engine::SaveObject& root) { world = WorldSaveData::FromSaveObject(root); });
    // There may be none yet if the first host was killed before the chest was saved.
    EXPECT_LE(world.buildings.size(), 1U);
    for (const BuildingSaveData& building : world.buildings) {
        EXPECT_EQ(building.Id(), "chest");
    }
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
    EXPECT_THAT(Files::List(Engine::Application::DataFolder(), ".unreadable"), testing::IsEmpty());
}

/// Carries pebbles between bag, storage and chest, saving in every frame, until the process is killed.
[[noreturn]] void ShufflePebbles(Partner& test) {
    // Takes up the hero from disk, so each round goes on from whatever the last kill left behind.
    PlayAlone(*LanRpgNetworkManager::SaveSystem().LoadCharacters().at(0));
    // An earlier round may have saved the chest; building a second one would break the rule that
    // the world holds just one.
    auto* chest = Engine::Scenes::Find<StorageEntity>();
    chest = chest ? chest : &BuildChest("chest");
    Network().autoSaveDuration = 0;
    // Tells the test that the shuffling is about to start; a kill before this point would hit the
    // set-up instead.
    test.Exchange();
    while (true) {
        for (const StorageId& storageId : {chest->GetStorageId(), StorageOf(Me())}) {
            Open(Me(), storageId, *chest);
            Ask(Ids::MoveItemToStorage, StorePebbles(storageId, 2));
            // Looked up each time, since the slot where the pebbles landed is the server's choice.
            const int slot = IndexOf(GameInstance::OpenedStorages[storageId], IdOf("Pebble"));
            Ask(Ids::MoveItemFromStorage, {storageId.storageType, storageId.storageOwnerId, slot, 2, -1});
        }
    }
}

TEST(Saves, AHostThatIsKilledAtAnyMomentLosesAndDoublesNothing) {
    StartMarketTown();
    PlayerCharacterData& hero = NewFighter("Hero");
    IncreaseItems(hero, CharacterItem::Create(IdOf("Pebble"), 1, 30));
    LanRpgNetworkManager::SaveSystem().SaveCharacter(hero);

    std::random_device chance;
    for (int round = 0; round < 5; ++round) {
        SecondProcess host(ShufflePebbles);
        host.Exchange();
        // Up to 150 milliseconds, so that the kill falls at a different point of a move or a save
        // each round.
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 150'000));
        host.Kill();
        ASSERT_EQ(PebblesOnDisk(), 30);
        ExpectEveryFileToLoad();
    }
}

TEST(Saves, ATerminationSignalSavesFirst) {
    StartMarketTown();
    // Puts the automatic save out of reach, so that only the one made on quitting can have written
    // the pebbles.
    Network().autoSaveDuration = 1000;
    Give(PlayAlone(), "Pebble", 7);
    // Has to come before the signal, whose default action would end the process on the spot.
    Engine::Application::QuitOnSignals();
    std::raise(SIGTERM);
    App::Run();
    App::Stop();
    EXPECT_EQ(DefaultGameSaveSystem().LoadCharacters().at(0)->NonEquipItems()[0].amount, 7);
}

TEST(Saves, OnlyFilesThatHaveChangedAreWritten) {
    StartMarketTown();
    const std::string id = PlayAlone().Id();
    // Time for the automatic save to write all five files once.
    PassTime(3);
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> files = Files::List(Engine::Application::DataFolder(), ".sav");
    EXPECT_EQ(files.size(), 5U);
    for (const std::string& file : files) {
        std::filesystem::last_write_time(file, longAgo);
    }
    // The minute of slack allows for file systems that store times coarsely; a real rewrite would
    // be an hour newer.
    const auto isRewritten = [&](const std::string& file) {
        return std::filesystem::last_write_time(file) > longAgo + std::chrono::minutes(1);
    };
    PassTime(5);
    EXPECT_EQ(std::ranges::count_if(files, isRewritten), 0);
    Me().SetGold(5);
    PassTime(2.1f);
    // Gold belongs to the character's file, so the other four keep their old times.
    EXPECT_EQ(std::ranges::count_if(files, isRewritten), 1);
    EXPECT_TRUE(isRewritten(PathOf(id + ".sav")));
}

TEST(Saves, AFailedSaveIsLoggedAndMadeUpForEvenAcrossAWarp) {
    StartMarketTown();
    Give(PlayAlone(), "Pebble", 9);
    // Leaves a save with 9 pebbles in the bag and no chest. If only the character were saved
    // later, the disk would hold 5.
    Network().Save();
    StorageEntity& chest = BuildChest("chest");
    Open(Me(), chest.GetStorageId(), chest);
    Ask(Ids::MoveItemToStorage, StorePebbles(chest.GetStorageId(), 4));

    std::string& folder = Engine::Application::MutableSetup().dataFolder;
    // Nothing can be created below /dev/null, since it is not a folder, so each save fails while
    // this path is set.
    const std::string goodFolder = std::exchange(folder, "/dev/null/saves");
    {
        const ExpectedErrors errors("/dev/null/saves");
        // Leaves the Yard while its chest is still unsaved, which is what the last check of this
        // test is about.
        Network().WarpCharacter(Me(), "Arena", {}, false, {});
        WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
        EXPECT_THAT(errors.Messages(), testing::Contains(testing::HasSubstr("could not be saved")));
    }
    // Done after the block, so that an error logged from here on is no longer an expected one.
    folder = goodFolder;
    PassTime(2.1f);
    EXPECT_EQ(Pebbles(DefaultGameSaveSystem().LoadCharacters().at(0)->NonEquipItems()), 5);
    EXPECT_EQ(PebblesOnDisk(), 9);
    // The world that was left behind is saved too, although the character is now in the Arena.
    EXPECT_TRUE(Files::Exists(PathOf(Me().Id() + "_world_Yard.sav")));
}

TEST(Saves, AnUnreadableFileIsCopiedBeforeItIsReplaced) {
    StartMarketTown();
    const PlayerCharacterData& hero = NewFighter("Hero");
    const std::array endings{"_storage.sav", "_world_storage.sav", "_world_Yard.sav", "_summon_buffs.sav"};
    // Plants damaged files under the names that the hero's save uses, before anything has loaded
    // them.
    for (const char* ending : endings) {
        ASSERT_TRUE(Files::Write(PathOf(hero.Id() + ending), "torn"));
    }
    const ExpectedErrors errors("cannot be read");
    PlayAlone(hero);
    Network().Save();
    // One report for each damaged file, neither repeated nor skipped.
    EXPECT_EQ(errors.Messages().size(), endings.size());
    for (const char* ending : endings) {
        EXPECT_EQ(*Files::Read(PathOf(hero.Id() + ending + ".unreadable")), "torn");
        EXPECT_NE(*Files::Read(PathOf(hero.Id() + ending)), "torn");
    }
}

TEST(Saves, AnIdThatLeadsElsewhereTouchesNoFile) {
    StartMarketTown();
    const ExpectedErrors errors;
    DefaultGameSaveSystem saves;
    // Ready as on a host, so that the buffs of summons are written too.
    StorageContents storages;
    saves.PreSpawnEntities(nullptr, storages);
    PlayerCharacterData& hero = NewFighter("Hero");
    for (const std::string& id :
         {std::string("a/b"), std::string("a..b"), std::string("a\\b"), std::string("a\0b", 3)}) {
        hero.SetId(id);
        saves.SaveCharacter(hero);
        saves.SavePlayerStorage(hero, {});
        saves.SaveSummonBuffs(hero, {});
    }
    // Searched through subfolders as well, since "a/b" could have made one.
    EXPECT_THAT(Files::ListRecursively(Engine::Application::DataFolder()), testing::IsEmpty());
}

// Lets two guilds be compared in full without listing fields. The bytes are copied, because the
// writer ends with this function.
Engine::Bytes WireOf(const GuildData& guild) {
    ByteWriter writer;
    guild.Serialize(writer);
    return {writer.Data().begin(), writer.Data().end()};
}

// A guild read back from its world's file is the guild that was written, down to its roles, ranks, skills and
// notices, and the world goes on counting ids from the latest that it gave out, even past guilds that have ended.
TEST(Saves, AGuildFileKeepsEachGuildWholeAndTheLatestId) {
    const std::vector<GuildRoleData> roles{{"Captain", true, true, true, 0}, {"Mate", true, false, true, 5}, {"Hand"}};
    SocialCharacterData leader{.id = "lead", .characterName = "Skipper", .dataId = 3, .level = 31, .factionId = 2};
    SocialCharacterData hand{.id = "hand", .characterName = "Guest", .dataId = 4, .level = 9, .iconDataId = 11};
    GuildData guild(4, "Tidewardens", leader, roles);
    guild.AddMember(hand, 1);
    // Replaces the third role, so a changed role has to survive as well as those given at
    // creation.
    guild.SetRole(2, {"Deckhand", false, false, true, 10});
    guild.level = 3;
    guild.exp = 120;
    guild.skillPoint = 1;
    guild.gold = 2500;
    guild.guildMessage = "Hold the weir";
    guild.guildMessage2 = "Ğüşöç";
    guild.options = "{\"iconDataId\":7}";
    guild.autoAcceptRequests = true;
    guild.SetSkillLevel(91, 2);
    GuildData* const guilds[] = {&guild};

    // Goes through encoded bytes, so the test covers the file format and not just the object in
    // memory. The latest id, 6, lies above the guild's own 4, as if two later guilds had ended.
    const Engine::Result<Engine::SaveObject> decoded =
        Engine::SaveObject::Decode(GuildSaveData::ToSaveObject(6, guilds).Encode());
    ASSERT_TRUE(decoded) << decoded.Reason();
    const GuildSaveData read = GuildSaveData::FromSaveObject(*decoded);
    EXPECT_EQ(read.lastGuildId, 6);
    ASSERT_EQ(read.guilds.size(), 1u);
    EXPECT_EQ(WireOf(read.guilds[0]), WireOf(guild));

    // A latest id behind a kept guild's, as a hand-mended file may have, still never lets that id be given again.
    const GuildSaveData behind =
        GuildSaveData::FromSaveObject(*Engine::SaveObject::Decode(GuildSaveData::ToSaveObject(0, guilds).Encode()));
    // The stored 0 gives way to the highest id among the kept guilds.
    EXPECT_EQ(behind.lastGuildId, 4);
}

} // namespace
} // namespace Fenwyr::Testing
