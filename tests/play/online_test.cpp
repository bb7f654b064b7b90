#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/platform/credentials.hpp"
#include "engine/platform/preferences.hpp"
#include "game/game_instance.hpp"
#include "online/mmo_client_instance.hpp"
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
