#include "entities/player/base_player_character_entity.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

TEST(GameplayScreen, EnteringTheTownShowsTheScreen) {
    EnterTown("Warrior");
    PassTime(1);
    SavePicture("gameplay_town");
    EXPECT_NE(FindWidget("Gameplay"), nullptr);
}

} // namespace
} // namespace Fenwyr
