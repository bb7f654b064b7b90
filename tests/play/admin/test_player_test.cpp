#include "admin/bot_instance.hpp"
#include "characters/character_transfer.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math/random.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "online/mmo_client_instance.hpp"
#include "online/ui/ui_mmo_channel_list.hpp"
#include "online/ui/ui_mmo_character_list.hpp"
#include "online/ui/ui_mmo_login.hpp"
#include "records/character/player_character_data.hpp"
#include "standins/game/central_stand_in.hpp"
#include "standins/game/map_server.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "support/secret_search.hpp"
#include "support/widget_screen.hpp"
#include "ui/guides/ui_auto_play.hpp"
#include "ui/hud/ui_chat.hpp"
#include "ui/hud/ui_dead.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kPassword = "bot-Secret-77";

/// A part of the online scene, shown or not; `screen` names a node above it.
template <typename T>
T& Part(std::string_view name, std::string_view screen = {}) {
    for (T* found : Engine::Scenes::FindAll<T>(Engine::Inactive::Include)) {
        const Engine::Node& node = found->GetNode();
        bool isBelow = screen.empty();
        for (const Engine::Node* above = node.Parent(); above && !isBelow; above = above->Parent()) {
            isBelow = above->name == screen;
        }
        if (node.name == name && isBelow) {
            return *found;
        }
    }
    throw std::runtime_error(fmt::format("The online scene has no {}", name));
}

/// A test player made as its scene would make it, with the program's arguments given first.
BotInstance& StartTestPlayer() {
    Engine::Application::MutableSetup().arguments = {"fenwyr", "Robo", kPassword};
    return Engine::Node::Create("TestPlayer").AddComponent<BotInstance>();
}

TEST(TestPlayer, LogsInFromItsArgumentsWithoutWritingThePasswordDown) {
    SecretSearch secrets;
    std::vector<std::string> logged;
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) { logged.push_back(entry.message); });
    CentralStandIn central;
    CentralStandIn::Account& account = central.AddAccount("Robo", kPassword);
    auto character = std::make_shared<PlayerCharacterData>();
    StartGame({.isOnline = true});
    WaitUntil([] { return FindWidget("ServerList/Connect") != nullptr; });
    character->SetId("robo-1");
    character->SetCharacterName("Robo");
    character->SetDataId(GameInstance::PlayerCharacters.begin()->first);
    character->SetEntityId(GameInstance::PlayerCharacterEntities.begin()->first);
    account.characters.push_back(character);
    MapStandIn map(central);
    central.mapName = map.mapName = GameInstance::MapInfos.begin()->first;
    central.mapPort = map.Port();

    MmoNetworkSetting& setting = *MMOClientInstance::Singleton()->NetworkSettings().front();
    setting.networkPort = central.Port();
    BotInstance& bot = StartTestPlayer();
    bot.mmoNetworkSetting = &setting;
    bot.uIMmoLogin = &Part<UIMmoLogin>("Login");
    bot.uIMmoChannelList = &Part<UIMmoChannelList>("Channels");
    bot.uIMmoCharacterList = &Part<UIMmoCharacterList>("Characters");
    bot.startButton = &Part<Engine::Button>("LogIn", "Login");
    bot.selectChannelButton = &Part<Engine::Button>("Enter", "Channels");

    // It waits its turns, of 2, 5, 5 and 5 seconds, and then enters the map that central names.
    PassTime(1);
    EXPECT_FALSE(central.IsConnected());
    WaitUntil([&] { return map.ReadyCount() == 1; }, 30);
    EXPECT_EQ(bot.botUsername, "Robo");
    EXPECT_EQ(map.entries.back().selectedCharacterId, "robo-1");

    EXPECT_TRUE(std::ranges::count(logged, std::string("Bot Username: Robo")));
    EXPECT_TRUE(std::ranges::count(logged, std::string("Robo oyuna giriş yapılıyor!")));
    secrets.Add(kPassword);
    for (const std::string& secret : central.Secrets()) {
        secrets.Add(secret);
    }
    secrets.Check();
}

// Ashore its character fights, falls, and is got up where it fell; the fight is switched on once only.
TEST(TestPlayer, FightsAndGetsUpWhereItFell) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    Engine::Node& autoPlay = Engine::Instantiate(*Engine::Content::Find<Engine::Node>("screens/guides/auto_play"),
                                                 {.parent = FindWidget("Gameplay")});
    autoPlay.SetActive(true);
    BotInstance& bot = StartTestPlayer();

    // Without central or screens the login steps do nothing; the play loop begins 27 s in and fights 16 s later.
    PassTime(40);
    EXPECT_FALSE(hero.autoAttack);
    WaitUntil([&] { return hero.autoAttack; }, 10);
    EXPECT_TRUE(bot.chatHandler && bot.uiDead);

    hero.autoAttack = false;
    hero.SetCurrentHp(0);
    hero.Killed(EntityInfo::Empty);
    WaitUntil([&] { return FindWidget("Dead/Panel/Buttons/Here") != nullptr; }, 5);
    // The next check comes within a minute, and waits 10 s more before it gets the character up.
    WaitUntil([&] { return !hero.IsDead(); }, 75);
    EXPECT_FALSE(hero.autoAttack);
}

// The actions that a control may call: each chats, relevels, warps or wanders with the game master's own character.
TEST(TestPlayer, ItsActionsChatRelevelWarpAndWander) {
    EnterTown("Warrior");
    std::vector<std::string> logged;
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) { logged.push_back(entry.message); });
    BotInstance& bot = StartTestPlayer();
    PassTime(0.5f);
    const auto useLocalChat = [&bot] {
        for (UIChatHandler* view : Engine::Scenes::FindAll<UIChatHandler>(Engine::Inactive::Include)) {
            if (view->chatChannel == ChatChannel::Local) {
                bot.chatHandler = view;
            }
        }
    };
    useLocalChat();
    ASSERT_TRUE(bot.chatHandler);
    const auto hasLogged = [&](std::string_view line) {
        return std::ranges::any_of(logged, [&](const std::string& entry) { return entry.starts_with(line); });
    };

    bot.SendRandomChatMessage();
    WaitUntil(
        [&] { return std::ranges::any_of(bot.chatMessages, [](const std::string& said) { return ShowsText(said); }); },
        5);
    EXPECT_TRUE(hasLogged("Robo sohbet mesajı gönderdi!"));

    GameInstance::PlayingCharacterEntity()->SetLevel(50);
    bot.ChangeLevel();
    WaitUntil([] { return GameInstance::PlayingCharacterEntity()->Level() < 30; }, 5);

    // The first other map has a name of two words, which the command must take as one.
    const std::string town = GameInstance::PlayingCharacterEntity()->CurrentMapName();
    bot.TeleportMap();
    EXPECT_TRUE(hasLogged("Robo harita değiştirdi."));
    WaitUntil(
        [&] {
            const BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
            return playing && playing->CurrentMapName() == "Wrackweed Shoals";
        },
        30);
    PassTime(2);

    // Among the shoals' creatures it picks one, aims at it and walks there.
    BasePlayerCharacterEntity& hero = *GameInstance::PlayingCharacterEntity();
    bot.MoveRandomly();
    ASSERT_NE(hero.GetTargetEntity(), nullptr);
    EXPECT_TRUE(hasLogged("Robo rastgele hareket ediyor -> "));
    const Vector3 start = hero.Position();
    PassTime(1);
    EXPECT_GT(Math::Distance(hero.Position(), start), 0.5f);

    // The random action draws one of six: the first wanders, the middle ones do nothing.
    const auto wanders = [&] {
        return std::ranges::count_if(
            logged, [](const std::string& entry) { return entry.starts_with("Robo rastgele hareket ediyor -> "); });
    };
    const std::pair<double, long> draws[] = {{0.4, 1}, {0.0, 2}, {0.75, 2}};
    for (const auto& [draw, wandered] : draws) {
        Engine::Random::SetSource([draw] { return draw; });
        bot.PerformRandomAction();
        Engine::Random::SetSource(nullptr);
        EXPECT_EQ(wanders(), wandered) << draw;
    }

    // Trading is only announced away from the main maps.
    bot.PurchaseAuctionHouse();
    EXPECT_FALSE(hasLogged("Robo ticaret başlattı!"));
    useLocalChat();
    ASSERT_TRUE(bot.chatHandler);
    bot.chatHandler->SendGMCommand("/warp Ninefold_Sluice");
    WaitUntil(
        [] {
            const BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
            return playing && playing->CurrentMapName() == "Ninefold Sluice";
        },
        30);
    bot.PurchaseAuctionHouse();
    EXPECT_TRUE(hasLogged("Robo ticaret başlattı!"));
}

// The same online: it logs in through central, plays its stored character on a map server, falls there and gets up.
TEST(TestPlayer, OnlineFightsFallsAndGetsUpWithoutWritingThePasswordDown) {
    MapServer map;
    SecretSearch secrets;
    CentralStandIn central;
    CentralStandIn::Account& account = central.AddAccount("Robo", kPassword);
    StartGame({.isOnline = true});
    WaitUntil([] { return FindWidget("ServerList/Connect") != nullptr; });
    auto character = std::make_shared<PlayerCharacterData>();
    CloneTo(NewDeckhand("Warrior", "Robo"), *character);
    character->SetId("robo-1");
    account.characters.push_back(character);
    const std::string mapName = "Wrackweed Shoals";
    ASSERT_NE(GameInstance::MapInfos.ValueOr(mapName), nullptr);
    central.mapName = mapName;
    central.mapPort = map.Serve(mapName);

    MmoNetworkSetting& setting = *MMOClientInstance::Singleton()->NetworkSettings().front();
    setting.networkPort = central.Port();
    BotInstance& bot = StartTestPlayer();
    bot.mmoNetworkSetting = &setting;
    bot.uIMmoLogin = &Part<UIMmoLogin>("Login");
    bot.uIMmoChannelList = &Part<UIMmoChannelList>("Channels");
    bot.uIMmoCharacterList = &Part<UIMmoCharacterList>("Characters");
    bot.startButton = &Part<Engine::Button>("LogIn", "Login");
    bot.selectChannelButton = &Part<Engine::Button>("Enter", "Channels");
    // The token is central's to issue: the map server hears of it once the login has gone through.
    WaitUntil([&] { return !account.accessToken.empty(); }, 30);
    map.Expect({account.userId, account.accessToken, "robo-1"}, *character);
    WaitUntil([] { return GameInstance::PlayingCharacterEntity() != nullptr; }, 30);
    BasePlayerCharacterEntity& hero = *GameInstance::PlayingCharacterEntity();
    Engine::Node& autoPlay = Engine::Instantiate(*Engine::Content::Find<Engine::Node>("screens/guides/auto_play"),
                                                 {.parent = FindWidget("Gameplay")});
    autoPlay.SetActive(true);

    // The play loop begins 27 s after the start, and fights 16 s after that.
    WaitUntil([&] { return hero.autoAttack; }, 60);
    EXPECT_TRUE(bot.chatHandler && bot.uiDead);
    SavePicture("test_player_online");

    map.peer.Do([] {
        BasePlayerCharacterEntity& fallen = *Engine::Scenes::FindAll<BasePlayerCharacterEntity>().at(0);
        fallen.autoAttack = false;
        fallen.SetCurrentHp(0);
        fallen.Killed(EntityInfo::Empty);
    });
    WaitUntil([&] { return hero.IsDead(); }, 5);
    WaitUntil([&] { return FindWidget("Dead/Panel/Buttons/Here") != nullptr; }, 5);
    // The next check comes within a minute, and waits 10 s more before it gets the character up.
    WaitUntil([&] { return !hero.IsDead(); }, 75);
    EXPECT_TRUE(map.peer.Holds([] { return !Engine::Scenes::FindAll<BasePlayerCharacterEntity>().at(0)->IsDead(); }));

    secrets.Add(kPassword);
    for (const std::string& secret : central.Secrets()) {
        secrets.Add(secret);
    }
    secrets.Check();
}

} // namespace
} // namespace Fenwyr
