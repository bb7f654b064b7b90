#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/platform/credentials.hpp"
#include "engine/platform/preferences.hpp"
#include "game/game_instance.hpp"
#include "online/mmo_client_instance.hpp"
#include "records/character/player_character_data.hpp"
#include "standins/game/central_stand_in.hpp"
#include "support/game/play.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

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

    void Picture(std::string_view name) {
        SavePicture(std::string(name) + "_en");
        LanguageManager::ChangeLanguage("TR");
        PassTime(0.1f);
        SavePicture(std::string(name) + "_tr");
        LanguageManager::ChangeLanguage("ENG");
        PassTime(0.1f);
    }

    CentralStandIn central;
};

TEST_F(OnlinePlay, RegisterLogInAndSeeTheChannels) {
    Picture("online_servers");
    Click("ServerList/Connect");
    WaitUntil([] { return MMOClientInstance::Singleton()->IsConnectedToCentralServer(); });
    Click("Login/NewAccount");
    TypeInto("Register/NewUsername", "ada");
    TypeInto("Register/NewPassword", "secret");
    TypeInto("Register/ConfirmPassword", "secret");
    Picture("online_register");
    Click("Register/SignUp");
    WaitUntil([&] { return central.FindAccount("ada") != nullptr && FindWidget("Login/LogIn") != nullptr; });

    TypeInto("Login/Username", "ada");
    TypeInto("Login/Password", "secret");
    Click("Login/RememberUsername");
    Picture("online_login");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText("Harbour"); });
    EXPECT_FALSE(GameInstance::UserId.empty());
    Picture("online_channels");
    Click("Marsh");
    Click("Channels/Enter");
    EXPECT_EQ(MMOClientInstance::Singleton()->SelectedChannelId, "ch2");
    EXPECT_EQ(Engine::Preferences::GetString("_USERNAME_"), "ada");
    EXPECT_TRUE(Engine::Credentials::Get("_PASSWORD_").empty());

    // Without characters the creation screen opens; the server names the map of the new one.
    WaitUntil([] { return FindWidget("CharacterCreate/Create") != nullptr; });
    TypeInto("CharacterCreate/CharacterName", "  Ada  ");
    Picture("online_character_create");
    Click("CharacterCreate/Create");
    WaitUntil([] { return FindWidget("Characters/Start") != nullptr && ShowsText("Ada"); });
    EXPECT_EQ(central.FindAccount("ada")->characters.front()->CharacterName(), "Ada");
    Picture("online_characters");

    MapStandIn first(central);
    MapStandIn second(central);
    central.mapName = GameInstance::MapInfos.begin()->first;
    central.mapPort = first.Port();
    Click("Characters/Start");
    WaitUntil([&] { return first.AdmittedCount() == 1 && !central.IsConnected(); });
    EXPECT_FALSE(GameInstance::AccessToken.empty());

    first.Warp("127.0.0.1", second.Port());
    WaitUntil([&] { return second.AdmittedCount() == 1; });
    PassTime(0.5f);
    EXPECT_FALSE(central.IsConnected());
    MMOClientInstance::Singleton()->StopMapClient();
    WaitUntil([&] { return central.IsConnected(); });
}

TEST_F(OnlinePlay, AFailedLoginKeepsTheScreenUsable) {
    central.AddAccount("bo", "right");
    Click("ServerList/Connect");
    WaitUntil([] { return MMOClientInstance::Singleton()->IsConnectedToCentralServer(); });
    // Empty fields are refused on the screen, the user name first.
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_USERNAME_IS_EMPTY)); });
    EXPECT_FALSE(ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_PASSWORD_IS_EMPTY)));
    Click("MessageDialog/Okay");
    EXPECT_TRUE(central.received.empty());

    TypeInto("Login/Username", "bo");
    TypeInto("Login/Password", "wrong");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_INVALID_USERNAME_OR_PASSWORD)); });
    Picture("online_login_refused");
    Click("MessageDialog/Okay");
    EXPECT_TRUE(GameInstance::UserId.empty());
    TypeInto("Login/Password", "right");
    Click("Login/LogIn");
    WaitUntil([] { return ShowsText("Harbour"); });
}

} // namespace
} // namespace Fenwyr
