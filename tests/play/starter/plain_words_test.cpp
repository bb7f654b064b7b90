#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/controls.hpp"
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

/// The level that the skill window writes beside a skill.
std::string LevelShownFor(std::string_view skill) {
    return WidgetNamed(skill).Parent()->FindDescendant("Level")->FindComponent<Engine::Label>()->PlainText();
}

// A skill that is learnt only from books has no grade before its first book: it reads 0 as the others do.
TEST(PlainWords, ASkillNotYetLearntReadsLevelZero) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
    PassTime(0.3f);
    SavePicture("plain_words_skills");
    EXPECT_EQ(LevelShownFor("Knotlore"), "0");
    EXPECT_EQ(LevelShownFor("Deck Legs"), "0");
    hero.Skills().Add(CharacterSkill::Create(IdOf("Knotlore"), 1));
    PassTime(0.5f);
    EXPECT_EQ(LevelShownFor("Knotlore"), "G1") << "a level read from a book keeps its grade";
}

} // namespace
} // namespace Fenwyr
