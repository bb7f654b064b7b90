#include "engine/input/key_code.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

// A host serves no mail, friends or guild search: each panel says so and stays usable.
TEST(SocialScreens, OnAHostTheServicesOfTheOnlineGameSayTheyAreMissing) {
    EnterTown();
    PassTime(1);
    for (const Engine::KeyCode key : {Engine::KeyCode::L, Engine::KeyCode::H}) {
        PressKey(key);
        WaitUntil([] { return ShowsText("Service is not available"); }, 35);
        SavePicture(key == Engine::KeyCode::L ? "host_mailbox_en" : "host_friends_en");
        Click("OK");
        PressKey(Engine::KeyCode::Escape);
    }
}

} // namespace
} // namespace Fenwyr
