#include "characters/new_character.hpp"
#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/credentials.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "online/map_network_manager.hpp"
#include "online/mmo_client_instance.hpp"
#include "records/character/player_character_data.hpp"
#include "standins/game/central_stand_in.hpp"
#include "standins/game/map_server.hpp"
#include "support/game/play.hpp"
#include "support/private_keyring.hpp"
#include "support/secret_search.hpp"
#include "support/widget_screen.hpp"
#include "ui/framework/view_helpers.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kPassword = "pw-Secret-2";

/// The online start against a central stand-in, which the server list names.
class OnlinePlay : public testing::Test {
protected:
    void SetUp() override {
        StartGame({.isOnline = true});
        WaitUntil([] { return FindWidget("ServerList/Connect") != nullptr; });
        for (MmoNetworkSetting* setting : MMOClientInstance::Singleton()->NetworkSettings()) {
            setting->networkPort = central.Port();
        }
        // The list was filled when it was shown; the port is read when connecting.
    }

    // Whatever was typed or issued, no password or token is written down in the clear.
    void TearDown() override {
        // Gathered at the end of the test, because tokens are issued while it runs and a list
        // taken in SetUp would miss them.
        for (const std::string& secret : central.Secrets()) {
            secrets.Add(secret);
        }
        // Runs after everything has been added, as the search can only look for the strings it was
        // given.
        secrets.Check();
    }

    // Saves the screen twice, so Picture("online_login") gives online_login_en and
    // online_login_tr. It expects English on entry and returns to it, because the tests find many
    // widgets by their English text. The short passes of time let the screen take up the new
    // language before the next step.
    void Picture(std::string_view name) {
        SavePicture(std::string(name) + "_en");
        LanguageManager::ChangeLanguage("TR");
        PassTime(0.1f);
        SavePicture(std::string(name) + "_tr");
        LanguageManager::ChangeLanguage("ENG");
        PassTime(0.1f);
    }

    SecretSearch secrets;
    // Built with the fixture and therefore before SetUp, which needs its port.
    CentralStandIn central;
};

/// Two map servers that play by the game's rules, each in a process of its own. They fork before anything opens.
struct TwoMapServers {
    MapServer first;
    MapServer second;
};

/// The online start with two map servers.
class OnlineMap : protected TwoMapServers, public OnlinePlay {};

// One user's whole path, in a single test because each stage needs the state left by the one
// before: the account from registering, the token from logging in, the character from creating it.
TEST_F(OnlineMap, RegisterLogInEnterTheMapWarpAndLeave) {
    Picture("online_servers");
    Click("ServerList/Connect");
    WaitUntil([] { return MMOClientInstance::Singleton()->IsConnectedToCentralServer(); });
    Click("Login/NewAccount");
    TypeInto("Register/NewUsername", "ada");
    TypeInto("Register/NewPassword", "ada-Secret-1");
    TypeInto("Register/ConfirmPassword", "ada-Secret-1");
    secrets.Add("ada-Secret-1");
    Picture("online_register");
    Click("Register/SignUp");
    // Both sides are awaited: the account must exist on central, and the client must be back on
    // the login screen, whose fields are typed into next.
    WaitUntil([&] { return central.FindAccount("ada") != nullptr && FindWidget("Login/LogIn") != nullptr; });

    TypeInto("Login/Username", "ada");
    TypeInto("Login/Password", "ada-Secret-1");
    // Only the user name is to be remembered. The checks after the channel is entered find "ada"
    // in the preferences and nothing in the credentials.
    Click("Login/RememberUsername");
    Picture("online_login");
    Click("Login/LogIn");
    // "Harbour" appears on the channel screen, so its text serves throughout these tests as the
    // sign that a login went through.
    WaitUntil([] { return ShowsText("Harbour"); });
    EXPECT_FALSE(GameInstance::UserId.empty());
    Picture("online_channels");
    // Picks a channel explicitly, so that the id "ch2" checked below can only come from this
    // choice being carried over.
    Click("Marsh");
    Click("Channels/Enter");
    EXPECT_EQ(MMOClientInstance::Singleton()->SelectedChannelId, "ch2");
    EXPECT_EQ(Engine::Preferences::GetString("_USERNAME_"), "ada");
    EXPECT_TRUE(Engine::Credentials::Get("_PASSWORD_").empty());

    // Without characters the creation screen opens; the server names the map of the new one.
    WaitUntil([] { return FindWidget("CharacterCreate/Create") != nullptr; });
    // The spaces around the name are typed on purpose: "  Ada  " must reach central as "Ada",
    // which is checked on the stored character below.
    TypeInto("CharacterCreate/CharacterName", "  Ada  ");
    Picture("online_character_create");
    Click("CharacterCreate/Create");
    WaitUntil([] { return FindWidget("Characters/Start") != nullptr && ShowsText("Ada"); });
    EXPECT_EQ(central.FindAccount("ada")->characters.front()->CharacterName(), "Ada");
    Picture("online_characters");

    const std::string mapName = GameInstance::MapInfos.begin()->first;
    // Name and port have to be set before Start is pressed, as central passes them to the client
    // in its answer to the selection.
    central.mapName = mapName;
    central.mapPort = first.Serve(mapName);
    // The second server serves the same map, which is what lets the warp further down keep the
    // scene.
    const int secondPort = second.Serve(mapName);
    const CentralStandIn::Account& account = *central.FindAccount("ada");
    const PlayerCharacterData& created = *account.characters.front();
    // Each server admits only the user id, token and character id it was told of. Both are told
    // now, because the warp brings the same character to the second one without another selection
    // on central.
    for (MapServer* server : {&first, &second}) {
        server->Expect({account.userId, account.accessToken, created.Id()}, created);
    }
    Click("Characters/Start");
    WaitUntil([] { return GameInstance::PlayingCharacterEntity() != nullptr; }, 60.0f);
    // Once the map is entered, the client is expected to let go of its connection to central; the
    // warp must not bring it back either.
    WaitUntil([&] { return !central.IsConnected(); });
    EXPECT_EQ(GameInstance::PlayingCharacterEntity()->CharacterName(), "Ada");
    EXPECT_FALSE(GameInstance::PlayingCharacterEntity()->IsDead());
    EXPECT_FALSE(GameInstance::AccessToken.empty());
    Picture("online_map_entered");

    // A warp keeps the map's scene while the client changes servers, and the second one spawns the character.
    const std::string mapScene = Engine::Scenes::ActiveName();
    first.Warp("127.0.0.1", secondPort);
    // The spawn on the second server is awaited first. The playing entity alone would not do,
    // since the one from the first server may still be set when the warp begins.
    WaitUntil([&] { return second.SpawnedCount() == 1; }, 60.0f);
    WaitUntil([] { return GameInstance::PlayingCharacterEntity() != nullptr; }, 60.0f);
    EXPECT_EQ(Engine::Scenes::ActiveName(), mapScene);
    EXPECT_FALSE(central.IsConnected());
    // Still one, so the character was not spawned a second time on the server it left.
    EXPECT_EQ(first.SpawnedCount(), 1);

    // Leaving the game goes back to the online screens, and to central.
    MMOClientInstance::Singleton()->StopMapClient();
    // Waits for the connection as well as the screen, because the steps that follow log in to
    // central again.
    WaitUntil([&] { return central.IsConnected() && FindWidget("ServerList/Connect") != nullptr; });
    Click("ServerList/Connect");
    TypeInto("Login/Username", "ada");
    TypeInto("Login/Password", "ada-Secret-1");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText("Harbour"); });
}

/// Logs in as a user whose characters the central stand-in already keeps, and opens the list of them.
void OpenCharacters(CentralStandIn& central, const std::string& username) {
    // Must be called with the server list on the screen. It enters whichever channel is already
    // selected, and returns as soon as Enter is pressed, so the caller still has to wait for the
    // characters to show.
    Click("ServerList/Connect");
    WaitUntil([] { return MMOClientInstance::Singleton()->IsConnectedToCentralServer(); });
    TypeInto("Login/Username", username);
    TypeInto("Login/Password", kPassword);
    Click("Login/LogIn");
    WaitUntil([] { return FindWidget("Channels/Enter") != nullptr; });
    Click("Channels/Enter");
}

/// Gives the account the character "Eddy", of the first class and body.
std::shared_ptr<PlayerCharacterData> AddEddy(CentralStandIn::Account& account) {
    // The returned pointer shares the object that the account keeps, so a test may change the
    // character afterwards and central sees it. The game must have been started, because the class
    // and body are taken from its loaded data, neither of which may be empty.
    auto character = std::make_shared<PlayerCharacterData>();
    // The id is fixed because the tests name "ed-1" again when they tell a map server whom to
    // expect.
    character->SetId("ed-1");
    SetNewPlayerCharacterData(*character, "Eddy", GameInstance::PlayerCharacters.begin()->first,
                              GameInstance::PlayerCharacterEntities.begin()->first, 0);
    account.characters.push_back(character);
    return character;
}

TEST_F(OnlinePlay, TheCharacterListShowsPlayableCharactersNewestFirstAndDeletesOnCentral) {
    // Set before the list is opened and equal to the number of characters that can be shown, so
    // the limit is just reached.
    GameInstance::Singleton()->maxCharacterSaves = 2;
    CentralStandIn::Account& account = central.AddAccount("ed", kPassword);
    const int dataId = GameInstance::PlayerCharacters.begin()->first;
    const int entityId = GameInstance::PlayerCharacterEntities.begin()->first;
    // The stored order is Older, Unknown, Newer with update times 10, 30 and 20. Neither the
    // stored order nor its reverse alone gives the right result: Unknown is the latest but must be
    // left out, as 12345 is meant to match no class, and Newer with 20 must stand above Older with
    // 10.
    for (const auto& [name, classId, lastUpdate] :
         {std::tuple{"Older", dataId, 10}, std::tuple{"Unknown", 12345, 30}, std::tuple{"Newer", dataId, 20}}) {
        auto character = std::make_shared<PlayerCharacterData>();
        character->SetId(name);
        character->SetCharacterName(name);
        character->SetDataId(classId);
        character->SetEntityId(entityId);
        character->SetLevel(3);
        character->SetLastUpdate(lastUpdate);
        account.characters.push_back(character);
    }
    OpenCharacters(central, "ed");
    // Once both names are shown the list is filled, so the absence of "Unknown" means something
    // and FindText below has nodes to return.
    WaitUntil([] { return ShowsText("Older") && ShowsText("Newer"); });
    EXPECT_FALSE(ShowsText("Unknown"));
    // The newest comes first and is selected; the limit of two is reached, so no more may be made.
    Engine::Node& newer = *FindText("Newer");
    Engine::Node& older = *FindText("Older");
    // Screen points count upwards.
    EXPECT_GT(ReachablePoint(newer)->y, ReachablePoint(older)->y);

    // No row is clicked first, so the deletion falls on the character that the list selected by
    // itself, the newest.
    Click("Characters/Delete");
    WaitUntil([] { return FindWidget("MessageDialog/Yes") != nullptr; });
    Picture("online_delete_character");
    Click("MessageDialog/Yes");
    WaitUntil([] { return !ShowsText("Newer"); });
    EXPECT_TRUE(ShowsText("Older"));
    // Three were stored and one was deleted. The two left are Older and Unknown, which central
    // keeps although the list does not show it.
    EXPECT_EQ(account.characters.size(), 2U);
}

TEST_F(OnlinePlay, ACentralServerThatIsDownIsReportedAndTheListStaysUsable) {
    int closedPort = 0;
    {
        const CentralStandIn gone;
        closedPort = gone.Port();
    }
    MmoNetworkSetting& setting = *MMOClientInstance::Singleton()->NetworkSettings().front();
    setting.networkPort = closedPort;
    Click("ServerList/Connect");
    WaitUntil([] { return FindWidget("MessageDialog/Okay") != nullptr; }, 60.0f);
    Picture("online_central_down");
    Click("MessageDialog/Okay");
    WaitUntil([] { return FindWidget("ServerList/Connect") != nullptr; });
    // A failed connection must leave the player at the server list and not open the login screen.
    EXPECT_EQ(FindWidget("Login/LogIn"), nullptr);

    // The list is not filled again here; the new port takes effect because it is read at the press
    // of Connect.
    setting.networkPort = central.Port();
    Click("ServerList/Connect");
    WaitUntil([] { return MMOClientInstance::Singleton()->IsConnectedToCentralServer(); });
}

TEST_F(OnlinePlay, ACentralServerThatStallsOrGarblesIsReported) {
    central.AddAccount("di", kPassword);
    Click("ServerList/Connect");
    WaitUntil([] { return MMOClientInstance::Singleton()->IsConnectedToCentralServer(); });
    TypeInto("Login/Username", "di");
    TypeInto("Login/Password", kPassword);
    // Each fault is paired with the message it must lead to: an answer held back ends in the
    // timeout, an unreadable one in the internal error. The held one comes first, and the same
    // login fields are used for both rounds.
    for (const auto& [fault, key] : {std::pair{ServerFault::Hold, UITextKeys::UI_ERROR_REQUEST_TIMEOUT},
                                     std::pair{ServerFault::Garble, UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR}}) {
        // Faults are set per request type, so only logins are disturbed and the connection itself
        // stays up.
        central.faults[MMORequestTypes::UserLogin] = fault;
        Click("Login/LogIn");
        if (fault == ServerFault::Hold) {
            WaitUntil([] { return ShowsText("Waiting for the server"); });
            Picture("online_waiting");
            // While the answer is awaited, another press sends nothing and the fields take no typing.
            Click("Login/LogIn");
            // If this were accepted, the login after the loop would go out for "someone", who has
            // no account, and "Harbour" would not appear.
            TypeInto("Login/Username", "someone");
        }
        // The limit has to be longer than the client's own request timeout, or the wait would give
        // up before the message can come.
        WaitUntil([key] { return ShowsText(LanguageManager::GetText(key)); }, 40.0f);
        Click("MessageDialog/Okay");
        EXPECT_TRUE(GameInstance::UserId.empty());
    }
    central.faults.clear();
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText("Harbour"); });
    // One login was held, one garbled and one answered, which makes three. A fourth would mean
    // that the press during the wait was sent after all.
    EXPECT_EQ(std::ranges::count(central.received, MMORequestTypes::UserLogin), 3);
}

TEST_F(OnlinePlay, AFailedLoginKeepsTheScreenUsable) {
    central.AddAccount("bo", "right-Secret-3");
    // Belongs to no account, so it is added here for the search in TearDown.
    secrets.Add("wrong-Secret-4");
    Click("ServerList/Connect");
    WaitUntil([] { return MMOClientInstance::Singleton()->IsConnectedToCentralServer(); });
    // Empty fields are refused on the screen, the user name first.
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_USERNAME_IS_EMPTY)); });
    EXPECT_FALSE(ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_PASSWORD_IS_EMPTY)));
    Click("MessageDialog/Okay");
    // The refusal happened on the client: central is connected but has received no request.
    EXPECT_TRUE(central.received.empty());

    TypeInto("Login/Username", "bo");
    TypeInto("Login/Password", "wrong-Secret-4");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_INVALID_USERNAME_OR_PASSWORD)); });
    Picture("online_login_refused");
    Click("MessageDialog/Okay");
    EXPECT_TRUE(GameInstance::UserId.empty());
    // Only the password is typed again. The user name must have survived the refusal, and the
    // typing must replace the wrong password, or this login would fail as well.
    TypeInto("Login/Password", "right-Secret-3");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText("Harbour"); });
}

// Runs one account through two attempts on the same map server: first refused, then admitted after
// the server is told of the right character. The counts at the end cover both.
TEST_F(OnlineMap, TheStoredCharacterIsSpawnedWithItsLevelAndItsUsersAndPlayed) {
    CentralStandIn::Account& account = central.AddAccount("ed", kPassword);
    const std::shared_ptr<PlayerCharacterData> character = AddEddy(account);
    // Differs from what a new character gets, so the level on the spawned entity shows that the
    // stored data was used.
    character->SetLevel(4);
    const std::string mapName = GameInstance::MapInfos.begin()->first;
    central.mapName = mapName;
    central.mapPort = first.Serve(mapName);
    OpenCharacters(central, "ed");
    WaitUntil([] { return FindWidget("Characters/Start") != nullptr && ShowsText("Eddy"); });

    // A server that was told of another character of the user lets this one neither enter nor spawn.
    first.Expect({account.userId, account.accessToken, "ed-2"}, *character);
    Click("Characters/Start");
    WaitUntil([&] { return first.RefusedCount() == 1; }, 60.0f);
    // A spawn could still follow the refusal a little later, so time passes before the count of
    // zero is trusted.
    PassTime(2.0f);
    EXPECT_EQ(first.SpawnedCount(), 0);
    EXPECT_EQ(GameInstance::PlayingCharacterEntity(), nullptr);
    // The player is told, and starts again from the server list.
    WaitUntil([] { return FindWidget("MessageDialog/Okay") != nullptr; });
    Picture("online_map_refused");
    Click("MessageDialog/Okay");
    // The refusal ends the whole session, so the path starts over with connecting and logging in.
    OpenCharacters(central, "ed");
    WaitUntil([] { return FindWidget("Characters/Start") != nullptr && ShowsText("Eddy"); });
    // Replaces "ed-2" with the id the client really sends, using the account's token as it stands
    // after the second login. The last argument is the user level, read back through UserLevelOf
    // below.
    first.Expect({account.userId, account.accessToken, "ed-1"}, *character, 1);
    Click("Characters/Start");
    WaitUntil([] { return GameInstance::PlayingCharacterEntity() != nullptr; }, 60.0f);
    EXPECT_EQ(first.UserLevelOf("ed-1"), 1);
    const BasePlayerCharacterEntity& played = *GameInstance::PlayingCharacterEntity();
    EXPECT_EQ(played.CharacterName(), "Eddy");
    EXPECT_EQ(played.Level(), 4);
    EXPECT_TRUE(played.IsOwnerClient());
    EXPECT_FALSE(played.IsDead());
    EXPECT_EQ(first.SpawnedCount(), 1);
    // Still the one refusal from the first attempt; the second entered without another.
    EXPECT_EQ(first.RefusedCount(), 1);
}

TEST_F(OnlinePlay, AnotherPressOfStartWhileTheFirstIsOnItsWaySelectsNothingMore) {
    AddEddy(central.AddAccount("ed", kPassword));
    central.mapName = GameInstance::MapInfos.begin()->first;
    {
        const CentralStandIn gone;
        central.mapPort = gone.Port();
    }
    OpenCharacters(central, "ed");
    WaitUntil([] { return FindWidget("Characters/Start") != nullptr && ShowsText("Eddy"); });
    // Counts anew at each call, over everything received since the test began.
    const auto selections = [&] { return std::ranges::count(central.received, MMORequestTypes::SelectCharacter); };

    // While the selection is awaited.
    central.faults[MMORequestTypes::SelectCharacter] = ServerFault::Hold;
    Click("Characters/Start");
    Click("Characters/Start");
    // The timeout ends the first stage and makes Start usable again for the second.
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_REQUEST_TIMEOUT)); }, 40.0f);
    Click("MessageDialog/Okay");
    EXPECT_EQ(selections(), 1);

    // While the map server that the answer names is being reached.
    central.faults.clear();
    Click("Characters/Start");
    // The client counts as started while it is still connecting, so this marks the time between
    // central's answer and any connection to the map.
    WaitUntil([] { return MMOClientInstance::Singleton()->GetMapNetworkManager()->IsClient(); });
    Click("Characters/Start");
    // Gives a wrongly sent request time to arrive before it is counted.
    PassTime(0.5f);
    // Four presses in all, two in each stage, and one selection from each stage.
    EXPECT_EQ(selections(), 2);
}

/// Shows a panel of the gameplay screen by its template; `Close` hides it again by its name.
void Open(const std::string& screen) {
    // Builds the screen's description as text: "social/friends" becomes {"template":
    // "screens/social/friends", "active": true}. The path is put in as it is, so it must not
    // contain quotes.
    ShowScreen(R"({"template": "screens/)" + screen + R"(", "active": true})");
    PassTime(0.5f);
}

// Takes the widget's name, which can differ from the template's path: "social/guild_list" is
// closed as "GuildSearch". The panel is only made inactive, and nothing happens if none is found.
void Close(std::string_view panel) {
    if (Engine::Node* shown = FindWidget(panel)) {
        shown->SetActive(false);
    }
}

TEST_F(OnlineMap, FriendsMailGuildsAndRanksComeFromTheMapServer) {
    CentralStandIn::Account& account = central.AddAccount("ed", kPassword);
    const std::shared_ptr<PlayerCharacterData> character = AddEddy(account);
    const std::string mapName = GameInstance::MapInfos.begin()->first;
    central.mapName = mapName;
    central.mapPort = first.Serve(mapName);
    // Sets the answers the map server gives, before the client joins. Each has a word of its own,
    // so a text on the screen can be traced to the answer it came from.
    first.Script({.friends = {.friends = {SocialCharacterData{.id = "f1", .characterName = "Fenn", .level = 7}}},
                  .mails = {.mails = {MailListEntry{.Id = "m1", .SenderName = "Nuvela", .Title = "Tide tables"}}},
                  .mail = {.mail = {.Id = "m1",
                                    .SenderName = "Nuvela",
                                    .Title = "Tide tables",
                                    .Content = "The sea keeps away another week."}},
                  .guilds = {.guilds = {GuildListEntry{.Id = 4, .GuildName = "Wardens", .Level = 2}}},
                  .leaderboard = {.score = {SocialCharacterData{.id = "t1", .characterName = "Tova", .amount = 900}}}});
    OpenCharacters(central, "ed");
    WaitUntil([] { return FindWidget("Characters/Start") != nullptr && ShowsText("Eddy"); });
    first.Expect({account.userId, account.accessToken, "ed-1"}, *character);
    Click("Characters/Start");
    WaitUntil([] { return GameInstance::PlayingCharacterEntity() != nullptr; }, 60.0f);

    Open("social/friends");
    WaitUntil([] { return ShowsText("Fenn"); });
    Picture("online_friends");
    Close("Friends");
    Open("social/mailbox");
    // This sentence is only in the answer for the single mail, not in the list, so seeing it means
    // that the panel also asked for the mail's content without a click.
    WaitUntil([] { return ShowsText("The sea keeps away another week."); });
    Picture("online_mailbox");
    Close("Mailbox");
    Open("social/guild_list");
    WaitUntil([] { return ShowsText("Wardens"); });
    Picture("online_guild_search");
    Close("GuildSearch");
    Open("guides/leaderboard");
    WaitUntil([] { return ShowsText("Tova"); });
    Picture("online_leaderboard");
    // The ranking by a currency that starts anew each week says so; the ranking by level does not.
    const char* weekly = "This ranking starts anew each week, with a reward for the best.";
    EXPECT_FALSE(ShowsText(weekly));
    Click("LeaderBoard/Categories/ByWrackpenny");
    // "Tova" is awaited along with the note, because the list is to show its rows after the change
    // of category and not just the new heading.
    WaitUntil([&] { return ShowsText(weekly) && ShowsText("Tova"); });
    Click("LeaderBoard/Categories/ByLevel");
    WaitUntil([&] { return !ShowsText(weekly) && ShowsText("Tova"); });
    EXPECT_FALSE(FindWidget("MessageDialog"));
}

// A friend removed from the friends window, and a friend request declined there, go from the map server's lists,
// and the window shows the lists that it answers then.
TEST_F(OnlineMap, AFriendIsRemovedAndARequestDeclinedOnTheMapServer) {
    CentralStandIn::Account& account = central.AddAccount("ed", kPassword);
    const std::shared_ptr<PlayerCharacterData> character = AddEddy(account);
    const std::string mapName = GameInstance::MapInfos.begin()->first;
    central.mapName = mapName;
    central.mapPort = first.Serve(mapName);
    // Two friends, so that removing one can be told apart from a list that was merely emptied.
    first.Script({.friends = {.friends = {SocialCharacterData{.id = "f1", .characterName = "Fenn", .level = 7},
                                          SocialCharacterData{.id = "f2", .characterName = "Gale", .level = 3}}},
                  .friendRequests = {.friendRequests = {SocialCharacterData{.id = "r1", .characterName = "Hale"}}}});
    OpenCharacters(central, "ed");
    WaitUntil([] { return FindWidget("Characters/Start") != nullptr && ShowsText("Eddy"); });
    first.Expect({account.userId, account.accessToken, "ed-1"}, *character);
    Click("Characters/Start");
    WaitUntil([] { return GameInstance::PlayingCharacterEntity() != nullptr; }, 60.0f);

    Open("social/friends");
    WaitUntil([] { return ShowsText("Fenn") && ShowsText("Gale"); });
    // The row and the buttons after it are found by their shown text. The row is clicked first
    // because the buttons act on the selected entry.
    Click("Fenn");
    Click("Remove from friends");
    WaitUntil([] { return FindWidget("MessageDialog/Yes") != nullptr; });
    Click("MessageDialog/Yes");
    WaitUntil([] { return !ShowsText("Fenn"); });
    EXPECT_TRUE(ShowsText("Gale"));

    // The dot shows that a request is waiting, even though the friends tab is open. It must be
    // gone once the only request is declined.
    WaitUntil([] { return FindWidget("Friends/RequestDot") != nullptr; });
    Click("Friends/RequestsTab");
    WaitUntil([] { return ShowsText("Hale"); });
    Click("Hale");
    Click("Decline");
    WaitUntil([] { return ShowsText("Nobody has asked."); });
    EXPECT_FALSE(ShowsText("Hale"));
    EXPECT_EQ(FindWidget("Friends/RequestDot"), nullptr) << "no request waits any more";
    EXPECT_FALSE(FindWidget("MessageDialog"));
}

/// Opens the online screens again, as a restart of the program would, and connects to central.
void RestartAndConnect() {
    // The connection is stopped before the scene is loaded again, and the singleton may be absent.
    // The process itself goes on, so preferences and credentials survive, which is what the
    // automatic login depends on. The function returns right after pressing Connect; what comes
    // next is for the caller to await.
    if (MMOClientInstance* client = MMOClientInstance::Singleton()) {
        client->StopCentralClient();
    }
    PassTime(0.2f);
    // A failed assertion leaves only this function, not the test that called it.
    ASSERT_TRUE(Engine::Content::LoadScene("online"));
    WaitUntil([] { return FindWidget("ServerList/Connect") != nullptr; });
    Click("ServerList/Connect");
}

TEST(OnlineLogin, AutomaticLoginComesBackUntilThePasswordChangesAndNoSecretIsWrittenDown) {
    // Declared first, so it is in place before the game starts and is destroyed after the other
    // locals. This test does without the fixture and therefore makes its own secret search at the
    // end.
    PrivateKeyring keyring;
    SecretSearch secrets;
    CentralStandIn central;
    CentralStandIn::Account& account = central.AddAccount("cy", "first-Secret");
    StartGame({.isOnline = true});
    WaitUntil([] { return FindWidget("ServerList/Connect") != nullptr; });
    MMOClientInstance::Singleton()->NetworkSettings().front()->networkPort = central.Port();
    Click("ServerList/Connect");
    TypeInto("Login/Username", "cy");
    TypeInto("Login/Password", "first-Secret");
    Click("Login/AutoLogin");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText("Harbour"); });
    // Unlike remembering the user name, automatic login does keep the password, in the credentials
    // and not in the preferences.
    EXPECT_EQ(Engine::Credentials::Get("_PASSWORD_"), "first-Secret");

    RestartAndConnect();
    // Nothing was typed since the restart, so reaching the channels proves that the stored login
    // was used.
    WaitUntil([] { return ShowsText("Harbour"); });
    EXPECT_FALSE(GameInstance::AccessToken.empty());

    // The password changed elsewhere: the automatic login fails once, and then is forgotten.
    account.password = "second-Secret";
    RestartAndConnect();
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_INVALID_USERNAME_OR_PASSWORD)); });
    Click("MessageDialog/Okay");
    EXPECT_TRUE(Engine::Credentials::Get("_PASSWORD_").empty());
    const auto logins = [&] { return std::ranges::count(central.received, MMORequestTypes::UserLogin); };
    // Taken after the failed automatic login, so any further attempt after the next restart would
    // raise the count.
    const auto loginsBefore = logins();
    RestartAndConnect();
    WaitUntil([] { return FindWidget("Login/LogIn") != nullptr; });
    // An automatic login would not be visible at once, so it gets a second to show itself.
    PassTime(1);
    EXPECT_EQ(logins(), loginsBefore);
    // Only the password was forgotten; the user name is still filled in and is not typed again
    // below.
    EXPECT_EQ(UI::TextOf(&WidgetAs<Engine::InputField>("Login/Username")), "cy");

    // A kick tells its reason and ends the login.
    TypeInto("Login/Password", "second-Secret");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText("Harbour"); });
    const std::string token = GameInstance::AccessToken;
    ASSERT_FALSE(token.empty());
    std::optional<UITextKeys> reason;
    // Added before the kick, or the event could pass unnoticed. The reason is checked twice, as
    // the event delivers it and as the dialog shows it.
    MMOClientInstance::OnCentralClientDisconnectedEvent.Add(
        [&](Engine::DisconnectReason, int, UITextKeys message) { reason = message; });
    central.Kick("cy", UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    WaitUntil([&] { return reason.has_value(); });
    EXPECT_EQ(*reason, UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_KICKED_FROM_SERVER)); });
    Click("MessageDialog/Okay");
    WaitUntil([] { return FindWidget("ServerList/Connect") != nullptr; });
    EXPECT_TRUE(GameInstance::UserId.empty());
    // The token was seen to be set before the kick, so its absence here is the work of the kick.
    EXPECT_TRUE(GameInstance::AccessToken.empty());

    // Neither password nor token is written down in the clear.
    secrets.Add("first-Secret");
    secrets.Add("second-Secret");
    // Comes last, so the search covers both passwords and the tokens issued during the whole test.
    for (const std::string& secret : central.Secrets()) {
        secrets.Add(secret);
    }
    secrets.Check();
}

} // namespace
} // namespace Fenwyr
