#include "engine/input/key_code.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

TEST(GameplayScreen, EnteringTheTownShowsTheScreen) {
    EnterTown("Warrior");
    PassTime(1);
    SavePicture("gameplay_town");
    EXPECT_NE(FindWidget("Gameplay"), nullptr);
}

TEST(GameplayScreen, ALineTypedInTheChatIsSentAndShownAsWritten) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PassTime(1);
    const Vector3 start = hero.Position();
    PressKey(KeyCode::Return);
    // Typing moves nobody: these are walking keys.
    Type("wasd <color=red>not red</color> çğüşöı");
    PassTime(0.5f);
    SavePicture("gameplay_chat_typing");
    PressKey(KeyCode::Return);
    WaitUntil([] { return ShowsText("wasd <color=red>not red</color> çğüşöı"); }, 5);
    SavePicture("gameplay_chat_line");
    EXPECT_LT(Math::Distance(start, hero.Position()), 0.01f);
}

} // namespace
} // namespace Fenwyr
