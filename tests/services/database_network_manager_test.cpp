/*
 * Checks the database manager from its three sides: as the holder of a back end, as a server and
 * as a client that sends records. For the server a bare transport client asks by numeric code; for
 * the client a small recording server keeps the bytes that arrive, so neither test relies on the
 * manager to check itself. Further tests cover which client the server instance hands out, how the
 * web client reads its settings file, and what happens to cash when there is no database. Network
 * tests progress as frames are stepped, so they wait with StepUntil.
 */
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/replication/messaging/client_transport_handler.hpp"
#include "engine/replication/messaging/server_transport_handler.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/node.hpp"
#include "gamedata/player_log.hpp"
#include "online/mmo_server_instance.hpp"
#include "services/database/database_network_manager.hpp"
#include "services/database/rest_database_client.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/logged_errors.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace Fenwyr::Testing {
namespace {

class DatabaseManager : public testing::Test {
protected:
    void SetUp() override {
        StartProvingGround();
        manager = &Engine::Node::Create("Database").AddComponent<DatabaseNetworkManager>();
        StepFrames(1);
    }
    // StopHost runs after each test, whether that test started a server, a client or neither.
    void TearDown() override {
        manager->StopHost();
        StepFrames(1);
    }

    DatabaseNetworkManager* manager = nullptr;
};

TEST_F(DatabaseManager, ChoosesABackEndOnlyByAnIndexWithinTheOptions) {
    EXPECT_EQ(manager->Database(), nullptr);
    Engine::Node& backEnds = Engine::Node::Create("BackEnds");
    auto& first = backEnds.AddComponent<SQLiteDatabase>();
    auto& second = backEnds.AddComponent<MySQLDatabase>();
    manager->DatabaseOptions() = {&first, &second};
    // No index has been set yet, so the first option is taken.
    EXPECT_EQ(manager->Database(), &first);
    // Covers one below the range, the first index past two options, and one well beyond. Each is
    // ignored and the earlier choice stands.
    for (const int outside : {-1, 2, 7}) {
        manager->SetDatabaseByOptionIndex(outside);
        EXPECT_EQ(manager->Database(), &first) << outside;
    }
    manager->SetDatabaseByOptionIndex(1);
    EXPECT_EQ(manager->Database(), &second);
    // In an empty list even index 0 is out of range. The chosen back end is remembered apart from
    // the list, so clearing the options does not drop it.
    manager->DatabaseOptions().clear();
    manager->SetDatabaseByOptionIndex(0);
    EXPECT_EQ(manager->Database(), &second);
}

TEST_F(DatabaseManager, CountsThirtySecondsDownOnceAndIsReadyAFrameLater) {
    std::vector<std::string> lines;
    // Keeps the countdown's lines alone; lines is declared first and so outlives the listener that
    // fills it.
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) {
        if (entry.message.find("before quit") != std::string::npos) {
            lines.push_back(entry.message);
        }
    });
    static_cast<void>(manager->ProceedBeforeQuit());
    EXPECT_TRUE(manager->ProceedingBeforeQuit());
    EXPECT_FALSE(manager->ReadyToQuit());
    // All thirty lines exist when the call returns, before a single frame is stepped, while
    // readiness comes later.
    ASSERT_EQ(lines.size(), 30U);
    EXPECT_EQ(lines.front(), "[DatabaseNetworkManager] 30 seconds before quit.");
    EXPECT_EQ(lines.back(), "[DatabaseNetworkManager] 1 seconds before quit.");
    // Called once during the countdown and again after it has finished; the final count of 30
    // shows that neither call starts another one.
    static_cast<void>(manager->ProceedBeforeQuit());
    StepFrames(2);
    EXPECT_TRUE(manager->ReadyToQuit());
    static_cast<void>(manager->ProceedBeforeQuit());
    EXPECT_EQ(lines.size(), 30U);
}

TEST_F(DatabaseManager, GuildRolesDefaultToAMasterAndFiveMembersWithoutRights) {
    const std::vector<GuildRoleData>& roles = DatabaseNetworkManager::GuildMemberRoles;
    ASSERT_EQ(roles.size(), 6U);
    EXPECT_EQ(roles[0], (GuildRoleData{"Master", true, true, true, 0}));
    // The number in the name equals the index, because the master takes index 0: "Member 1" to
    // "Member 5".
    for (std::size_t index = 1; index < roles.size(); ++index) {
        EXPECT_EQ(roles[index], (GuildRoleData{"Member " + std::to_string(index), false, false, false, 0}));
    }
    EXPECT_TRUE(DatabaseNetworkManager::GuildExpTree.empty());
}

TEST_F(DatabaseManager, TheServiceTakesEveryCodeOfTheTableAndAnswersNone) {
    manager->Initialize();
    EXPECT_FALSE(manager->useWebSocket);
    // Port 0 lets the system pick a free one, so the real number has to be read from the server
    // after it has started.
    manager->networkPort = 0;
    ASSERT_TRUE(manager->StartServer());
    Engine::ClientTransportHandler client;
    client.EnableRequests(DatabaseNetworkManager::RequestMessage, DatabaseNetworkManager::ResponseMessage);
    ASSERT_TRUE(client.Start("127.0.0.1", manager->Server().Port()));
    // This client is no component and no frame updates it, so each wait has to call Update itself.
    StepUntil([&] {
        client.Update();
        return client.IsConnected();
    });
    // Sends a record under a bare number, bypassing the manager's own functions, and returns just
    // the response code. The record type is deduced from the argument, so any code can be paired
    // with any record.
    const auto ask = [&]<typename Request>(int code, const Request& request) {
        auto pending = client.SendRequestAsync(RequestType<Request, EmptyMessage>{static_cast<Engine::RequestId>(code)},
                                               request, 300);
        StepUntil([&] {
            client.Update();
            return pending.IsDone();
        });
        return pending.Value().code;
    };
    // Timeout is the proof wanted here: the code has a handler, but no answer comes. A code
    // without a handler is turned down as Unimplemented, as 50 shows.
    EXPECT_EQ(ask(1, ValidateUserLoginReq{"ayla", "secret"}), AckResponseCode::Timeout);
    EXPECT_EQ(ask(61, UpdateGuildScoreReq{}), AckResponseCode::Timeout);
    EXPECT_EQ(ask(48, EmptyMessage{}), AckResponseCode::Timeout);
    EXPECT_EQ(ask(50, EmptyMessage{}), AckResponseCode::Unimplemented);
    client.Stop();
}

/// A bare server that keeps the bytes of each request and answers them with nothing.
class RecordingDatabase {
public:
    std::vector<std::pair<int, Engine::Bytes>> requests;

    RecordingDatabase() {
        _server.EnableRequests(DatabaseNetworkManager::RequestMessage, DatabaseNetworkManager::ResponseMessage);
        // These are the codes of the four operations sent by the test below; another operation
        // needs its code added here.
        for (const int code : {7, 34, 48, 60}) {
            _server.RegisterRequest(RequestType<EmptyMessage, EmptyMessage>{static_cast<Engine::RequestId>(code)},
                                    [this, code](RequestContext context, EmptyMessage, Responder<EmptyMessage> result) {
                                        // Registered with an empty message, the handler reads
                                        // nothing from the request, so its whole payload is still
                                        // in context.extra.
                                        requests.emplace_back(code, context.extra);
                                        result.Success();
                                    });
        }
        _server.Start(0, 4);
        // Updates the server on each frame, so a test that steps frames drives both ends.
        _pump = Engine::Frame::On(Engine::Phase::Input).Add([this] { _server.Update(); });
    }
    // The callback captures this. It is removed in the destructor's body, which runs before
    // _server is destroyed, so no later frame can reach a dead server.
    ~RecordingDatabase() { Engine::Frame::On(Engine::Phase::Input).Remove(_pump); }

    int Port() const { return _server.Port(); }

private:
    Engine::ServerTransportHandler _server;
    Engine::ListenerId _pump{};
};

TEST_F(DatabaseManager, SendsEachRecordUnderItsCodeAsItsBytes) {
    RecordingDatabase recording;
    ASSERT_TRUE(manager->StartClient("127.0.0.1", recording.Port()));
    StepUntil([&] { return manager->IsClientConnected(); });
    // The recorder answers with no bytes, which cannot be read as a record, so calls that expect
    // one log a failure.
    const ExpectedErrors expected;
    static_cast<void>(manager->ChangeCashAsync({"u1", -5}));
    static_cast<void>(manager->UpdateGuildMessageAsync({7, "hi"}));
    static_cast<void>(manager->UpdateGuildMessage2Async({7, "hi"}));
    static_cast<void>(manager->DeleteAllReservedStorageAsync());
    StepUntil([&] { return recording.requests.size() == 4; });
    // The text comes first: a 16-bit little-endian 3, one more than its two letters, then 'u' and
    // '1'. The amount follows as a 32-bit little-endian integer, where -5 is 0xfffffffb and its
    // low byte 0xfb comes first.
    EXPECT_EQ(recording.requests[0],
              (std::pair<int, Engine::Bytes>{7, {0x03, 0x00, 'u', '1', 0xfb, 0xff, 0xff, 0xff}}));
    EXPECT_EQ(recording.requests[1].first, 34);
    EXPECT_EQ(recording.requests[2].first, 60);
    // Both guild messages have the same bytes, so the code, 34 or 60, is all that tells them
    // apart.
    EXPECT_EQ(recording.requests[1].second, recording.requests[2].second);
    EXPECT_EQ(recording.requests[3], (std::pair<int, Engine::Bytes>{48, {}}));
}

TEST_F(DatabaseManager, TheServerInstanceHandsOutTheCustomClientOnlyWhenChosen) {
    Engine::Node& node = Engine::Node::Create("Servers");
    auto& rest = Engine::Node::Create("Rest", &node).AddComponent<RestDatabaseClient>();
    auto& instance = node.AddComponent<MMOServerInstance>();
    // Matches the name of the child node that carries the web client, and is set before the frame
    // in which the instance starts.
    instance.customDatabaseClientSource = "Rest";
    StepFrames(1);
    EXPECT_EQ(instance.DatabaseClient(), static_cast<IDatabaseClient*>(manager));
    // The choice is made when the client is asked for, so switching the flag later works at once.
    instance.useCustomDatabaseClient = true;
    EXPECT_EQ(instance.DatabaseClient(), static_cast<IDatabaseClient*>(&rest));
}

} // namespace
} // namespace Fenwyr::Testing

namespace Fenwyr::Testing {
namespace {

/// A web client in a folder of its own, where "Config/serverConfig.json" is looked for.
class WebDatabaseConfig : public testing::Test {
protected:
    // The settings file is looked up relative to the working directory, so the test moves into its
    // temporary folder and remembers where it was.
    void SetUp() override {
        StartProvingGround();
        client = &Engine::Node::Create("Web").AddComponent<RestDatabaseClient>();
        _previous = std::filesystem::current_path();
        std::filesystem::current_path(_folder.Path());
    }
    // The working directory belongs to the whole process. It is restored here, before the
    // fixture's members are destroyed, so the temporary folder is no longer in use when it goes.
    void TearDown() override { std::filesystem::current_path(_previous); }

    // Resets both settings before reading, so a second call within a test does not inherit what
    // the first one read. The file is overwritten each time.
    void Read(std::string_view text) {
        ASSERT_TRUE(Engine::Files::CreateFolder("./Config"));
        ASSERT_TRUE(Engine::Files::Write("./Config/serverConfig.json", text));
        client->apiUrl = "http://127.0.0.1:5757/api/";
        client->secretKey = "scene-key";
        client->ReadConfig();
    }

    RestDatabaseClient* client = nullptr;

private:
    TemporaryFolder _folder;
    std::filesystem::path _previous;
};

TEST_F(WebDatabaseConfig, PresentKeysReplaceTheSettingsAlsoWhenEmpty) {
    // An empty text counts as present and replaces the URL, whereas null leaves the key alone.
    Read(R"({"dbApiUrl":"","dbSecretKey":null,"centralPort":6000})");
    EXPECT_EQ(client->apiUrl, "");
    EXPECT_EQ(client->secretKey, "scene-key");
    Read(R"({"dbSecretKey":"file-key"})");
    // The key is missing from this second file, so the value set just before reading remains.
    EXPECT_EQ(client->apiUrl, "http://127.0.0.1:5757/api/");
    EXPECT_EQ(client->secretKey, "file-key");
}

TEST_F(WebDatabaseConfig, AMalformedFileIsLoggedAndChangesNothing) {
    const ExpectedErrors expected("serverConfig.json");
    // The URL is complete, but the text ends after a comma. The file is rejected as a whole, so a
    // value that could have been read is not applied either.
    Read(R"({"dbApiUrl":"http://elsewhere/", )");
    EXPECT_EQ(client->apiUrl, "http://127.0.0.1:5757/api/");
    EXPECT_EQ(expected.Messages().size(), 1U);
}

} // namespace
} // namespace Fenwyr::Testing

namespace Fenwyr::Testing {
namespace {

TEST(ServerInstanceWithoutDatabase, LeavesCashWithTheCharacter) {
    StartProvingGround();
    Engine::Node::Create("Servers").AddComponent<MMOServerInstance>();
    StepFrames(1);
    // The precondition of this test: with a player database registered, the credit would go there
    // instead.
    EXPECT_EQ(IPlayerDatabase::Instance, nullptr);
    PlayerCharacterData& player = NewFighter("Ayla");
    const int before = player.UserCash();
    // With nowhere to send it, the amount is added to the character directly. Comparing with the
    // earlier balance keeps the test independent of what a new fighter starts with.
    CreditUserCash(player, 50);
    EXPECT_EQ(player.UserCash(), before + 50);
}

} // namespace
} // namespace Fenwyr::Testing
