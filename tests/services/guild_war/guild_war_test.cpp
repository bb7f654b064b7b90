#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/markup.hpp"
#include "engine/scene/node.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "online/server_config.hpp"
#include "records/character/player_character_data.hpp"
#include "records/social/mail.hpp"
#include "services/guild_war/defender_guild_npc_dialog_condition.hpp"
#include "services/guild_war/guild_war.hpp"
#include "services/guild_war/guild_war_map_info.hpp"
#include "services/guild_war/guild_war_monster.hpp"
#include "standins/auction_stand_in.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/siege.hpp"
#include "support/logged_errors.hpp"
#include "support/peer.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Fenwyr::Testing {
namespace {

using namespace GuildWar;

// Stands where the server looks for its mail handlers and keeps each mail in the order of sending,
// so that a test can count them and read their fields.
class RecordingMail final : public Engine::Component, public IServerMailHandlers {
public:
    Engine::Task<bool> SendMail(Mail mail) override {
        mails.push_back(std::move(mail));
        // Reports success at once, so whoever awaits the mail is not held up.
        co_return true;
    }
    std::vector<Mail> mails;
};

// Every day is on from hour 0 to 24, so the tests pass on whatever day they run. The two mails
// differ in title and gold, 10 for taking part and 100 for winning, which shows which of them a
// player was sent.
constexpr std::string_view kSiege = R"({"Siege": {"type": "GuildWarMapInfo", "scene": "yard", "battleDuration": 5,
    "sunday": {"isOn": true, "startTime": 0, "endTime": 24}, "monday": {"isOn": true, "startTime": 0, "endTime": 24},
    "tuesday": {"isOn": true, "startTime": 0, "endTime": 24},
    "wednesday": {"isOn": true, "startTime": 0, "endTime": 24},
    "thursday": {"isOn": true, "startTime": 0, "endTime": 24}, "friday": {"isOn": true, "startTime": 0, "endTime": 24},
    "saturday": {"isOn": true, "startTime": 0, "endTime": 24},
    "participantMailTitle": "Thanks", "participantRewardGold": 10,
    "winMailTitle": "Victory", "winRewardGold": 100}})";

/// A host on a siege map that is always on, with the guild-war service beside it and a clock that the test turns.
class SiegeTest : public testing::Test {
protected:
    // The order matters: the service address must be in the environment and the clock replaced
    // before PlayAlone starts the server, and the war and the mail handler can be fetched only
    // once there is a network manager.
    void SetUp() override {
        Engine::Content::AddFile("data/siege.json", std::string(kSiege));
        StartProvingGround();
        web = std::make_unique<WebStandIn>();
        service = std::make_unique<GuildWarStandIn>(*web);
        setenv("guildWarServiceUrl", web->Url().c_str(), 1);
        // The clock is shared by the whole process and this function reads the fixture's own
        // field, so TearDown must put the old one back before the fixture is gone.
        GuildWarPart::Now = [this] { return now; };
        hero = &PlayAlone();
        // Removed again once the server has started, so that the address does not reach the tests
        // of the settings.
        unsetenv("guildWarServiceUrl");
        war = &GuildWarPart::Of(Network());
        mail = &Network().GetNode().AddComponent<RecordingMail>();
        Network().ServerMailHandlers = mail;
        siege = Engine::Content::Find<GuildWarMapInfo>("Siege");
    }
    void TearDown() override { GuildWarPart::Now = engineNow; }

    // Takes its value while the fixture is constructed, which is before SetUp replaces the clock,
    // and so holds the real one.
    std::function<GuildWarPart::Clock::time_point()> engineNow = GuildWarPart::Now;
    GuildWarPart::Clock::time_point now = GuildWarPart::Clock::now();
    // Declared before the guild-war service, which is built upon it, so that it is destroyed after
    // it.
    std::unique_ptr<WebStandIn> web;
    std::unique_ptr<GuildWarStandIn> service;
    BasePlayerCharacterEntity* hero = nullptr;
    GuildWarPart* war = nullptr;
    RecordingMail* mail = nullptr;
    GuildWarMapInfo* siege = nullptr;
};

TEST(GuildWarSchedule, IsOnFromTheStartHourUntilBeforeTheEndHour) {
    GuildWarMapInfo map;
    map.monday = {.isOn = true, .startTime = 20, .endTime = 22};
    // Hours that would run past midnight are never on: with a start of 22 and an end of 2, both 23
    // and 1 give false.
    map.tuesday = {.isOn = true, .startTime = 22, .endTime = 2};
    map.wednesday = {.isOn = false, .startTime = 0, .endTime = 24};
    // The days count from Monday as 1. With the hours 20 to 22 the map is on at 20 and 21, and off
    // at 19 and at 22 itself.
    const std::tuple<int, int, bool> cases[] = {
        {1, 20, true}, {1, 21, true}, {1, 22, false}, {1, 19, false}, {2, 23, false}, {2, 1, false}, {3, 12, false},
    };
    for (const auto& [day, hour, on] : cases) {
        EXPECT_EQ(map.IsOnAt(day, hour), on) << day << " " << hour;
    }
    EXPECT_EQ(FormatWinMessage("{0} can defend the castle and win this round.", "Oarsmen"),
              "Oarsmen can defend the castle and win this round.");
    const std::string marked = "<color=red>Tide</color>";
    // A guild's name is text that players see, so markup inside it must come out as literal
    // characters and not colour the message. The check below makes sure that Literal does change
    // this name, since otherwise this one would prove nothing.
    EXPECT_EQ(FormatWinMessage("{0} won.", marked), Engine::Markup::Literal(marked) + " won.");
    EXPECT_NE(Engine::Markup::Literal(marked), marked);
}

TEST(GuildWarRestClient, JoinsOneSlashAndSendsTheKeyOnlyWithTheReportAndOnlyWhenSet) {
    StartProvingGround();
    WebStandIn web;
    GuildWarStandIn service(web);
    // The address ends in a slash on purpose: the first target must still be "/Siege" and not
    // "//Siege".
    GuildWarRestClient client{.apiUrl = web.Url() + "/", .appSecret = "secret"};
    EXPECT_FALSE(Finish(client.GetOccupy("Siege")).IsError());
    EXPECT_FALSE(Finish(client.GetOccupyHistoryList(3, "Siege", 5, 2)).IsError());
    (void)Finish(client.CreateOccupy("Siege", 3, "Oarsmen", "{}", true));
    // With the key empty, the same report must go out without the header at all, rather than with
    // an empty one.
    client.appSecret.clear();
    (void)Finish(client.CreateOccupy("Siege", 3, "Oarsmen", "{}", false));
    const std::vector<WebRequest>& sent = web.Requests();
    // The requests are read by index from here on, so a wrong count has to stop the test first.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].target, "/Siege");
    EXPECT_EQ(sent[1].target, "/occupy-history/3/Siege?limit=5&page=2");
    for (const WebRequest& read : {sent[0], sent[1]}) {
        EXPECT_FALSE(read.Header("x-api-key").has_value()) << read.target;
    }
    EXPECT_EQ(sent[2].Header("x-api-key"), "secret");
    EXPECT_EQ(sent[2].Header("Content-Type"), "application/json");
    EXPECT_EQ(sent[2].body,
              R"({"mapName":"Siege","guildId":3,"guildName":"Oarsmen","guildOptions":"{}","attackerWin":true})");
    EXPECT_FALSE(sent[3].Header("x-api-key").has_value());
}

TEST(GuildWarMonsters, NameTheGuildOfAPlayerOrOfTheSummoningPlayer) {
    EntityInfo player;
    player.Type = EntityTypes::Player;
    player.Id = "p";
    player.GuildId = 4;
    EntityInfo summon;
    summon.Type = EntityTypes::Monster;
    summon.Id = "7";
    summon.HasSummoner = true;
    summon.SummonerType = EntityTypes::Player;
    summon.SummonerGuildId = 6;
    // Keeps the summoner's guild 6 and drops only the flag, so the 0 expected below shows that the
    // flag decides and not the guild left in the record.
    EntityInfo wild = summon;
    wild.HasSummoner = false;
    EntityInfo nobody = player;
    // A player record without an id stands for no one, and its guild 4 must not count.
    nobody.Id.clear();
    EXPECT_EQ(GuildWarMonsterCharacterEntity::GetGuildId(player), 4);
    EXPECT_EQ(GuildWarMonsterCharacterEntity::GetGuildId(summon), 6);
    EXPECT_EQ(GuildWarMonsterCharacterEntity::GetGuildId(wild), 0);
    EXPECT_EQ(GuildWarMonsterCharacterEntity::GetGuildId(nobody), 0);
}

TEST_F(SiegeTest, OpensOnceWhileTheOccupierReadStallsAndTheHolderWinsOnlyAfterAFullRound) {
    ASSERT_NE(siege, nullptr);
    service->occupations.push_back({.mapName = "Siege", .guildId = 5, .guildName = "Oarsmen"});
    // Keeps the answer about the occupier back, so that the war stays between its decision to open
    // and its opening.
    web->Hold("/Siege");
    // A member of the holding guild stays on the map.
    hero->SetGuildId(5);
    Network().SetMapInfo(siege);
    PassTime(4.0f);
    // The war time is on throughout these four seconds, yet the read that is under way must not be
    // started a second time.
    EXPECT_EQ(web->CountRequests("/Siege"), 1);
    EXPECT_FALSE(war->GuildWarRunning);
    web->Release();
    PassTime(1.5f);
    ASSERT_TRUE(war->GuildWarRunning);
    EXPECT_EQ(war->DefenderGuildId, 5);
    EXPECT_EQ(war->DefenderGuildName, "Oarsmen");
    // The holder read at the start has won nothing yet.
    EXPECT_EQ(service->occupations.size(), 1u);
    EXPECT_TRUE(mail->mails.empty());

    // A full round, as the map's battleDuration is 5. Only the clock jumps here; the time that
    // passes next gives the war a chance to notice it.
    now += std::chrono::minutes(5);
    PassTime(1.5f);
    ASSERT_EQ(service->occupations.size(), 2u);
    EXPECT_EQ(service->occupations[1].guildId, 5);
    // The defenders held out, so the report names the same guild again with attackerWin false.
    EXPECT_FALSE(service->occupations[1].attackerWin);
    // The holder's member gets the winner's mail, and stays.
    ASSERT_EQ(mail->mails.size(), 1u);
    EXPECT_EQ(mail->mails[0].Title, "Victory");
    EXPECT_EQ(mail->mails[0].SenderId, "GUILDWAR");
    EXPECT_EQ(mail->mails[0].Gold, 100);
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo(), siege);

    // Four minutes later nothing more has happened.
    now += std::chrono::minutes(4);
    // Four minutes are less than the five of a round. Had the round not begun anew at the win,
    // nine minutes would have gone by since the opening and a third record would appear.
    PassTime(1.5f);
    EXPECT_EQ(service->occupations.size(), 2u);
}

// A war that was on when the server stopped does not end, with a win and its mail, when a server starts after it.
TEST_F(SiegeTest, AServerStartedAfterTheWarTimeEndsNoWarOfAnEarlierRun) {
    // With a holder in place, a war that ended would leave a trace: a second record and a mail, as
    // in the test before. The checks at the end look for both.
    service->occupations.push_back({.mapName = "Siege", .guildId = 5, .guildName = "Oarsmen"});
    hero->SetGuildId(5);
    Network().SetMapInfo(siege);
    PassTime(1.5f);
    ASSERT_TRUE(war->GuildWarRunning);
    Network().StopHost();
    PassTime(1.0f);

    // Takes the siege's hours away while no server runs, so the second start finds the war time
    // over.
    SetSiegeHours(*siege, {});
    // The second start makes a new character, so the guild has to be set again.
    hero = &PlayAlone();
    hero->SetGuildId(5);
    Network().SetMapInfo(siege);
    PassTime(3.0f);
    EXPECT_FALSE(war->GuildWarRunning);
    EXPECT_TRUE(mail->mails.empty());
    EXPECT_EQ(service->occupations.size(), 1u);
}

TEST_F(SiegeTest, AnOccupierReadThatNeverEndsCountsAsNobodyAfterHalfAMinute) {
    service->occupations.push_back({.mapName = "Siege", .guildId = 5, .guildName = "Oarsmen"});
    web->Hold("/Siege");
    hero->SetGuildId(5);
    Network().SetMapInfo(siege);
    // Twenty seconds are short of the limit and the war must still wait; twelve more make 32,
    // which is past the half minute.
    PassTime(20.0f);
    EXPECT_FALSE(war->GuildWarRunning);
    PassTime(12.0f);
    EXPECT_TRUE(war->GuildWarRunning);
    // The service does hold a record for guild 5, but its answer never came, so the war opens with
    // no defender.
    EXPECT_EQ(war->DefenderGuildId, 0);
    EXPECT_EQ(web->CountRequests("/Siege"), 1);
    web->Release();
}

TEST_F(SiegeTest, AGuildlessHeartKillOnlyResetsTheRoundAndTheMapRulesFollowTheHolder) {
    Network().SetMapInfo(siege);
    PassTime(1.5f);
    ASSERT_TRUE(war->GuildWarRunning);
    EXPECT_EQ(war->DefenderGuildId, 0);
    EXPECT_EQ(web->CountRequests("/internal/occupy"), 0);
    // With nobody holding the castle, the opening sends everyone home.
    PassTime(3.0f);
    EXPECT_NE(BaseGameNetworkManager::CurrentMapInfo(), siege);
    // The journey home came after SetUp took its pointer, so the character is looked up again.
    hero = &Me();

    now += std::chrono::minutes(3);
    (void)war->CastleOccupied(0);
    // The result of CastleOccupied is dropped above, so this gives its work time to finish before
    // the checks.
    PassTime(0.1f);
    ASSERT_TRUE(war->LastOccupyTime.has_value());
    // An exact comparison holds because the clock stands still while the game's time passes. The
    // round counts from this kill and not from the opening three minutes earlier.
    EXPECT_EQ(*war->LastOccupyTime, now);
    EXPECT_EQ(war->DefenderGuildId, 0);

    // With nobody holding the castle, its monsters are everyone's enemies.
    EntityInfo heart;
    // A monster of the castle carries no guild of its own here; whose side it is on comes from the
    // war's present defender.
    heart.Type = EntityTypes::GuildWarMonster;
    heart.Id = "99";
    EntityInfo member;
    member.Type = EntityTypes::Player;
    member.Id = "member";
    member.GuildId = 5;
    hero->SetGuildId(0);
    EXPECT_TRUE(siege->IsEnemy(hero, heart));
    EXPECT_FALSE(siege->IsAlly(hero, heart));
    EXPECT_TRUE(siege->IsEnemy(hero, member));
    hero->SetGuildId(5);
    // Set directly, without a round being won: the map's rules must follow this value as it stands
    // at the moment of asking.
    war->DefenderGuildId = 5;
    EXPECT_TRUE(siege->IsAlly(hero, heart));
    EXPECT_TRUE(siege->IsAlly(hero, member));
    EXPECT_FALSE(siege->IsEnemy(hero, member));

    // The defender-only entry opens for the holder's listed roles only.
    service->occupations.push_back({.mapName = "Siege", .guildId = 5, .guildName = "Oarsmen"});
    DefenderGuildNpcDialogCondition condition;
    condition.mapInfo = siege;
    PlayerCharacterData holder;
    holder.SetGuildId(5);
    holder.SetGuildRole(0);
    // No roles are listed yet, and an empty list lets every role of the holding guild in, here
    // role 0.
    EXPECT_TRUE(Finish(condition.IsPass(holder)));
    // Role 0 is not among 1 and 2, so the same member of the same guild is now refused.
    condition.availableRoles = {1, 2};
    EXPECT_FALSE(Finish(condition.IsPass(holder)));
    PlayerCharacterData guildless;
    condition.availableRoles.clear();
    // A castle held by guild 0 is held by nobody. A character without a guild must not pass as its
    // holder, though two bare ids of 0 would look alike.
    service->occupations.push_back({.mapName = "Siege", .guildId = 0});
    EXPECT_FALSE(Finish(condition.IsPass(guildless)));
}

// Whoever falls in the siege is up again at once at his own respawn point, and the siege is never the place kept
// for him.
TEST_F(SiegeTest, WhoeverFallsIsUpAgainAtOnceAtHisRespawnPoint) {
    // The hero belongs to the holding guild, so the opening leaves him on the map and he can fall
    // there.
    service->occupations.push_back({.mapName = "Siege", .guildId = 5, .guildName = "Oarsmen"});
    hero->SetGuildId(5);
    Network().SetMapInfo(siege);
    PassTime(1.5f);
    ASSERT_TRUE(war->GuildWarRunning);
    ASSERT_EQ(BaseGameNetworkManager::CurrentMapInfo(), siege);
    ASSERT_EQ(hero->RespawnMapName(), "Yard");
    // He stands on the siege map, as was just checked, but the map name kept for him is already
    // that of his respawn point.
    EXPECT_EQ(hero->CurrentMapName(), "Yard");

    BaseMonsterCharacterEntity& brute = Spawn("templates/dummy", hero->Position() + Vector3{0, 0, 2});
    Strike(brute, *hero, 500);
    PassTime(1.0f);
    // Me() and not the old pointer, since the fall has moved him to another map. The second that
    // passed is all he is given: there is no respawn to ask for.
    EXPECT_FALSE(Me().IsDead());
    EXPECT_GT(Me().CurrentHp(), 0);
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Yard");
}

// The server's settings: the file over the defaults, then the environment, where each gives a usable value.
TEST(GuildWarSettings, TheFileAndThenTheEnvironmentOverrideOnlyWithUsableValues) {
    TemporaryFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    // The path of the configuration is relative, so the test moves into a folder of its own and
    // leaves any real configuration alone.
    std::filesystem::current_path(folder.Path());
    ConfigManager::Reset();
    ASSERT_TRUE(Engine::Files::CreateFolder("./Config"));
    ASSERT_TRUE(Engine::Files::Write(ConfigManager::ServerConfigPath(),
                                     R"({"recoverMonstersWhenGuildWarRoundEnd": false, "guildWarMailSenderName": "",
                                         "guildWarServiceUrl": "http://127.0.0.1:9911", "guildWarSecretKey": "file"})"));
    struct Row {
        const char* recover;
        const char* key;
        bool expectedRecover;
        std::string_view expectedKey;
    };
    // The file says false and "file". "TRUE" shows that the environment wins and that letter case
    // does not matter; "no" and the empty text are not usable, so the file's value stays. An empty
    // key is passed over in the same way.
    const Row rows[] = {{"False", "", false, "file"},
                        {"TRUE", "from-env", true, "from-env"},
                        {"no", nullptr, false, "file"},
                        {"", nullptr, false, "file"}};
    for (const Row& row : rows) {
        setenv("recoverMonstersWhenGuildWarRoundEnd", row.recover, 1);
        // A null key stands for a variable that is not set at all, which setenv cannot express.
        row.key ? setenv("guildWarSecretKey", row.key, 1) : unsetenv("guildWarSecretKey");
        GuildWarPart part;
        part.ReadGuildWarServerConfig();
        EXPECT_EQ(part.recoverMonstersWhenGuildWarRoundEnd, row.expectedRecover) << row.recover;
        EXPECT_EQ(part.guildWarSecretKey, row.expectedKey) << row.recover;
        EXPECT_EQ(part.guildWarServiceUrl, "http://127.0.0.1:9911");
        // The file gives an empty name, which is not usable either, so the default stays.
        EXPECT_EQ(part.guildWarMailSenderName, "Guild War Manager");
    }
    // Were these left in the environment, they would hide what the broken file below does.
    unsetenv("recoverMonstersWhenGuildWarRoundEnd");
    unsetenv("guildWarSecretKey");

    // A broken file is reported and changes nothing.
    ASSERT_TRUE(Engine::Files::Write(ConfigManager::ServerConfigPath(), "{not json"));
    ConfigManager::Reset();
    {
        const ExpectedErrors broken("guild war keeps its settings");
        GuildWarPart part;
        part.ReadGuildWarServerConfig();
        // With the file unreadable and the environment clear, the built-in default shows, which is
        // the opposite of the file's earlier false.
        EXPECT_TRUE(part.recoverMonstersWhenGuildWarRoundEnd);
        EXPECT_EQ(part.guildWarSecretKey, "vandix");
    }
    // Leaves the temporary folder before it is removed at the end of the test.
    std::filesystem::current_path(previous);
    ConfigManager::Reset();
}

// A client takes the service address from the shipped client file, on every start, when it names one.
TEST(GuildWarSettings, AClientTakesTheServiceAddressFromTheShippedFileWhenItNamesOne) {
    TemporaryFolder folder;
    const std::string previous = Engine::Application::ShippedFolder();
    Engine::Application::MutableSetup().shippedFolder = folder.Path();
    struct Row {
        const char* file;
        std::string_view expected;
    };
    // The row without a file has to come first, since later rows write the file and nothing
    // deletes it. The second row spells its key with a capital G and is still understood; an empty
    // address, or a list in place of an object, leaves the default.
    const Row rows[] = {{nullptr, "http://127.0.0.1:9801"},
                        {R"({"GuildWarServiceUrl": "http://127.0.0.1:9912", "other": 1})", "http://127.0.0.1:9912"},
                        {R"({"guildWarServiceUrl": ""})", "http://127.0.0.1:9801"},
                        {R"([1, 2])", "http://127.0.0.1:9801"}};
    for (const Row& row : rows) {
        if (row.file) {
            ASSERT_TRUE(Engine::Files::Write(ConfigManager::ClientConfigPath(), row.file));
        }
        EXPECT_EQ(ConfigManager::HasClientConfig(), row.file != nullptr);
        GuildWarPart part;
        part.ReadGuildWarClientConfig();
        EXPECT_EQ(part.guildWarServiceUrlForClient, row.expected) << (row.file ? row.file : "no file");
    }

    // A broken file is reported and leaves the address, rather than stopping the client's start.
    ASSERT_TRUE(Engine::Files::Write(ConfigManager::ClientConfigPath(), "{not json"));
    {
        const ExpectedErrors broken("guild war keeps its service address");
        GuildWarPart part;
        EXPECT_NO_THROW(part.ReadGuildWarClientConfig());
        EXPECT_EQ(part.guildWarServiceUrlForClient, "http://127.0.0.1:9801");
    }
    Engine::Application::MutableSetup().shippedFolder = previous;
    ConfigManager::Reset();
}

// An author gives the status message's id inside its record of message ids.
TEST(GuildWarSettings, TheStatusIdIsAuthoredInItsRecordOfMessageIds) {
    GuildWarPart& war = Engine::Node::Create("Manager").AddComponent<GuildWarPart>();
    const Engine::Result<Engine::Json> authored =
        Engine::Json::Parse(R"({"guildWarMessageTypes": {"statusMsgType": 1600}})");
    ASSERT_TRUE(Engine::Content::Apply(war, *authored));
    EXPECT_EQ(war.guildWarMessageTypes.statusMsgType, 1600);
}

// The bytes that a client of another make reads: a flag byte, a zigzag id and texts counted plus one.
TEST(GuildWarStatus, TravelsAsAFlagAPackedIdAndTwoCountedTexts) {
    ByteWriter writer;
    GuildWarStatus{.guildWarRunning = true, .defenderGuildId = -3, .defenderGuildName = "Oak"}.Serialize(writer);
    // The id -3 becomes 5 in zigzag form. "Oak" has three letters, so its count is 4, in two bytes
    // with the low one first. The last two bytes are the text that was not set, a bare count of 0.
    // No time was given, so nothing follows.
    const std::vector<std::uint8_t> expected{0x01, 0x05, 0x04, 0x00, 'O', 'a', 'k', 0x00, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(writer.Data().begin(), writer.Data().end()), expected);
    ByteReader reader(writer.Data());
    GuildWarStatus read;
    read.Deserialize(reader);
    EXPECT_EQ(read.defenderGuildId, -3);
    EXPECT_EQ(read.defenderGuildName, "Oak");
}

// The round's time left follows the four fields as a packed number, leaving their bytes as they were; a status of the
// four fields alone, as a server of another make sends it, reads with the round's end unknown.
TEST(GuildWarStatus, TheRoundsTimeLeftFollowsTheFourFieldsAndMayBeAbsent) {
    ByteWriter writer;
    GuildWarStatus{.guildWarRunning = true, .defenderGuildId = -3, .defenderGuildName = "Oak", .roundSecondsLeft = 296}
        .Serialize(writer);
    // Zigzag turns 296 into 592, which is too large for one byte. Less 240 it is 352, or 1 times
    // 256 and 96: the first byte is 241 + 1, or 0xF2, and the second is 96, or 0x60.
    const std::vector<std::uint8_t> expected{0x01, 0x05, 0x04, 0x00, 'O', 'a', 'k', 0x00, 0x00, 0xF2, 0x60};
    const std::vector<std::uint8_t> written(writer.Data().begin(), writer.Data().end());
    EXPECT_EQ(written, expected);

    GuildWarStatus read;
    ByteReader withTime(writer.Data());
    read.Deserialize(withTime);
    EXPECT_EQ(read.roundSecondsLeft, 296);
    EXPECT_TRUE(withTime.IsAtEnd());
    // Cuts off just the two bytes of the time, which leaves the four fields whole.
    const std::vector<std::uint8_t> fourFields(written.begin(), written.end() - 2);
    ByteReader withoutTime(fourFields);
    // Reads into the same object, which still holds 296, so a missing time must clear the old
    // value and not merely leave it alone.
    read.Deserialize(withoutTime);
    EXPECT_EQ(read.defenderGuildName, "Oak");
    EXPECT_EQ(read.roundSecondsLeft, std::nullopt);
}

// A guest learns the war's state as it comes in, without waiting for the state to change again.
TEST(GuildWarStatus, ReachesAGuestAsItConnects) {
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    HostOnLan();
    GuildWarPart& war = GuildWarPart::Of(Network());
    // The state is set before the guest is let in and not touched afterwards, so the guest can
    // have it only from its own arrival.
    war.GuildWarRunning = true;
    war.DefenderGuildId = 7;
    war.DefenderGuildName = "Wardens";
    Admit(guest);
    // Runs at the guest, where Network() is the guest's own, and so it captures nothing from the
    // host. The answer travels back as text.
    const auto statusAtGuest = [] {
        const GuildWarPart& war = GuildWarPart::Of(Network());
        return fmt::format("{} {} {}", war.GuildWarRunning, war.DefenderGuildId, war.DefenderGuildName);
    };
    EXPECT_EQ(guest.Ask(statusAtGuest), "true 7 Wardens");
}

} // namespace
} // namespace Fenwyr::Testing
