#include "admin/default_gm_commands.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/chat_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "online/mmo_server_instance.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/chat_message.hpp"
#include "services/database/rest_database_client.hpp"
#include "standins/game/database_stand_in.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

/// Types a line into the local chat and gives what comes back on any channel.
std::string Say(const std::string& text) {
    // Static because the listener stays registered after the call returns, and a message that
    // comes later must still have a string to write to.
    static std::string s_heard;
    // An earlier reply would otherwise pass for the answer to a command that gets none, such as
    // `/warp_to_character Nobody`.
    s_heard.clear();
    ClientGenericActions::onClientReceiveChatMessage.Add(&Me(),
                                                         [](const ChatMessage& line) { s_heard = line.message; });
    GameInstance::ClientChatHandlers->SendChatMessage({.message = text, .senderName = Me().CharacterName()});
    PassTime(0.5f);
    return s_heard;
}

TEST(GMCommands, ClampOrRefuseTheirArguments) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // High enough that the later `/cash 2000000000`, cut to 1,000,000,000 and added, would come to
    // 3,000,000,000 and pass the range of an int.
    hero.SetUserCash(2'000'000'000);
    // The rows run from top to bottom on one hero. 3000000000 does not fit an int and is refused,
    // while 2100000000 fits and is cut to 2000000000, which the gift in the next row then cannot
    // raise. `/suicide` stands near the end because the hero has to be dead for `/kill`.
    const std::pair<std::string_view, std::string_view> exchanges[] = {
        {"/LEVEL 500", "Set character level to 120"},
        {"/level ten", "Wrong input data"},
        {"/level  5", "/level {level} = Set character's level to {level} value."},
        {"/gold 3000000000", "Wrong input data"},
        {"/gold 2100000000", "Set character gold to 2000000000"},
        {"/give_gold Hero 2000000000", "Add gold for character: Hero"},
        {"/cash 2000000000", "Set character cash to 1000000000"},
        {"/exp_rate 0", "Set exp rate to 0"},
        {"/drop_rate NaN", "Wrong input data"},
        {"/add_item Sword 500 12 5;0;7", "Add item Swordx1 to character's inventory"},
        {"/add_item Sword 1 0 5;;7", "Wrong input data"},
        {"/give_item Nobody Sword 1 0 0", ""},
        {"/monster Dragon x y", "Cannot find the monster"},
        {"/warp Atlantis", "Cannot find the map"},
        {"/statpoint 4", "Set character statpoint to 4"},
        {"/skillpoint 0", "Wrong input data"},
        {"/skillpoint 7", "Set character skillpoint to 7"},
        {"/HELP", DefaultGMCommands::HelpResponse},
        {"/add_skill Nothing 1", "Wrong input data"},
        {"/gold_rate 1.5", "Set gold rate to 1.5"},
        {"/gold_rate -1", "Wrong input data"},
        {"/invisible", "Your character is hidden from other players"},
        {"/visible", "Your character is shown to other players"},
        // A host keeps no accounts to mute or ban.
        {"/mute Hero 5", "Service is not available"},
        {"/unmute Hero", "Service is not available"},
        {"/unban Hero", "Service is not available"},
        {"/ban Hero 3", "Service is not available"},
        {"/reset_leaderboard", "Service is not available"},
        {"/suicide", "Suicided"},
        {"/kill Hero", "Character is already dead"},
    };
    for (const auto& [line, reply] : exchanges) {
        EXPECT_EQ(Say(std::string(line)), reply) << line;
    }

    EXPECT_EQ(hero.Gold(), 2'000'000'000);
    EXPECT_EQ(hero.StatPoint(), 4);
    EXPECT_EQ(hero.SkillPoint(), 7);
    EXPECT_FALSE(hero.forceHide);
    EXPECT_EQ(hero.UserCash(), std::numeric_limits<int>::max());
    // An assertion, since the next line uses the index of the sword. One sword also shows that 500
    // were cut to one and that the row with `5;;7` gave nothing.
    ASSERT_EQ(CountNonEquipItems(hero, IdOf("Sword")), 1);
    const CharacterItem& sword = hero.NonEquipItems()[IndexOfNonEquipItem(hero, IdOf("Sword"))];
    // The typed level counts from zero, so 12 would be level 13; it stops at 10.
    EXPECT_EQ(sword.level, 10);
    // The 0 in `5;0;7` is dropped, so 5 and 7 end up side by side at the end of the sockets.
    EXPECT_EQ(std::vector(sword.sockets.end() - 2, sword.sockets.end()), (std::vector{5, 7}));
}

// Each command is typed as the help shows it, and a wrong number of arguments is answered with that form.
TEST(GMCommands, TheHelpsFormsWorkAndAWrongCountIsAnsweredWithTheForm) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const std::string help = Say("/help");
    for (std::string_view word : {"/add_item {item_id} {amount} [{level}]", "/give_item {name} {item_id} {amount}",
                                  "/add_skill {skill_id} {level}", "/cash {amount}", "/drop_rate {rate}"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(Say("/add_item Sword 2"), "Add item Swordx1 to character's inventory");
    EXPECT_EQ(Say("/give_item Hero Sword 1"), "Add item Swordx1 to Hero's inventory");
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Sword")), 2);
    EXPECT_EQ(hero.NonEquipItems()[IndexOfNonEquipItem(hero, IdOf("Sword"))].level, 1);

    // One argument too few here, one too many in the `/give_item` line below; both get the form,
    // and the count of two afterwards shows that neither gave a sword.
    const std::string usage = Say("/add_item Sword");
    EXPECT_TRUE(usage.starts_with("/add_item {item_id} {amount} [{level}] [{socket_ids}] = ")) << usage;
    EXPECT_TRUE(Say("/ADD_SKILL Slash").starts_with("/add_skill {skill_id} {level} = "));
    EXPECT_TRUE(Say("/give_item Hero Sword 1 0 x y").starts_with("/give_item {name} "));
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Sword")), 2);
}

// Gifts reach a player by name, and gold stops at the limit that the game sets, also one beyond two billion.
TEST(GMCommands, GiftsToANamedPlayerStopAtTheGamesOwnGoldLimit) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // With the limit at the top of an int, the second gift would make 2,140,000,000 + 40,000,000 =
    // 2,180,000,000, past 2,147,483,647, so the sum has to be capped before it wraps.
    GameAccess::Rule().maximumYangLimit = std::numeric_limits<int>::max();
    hero.SetGold(2'100'000'000);
    EXPECT_EQ(Say("/give_gold Hero 40000000"), "Add gold for character: Hero");
    EXPECT_EQ(hero.Gold(), 2'140'000'000);
    EXPECT_EQ(Say("/give_gold Hero 40000000"), "Add gold for character: Hero");
    EXPECT_EQ(hero.Gold(), std::numeric_limits<int>::max());

    EXPECT_EQ(Say("/give_item Hero Sword 3 4 unread"), "Add item Swordx1 to Hero's inventory");
    ASSERT_EQ(CountNonEquipItems(hero, IdOf("Sword")), 1);
    EXPECT_EQ(hero.NonEquipItems()[IndexOfNonEquipItem(hero, IdOf("Sword"))].level, 5);
}

// A map whose name has blanks is typed with "_" for them, and the warp then goes to that very map.
TEST(GMCommands, WarpToAMapTypedWithUnderscoresForItsBlanks) {
    EnterTown("Warrior");
    const std::pair<const char*, const char*> exchanges[] = {
        {"/cash -20", "Set character cash to 1"},
        {"/cash 0", "Set character cash to 0"},
        {"/warp_character Hero Wrackweed_Shoals 1 inf 2", "Wrong input data"},
        {"/monster dab_waddler 3 0", ""},
    };
    // Read before the rows run: -20 adds 1 and 0 adds nothing, so `/cash` adds to the balance
    // although its reply says that it sets it.
    const int cash = Me().UserCash();
    for (const auto& [line, reply] : exchanges) {
        EXPECT_EQ(Say(line), reply) << line;
    }
    EXPECT_EQ(Me().UserCash(), cash + 1);

    // A successful summons gets no reply, so monsters are counted in the open scenes, by a level
    // that no other monster there has.
    const auto monstersOfLevel = [](int level) {
        return std::ranges::count_if(Engine::Scenes::FindAll<BaseMonsterCharacterEntity>(),
                                     [level](const auto* monster) { return monster->Level() == level; });
    };
    EXPECT_EQ(monstersOfLevel(3), 0);
    EXPECT_EQ(Say("/monster dab_waddler 37 2"), "");
    EXPECT_EQ(monstersOfLevel(37), 2);

    EXPECT_TRUE(Say("/WARP Wrackweed_Shoals").starts_with("Warping to: Wrackweed_Shoals "));
    EXPECT_EQ(ArriveIn("Wrackweed Shoals").CurrentMapName(), "Wrackweed Shoals");
}

TEST(GMCommands, SummonAndKickAGuestWhoseOwnCommandsAreOnlyChat) {
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    Network().enableGmCommands = LanRpgNetworkManager::EnableGmCommandType::HostOnly;
    BasePlayerCharacterEntity& hero = HostOnLan();
    // A reference that turns empty when the entity is destroyed, which the wait after the kick
    // depends on.
    const Engine::Ref<BasePlayerCharacterEntity> visitor = &Admit(guest);

    EXPECT_EQ(guest.Ask([] { return Say("/level 50"); }), "/level 50");
    EXPECT_EQ(visitor->Level(), 1);

    hero.Teleport({12.5f, 0, -7.25f}, Math::kIdentity, false);
    PassTime(0.5f);
    Say("/summon Guest");
    EXPECT_LT(Math::Distance(visitor->Position(), hero.Position()), 1.0f);

    // About 34.6 from the host: 32.5 along x and 11.75 along z. The check for more than 20 thus
    // fails if the unknown name brought the two together.
    visitor->Teleport({-20.0f, 0, 4.5f}, Math::kIdentity, false);
    PassTime(0.5f);
    EXPECT_EQ(Say("/warp_to_character Nobody"), "");
    EXPECT_GT(Math::Distance(visitor->Position(), hero.Position()), 20.0f);
    Say("/warp_to_character Guest");
    EXPECT_LT(Math::Distance(visitor->Position(), hero.Position()), 1.0f);

    EXPECT_EQ(Say("/kick Guest"), "Kick character: Guest");
    WaitUntil([&] { return !visitor; });
}

// With the database behind the server, the weekly reset asks it once for each currency that resets weekly.
TEST(GMCommands, TheWeeklyResetAsksTheDatabaseForEachCurrencyThatResetsWeekly) {
    // Only Mark carries the weekly flag. Pearl is a currency and a quest reward like Mark, so
    // neither of these is enough to have it reset.
    Engine::Content::AddFile("data/marks.json", R"({"Mark": {"type": "Currency", "canResetWeekly": true},
        "Pearl": {"type": "Currency"}, "Errand": {"type": "Quest", "rewardCurrencies": [["Mark", 1], ["Pearl", 1]]}})");
    StartProvingGround();
    PlayAlone();
    DatabaseStandIn database;
    Engine::Node& node = Engine::Node::Create("Database");
    node.AddComponent<MMOServerInstance>().useCustomDatabaseClient = true;
    auto& client = node.AddComponent<RestDatabaseClient>();
    client.apiUrl = database.ApiUrl();
    client.secretKey = database.secretKey;
    StepFrames(1);

    EXPECT_EQ(Say("/reset_leaderboard"), "Reset Leaderboard");
    // The request may come after the reply, so the test waits for the first one, then half a
    // second more to catch a second one for Pearl.
    StepUntil([&] { return database.Web().CountRequests("/api/leader-board-currency") > 0; });
    PassTime(0.5f);
    std::vector<std::string> bodies;
    for (const WebRequest& request : database.Web().Requests()) {
        bodies.push_back(request.body);
    }
    // The whole list is compared, so there is one request for Mark and none for Pearl or anything
    // else. The doubled braces are how `fmt` writes a single one.
    EXPECT_EQ(bodies, std::vector{fmt::format(R"({{"DataId":{},"Skip":4,"Limit":3}})", IdOf("Mark"))});
}

} // namespace
} // namespace Fenwyr::Testing
