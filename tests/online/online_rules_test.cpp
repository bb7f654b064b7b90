/*
 * Checks rules that servers, accounts and login screens follow, without joining them over a
 * network. Account and token rules need no scene and use plain TEST, while the other tests start
 * the proving ground, mostly through the OnlineRules fixture, to get their GameInstance data.
 * Those tests typically put a manager or handler component on a new node, call it directly and
 * look at what it returns or writes back. Where time matters, StepFrames moves it on. A pair of
 * macros sends an empty request of each kind to the message handler sets.
 */
#include "engine/replication/objects/network_identity.hpp"
#include "engine/scene/node.hpp"
#include "online/account_rules.hpp"
#include "online/central_network_manager.hpp"
#include "online/central_server_data_manager.hpp"
#include "online/mmo_server_handlers.hpp"
#include "records/social/mail.hpp"
#include "support/game/proving_ground.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace Fenwyr::Testing {
namespace {

// The last underscore splits the token's text, so an id may hold underscores itself: "a_b" comes
// back whole rather than as "a".
TEST(CentralServerDataManager, TokensNameTheirUserUpToTheLastUnderscore) {
    DefaultCentralServerDataManager manager;
    for (const std::string userId : {"ada", "a_b", ""}) {
        const std::string token = manager.GenerateAccessToken(userId);
        EXPECT_EQ(manager.GetUserIdFromAccessToken(token), userId);
        EXPECT_NE(manager.GenerateAccessToken(userId), token);
    }
    // Text that is not a token throws instead of giving an empty id, because an empty id is itself
    // a result that the loop above accepts.
    EXPECT_THROW(manager.GetUserIdFromAccessToken("not base64!"), std::invalid_argument);
}

TEST(CentralServerDataManager, ANewCharacterNeedsAKnownClassAndEntityAndJoinsAnOpenFaction) {
    // The factions are added before StartProvingGround, so they are in place when it runs. The
    // OnlineRules fixture would already have started it.
    Engine::Content::AddFile("data/factions.json", R"({
        "Open": { "type": "Faction" },
        "Closed": { "type": "Faction", "isLocked": true }
    })");
    StartProvingGround();
    DefaultCentralServerDataManager manager;
    const int fighter = IdOf("Fighter");
    const int hero = Engine::NetworkIdentity::HashOf("templates/hero");
    struct Choice {
        int dataId;
        int entityId;
        int factionId;
        bool allowed;
        UITextKeys error;
        int factionAfter;
    };
    // The class is checked before the entity, so the row with both at 0 reports the class. A
    // locked faction and the unknown 12345 are not refused; both are swapped for the open one.
    const Choice choices[] = {
        {0, 0, 0, false, UITextKeys::UI_ERROR_INVALID_CHARACTER_DATA, 0},
        {fighter, 0, 0, false, UITextKeys::UI_ERROR_INVALID_CHARACTER_ENTITY, 0},
        {fighter, hero, IdOf("Open"), true, UITextKeys::NONE, IdOf("Open")},
        {fighter, hero, IdOf("Closed"), true, UITextKeys::NONE, IdOf("Open")},
        {fighter, hero, 12345, true, UITextKeys::NONE, IdOf("Open")},
    };
    for (const Choice& choice : choices) {
        // CanCreateCharacter writes back through some of its arguments, so each row is copied
        // first. The error starts as UI_FAIL, so a success has to set NONE itself to pass.
        int dataId = choice.dataId;
        int entityId = choice.entityId;
        int factionId = choice.factionId;
        UITextKeys error = UITextKeys::UI_FAIL;
        EXPECT_EQ(manager.CanCreateCharacter(dataId, entityId, factionId, {}, {}, {}, error), choice.allowed)
            << choice.dataId << " " << choice.entityId << " " << choice.factionId;
        EXPECT_EQ(error, choice.error);
        EXPECT_EQ(std::tie(dataId, entityId), std::tie(choice.dataId, choice.entityId));
        if (choice.allowed) {
            EXPECT_EQ(factionId, choice.factionAfter) << choice.factionId;
        }
    }
}

class OnlineRules : public testing::Test {
protected:
    void SetUp() override { StartProvingGround(); }
};

TEST_F(OnlineRules, ChannelTableSkipsEmptyAndRepeatedIdsAndFallsBackToDefault) {
    auto& central = Engine::Node::Create("Central").AddComponent<CentralNetworkManager>();
    // Four rows give two channels. The empty id is skipped, and the second "a" does not replace
    // the first, whose title stays.
    central.channels = {{"a", "A", 5}, {"", "Empty", 5}, {"a", "Again", 5}, {"b", "B", 5}};
    ExpectedErrors none;
    const auto& table = central.Channels();
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table.begin()->second.title, "A");

    // With no channels set, a single one named default takes their place, with the same 500 that
    // defaultChannelMaxConnections starts with.
    auto& bare = Engine::Node::Create("Bare").AddComponent<CentralNetworkManager>();
    const auto& fallback = bare.Channels();
    ASSERT_EQ(fallback.size(), 1U);
    EXPECT_EQ(fallback.begin()->first, "default");
    EXPECT_EQ(fallback.begin()->second.maxConnections, 500);
}

TEST_F(OnlineRules, ARenewedGuildInvitationLivesItsFullTime) {
    auto& guilds = Engine::Node::Create("Guilds").AddComponent<MMOServerGuildHandlers>();
    // The clock runs to about 6 seconds before the renewal, 11 at the next check and 17 at the
    // last. At 11 the renewed invitation is 5 seconds old and holds; at 17 it is 11 seconds old
    // and gone, so the lifetime lies between the two. An expiry still pending from the first call
    // must not remove the renewed invitation.
    guilds.AppendGuildInvitation(12, "abc");
    EXPECT_TRUE(guilds.HasGuildInvitation(12, "abc"));
    EXPECT_FALSE(guilds.HasGuildInvitation(12, "ABC"));
    StepFrames(static_cast<int>(6.0f / kFrameSeconds));
    guilds.AppendGuildInvitation(12, "abc");
    StepFrames(static_cast<int>(5.0f / kFrameSeconds));
    // The first invitation's time is up, but the renewed one holds.
    EXPECT_TRUE(guilds.HasGuildInvitation(12, "abc"));
    StepFrames(static_cast<int>(6.0f / kFrameSeconds));
    EXPECT_FALSE(guilds.HasGuildInvitation(12, "abc"));
}

TEST_F(OnlineRules, ASetGuildChangesTheGuildThatWasHandedOut) {
    auto& guilds = Engine::Node::Create("Guilds").AddComponent<MMOServerGuildHandlers>();
    GuildData guild;
    guild.id = 12;
    guild.guildName = "Tide";
    guilds.SetGuild(12, guild);
    GuildData* held = guilds.TryGetGuild(12);
    ASSERT_NE(held, nullptr);
    guild.guildName = "Ebb";
    // Setting a guild under a known id changes the stored object in place. A pointer handed out
    // earlier therefore stays the same and shows the new name, and the count stays 1.
    guilds.SetGuild(12, guild);
    EXPECT_EQ(guilds.TryGetGuild(12), held);
    EXPECT_EQ(held->guildName, "Ebb");
    EXPECT_EQ(guilds.GuildsCount(), 1);
    guilds.ClearGuild();
}

TEST_F(OnlineRules, StorageLimitsFollowTheStorageType) {
    auto& storages = Engine::Node::Create("Storages").AddComponent<MMOServerStorageHandlers>();
    GameInstance::Singleton()->playerStorage = {100, 20};
    // Starts at 7 so that the 0 afterwards shows the call wrote to it.
    std::uint32_t objectId = 7;
    const Storage player = storages.GetStorage({StorageType::Player, "u"}, objectId);
    EXPECT_EQ(player.slotLimit, 20);
    EXPECT_EQ(objectId, 0U);
    objectId = 7;
    // A building id that matches nothing gives a slot limit of zero rather than a failure.
    const Storage building = storages.GetStorage({StorageType::Building, "nowhere"}, objectId);
    EXPECT_EQ(building.slotLimit, 0);
    EXPECT_EQ(objectId, 0U);
    EXPECT_FALSE(storages.TryGetOpenedStorageId(1).has_value());
}

} // namespace
} // namespace Fenwyr::Testing

namespace Fenwyr::Testing {
namespace {

TEST(AccountRules, NamesEmailsAndPasswords) {
    EXPECT_TRUE(NameExtensions::IsValidCharacterName("Ada_2"));
    EXPECT_FALSE(NameExtensions::IsValidCharacterName("Ada Lovelace"));
    EXPECT_FALSE(NameExtensions::IsValidCharacterName("Çelik"));
    for (const std::string name : {"ada_2", "Tide"}) {
        EXPECT_TRUE(NameExtensions::IsValidUsername(name));
        EXPECT_TRUE(NameExtensions::IsValidGuildName(name));
    }
    // A hyphen, a space and a letter outside ASCII each make a name invalid, for users and guilds
    // alike.
    for (const std::string name : {"ada-2", "The Tide", "Çelik"}) {
        EXPECT_FALSE(NameExtensions::IsValidUsername(name)) << name;
        EXPECT_FALSE(NameExtensions::IsValidGuildName(name)) << name;
    }
    EXPECT_TRUE(EmailExtensions::IsValidEmail("ada@example.org"));
    // Only a bare address passes. A leading space, a trailing dot and the form with a display name
    // are each refused.
    EXPECT_FALSE(EmailExtensions::IsValidEmail(" ada@example.org"));
    EXPECT_FALSE(EmailExtensions::IsValidEmail("ada@example.org."));
    EXPECT_FALSE(EmailExtensions::IsValidEmail("Ada <ada@example.org>"));
    const std::string hash = PasswordHashing::PasswordHash("secret");
    EXPECT_EQ(hash, "5eb65d433a752f20d1da4eb86c784c8a");
    EXPECT_TRUE(PasswordHashing::PasswordVerify("secret", hash));
    std::string upper = hash;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    // The digest is compared as text, so a stored value must keep its lowercase hex digits.
    EXPECT_FALSE(PasswordHashing::PasswordVerify("secret", upper));
}

TEST(AccountRules, DatabaseDigestsSaltThePassword) {
    DefaultDatabaseUserLogin plain({});
    EXPECT_EQ(plain.GetHashedPassword("secret"), "5eb65d433a752f20d1da4eb86c784c8a");
    DefaultDatabaseUserLogin salted({"pre", "post"});
    // The first salt goes before the password and the second after it, so hashing "secret" with
    // pre and post equals hashing "presecretpost" without salts. A digest stored under one pair
    // does not verify under another, so changing the salts leaves stored digests unusable.
    EXPECT_EQ(salted.GetHashedPassword("secret"), plain.GetHashedPassword("presecretpost"));
    const std::string stored = salted.GetHashedPassword("secret");
    EXPECT_TRUE(salted.VerifyPassword("secret", stored));
    EXPECT_FALSE(plain.VerifyPassword("secret", stored));
    std::string upper = stored;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_FALSE(salted.VerifyPassword("secret", upper));
    EXPECT_FALSE(salted.VerifyPassword("secret", ""));
    EXPECT_NE(plain.GenerateNewId(), plain.GenerateNewId());
    EXPECT_EQ(plain.GenerateNewId().size(), 32U);
}

} // namespace
} // namespace Fenwyr::Testing

#include "online/cluster_link.hpp"
#include "online/map_network_manager.hpp"
#include "online/mmo_server_instance.hpp"

namespace Fenwyr::Testing {
namespace {

TEST_F(OnlineRules, AMapServerNamesItselfByWhatItRuns) {
    auto& map = Engine::Node::Create("Map").AddComponent<MapNetworkManager>();
    // RefId can fall back to the map's own id, so the map has to be set first.
    map.SetMapInfo(GameInstance::MapInfos.begin()->second);
    const std::string mapId = GameInstance::MapInfos.begin()->first;
    struct Case {
        bool isAllocate;
        std::string instanceId;
        CentralServerPeerType peerType;
        std::string refId;
    };
    // The order of choice is allocation, then a non-empty instance id, then a plain map server.
    // The first row sets both, and allocation wins, so the server goes by its map id and not by
    // "i".
    for (const Case& test : {Case{true, "i", CentralServerPeerType::AllocateMapServer, mapId},
                             Case{false, "i", CentralServerPeerType::InstanceMapServer, "i"},
                             Case{false, "", CentralServerPeerType::MapServer, mapId}}) {
        map.IsAllocate = test.isAllocate;
        map.MapInstanceId = test.instanceId;
        EXPECT_EQ(map.PeerType(), test.peerType);
        EXPECT_EQ(map.RefId(), test.refId);
    }
    // The handler sets of a map server, with no building registry of its own.
    EXPECT_NE(map.GetNode().FindComponent<MMOServerGuildHandlers>(), nullptr);
    EXPECT_EQ(map.ServerBuildingHandlers.Get(), nullptr);
}

TEST_F(OnlineRules, CentralClientsNeitherKickNorAcceptAZeroChannelLimit) {
    auto& central = Engine::Node::Create("Central").AddComponent<CentralNetworkManager>();
    EXPECT_EQ(central.defaultChannelMaxConnections, 500);
    central.KickClient(1, UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    EXPECT_FALSE(central.IsServer());

    auto& spawner = Engine::Node::Create("Spawner").AddComponent<MapSpawnNetworkManager>();
    // This is also the id of the channel that central falls back to, so a spawner and a central
    // manager left at their defaults agree.
    EXPECT_EQ(spawner.spawningChannelIds, (std::vector<std::string>{"default"}));
    EXPECT_EQ(spawner.PeerType(), CentralServerPeerType::MapSpawnServer);
    ClusterClient link(spawner);
    EXPECT_EQ(link.LogTag(), "ClusterClient:MapSpawnServer");
}

TEST_F(OnlineRules, OneServerInstanceHoldsAFilterThatLetsChatThrough) {
    auto& first = Engine::Node::Create("First").AddComponent<MMOServerInstance>();
    Engine::Node::Create("Second").AddComponent<MMOServerInstance>();
    StepFrames(1);
    EXPECT_EQ(MMOServerInstance::Singleton(), &first);
    ASSERT_NE(first.ChatProfanityDetector(), nullptr);
    const auto result = Finish(first.ChatProfanityDetector()->Proceed("hello"));
    EXPECT_EQ(result.message, "hello");
    EXPECT_FALSE(result.shouldKickPlayer);
}

} // namespace
} // namespace Fenwyr::Testing

namespace Fenwyr::Testing {
namespace {

/// Calls every request handler of a set with an empty request, and counts the answers.
template <typename Set>
int AnswersOf(Set& set);

// Makes one call from one row of a request table, joining Name onto HandleRequest. It uses set and
// sink by name, so it can only be expanded inside a body that has both.
#define FENWYR_ASK_ONCE(id, Name, Asked, Answer)                                                                       \
    {                                                                                                                  \
        const Asked empty{};                                                                                           \
        set.HandleRequest##Name(RequestContext{}, empty, Responder<Answer>(sink));                                     \
    }

// Writes AnswersOf for one handler set. TABLE expands the macro above once for each of its
// requests, so a request added to the table is covered without a change here. The different answer
// types share one sink, which only counts. The count is returned as soon as the last handler has,
// so an answer given later would not be seen.
#define FENWYR_ANSWERS_OF(Class, TABLE)                                                                                \
    template <>                                                                                                        \
    int AnswersOf<Class>(std::type_identity_t<Class> & set) {                                                          \
        int answers = 0;                                                                                               \
        const Engine::ResponderBase sink([&answers](AckResponseCode, Engine::Payload) { ++answers; });                 \
        TABLE(FENWYR_ASK_ONCE)                                                                                         \
        return answers;                                                                                                \
    }

// The template has no general body, so each set needs its line here, ahead of the calls below.
// Without it the build fails.
FENWYR_ANSWERS_OF(MMOServerBankMessageHandlers, FENWYR_BANK_REQUESTS)
FENWYR_ANSWERS_OF(MMOServerCashShopMessageHandlers, FENWYR_CASH_SHOP_REQUESTS)
FENWYR_ANSWERS_OF(MMOServerFriendMessageHandlers, FENWYR_FRIEND_REQUESTS)
FENWYR_ANSWERS_OF(MMOServerGachaMessageHandlers, FENWYR_GACHA_REQUESTS)
FENWYR_ANSWERS_OF(MMOServerGuildMessageHandlers, FENWYR_GUILD_REQUESTS)
FENWYR_ANSWERS_OF(MMOServerMailMessageHandlers, FENWYR_MAIL_REQUESTS)
FENWYR_ANSWERS_OF(MMOServerPartyMessageHandlers, FENWYR_PARTY_REQUESTS)
FENWYR_ANSWERS_OF(MMOServerStorageMessageHandlers, FENWYR_STORAGE_REQUESTS)

TEST_F(OnlineRules, AMapServersRequestHandlersAnswerNothing) {
    Engine::Node& node = Engine::Node::Create("Handlers");
    // Zero means silence: a handler that sent even an error code would raise the count.
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerBankMessageHandlers>()), 0);
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerCashShopMessageHandlers>()), 0);
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerFriendMessageHandlers>()), 0);
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerGachaMessageHandlers>()), 0);
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerGuildMessageHandlers>()), 0);
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerMailMessageHandlers>()), 0);
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerPartyMessageHandlers>()), 0);
    EXPECT_EQ(AnswersOf(node.AddComponent<MMOServerStorageMessageHandlers>()), 0);
    auto& mail = node.AddComponent<MMOServerMailHandlers>();
    EXPECT_FALSE(Finish(mail.SendMail({})));
}

} // namespace
} // namespace Fenwyr::Testing

#include "online/ui/ui_mmo_channel_list.hpp"
#include "online/ui/ui_mmo_login.hpp"
#include "online/ui/ui_mmo_server_list.hpp"
#include "support/widget_screen.hpp"

namespace Fenwyr::Testing {
namespace {

TEST_F(OnlineRules, LoginAndRegistrationTakeTheFieldsOfOlderLayouts) {
    // The text settings name child nodes that hold an InputField, and the widget reads its values
    // from there.
    ShowScreen(R"({"name": "Column", "components": {"ColumnLayout": {"spacing": 4}}, "children": [
        {"name": "Login", "components": {"ColumnLayout": {"spacing": 4},
                                         "UIMmoLogin": {"textUsername": "User", "textPassword": "Secret"}},
         "children": [{"name": "User", "components": {"InputField": {}}},
                      {"name": "Secret", "components": {"InputField": {}}}]},
        {"name": "Register", "components": {"ColumnLayout": {"spacing": 4},
                                            "UIMmoRegister": {"textUsername": "NewUser", "textPassword": "NewSecret",
                                                              "textConfirmPassword": "Again"}},
         "children": [{"name": "NewUser", "components": {"InputField": {}}},
                      {"name": "NewSecret", "components": {"InputField": {}}},
                      {"name": "Again", "components": {"InputField": {}}}]}]})");
    TypeInto("Login/User", "ada");
    TypeInto("Login/Secret", "pw");
    const auto& login = WidgetAs<UIMmoLogin>("Login");
    EXPECT_EQ(login.Username(), "ada");
    EXPECT_EQ(login.Password(), "pw");

    TypeInto("Register/NewUser", "bo");
    TypeInto("Register/NewSecret", "pw");
    // Differs from the first entry only in case, which is enough for ValidatePassword to fail.
    TypeInto("Register/Again", "PW");
    const auto& registration = WidgetAs<UIMmoRegister>("Register");
    EXPECT_EQ(registration.Username(), "bo");
    EXPECT_FALSE(registration.ValidatePassword());
}

TEST_F(OnlineRules, TheServerAndChannelListsUseTheSelectionManagersAuthoredByName) {
    Engine::Node& screen = ShowScreen(R"(
        {"name": "Servers", "components": {"UIMmoServerEntrySelectionManager": {}, "UIMmoServerList": {}}},
        {"name": "Channels", "components": {"UIMmoChannelEntrySelectionManager": {}, "UIMmoChannelList": {}}})");
    const Engine::Node& servers = *screen.FindDescendant("Servers");
    const Engine::Node& channels = *screen.FindDescendant("Channels");
    // Addresses are compared, so the list must use the very manager authored on its node, not an
    // equal one made elsewhere.
    EXPECT_EQ(&servers.FindComponent<UIMmoServerList>()->SelectionManager(),
              servers.FindComponent<UIMmoServerEntrySelectionManager>());
    EXPECT_EQ(&channels.FindComponent<UIMmoChannelList>()->SelectionManager(),
              channels.FindComponent<UIMmoChannelEntrySelectionManager>());
}

} // namespace
} // namespace Fenwyr::Testing
