#include "core/text/language_manager.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

// The event that starts with the game is announced in the chat in the player's own words, its name included.
TEST(PlainWords, TheEventOfTheDayIsAnnouncedInEnglish) {
    EnterTown("Warrior");
    WaitUntil([] { return ShowsText("The Rich Veins event has begun!"); }, 5);
    EXPECT_FALSE(ShowsText("etkinliği"));
}

TEST(PlainWords, TheEventOfTheDayIsAnnouncedInTurkish) {
    StartStarterGame();
    LanguageManager::ChangeLanguage("TR");
    PlayAlone(NewDeckhand("Warrior"));
    WaitUntil([] { return ShowsText("Zengin Damarlar etkinliği aktif edildi !"); }, 5);
    SavePicture("plain_words_event_tr");
}

} // namespace
} // namespace Fenwyr
