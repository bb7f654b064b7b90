#include "core/text/language_manager.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/screen.hpp"
#include "engine/replication/network_discovery.hpp"
#include "engine/replication/transport/datagram_socket.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/user_handlers.hpp"
#include "net/host/discovery_data.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/home/ui_lan_connection.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

/// Seeks and answers on the loopback network only, on a port of this test's own.
void KeepDiscoveryOnLoopback(int port) {
    NetworkDiscovery& discovery = Network().CacheDiscovery();
    discovery.broadcastAddress = "127.255.255.255";
    discovery.broadcastPort = port;
    discovery.broadcastInterval = 0.25f;
}

void SaveDeckhand(const std::string& name) {
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewDeckhand("Sura", name));
}

/// Sets sail with the chosen character and waits for it in the town.
void SetSail() {
    Click("Start");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
}

/// Hosts for others with a new character, "Skipper".
void HostAsSkipper() {
    SaveDeckhand("Skipper");
    Click("Multiplayer");
    Click("HostGame");
    SetSail();
}

/// This test's discovery port and the host's game port, for `OpenTheLanPanelAsGuest`.
std::string Ports(int discoveryPort) {
    return std::to_string(discoveryPort) + " " + std::to_string(Network().Server().Port());
}

/// Guest: seeks on the host's discovery port, will join on its game port, and opens the local-network panel with a
/// new character, "Deckhand".
void OpenTheLanPanelAsGuest(const std::string& ports) {
    const std::vector<std::string> words = Text::Split(ports, ' ');
    KeepDiscoveryOnLoopback(std::stoi(words[0]));
    GameInstance::Singleton()->networkSetting->networkPort = std::stoi(words[1]);
    SaveDeckhand("Deckhand");
    Click("Multiplayer");
}

bool AtHome() {
    return Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr;
}

/// Sets sail with the chosen character, walks a few steps, stays long enough to be saved, and leaves to the menu.
void PlayAMomentAndLeave() {
    SetSail();
    HoldKey(KeyCode::W);
    PassTime(1);
    ReleaseKey(KeyCode::W);
    PassTime(3);
    PressKey(KeyCode::F10);
    WaitUntil(AtHome, 30);
}

/// Everything below a folder, as paths relative to it.
std::vector<std::string> EverythingIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        found.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    return found;
}

/// Runs the test in a new, empty working folder, and goes back to the one it was started in.
class InAnEmptyWorkingFolder {
public:
    InAnEmptyWorkingFolder() : _startedIn(std::filesystem::current_path()) {
        std::filesystem::current_path(folder.Path());
    }
    ~InAnEmptyWorkingFolder() { std::filesystem::current_path(_startedIn); }

    TemporaryFolder folder;

private:
    std::filesystem::path _startedIn;
};

TEST(LocalNetwork, AGuestFindsTheHostInTheListAndJoins) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    const int discoveryPort = 20000 + getpid() % 20000;
    KeepDiscoveryOnLoopback(discoveryPort);
    HostAsSkipper();
    // A host that can be found is not told otherwise.
    EXPECT_FALSE(FindWidget("MessageDialog"));

    guest.Do(
        [](const std::string& ports) {
            OpenTheLanPanelAsGuest(ports);
            WaitUntil([] { return FindText("Skipper") != nullptr; });
            EXPECT_TRUE(ShowsText("Lv: 1"));
            EXPECT_FALSE(FindWidget("Searching"));
            SavePicture("home_lan_found");
            Click("Join the chosen game");
            EXPECT_EQ(Network().networkAddress, "127.0.0.1");
            SetSail();
            EXPECT_EQ(Scenes::ActiveName(), "drykeel");
        },
        Ports(discoveryPort));
    WaitUntil([] { return GameInstance::ServerUserHandlers->PlayerCharactersCount() == 2; });
}

/// Guest: what the deckhand screen shows in each language at two sizes, saved as pictures named after the screen.
void ReadsInBothLanguages(const std::string& screenAndHost) {
    const std::vector<std::string> words = Text::Split(screenAndHost, ' ');
    for (const auto& [language, joining] : {std::pair("ENG", "Joining the game of " + words[1]),
                                            std::pair("TR", words[1] + " adlı oyuncunun oyununa katılıyorsun")}) {
        LanguageManager::ChangeLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
            Screen::SetResolution(width, height, FullScreenMode::Windowed);
            // Shown anew, as going back and forth shows it, in the language now chosen.
            Click("Back");
            Click(words[0] == "Characters" ? "JoinFound" : "NewCharacter");
            PassTime(0.3f);
            EXPECT_TRUE(ShowsText(joining)) << language << " " << width;
            SavePicture(fmt::format("home_joining_{}_{}_{}", words[0], language, width));
        }
    }
    LanguageManager::ChangeLanguage("ENG");
}

// A guest who chose a game from the list reads on the deckhand screens whose game it joins, and one who typed an
// address reads that address; one who plays alone reads neither. The players already in the game are told
// who came.
TEST(LocalNetwork, TheDeckhandScreensNameTheGameTheGuestJoins) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    const int discoveryPort = 20000 + getpid() % 20000;
    KeepDiscoveryOnLoopback(discoveryPort);
    HostAsSkipper();

    guest.Do(
        [](const std::string& ports) {
            OpenTheLanPanelAsGuest(ports);
            WaitUntil([] { return FindText("Skipper") != nullptr; });
            Click("JoinFound");
            EXPECT_TRUE(ShowsText("Joining the game of Skipper"));
            ReadsInBothLanguages("Characters Skipper");
            Click("NewCharacter");
            EXPECT_TRUE(ShowsText("Joining the game of Skipper"));
            ReadsInBothLanguages("Create Skipper");
            Click("Back");
            Click("Back");
            TypeInto("Address", "127.0.0.1");
            Click("JoinAddress");
            EXPECT_TRUE(ShowsText("Joining the game at 127.0.0.1"));
            EXPECT_FALSE(ShowsText("Skipper"));
            LanguageManager::ChangeLanguage("TR");
            Click("Back");
            Click("JoinAddress");
            EXPECT_TRUE(ShowsText("127.0.0.1 adresindeki oyuna katılıyorsun"));
            SavePicture("home_joining_address_TR");
            LanguageManager::ChangeLanguage("ENG");
            Click("Back");
            Click("Back");
            Click("Play alone");
            EXPECT_FALSE(FindWidget("JoiningGame"));
            Click("Back");
            Click("Multiplayer");
            Click("JoinFound");
            SetSail();
        },
        Ports(discoveryPort));
    WaitUntil([] { return ShowsText("Deckhand joined the game."); }, 10);
}

// A host who plays in Turkish is told in it who joined; the one who joins is not told of itself. When the host takes
// everyone to another map they all come in again, which is no news; one who leaves and comes back is news again.
TEST(LocalNetwork, ThoseInTheGameAreToldWhoJoinedOnceForEachComing) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior", "Hero"));
    LanguageManager::ChangeLanguage("TR");
    KeepGameMessages();
    const std::string guestId = AdmitDeckhand(guest).Id();
    WaitUntil([] { return ShowsText("Guest oyuna katıldı."); }, 10);
    EXPECT_EQ(ToldArguments(UIFormatKeys::UI_FORMAT_PLAYER_JOINED_THE_GAME), "Guest");
    guest.Do([] {
        PassTime(1);
        EXPECT_FALSE(ShowsText("joined the game"));
    });

    TravelTo("Wrackweed Shoals");
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    WaitUntil([&] {
        const BasePlayerCharacterEntity* visitor = BasePlayerCharacterEntity::FindOnline(guestId);
        return visitor && visitor->IsSpawned();
    });
    PassTime(2);
    EXPECT_FALSE(WasTold(UIFormatKeys::UI_FORMAT_PLAYER_JOINED_THE_GAME)) << "told again after the map changed";

    guest.Do([] {
        Me().Manager()->StopClient();
        WaitUntil(AtHome, 30);
    });
    WaitUntil([] { return ShowsText("Guest oyundan ayrıldı."); }, 10);
    AdmitDeckhand(guest);
    WaitUntil([] { return WasTold(UIFormatKeys::UI_FORMAT_PLAYER_JOINED_THE_GAME).has_value(); }, 10);
}

// Saves and settings belong in the data folder; the folder that the game was started from is not the game's. With no
// auction service named, nothing there names one either.
TEST(LocalNetwork, PlayingAloneAndHostingWriteNothingOutsideTheDataFolder) {
    for (const char* setting : {"auctionHouseServiceUrl", "auctionHouseServiceUrlForClient", "auctionHouseSecretKey"}) {
        unsetenv(setting);
    }
    const InAnEmptyWorkingFolder working;
    StartStarterGame();
    KeepDiscoveryOnLoopback(20000 + getpid() % 20000);
    SaveDeckhand("Skipper");
    Click("Play alone");
    PlayAMomentAndLeave();
    Click("Play on the local network");
    Click("Host a game for others");
    PlayAMomentAndLeave();
    EXPECT_EQ(EverythingIn(working.folder.Path()), std::vector<std::string>{});
}

/// Hosts while another program holds the port where games are looked for, so that nobody can find the game. Gives
/// that program's socket, which takes the searches and answers none.
std::unique_ptr<DatagramSocket> HostWithTheSearchPortTaken(int discoveryPort) {
    KeepDiscoveryOnLoopback(discoveryPort);
    std::unique_ptr<DatagramSocket> taken = DatagramSocket::Open(discoveryPort);
    if (!taken) {
        throw std::runtime_error("The port where games are looked for could not be taken");
    }
    HostAsSkipper();
    PassTime(1);
    return taken;
}

// Hosting goes on, but the host is told on screen that the game is not listed, and how a guest joins by the address;
// and a guest who types that address plays.
TEST(LocalNetwork, AHostWhomNobodyCanFindIsToldHowOthersStillJoinAndAGuestJoinsByAddress) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    const int discoveryPort = 20000 + getpid() % 20000;
    const std::unique_ptr<DatagramSocket> taken = HostWithTheSearchPortTaken(discoveryPort);
    EXPECT_TRUE(Network().IsServer());
    EXPECT_TRUE(ShowsText("Others cannot find this game"));
    EXPECT_TRUE(ShowsText("holds UDP port " + std::to_string(discoveryPort) + ","));
    EXPECT_TRUE(ShowsText("type this computer's address and press Join"));
    for (const std::string& address : Device::LocalNetworkAddresses()) {
        EXPECT_TRUE(ShowsText(address)) << address;
    }
    SavePicture("host_unlisted");
    Click("MessageDialog/Okay");
    EXPECT_FALSE(ShowsText("Others cannot find this game"));

    guest.Do(
        [](const std::string& ports) {
            OpenTheLanPanelAsGuest(ports);
            PassTime(2);
            EXPECT_TRUE(FindWidget("Searching"));
            EXPECT_FALSE(FindText("Skipper"));
            TypeInto("Address", "127.0.0.1");
            Click("JoinAddress");
            SetSail();
            EXPECT_EQ(Scenes::ActiveName(), "drykeel");
        },
        Ports(discoveryPort));
    WaitUntil([] { return GameInstance::ServerUserHandlers->PlayerCharactersCount() == 2; });
}

TEST(LocalNetwork, AHostWhomNobodyCanFindIsToldSoInTurkish) {
    StartStarterGame();
    LanguageManager::ChangeLanguage("TR");
    const std::unique_ptr<DatagramSocket> taken = HostWithTheSearchPortTaken(20000 + getpid() % 20000);
    EXPECT_TRUE(ShowsText("Başkaları bu oyunu bulamıyor"));
    EXPECT_TRUE(ShowsText("Ağındaki oyunlar"));
    EXPECT_TRUE(ShowsText("Katıl"));
    EXPECT_FALSE(ShowsText("Others"));
    SavePicture("host_unlisted_tr");
}

// The list shows the host at the level that it has now, not at the one it began hosting with.
TEST(LocalNetwork, TheListShowsTheHostAtTheLevelItHasReached) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    const int discoveryPort = 20000 + getpid() % 20000;
    KeepDiscoveryOnLoopback(discoveryPort);
    SaveDeckhand("Skipper");
    Click("Play on the local network");
    Click("Host a game for others");
    Click("Set sail");
    WaitUntil([] { return Network().OwnCharacterEntity() != nullptr; });
    Network().OwnCharacterEntity()->SetLevel(8);
    PassTime(3);

    guest.Do(
        [](const std::string& port) {
            KeepDiscoveryOnLoopback(std::stoi(port));
            Click("Play on the local network");
            WaitUntil([] { return FindText("Skipper") != nullptr; });
            EXPECT_TRUE(ShowsText("Lv: 8"));
            EXPECT_FALSE(ShowsText("Lv: 1"));
        },
        std::to_string(discoveryPort));
}

TEST(LocalNetwork, JoiningWithNoHostChosenStaysOnThePanelAndSaysWhy) {
    StartStarterGame();
    KeepDiscoveryOnLoopback(20000 + getpid() % 20000);
    Click("Play on the local network");
    EXPECT_TRUE(FindWidget("Searching"));
    SavePicture("home_lan_searching");
    const auto before = Network().startType;
    ExpectedErrors warning("no host was chosen");
    Click("Join the chosen game");
    EXPECT_TRUE(ShowsText("Choose a game from the list first, or type the host's address and press Join."));
    SavePicture("home_lan_none_chosen");
    Click("MessageDialog/Okay");
    EXPECT_TRUE(FindWidget("Lan"));
    EXPECT_FALSE(FindWidget("Characters"));
    EXPECT_EQ(Network().startType, before);
}

TEST(LocalNetwork, JoiningAnAddressWhereNobodyHostsEndsOnTheHomeScreen) {
    StartStarterGame();
    GameInstance::Singleton()->networkSetting->networkPort = 20000 + getpid() % 20000;
    SaveDeckhand("Wanderer");
    Click("Play on the local network");
    TypeInto("Address", "127.0.0.1");
    Click("JoinAddress");
    Click("Set sail");
    // An impatient second press while the guest is still reaching for the host starts nothing more.
    Click("Set sail");
    PassTime(1);
    WaitUntil([] { return Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr; }, 60);
    EXPECT_FALSE(Network().IsClient());
}

TEST(LocalNetwork, RepliesAreListedOncePerHostLiterallyAndStrayRepliesIgnored) {
    StartStarterGame();
    KeepDiscoveryOnLoopback(20000 + getpid() % 20000);
    Click("Play on the local network");
    auto& lan = WidgetAs<UILanConnection>("Lan");
    const std::string longName = "<b>Forged</b> " + std::string(120, 'x') + " Ğüşöç";
    lan.OnReceivedBroadcast({"127.0.0.7", 4001}, DiscoveryData{"a1", "First", 3}.ToJson());
    lan.OnReceivedBroadcast({"127.0.0.8", 4002}, DiscoveryData{"b2", longName, 12}.ToJson());
    lan.OnReceivedBroadcast({"127.0.0.9", 4003}, DiscoveryData{"a1", "First again", 4}.ToJson());
    for (const std::string stray : {"not json", "[]", R"({"characterName": "No id"})"}) {
        lan.OnReceivedBroadcast({"127.0.0.10", 4004}, stray);
    }
    PassTime(0.1f);
    EXPECT_EQ(lan.Discoveries().size(), 2u);
    EXPECT_TRUE(ShowsText("First again"));
    EXPECT_FALSE(ShowsText("No id"));
    EXPECT_TRUE(ShowsText("<b>Forged</b>"));
    EXPECT_FALSE(FindWidget("Searching"));
    SavePicture("home_lan_long_name");

    // The first host found is chosen, and the game is reached on the configured port, not the reply's.
    Click("Join the chosen game");
    EXPECT_EQ(Network().networkAddress, "127.0.0.9");
    EXPECT_EQ(Network().startType, LanRpgNetworkManager::GameStartType::Client);
}

// Hosts answer every second; each answer rebuilds the list, and must not take the choice back to the first host.
TEST(LocalNetwork, TheChosenHostStaysChosenWhileHostsKeepAnswering) {
    StartStarterGame();
    KeepDiscoveryOnLoopback(20000 + getpid() % 20000);
    Click("Play on the local network");
    auto& lan = WidgetAs<UILanConnection>("Lan");
    lan.OnReceivedBroadcast({"127.0.0.7", 4001}, DiscoveryData{"a1", "First", 3}.ToJson());
    lan.OnReceivedBroadcast({"127.0.0.8", 4002}, DiscoveryData{"b2", "Second", 5}.ToJson());
    PassTime(0.1f);
    Click("Second");
    lan.OnReceivedBroadcast({"127.0.0.7", 4001}, DiscoveryData{"a1", "First", 3}.ToJson());
    lan.OnReceivedBroadcast({"127.0.0.8", 4002}, DiscoveryData{"b2", "Second", 6}.ToJson());
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Lv: 6"));
    Click("Join the chosen game");
    EXPECT_EQ(Network().networkAddress, "127.0.0.8");
}

} // namespace
} // namespace Fenwyr::Testing
