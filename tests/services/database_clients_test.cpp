#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "gamedata/player_log.hpp"
#include "online/mmo_server_instance.hpp"
#include "services/database/database_network_manager.hpp"
#include "services/database/rest_database_client.hpp"
#include "standins/game/database_stand_in.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/logged_errors.hpp"
#include "support/secret_search.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace Fenwyr::Testing {
namespace {

/// Everything that is logged while it lives.
class LogRecorder {
public:
    // Declared before _listener, so it is built first and destroyed last: the callback has a
    // vector to write into for the listener's whole life.
    std::vector<Engine::Log::Entry> entries;

    // The callback holds this, so a recorder has to stay at one address while it listens.
    LogRecorder() : _listener([this](const Engine::Log::Entry& entry) { entries.push_back(entry); }) {}

    // Compares the tag exactly and keeps the order of logging, so a test can check the whole list
    // or just its front or back.
    std::vector<std::string> ErrorsOf(std::string_view tag) const {
        std::vector<std::string> found;
        for (const Engine::Log::Entry& entry : entries) {
            if (entry.IsError() && entry.tag == tag) {
                found.push_back(entry.message);
            }
        }
        return found;
    }
    // Searches messages of every level, and tags too, by substring. It serves to show that a
    // secret is absent, so give it a text that is not empty: an empty one is found in any entry.
    bool Mentions(std::string_view text) const {
        return std::ranges::any_of(entries, [&](const Engine::Log::Entry& entry) {
            return entry.message.find(text) != std::string::npos || entry.tag.find(text) != std::string::npos;
        });
    }

private:
    Engine::Log::Listener _listener;
};

// Puts a hyphen before each capital except a leading one and lowers all letters: "GetGuild"
// becomes "get-guild". A digit gets no hyphen, so "UpdateGuildMessage2" would give
// "update-guild-message2"; the table test therefore handles that name apart.
std::string KebabOf(std::string_view name) {
    std::string kebab;
    for (const char letter : name) {
        // The cast matters because std::isupper and std::tolower are undefined for a negative
        // char.
        if (std::isupper(static_cast<unsigned char>(letter)) && !kebab.empty()) {
            kebab += '-';
        }
        kebab += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return kebab;
}

// The function and name views point at literals made by the macro's # operator, so they stay valid
// for the whole run.
struct OperationRow {
    std::string_view function;
    std::string_view name;
    int code;
    std::string_view path;
};

// The operation list calls FENWYR_ROW once per operation, and the trailing comma of each expansion
// turns the list into one braced initializer. The Request and Answer types are accepted but
// dropped. The vector is built on the first call and shared afterwards.
const std::vector<OperationRow>& Operations() {
#define FENWYR_ROW(function, name, code, Request, Answer, path) {#function, #name, code, path},
    static const std::vector<OperationRow> rows{FENWYR_DATABASE_OPERATIONS(FENWYR_ROW)};
#undef FENWYR_ROW
    return rows;
}

// Guards what both ends of a connection must agree on. Adding an operation breaks this test until
// the counts below are raised, and the highest code too if the new one exceeds it.
TEST(DatabaseOperationTable, NamesCodesAndPathsFollowOneRule) {
    ASSERT_EQ(Operations().size(), 77U);
    // 61 and 68 are in the set before the loop starts, so a row that takes either of them is
    // reported as a repeat.
    std::set<int> codes{61, 68};
    for (const OperationRow& row : Operations()) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.name << " repeats a code";
        // "GetGold" has to be served by GetGoldAsync; UpdateUserCount is the single name whose
        // function carries no suffix.
        const std::string expectedFunction = std::string(row.name) + (row.name == "UpdateUserCount" ? "" : "Async");
        EXPECT_EQ(row.function, expectedFunction);
        // The naming rule would give "update-read-mail-state" here, so this path is pinned by its
        // literal text instead.
        if (row.name == "UpdateReadMailState") {
            EXPECT_EQ(row.path, "update-get-mail-state");
        } else if (row.name == "UpdateGuildMessage2") {
            EXPECT_EQ(row.path, "update-guild-message-2");
        } else {
            EXPECT_EQ(row.path, KebabOf(row.name)) << row.name;
        }
    }
    // 77 rows and the two seeded codes make 79. With 1 as the lowest and 89 as the highest, ten
    // numbers in between are held by neither.
    EXPECT_EQ(codes.size(), 79U);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 89);
    EXPECT_EQ(static_cast<int>(DatabaseRequestTypes::GetSocialCharacter), 79);
    // 68 is one of the seeded codes: the enumeration has a name for it although no row may use it.
    EXPECT_EQ(static_cast<int>(DatabaseRequestTypes::UpdateGuildRank), 68);
    EXPECT_EQ(DatabaseApiPath::UpdateGuildScore, "update-guild-score");
    EXPECT_EQ(DatabaseApiPath::LeaderBoardCurrency, "leader-board-currency");
}

TEST(DatabaseJsonForms, NestedRecordsReadAndWriteTheirOwnMemberNames) {
    const auto json = Engine::Json::Parse(
        R"({"PartyData":{"id":4,"leaderId":"c1","members":{"c1":{"characterName":"Ayla","level":9},)"
        R"("c2":{"characterName":"Bran","guildRole":2}},"shareExp":true,"shareItem":false}})");
    ASSERT_TRUE(json);
    PartyResp party;
    ASSERT_TRUE(DbRecordFromJson(*json, party));
    ASSERT_TRUE(party.PartyData);
    EXPECT_EQ(party.PartyData->id, 4);
    EXPECT_TRUE(party.PartyData->shareExp);
    ASSERT_EQ(party.PartyData->CountMember(), 2);
    EXPECT_EQ(party.PartyData->GetMember("c2").characterName, "Bran");
    EXPECT_EQ(party.PartyData->GetMember("c2").guildRole, 2);
    const Engine::Json written = DbRecordToJson(party);
    EXPECT_EQ(written["PartyData"]["members"]["c2"]["characterName"].String(), "Bran");
    // Neither member has an "id" in the text above. The key of the members map supplies it on
    // reading, and it is then written out as a field as well.
    EXPECT_EQ(written["PartyData"]["members"]["c1"]["id"].String(), "c1");
    EXPECT_EQ(written["PartyData"]["leaderId"].String(), "c1");

    GetStorageItemsResp storage;
    // The list has no value at first; emplace creates it empty and hands it back for the push.
    storage.StorageItems.emplace().push_back(CharacterItem{.id = "it-1",
                                                           .dataId = 7,
                                                           .level = 2,
                                                           .amount = 3,
                                                           .durability = 0.5f,
                                                           .expireTime = 4102444800LL,
                                                           .sockets = {0, 17},
                                                           .version = 2});
    // Comparing the whole text fixes the order of the fields and shows that unset ones are written
    // too: equipSlotIndex was not given and appears as 0. A float with a whole value keeps its
    // fraction, so lockRemainsDuration reads 0.0.
    EXPECT_EQ(DbRecordToJson(storage).Dump(),
              R"({"Error":0,"StorageItems":[{"id":"it-1","dataId":7,"level":2,"amount":3,"equipSlotIndex":0,)"
              R"("durability":0.5,"exp":0,"lockRemainsDuration":0.0,"expireTime":4102444800,"randomSeed":0,)"
              R"("ammoDataId":0,"ammo":0,"sockets":[0,17],"version":2}]})");
    GetStorageItemsResp readBack;
    ASSERT_TRUE(DbRecordFromJson(DbRecordToJson(storage), readBack));
    EXPECT_EQ(readBack.StorageItems->front().sockets, (std::vector<int>{0, 17}));
    // 4102444800 exceeds the signed 32-bit maximum of 2147483647, so narrowing it on the way out
    // or back would show here.
    EXPECT_EQ(readBack.StorageItems->front().expireTime, 4102444800LL);
}

TEST(DatabaseJsonForms, AGuildKeepsItsRolesMemberRolesAndSkillLevels) {
    const auto json = Engine::Json::Parse(
        R"({"GuildData":{"id":3,"leaderId":"c1","members":{"c1":{"characterName":"Ayla"},"c2":{"level":4}},)"
        R"("guildName":"Wardens","gold":70,"roles":[{"roleName":"Head","canKick":true},{"roleName":"Hand"}],)"
        R"("memberRoles":{"c1":0,"c2":1},"skillLevels":{"2001":3}}})");
    ASSERT_TRUE(json);
    GuildResp answer;
    ASSERT_TRUE(DbRecordFromJson(*json, answer));
    const GuildData& guild = *answer.GuildData;
    EXPECT_EQ(guild.guildName, "Wardens");
    // The text gives the guild no level, and reading leaves the starting value of 1, not 0.
    EXPECT_EQ(guild.level, 1);
    EXPECT_EQ(guild.gold, 70);
    ASSERT_EQ(guild.GetRoles().size(), 2U);
    EXPECT_TRUE(guild.GetRoles()[0].canKick);
    EXPECT_EQ(guild.GetMemberRole("c2"), 1);
    EXPECT_EQ(guild.GetMember("c2").level, 4);
    // JSON keys are strings, so "2001" has to be turned back into the number 2001 for this lookup
    // to find level 3.
    EXPECT_EQ(guild.GetSkillLevel(2001), 3);
    GuildResp readBack;
    ASSERT_TRUE(DbRecordFromJson(DbRecordToJson(answer), readBack));
    // The two records are compared through their written forms, so a field that reading loses
    // shows up as a difference in the text.
    EXPECT_EQ(DbRecordToJson(readBack), DbRecordToJson(answer));
    std::vector<std::string> keys;
    const Engine::Json written = DbRecordToJson(answer);
    for (const Engine::JsonMember& member : written["GuildData"].Members()) {
        keys.push_back(member.key);
    }
    // Comparing vectors checks the order as well as the names. Fields the input left out, such as
    // "exp" and "options", are still written.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "leaderId", "members", "guildName", "level", "exp", "skillPoint",
                                              "guildMessage", "guildMessage2", "gold", "score", "options",
                                              "autoAcceptRequests", "rank", "roles", "memberRoles", "skillLevels"}));

    SendMailReq mail;
    mail.ReceiverId = "c2";
    mail.Mail = std::make_shared<Mail>(Mail{.Id = "m1", .Title = "Spoils", .Gold = 5, .Currencies = {{3, 9}}});
    // The request's ReceiverId and the mail's own are separate fields: setting the outer one to
    // "c2" leaves the inner one empty. The currency pair {3, 9} travels as an object with dataId
    // and amount.
    EXPECT_EQ(DbRecordToJson(mail).Dump(),
              R"({"ReceiverId":"c2","Mail":{"Id":"m1","EventId":"","SenderId":"","SenderName":"","ReceiverId":"",)"
              R"("Title":"Spoils","Content":"","Gold":5,"Cash":0,"Currencies":[{"dataId":3,"amount":9}],"Items":[],)"
              R"("IsRead":false,"ReadTimestamp":0,"IsClaim":false,"ClaimTimestamp":0,"IsDelete":false,)"
              R"("DeleteTimestamp":0,"SentTimestamp":0}})");
}

// Fills a few values of different kinds and leaves other lists untouched, to show that an
// untouched list is written as [] and not left out.
TEST(DatabaseJsonForms, ACharacterCarriesItsNameTwiceAndEveryListAlways) {
    CharacterResp answer;
    answer.CharacterData = std::make_shared<PlayerCharacterData>();
    answer.CharacterData->SetId("c1");
    answer.CharacterData->SetCharacterName("Ayla");
    answer.CharacterData->SetUserCash(12);
    CharacterSummon summon;
    // Above the signed 32-bit maximum, so passing this id through an int anywhere would turn it
    // negative.
    summon.objectId = 3000000000U;
    answer.CharacterData->SetSummons({summon});
    CharacterQuest quest;
    quest.dataId = 8;
    quest.killedMonsters.insert_or_assign(1201, 4);
    answer.CharacterData->SetQuests({quest});
    // Custom values travel as their key and value, each list under its own name.
    answer.CharacterData->SetServerInts({{701, -3}});
    answer.CharacterData->SetPublicBools({{702, true}});
    // 0.5 has an exact binary form, which lets the checks below compare both the text and the
    // float for equality.
    answer.CharacterData->SetPrivateFloats({{703, 0.5f}});
    const Engine::Json written = DbRecordToJson(answer);
    const Engine::Json& character = written["CharacterData"];
    EXPECT_EQ(character["CharacterName"].String(), "Ayla");
    EXPECT_EQ(character["Title"].String(), "Ayla");
    EXPECT_TRUE(character["Buffs"].IsArray());
    EXPECT_TRUE(character["Hotkeys"].IsArray());
    // Unlike the lists, EquipWeapons is missing until something is set, so a reader must not count
    // on the key.
    EXPECT_FALSE(character.Has("EquipWeapons"));
    EXPECT_EQ(character["Summons"][0]["objectId"].AsInt64(), 3000000000LL);
    // The killed monsters form an object whose keys are the numeric ids as text; reading back
    // turns "1201" into 1201 again.
    EXPECT_EQ(character["Quests"][0]["killedMonsters"]["1201"].AsInt(), 4);
    EXPECT_EQ(character["ServerInts"].Dump(), R"([{"hashedKey":701,"value":-3}])");
    EXPECT_EQ(character["PublicBools"].Dump(), R"([{"hashedKey":702,"value":true}])");
    EXPECT_EQ(character["PrivateFloats"].Dump(), R"([{"hashedKey":703,"value":0.5}])");
    EXPECT_EQ(character["PublicInts"].Dump(), "[]");

    CharacterResp readBack;
    ASSERT_TRUE(DbRecordFromJson(written, readBack));
    EXPECT_EQ(readBack.CharacterData->UserCash(), 12);
    EXPECT_EQ(readBack.CharacterData->Summons()[0].objectId, 3000000000U);
    EXPECT_EQ(readBack.CharacterData->Quests()[0].killedMonsters.ValueOr(1201), 4);
    ASSERT_EQ(readBack.CharacterData->ServerInts().Count(), 1);
    EXPECT_EQ(readBack.CharacterData->ServerInts()[0].hashedKey, 701);
    EXPECT_EQ(readBack.CharacterData->ServerInts()[0].value, -3);
    ASSERT_EQ(readBack.CharacterData->PublicBools().Count(), 1);
    EXPECT_TRUE(readBack.CharacterData->PublicBools()[0].value);
    ASSERT_EQ(readBack.CharacterData->PrivateFloats().Count(), 1);
    EXPECT_EQ(readBack.CharacterData->PrivateFloats()[0].value, 0.5f);
    EXPECT_EQ(DbRecordToJson(readBack), written);

    CharacterResp titled;
    // Title alone is enough to name the character when CharacterName is missing.
    ASSERT_TRUE(DbRecordFromJson(*Engine::Json::Parse(R"({"CharacterData":{"Title":"Bran"}})"), titled));
    EXPECT_EQ(titled.CharacterData->CharacterName(), "Bran");
    BuildingResp building;
    building.BuildingData = std::make_shared<BuildingSaveData>();
    building.BuildingData->SetId("b1");
    building.BuildingData->SetPosition({1.5f, 0.0f, -2.0f});
    building.BuildingData->SetIsLocked(true);
    const Engine::Json buildingJson = DbRecordToJson(building);
    // A position is an object of three floats. These values are exact in binary, so the expected
    // text is exact too.
    EXPECT_EQ(buildingJson["BuildingData"]["Position"].Dump(), R"({"x":1.5,"y":0.0,"z":-2.0})");
    BuildingResp buildingBack;
    ASSERT_TRUE(DbRecordFromJson(buildingJson, buildingBack));
    EXPECT_TRUE(buildingBack.BuildingData->IsLocked());
    EXPECT_EQ(buildingBack.BuildingData->Position().z, -2.0f);

    CharacterResp none;
    // An object without "CharacterData" still reads successfully and leaves the pointer null. A
    // caller has to test the pointer, not just the result of the read.
    ASSERT_TRUE(DbRecordFromJson(Engine::Json::Object(), none));
    EXPECT_EQ(none.CharacterData, nullptr);
}

/// Both clients beside one database stand-in.
class DatabaseClients : public testing::Test {
protected:
    // SetUp adds the service key and TearDown checks it, which makes each test of this fixture a
    // test for leaks as well.
    SecretSearch secrets;
    void SetUp() override {
        StartProvingGround();
        stand = std::make_unique<DatabaseStandIn>();
        Engine::Node& node = Engine::Node::Create("Database");
        transport = &node.AddComponent<DatabaseNetworkManager>();
        rest = &node.AddComponent<RestDatabaseClient>();
        rest->apiUrl = stand->ApiUrl();
        rest->secretKey = stand->secretKey;
        secrets.Add(rest->secretKey);
        StepFrames(1);
        // A failed assertion here leaves SetUp and skips the test body, but TearDown still runs;
        // transport is already set by then, so the node is cleaned up.
        ASSERT_TRUE(transport->StartClient("127.0.0.1", stand->UdpPort()));
        StepUntil([&] { return transport->IsClientConnected(); });
    }
    void TearDown() override {
        if (transport) {
            transport->StopClient();
            Engine::Destroy(transport->GetNode());
        }
        StepFrames(1);
        // The service key is never written down in the clear, whatever the service answered.
        secrets.Check();
    }

    /// Runs the same operation on both clients and gives both results, the transport's first.
    template <typename Start>
    auto OnBoth(Start start) {
        auto overTransport = start(static_cast<IDatabaseClient&>(*transport));
        auto overHttp = start(static_cast<IDatabaseClient&>(*rest));
        // The pair holds the results by value, so they remain usable after both tasks are gone.
        return std::pair(Finish(overTransport), Finish(overHttp));
    }

    std::unique_ptr<DatabaseStandIn> stand;
    // This pointer and the next are borrowed: the node owns the components, and neither may be
    // used once TearDown has destroyed it.
    DatabaseNetworkManager* transport = nullptr;
    RestDatabaseClient* rest = nullptr;
};

// Filled by position, so the values must follow the field order of the record, which the HTTP body
// test spells out. The last one is an empty text, not an absent one, and is therefore sent as
// "Arg2":"".
PlayerLogReq SoldSword() {
    return {"SELL_ITEM", "user-7", 40, "Ayla", 1250, "Sword", 3, 2, "0;17", "Non Equip Item Id: it-9", ""};
}

TEST_F(DatabaseClients, BothSendTheSameLogAndCashChangeAndGetEqualResults) {
    // The opening balance for two withdrawals of 30: the transport's call leaves 70 and the HTTP
    // call then leaves 40.
    stand->cash["user-7"] = 100;
    const auto [logOverTransport, logOverHttp] =
        OnBoth([](IDatabaseClient& client) { return client.AddPlayerLogAsync(SoldSword()); });
    EXPECT_TRUE(logOverTransport.IsSuccess());
    EXPECT_TRUE(logOverHttp.IsSuccess());
    ASSERT_EQ(stand->playerLogs.size(), 2U);
    EXPECT_EQ(DbRecordToJson(stand->playerLogs[0]), DbRecordToJson(stand->playerLogs[1]));
    EXPECT_EQ(stand->playerLogs[1].Arg2, "");

    const auto [cashOverTransport, cashOverHttp] =
        OnBoth([](IDatabaseClient& client) { return client.ChangeCashAsync({"user-7", -30}); });
    EXPECT_FALSE(cashOverTransport.IsError);
    EXPECT_FALSE(cashOverHttp.IsError);
    EXPECT_EQ(cashOverTransport.Response.Cash, 70);
    EXPECT_EQ(cashOverHttp.Response.Cash, 40);
    EXPECT_EQ(stand->cash["user-7"], 40);
    EXPECT_FALSE(cashOverTransport.Error.has_value());
    EXPECT_FALSE(cashOverHttp.Error.has_value());
}

TEST_F(DatabaseClients, ARefusedOrGarbledAnswerIsAFailureOnBoth) {
    for (const ServerFault fault : {ServerFault::Refuse, ServerFault::Garble}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Assigned again on each turn, because a fault persists until it is replaced.
        stand->faults[DatabaseRequestTypes::ChangeCash] = fault;
        stand->faults[DatabaseRequestTypes::AddPlayerLog] = fault;
        const ExpectedErrors expected;
        // Created anew on each turn, so the exact lists below hold the errors of the current fault
        // alone.
        const LogRecorder log;
        const auto [cashOverTransport, cashOverHttp] =
            OnBoth([](IDatabaseClient& client) { return client.ChangeCashAsync({"user-7", 5}); });
        EXPECT_TRUE(cashOverTransport.IsError);
        EXPECT_TRUE(cashOverHttp.IsError);
        // A failed call leaves the record at its defaults. The 0 is no balance, so IsError has to
        // be looked at first.
        EXPECT_EQ(cashOverTransport.Response.Cash, 0);
        EXPECT_EQ(cashOverHttp.Response.Cash, 0);
        const auto [logOverTransport, logOverHttp] =
            OnBoth([](IDatabaseClient& client) { return client.AddPlayerLogAsync(SoldSword()); });
        EXPECT_TRUE(logOverTransport.IsError);
        // Over HTTP the log reads no body, so only the status counts.
        EXPECT_EQ(logOverHttp.IsError, fault == ServerFault::Refuse);
        // The transport reports a refusal by its response code, "Error", while bytes that cannot
        // be read end as "Exception".
        const std::string transportCode = fault == ServerFault::Refuse ? "Error" : "Exception";
        EXPECT_EQ(log.ErrorsOf("DatabaseNetworkManager"),
                  (std::vector<std::string>{"Cannot ChangeCashAsync status: " + transportCode,
                                            "Cannot AddPlayerLogAsync status: " + transportCode}));
        // The first entry belongs to the cash change; whether the log call adds another depends on
        // the fault. A garbled body still came with status 200, so the status in the message does
        // not say why the call failed.
        EXPECT_EQ(log.ErrorsOf("RestDatabaseClient").front(), fault == ServerFault::Refuse
                                                                  ? "Cannot ChangeCashAsync status: 500"
                                                                  : "Cannot ChangeCashAsync status: 200");
        EXPECT_TRUE(stand->cash.empty());
    }
}

// A service that never answers leaves each operation to its sender's time-out of thirty seconds.
TEST_F(DatabaseClients, AnUnansweredOperationFailsAfterThirtySecondsUnderItsOwnName) {
    stand->faults[DatabaseRequestTypes::GetGold] = ServerFault::Hold;
    stand->faults[DatabaseRequestTypes::UpdateUserCount] = ServerFault::Hold;
    const ExpectedErrors expected;
    const LogRecorder log;
    // Both tasks are kept instead of passed to Finish, because the test has to look at them while
    // they are still pending.
    const auto gold = transport->GetGoldAsync({"user-7"});
    const auto count = transport->UpdateUserCount({3});
    // At 60 frames a second this is 29 seconds, and the next step brings it to 31. The limit of
    // thirty lies between the two checks with a second to spare on either side.
    StepFrames(29 * 60);
    EXPECT_FALSE(gold.IsDone() || count.IsDone());
    StepFrames(2 * 60);
    ASSERT_TRUE(gold.IsDone() && count.IsDone());
    EXPECT_TRUE(gold.Value().IsError);
    // A time-out brings no answer and hence no error text; IsError is the sign to go by.
    EXPECT_FALSE(gold.Value().Error.has_value());
    EXPECT_TRUE(count.Value().IsError);
    // The messages use the function's name, so UpdateUserCount appears without "Async".
    EXPECT_EQ(
        log.ErrorsOf("DatabaseNetworkManager"),
        (std::vector<std::string>{"Cannot GetGoldAsync status: Timeout", "Cannot UpdateUserCount status: Timeout"}));
}

TEST_F(DatabaseClients, AnHttpRefusalCarriesTheServiceErrorAndTheRecordOfItsBody) {
    stand->secretKey = "another-key";
    const ExpectedErrors expected;
    const LogRecorder log;
    const auto refused = Finish(rest->GetCashAsync({"user-7"}));
    EXPECT_TRUE(refused.IsError);
    EXPECT_EQ(refused.Error, "Wrong service key");
    EXPECT_EQ(log.ErrorsOf("RestDatabaseClient"), std::vector<std::string>{"Cannot GetCashAsync status: 401"});
    EXPECT_FALSE(log.Mentions(rest->secretKey));

    // Without matching keys again, the login over HTTP would be turned away for its key before the
    // fault could refuse it.
    stand->secretKey = rest->secretKey;
    stand->faults[DatabaseRequestTypes::ValidateUserLogin] = ServerFault::Refuse;
    // Both clients fail with a password in the request, since a failure is where a careless
    // message would quote the request.
    EXPECT_TRUE(Finish(rest->ValidateUserLoginAsync({"ayla", "hidden pass"})).IsError);
    EXPECT_TRUE(Finish(transport->ValidateUserLoginAsync({"ayla", "hidden pass"})).IsError);
    EXPECT_FALSE(log.Mentions("hidden pass"));
    stand->faults[DatabaseRequestTypes::GetUserLevel] = ServerFault::Refuse;
    const auto failed = Finish(rest->GetUserLevelAsync({"user-7"}));
    EXPECT_EQ(failed.Error, "UI_ERROR_SERVICE_NOT_AVAILABLE");

    // Nothing answers at this address, so there is no HTTP status and the log shows 0. The error
    // text comes from the attempt to connect and its wording is left open; value_or makes a
    // missing text fail the check just like an empty one.
    rest->apiUrl = WebStandIn::DeadUrl();
    const auto unreachable = Finish(rest->UpdateUserCount({12}));
    EXPECT_TRUE(unreachable.IsError);
    EXPECT_FALSE(unreachable.Error.value_or("").empty());
    // The recorder has run since the start of the test, so the newest error is at the back.
    EXPECT_EQ(log.ErrorsOf("RestDatabaseClient").back(), "Cannot UpdateUserCount status: 0");
}

TEST_F(DatabaseClients, AnEmptySuccessIsAFailureOnlyWhereARecordIsExpected) {
    stand->emptyAnswers[DatabaseRequestTypes::GetGold] = true;
    stand->emptyAnswers[DatabaseRequestTypes::UpdateUserCount] = true;
    {
        // The scope closes before the calls that must succeed, so an error logged by one of those
        // is not excused by this object.
        const ExpectedErrors expected;
        const LogRecorder log;
        const auto gold = Finish(rest->GetGoldAsync({"user-7"}));
        EXPECT_TRUE(gold.IsError);
        // An empty body fails an operation that needs a record even though its status is 200.
        EXPECT_EQ(log.ErrorsOf("RestDatabaseClient"), std::vector<std::string>{"Cannot GetGoldAsync status: 200"});
        // Over the game transport the record cannot be read from no bytes.
        EXPECT_TRUE(Finish(transport->GetGoldAsync({"user-7"})).IsError);
    }
    // This operation has no record to read, so the same empty answer counts as a success on both
    // clients.
    EXPECT_TRUE(Finish(rest->UpdateUserCount({3})).IsSuccess());
    EXPECT_TRUE(Finish(transport->UpdateUserCount({3})).IsSuccess());

    // An empty object differs from an empty body: it is a readable record with its fields missing,
    // and UserLevel keeps its default of 0.
    stand->scripted[DatabaseRequestTypes::GetUserLevel] = Engine::Json::Object();
    const auto level = Finish(rest->GetUserLevelAsync({"user-7"}));
    EXPECT_TRUE(level.IsSuccess());
    EXPECT_EQ(level.Response.UserLevel, 0);
}

TEST_F(DatabaseClients, AResultKeyInsideASuccessIsPassedOnAsASuccess) {
    // The service can answer normally and still report a problem inside the record. Callers must
    // therefore check Response.Error as well as IsError.
    stand->scripted[DatabaseRequestTypes::UpdateDeleteMailState] = Engine::Json::Object(
        {{"Error", Engine::Json(static_cast<std::int64_t>(UITextKeys::UI_ERROR_MAIL_DELETE_NOT_ALLOWED))}});
    const auto [overTransport, overHttp] =
        OnBoth([](IDatabaseClient& client) { return client.UpdateDeleteMailStateAsync({"mail-1", "user-7"}); });
    EXPECT_TRUE(overTransport.IsSuccess());
    EXPECT_TRUE(overHttp.IsSuccess());
    EXPECT_EQ(overTransport.Response.Error, UITextKeys::UI_ERROR_MAIL_DELETE_NOT_ALLOWED);
    EXPECT_EQ(overHttp.Response.Error, UITextKeys::UI_ERROR_MAIL_DELETE_NOT_ALLOWED);
}

TEST_F(DatabaseClients, AGuildAnswerKeepsItsLeadersWholeEntryAndRights) {
    // The leader is listed after another member and has no member role in the answer.
    const auto json = Engine::Json::Parse(
        R"({"GuildData":{"id":3,"leaderId":"c1","members":{"c2":{"characterName":"Bran","level":4},)"
        R"("c1":{"userId":"u1","characterName":"Ayla","level":30,"guildId":3,"currentHp":120,"maxHp":150}},)"
        R"("roles":[{"roleName":"Head","canKick":true},{"roleName":"Hand"}]}})");
    ASSERT_TRUE(json);
    // The answer is laid directly on the web path, so this test asks the HTTP client alone.
    stand->Web().On("POST", "/api/get-guild", WebAnswer::OfJson(*json));
    const auto answer = Finish(rest->GetGuildAsync({3}));
    ASSERT_TRUE(answer.IsSuccess());
    ASSERT_TRUE(answer.Response.GuildData);
    const GuildData& guild = *answer.Response.GuildData;
    EXPECT_EQ(guild.CountMember(), 2);
    const SocialCharacterData leader = guild.GetMember("c1");
    EXPECT_EQ(leader.userId, "u1");
    EXPECT_EQ(leader.guildId, 3);
    EXPECT_EQ(leader.currentHp, 120);
    EXPECT_EQ(leader.maxHp, 150);
    // The leader's role follows from leaderId, although the answer has no memberRoles and lists
    // another member first.
    EXPECT_EQ(guild.GetMemberRole("c1"), GuildData::LeaderRole);
    EXPECT_TRUE(guild.CanKick("c1"));
    // Without a memberRoles entry Bran gets role 1, "Hand", which carries no right to kick.
    EXPECT_EQ(guild.GetMemberRole("c2"), 1);
    EXPECT_FALSE(guild.CanKick("c2"));
}

TEST_F(DatabaseClients, TheLeaderboardListsCharactersWithTheirAmounts) {
    for (int rank = 0; rank < 9; ++rank) {
        SocialCharacterData entry;
        entry.id = "c" + std::to_string(rank);
        entry.characterName = "Hero " + std::to_string(rank);
        // The amounts fall from 900 for "Hero 0" to 100 for "Hero 8", so each entry can be told by
        // its position.
        entry.amount = 900 - rank * 100;
        stand->leaderboards[5].push_back(entry);
    }
    // Asks board 5 to skip four entries and give three: "Hero 4" to "Hero 6". The first of them
    // has 900 - 4 * 100 = 500.
    const auto [overTransport, overHttp] =
        OnBoth([](IDatabaseClient& client) { return client.LeaderBoardCurrencyAsync({5, 4, 3}); });
    ASSERT_TRUE(overTransport.Response.List && overHttp.Response.List);
    EXPECT_EQ(*overTransport.Response.List, *overHttp.Response.List);
    ASSERT_EQ(overHttp.Response.List->size(), 3U);
    EXPECT_EQ(overHttp.Response.List->front().characterName, "Hero 4");
    EXPECT_EQ(overHttp.Response.List->front().amount, 500);
}

TEST_F(DatabaseClients, TheRulesLogAndCreditCashThroughTheServerInstancesClient) {
    // Added to the node that already carries both clients, and removed with it in TearDown.
    auto& instance = transport->GetNode().AddComponent<MMOServerInstance>();
    StepFrames(1);
    PlayerCharacterData& player = NewFighter("Ayla");
    player.SetUserId("user-7");
    player.SetGold(300);
    PlayerLog::Write(player, {.action = "SELL_ITEM", .name = "Sword", .level = 1, .amount = 2});
    CreditUserCash(player, 25);
    // Waits for both effects, since neither call hands back a task. Indexing an absent user gives
    // 0, so the condition can be asked before the credit arrives.
    StepUntil([&] { return stand->playerLogs.size() == 1 && stand->cash["user-7"] == 25; });
    EXPECT_EQ(stand->playerLogs[0].CharacterName, "Ayla");
    EXPECT_EQ(stand->playerLogs[0].Gold, 300);
    // With a database client present the credit goes to the service, and the character's own cash
    // is left as it was.
    EXPECT_EQ(player.UserCash(), 0);

    // The flag takes effect at the next use, with no restart. A count of exactly one web request
    // also shows that the earlier log did not go over HTTP.
    instance.useCustomDatabaseClient = true;
    PlayerLog::Write(player, {.action = "SELL_ITEM"});
    StepUntil([&] { return stand->Web().CountRequests("/api/add-player-log") == 1; });
}

TEST_F(DatabaseClients, ARequestIsSentDuringTheCallAlsoWhenItsTaskIsDropped) {
    static_cast<void>(transport->AddPlayerLogAsync(SoldSword()));
    static_cast<void>(rest->AddPlayerLogAsync(SoldSword()));
    StepUntil([&] { return stand->playerLogs.size() == 2; });
}

TEST_F(DatabaseClients, WithoutAClientConnectionTheTransportOperationFailsWithAnException) {
    transport->StopClient();
    const LogRecorder log;
    const ExpectedErrors expected;
    Engine::Task<DatabaseApiResultOf<GoldResp>> task = transport->GetGoldAsync({"user-7"});
    ASSERT_TRUE(task.IsDone());
    // The exception is stored in the finished task and comes out when the value is read. Since the
    // caller receives it here, the client logs no error of its own.
    EXPECT_THROW(static_cast<void>(task.Value()), std::runtime_error);
    EXPECT_TRUE(log.ErrorsOf("DatabaseNetworkManager").empty());

    // A caller that drops the task leaves the failure in the log, and the game goes on.
    const ExpectedErrors dropped("no connection");
    static_cast<void>(transport->AddPlayerLogAsync(SoldSword()));
    EXPECT_EQ(dropped.Messages().size(), 1U);
}

TEST_F(DatabaseClients, HttpBodiesAreCompactJsonWithAbsentTextsLeftOut) {
    // The third text has no value and vanishes from the body, key and all, while the spaces around
    // the password must be kept.
    CreateUserLoginReq login{"ayla", " pass word ", std::nullopt};
    EXPECT_TRUE(Finish(rest->CreateUserLoginAsync(login)).IsSuccess());
    EXPECT_TRUE(Finish(rest->DeleteAllReservedStorageAsync()).IsSuccess());
    EXPECT_TRUE(Finish(rest->AddPlayerLogAsync(SoldSword())).IsSuccess());
    const std::vector<WebRequest>& requests = stand->Web().Requests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].path, "/api/create-user-login");
    EXPECT_EQ(requests[0].body, R"({"Username":"ayla","Password":" pass word "})");
    EXPECT_EQ(requests[1].path, "/api/delete-all-reserved-storage");
    // A request without fields is sent as an empty object, not as an empty body.
    EXPECT_EQ(requests[1].body, "{}");
    EXPECT_EQ(requests[2].body, R"({"Action":"SELL_ITEM","UserId":"user-7","Cash":40,"CharacterName":"Ayla",)"
                                R"("Gold":1250,"Name":"Sword","Level":3,"Amount":2,"Bonus":"0;17",)"
                                R"("Arg1":"Non Equip Item Id: it-9","Arg2":""})");
    EXPECT_EQ(requests[2].Header("Authorization"), "Bearer " + stand->secretKey);
    // An Expect header would ask the service for an interim answer before the body is sent.
    EXPECT_FALSE(requests[2].Header("Expect").has_value());

    // With no key the header is left out altogether, not sent as "Bearer" with nothing behind it.
    rest->secretKey.clear();
    const ExpectedErrors expected;
    EXPECT_TRUE(Finish(rest->UpdateUserCount({1})).IsError);
    EXPECT_FALSE(stand->Web().Requests().back().Header("Authorization").has_value());
}

TEST_F(DatabaseClients, AnUntrustedCertificateFails) {
    // The server offers a perfectly good answer of 9 behind a certificate the client has no reason
    // to trust. If the certificate were not checked, the call would succeed and Cash would be 9
    // instead of 0.
    WebStandIn secure(WebStandIn::Security::UntrustedTls);
    secure.On("POST", "/api/get-cash", WebAnswer::OfJson(Engine::Json::Object({{"Cash", Engine::Json(9)}})));
    rest->apiUrl = secure.Url("/api/");
    const ExpectedErrors expected;
    const auto cash = Finish(rest->GetCashAsync({"user-7"}));
    EXPECT_TRUE(cash.IsError);
    EXPECT_EQ(cash.Response.Cash, 0);
}

} // namespace
} // namespace Fenwyr::Testing
