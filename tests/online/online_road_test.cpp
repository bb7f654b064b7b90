#include "engine/assets/content.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "online/map_network_manager.hpp"
#include "online/mmo_client_instance.hpp"
#include "standins/game/central_stand_in.hpp"
#include "support/game/proving_ground.hpp"
#include "support/secret_search.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

constexpr const char* kPassword = "pw-Secret-5";

/// The proving ground with the online client beside it, and the stand-ins of a central and two map servers.
class OnlineRoad : public testing::Test {
protected:
    void SetUp() override {
        StartProvingGround();
        // As the online start objects lay them out: the client with central below it, and the map manager apart.
        Engine::Node& node = Engine::Node::Create("Online");
        Engine::Node::Create("Central", &node).AddComponent<CentralNetworkManager>();
        Engine::Node::Create("Map").AddComponent<MapNetworkManager>();
        client = &node.AddComponent<MMOClientInstance>();
        StepFrames(1);
        mapA = std::make_unique<MapStandIn>(central);
        mapB = std::make_unique<MapStandIn>(central);
        central.mapName = "Yard";
        // Central sends players to mapA alone. mapB is reached only when mapA names its port in a
        // warp.
        central.mapPort = mapA->Port();
        mapA->mapName = "Yard";
    }

    // Whatever was sent or issued, no password or token is written down in the clear.
    void TearDown() override {
        // Tokens are issued while the test runs, so the secrets are gathered only now, just before
        // the one Check.
        for (const std::string& secret : central.Secrets()) {
            secrets.Add(secret);
        }
        secrets.Check();
    }

    // Sends one request and waits until its callback has stored a copy of the code and record. The
    // callback writes to a local by reference, so the answer has to come before Ask returns. The
    // 40.0f limit must outlast the client's own request timeout, because a held request is
    // answered only then, with the code Timeout.
    template <typename Record, typename Send>
    std::pair<AckResponseCode, Record> Ask(Send send) {
        std::optional<std::pair<AckResponseCode, Record>> answer;
        send([&](const ResponseContext&, AckResponseCode code, const Record& record) { answer.emplace(code, record); });
        WaitUntil([&] { return answer.has_value(); }, 40.0f);
        return *answer;
    }

    void Connect() {
        client->StartCentralClient("127.0.0.1", central.Port());
        WaitUntil([&] { return client->IsConnectedToCentralServer(); });
    }

    // When a login is refused, ASSERT_EQ leaves only this helper. The calling test runs on,
    // without a login.
    void LogIn(const std::string& username, const std::string& password) {
        const auto [code, response] = Ask<ResponseUserLoginMessage>(
            [&](auto callback) { client->RequestUserLogin(username, password, "", "UnknownMAC", callback); });
        ASSERT_EQ(code, AckResponseCode::Success);
    }

    // Creates a character and returns the id the server lists for it. The id is taken from the
    // last entry of a fresh character list, so this relies on central listing the newest one last.
    // Failed checks are reported with EXPECT_EQ because ASSERT_EQ cannot be used in a function
    // that returns a value.
    std::string CreateFighter(const std::string& name) {
        PlayerCharacterData& fighter = NewFighter(name);
        const auto [code, response] = Ask<ResponseCreateCharacterMessage>(
            [&](auto callback) { client->RequestCreateCharacter(fighter, callback); });
        EXPECT_EQ(code, AckResponseCode::Success);
        const auto [listed, characters] =
            Ask<ResponseCharactersMessage>([&](auto callback) { client->RequestCharacters(callback); });
        EXPECT_EQ(listed, AckResponseCode::Success);
        return characters.characters->back()->Id();
    }

    SecretSearch secrets;
    CentralStandIn central;
    std::unique_ptr<MapStandIn> mapA;
    std::unique_ptr<MapStandIn> mapB;
    MMOClientInstance* client = nullptr;
};

TEST_F(OnlineRoad, RegisterLogInEnterWarpAndComeBackToCentral) {
    // The test makes up this password itself, so it puts it on the search list by hand before it
    // is first sent.
    secrets.Add("ada-Secret-6");
    Connect();
    const auto [registered, refusal] = Ask<ResponseUserRegisterMessage>(
        [&](auto callback) { client->RequestUserRegister("ada", "ada-Secret-6", "", callback); });
    EXPECT_EQ(registered, AckResponseCode::Success);

    // The login is kept only once the caller's callback has seen the answer.
    std::string userIdDuringCallback = "unset";
    const auto [code, login] = Ask<ResponseUserLoginMessage>([&](auto callback) {
        // The wrapper copies callback because it can run after the outer lambda has returned. It
        // notes the user id first and then passes the answer on, which ends the wait in Ask.
        client->RequestUserLogin("ada", "ada-Secret-6", "", "UnknownMAC", [&, callback](auto&&... arguments) {
            userIdDuringCallback = GameInstance::UserId;
            callback(arguments...);
        });
    });
    ASSERT_EQ(code, AckResponseCode::Success);
    // The text would still be "unset" if the wrapper had never run; empty shows that it ran before
    // the login was stored.
    EXPECT_EQ(userIdDuringCallback, "");
    EXPECT_EQ(GameInstance::UserId, login.userId);
    EXPECT_EQ(GameInstance::AccessToken, login.accessToken);

    const auto [channelsCode, channels] =
        Ask<ResponseChannelsMessage>([&](auto callback) { client->RequestChannels(callback); });
    ASSERT_EQ(channels.channels->size(), 2U);
    client->SelectedChannelId = channels.channels->front().id;

    const std::string characterId = CreateFighter("Ada");
    EXPECT_TRUE(central.lastCreateExtra.empty());
    const auto [selected, selection] = Ask<ResponseSelectCharacterMessage>(
        [&](auto callback) { client->RequestSelectCharacter(characterId, callback); });
    ASSERT_EQ(selected, AckResponseCode::Success);
    EXPECT_EQ(GameInstance::SelectedCharacterId, characterId);

    client->StartMapClient(*GameInstance::MapInfos.ValueOr(selection.mapName), selection.networkAddress,
                           selection.networkPort);
    // Admission by the map server and the closing of central are two separate events, so the wait
    // covers both before anything is checked.
    WaitUntil([&] { return mapA->AdmittedCount() == 1 && !client->IsConnectedToCentralServer(); });
    EXPECT_EQ(mapA->entries.front().selectedCharacterId, characterId);
    EXPECT_EQ(GameInstance::AccessToken, login.accessToken);
    // Once the map is loaded, the client presents the same three again.
    WaitUntil([&] { return mapA->ReadyCount() == 1; });
    EXPECT_EQ(mapA->readyEntries.front().accessToken, login.accessToken);
    EXPECT_EQ(mapA->readyEntries.front().userId, login.userId);
    EXPECT_EQ(mapA->readyEntries.front().selectedCharacterId, characterId);

    // A warp reaches the second server with the same login, and central stays closed; party and guild stay too.
    GameInstance::JoinedParty.emplace(7, true, true, GameInstance::SelectedCharacterId);
    const std::string mapScene = Engine::Scenes::ActiveName();
    EXPECT_EQ(mapScene, GetSceneInfo(GameInstance::MapInfos.ValueOr("Yard")));
    mapB->mapName = "Yard";
    mapA->Warp("127.0.0.1", mapB->Port());
    WaitUntil([&] { return mapB->ReadyCount() == 1; });
    EXPECT_EQ(Engine::Scenes::ActiveName(), mapScene);
    EXPECT_EQ(mapB->entries.front().accessToken, login.accessToken);
    // Ten more frames give an unwanted return to central time to show before both ends are
    // checked.
    StepFrames(10);
    EXPECT_FALSE(client->IsConnectedToCentralServer());
    EXPECT_FALSE(central.IsConnected());
    EXPECT_TRUE(GameInstance::JoinedParty.has_value());

    // Leaving the map server brings central back, and leaves the party behind.
    client->StopMapClient();
    WaitUntil([&] { return client->IsConnectedToCentralServer(); });
    EXPECT_FALSE(GameInstance::JoinedParty.has_value());
}

TEST_F(OnlineRoad, TheMapServersSocialAnswersReachTheClient) {
    // Each list gets one entry with a value of its own, so a default or a mixed-up answer cannot
    // pass the checks below.
    mapA->friends.friends = {SocialCharacterData{.id = "f", .characterName = "Friend"}};
    mapA->mails.mails.emplace_back().Title = "Letter";
    mapA->guilds.guilds.emplace_back().GuildName = "Oarsmen";
    mapA->leaderboard.score = {SocialCharacterData{.characterName = "Best", .amount = 99}};
    Connect();
    central.AddAccount("fi", kPassword);
    LogIn("fi", kPassword);
    const std::string characterId = CreateFighter("Fi");
    // Selecting stores the character id in GameInstance, and the map client presents it on entry.
    // The answer itself is not needed, since the map and port are given directly below.
    Ask<ResponseSelectCharacterMessage>([&](auto callback) { client->RequestSelectCharacter(characterId, callback); });
    client->StartMapClient(*GameInstance::MapInfos.ValueOr("Yard"), "127.0.0.1", mapA->Port());
    WaitUntil([&] { return mapA->ReadyCount() == 1; });

    const auto [friendsCode, friends] = Ask<ResponseGetFriendsMessage>(
        [&](auto callback) { GameInstance::ClientFriendHandlers->RequestGetFriends({}, callback); });
    ASSERT_EQ(friendsCode, AckResponseCode::Success);
    // at(0) throws on an empty list, so an answer without entries fails the test instead of
    // reading past the end.
    EXPECT_EQ(friends.friends.at(0).characterName, "Friend");
    const auto [mailsCode, mails] = Ask<ResponseMailListMessage>(
        [&](auto callback) { GameInstance::ClientMailHandlers->RequestMailList({}, callback); });
    EXPECT_EQ(mails.mails.at(0).Title, "Letter");
    const auto [guildsCode, guilds] = Ask<ResponseFindGuildsMessage>(
        [&](auto callback) { GameInstance::ClientGuildHandlers->RequestFindGuilds({}, callback); });
    EXPECT_EQ(guilds.guilds.at(0).GuildName, "Oarsmen");
    const auto [boardCode, board] = Ask<ResponseLeaderBoardCurrencyMessage>(
        [&](auto callback) { GameInstance::ClientFriendHandlers->RequestLeaderBoardCurrency({}, callback); });
    EXPECT_EQ(board.score.at(0).amount, 99);
}

TEST_F(OnlineRoad, ATokenIsKeptOnlyWhileItValidatesAndLogoutForgetsTheLogin) {
    central.AddAccount("bo", kPassword);
    Connect();
    LogIn("bo", kPassword);
    const std::string userId = GameInstance::UserId;
    const std::string token = GameInstance::AccessToken;
    const auto [valid, validated] = Ask<ResponseValidateAccessTokenMessage>(
        [&](auto callback) { client->RequestValidateAccessToken(userId, token, callback); });
    EXPECT_EQ(valid, AckResponseCode::Success);
    EXPECT_EQ(GameInstance::UserId, userId);
    EXPECT_EQ(GameInstance::AccessToken, token);

    // A refused token leaves no login behind, not even the one from before.
    const auto [refused, refusal] = Ask<ResponseValidateAccessTokenMessage>(
        [&](auto callback) { client->RequestValidateAccessToken(userId, "forged", callback); });
    EXPECT_EQ(refused, AckResponseCode::Error);
    EXPECT_EQ(refusal.message, UITextKeys::UI_ERROR_INVALID_USER_TOKEN);
    EXPECT_TRUE(GameInstance::UserId.empty());
    EXPECT_TRUE(GameInstance::AccessToken.empty());

    LogIn("bo", kPassword);
    // Set by hand, since no character was selected here, to show that logout clears it along with
    // the login.
    GameInstance::SelectedCharacterId = "c";
    const auto [loggedOut, nothing] = Ask<EmptyMessage>([&](auto callback) { client->RequestUserLogout(callback); });
    EXPECT_EQ(loggedOut, AckResponseCode::Success);
    EXPECT_TRUE(GameInstance::UserId.empty());
    EXPECT_TRUE(GameInstance::AccessToken.empty());
    EXPECT_TRUE(GameInstance::SelectedCharacterId.empty());
    EXPECT_EQ(central.FindAccount("bo")->accessToken, "");
}

TEST_F(OnlineRoad, WebSocketsAreRefusedRatherThanReplaced) {
    client->useWebSocket = true;
    ExpectedErrors refused;
    client->StartCentralClient("127.0.0.1", central.Port());
    // There is no event to wait for when nothing should happen, so a fixed number of frames passes
    // instead.
    StepFrames(30);
    EXPECT_FALSE(client->IsConnectedToCentralServer());
    EXPECT_FALSE(client->GetCentralNetworkManager()->IsClient());
    EXPECT_FALSE(refused.Messages().empty());
}

TEST_F(OnlineRoad, AMapServerTurnsAwayAWrongToken) {
    Connect();
    central.AddAccount("bo", kPassword);
    LogIn("bo", kPassword);
    const std::string characterId = CreateFighter("Bo");
    GameInstance::SelectedCharacterId = characterId;
    // Replaced after the login, so the token the client will present no longer matches the one
    // central issued for the account.
    GameInstance::AccessToken = "forged";
    ExpectedErrors refused;
    client->StartMapClient(*GameInstance::MapInfos.ValueOr("Yard"), "127.0.0.1", mapA->Port());
    // entries also grows for a visitor that is turned away, whereas AdmittedCount stays at 0 for
    // one.
    WaitUntil([&] { return mapA->entries.size() == 1; });
    StepFrames(10);
    EXPECT_EQ(mapA->AdmittedCount(), 0);
    EXPECT_TRUE(client->IsConnectedToCentralServer());
}

TEST_F(OnlineRoad, AMapServerThatGoesAwayIsReportedAndCentralComesBack) {
    Connect();
    central.AddAccount("di", kPassword);
    LogIn("di", kPassword);
    GameInstance::SelectedCharacterId = CreateFighter("Di");
    std::optional<Engine::DisconnectReason> reason;
    // The event is static and the lambda refers to a local of this test, so the listener must be
    // removed before the test ends.
    const Engine::ListenerId disconnected = MMOClientInstance::OnMapClientDisconnectedEvent.Add(
        [&](Engine::DisconnectReason why, int, UITextKeys) { reason = why; });
    client->StartMapClient(*GameInstance::MapInfos.ValueOr("Yard"), "127.0.0.1", mapA->Port());
    WaitUntil([&] { return mapA->AdmittedCount() == 1 && !client->IsConnectedToCentralServer(); });
    // Entering a map closes central but must not raise the map client's event.
    EXPECT_FALSE(reason.has_value());
    mapA->Drop();
    WaitUntil([&] { return reason.has_value() && client->IsConnectedToCentralServer(); });
    EXPECT_EQ(*reason, Engine::DisconnectReason::RemoteClosed);
    // The login outlives the map server, so the player can choose again.
    EXPECT_FALSE(GameInstance::UserId.empty());
    MMOClientInstance::OnMapClientDisconnectedEvent.Remove(disconnected);
}

TEST_F(OnlineRoad, AKickReportsItsReasonAndEndsTheLogin) {
    Connect();
    central.AddAccount("cy", kPassword);
    LogIn("cy", kPassword);
    std::optional<UITextKeys> reason;
    std::string userIdWhenTold;
    const Engine::ListenerId disconnected =
        MMOClientInstance::OnCentralClientDisconnectedEvent.Add([&](Engine::DisconnectReason, int, UITextKeys message) {
            reason = message;
            // Listeners are told while the login is still there, and it is gone by the time the
            // wait ends. A listener that needs the user id has to read it during the call.
            userIdWhenTold = GameInstance::UserId;
        });
    central.Kick("cy", UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    WaitUntil([&] { return reason.has_value(); });
    EXPECT_EQ(*reason, UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    EXPECT_FALSE(userIdWhenTold.empty());
    EXPECT_TRUE(GameInstance::UserId.empty());
    EXPECT_TRUE(GameInstance::AccessToken.empty());
    EXPECT_TRUE(MMOClientInstance::SelectedCentralAddress.empty());
    MMOClientInstance::OnCentralClientDisconnectedEvent.Remove(disconnected);
}

// A layout may bind its own reactions to the central connection's events.
TEST_F(OnlineRoad, AuthoredListenersHearTheCentralConnectionComeAndGo) {
    // The template binds two events to the lamp by node name. Connecting calls SetActive with true
    // and stopping calls it with false, and the lamp starts inactive so that the first change can
    // be seen.
    Engine::Content::AddFile("templates/test/central_lamp.json", R"({"name": "Link", "components": {
        "CentralNetworkManager": {
            "onClientConnected": {"target": "Lamp", "action": "SetActive", "argument": true},
            "onClientStopped": {"target": "Lamp", "action": "SetActive", "argument": false}}},
        "children": [{"name": "Lamp", "active": false}]})");
    const Engine::Node* source = Engine::Content::Find<Engine::Node>("templates/test/central_lamp");
    ASSERT_NE(source, nullptr);
    // The bindings must reach the lamp of this copy, so it is looked up under link and not under
    // source.
    Engine::Node& link = Engine::Instantiate(*source);
    Engine::Node* lamp = link.FindChild("Lamp");
    ASSERT_NE(lamp, nullptr);
    auto* manager = link.FindComponent<CentralNetworkManager>();
    ASSERT_NE(manager, nullptr);
    manager->StartClient("127.0.0.1", central.Port());
    WaitUntil([&] { return lamp->IsActiveSelf(); });
    manager->StopClient();
    WaitUntil([&] { return !lamp->IsActiveSelf(); });
}

TEST_F(OnlineRoad, AServerThatRefusesStallsOrGarblesGivesItsCode) {
    Connect();
    central.AddAccount("di", kPassword);
    struct Case {
        ServerFault fault;
        AckResponseCode code;
    };
    // Each fault gives its own code: a refusal is Error, a garbled answer is Exception, and
    // silence is Timeout. The faults are keyed by request type, so only the login is disturbed.
    for (const Case& test :
         {Case{ServerFault::Refuse, AckResponseCode::Error}, Case{ServerFault::Garble, AckResponseCode::Exception},
          Case{ServerFault::Hold, AckResponseCode::Timeout}}) {
        central.faults[MMORequestTypes::UserLogin] = test.fault;
        // A leftover id is planted so that the empty check below proves a failed login clears it.
        GameInstance::UserId = "earlier";
        const auto [code, response] = Ask<ResponseUserLoginMessage>(
            [&](auto callback) { client->RequestUserLogin("di", kPassword, "", "UnknownMAC", callback); });
        EXPECT_EQ(code, test.code);
        EXPECT_TRUE(GameInstance::UserId.empty());
    }
}

} // namespace
} // namespace Fenwyr::Testing
