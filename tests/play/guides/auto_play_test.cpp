#include "core/text/language_manager.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(AutoPlayPanel, TheSwitchesSetTheCharactersAutomation) {
    EnterTown("Ninja");
    ShowScreen(R"({"template": "screens/guides/auto_play", "active": true})");
    Click("Hunt");
    EXPECT_TRUE(Me().autoAttack);
    Click("Hunt");
    EXPECT_FALSE(Me().autoAttack);
    Click("Potions");
    EXPECT_TRUE(Me().useAutoPotion);
    EXPECT_FALSE(Me().useAutoElixir);
    SavePicture("guides_auto_play");

    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    SavePicture("guides_auto_play_turkish");
}

} // namespace
} // namespace Fenwyr::Testing
