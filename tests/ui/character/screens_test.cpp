#include "character_fixture.hpp"
#include "characters/player_character.hpp"
#include "core/text/language_manager.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/stats/attribute.hpp"
#include "support/frames.hpp"
#include "ui/character/panel/ui_character.hpp"

namespace Fenwyr::Testing {
namespace {

/// The character screens, filled with a character of the starter game.
class CharacterScreens : public CharacterViewTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        LanguageManager::ChangeLanguage(GetParam());
        player.SetDataId(Engine::Content::Find<PlayerCharacter>("Warrior")->DataId());
        player.SetCharacterName("Ada Kelpwright");
        player.SetLevel(7);
        player.SetExp(380);
        player.SetCurrentHp(180);
        player.SetCurrentMp(20);
        player.SetStatPoint(3);
        player.SetGold(1250);
        for (const auto& [name, points] : {std::pair("Heft", 6), {"Knack", 2}}) {
            player.Attributes().Add(CharacterAttribute::Create(*Engine::Content::Find<Attribute>(name), points));
        }
        CharacterBuff poison =
            CharacterBuff::Create(BuffType::StatusEffect, Engine::Content::Find<StatusEffect>("Poisoned")->DataId());
        poison.id = "poison";
        poison.buffRemainsDuration = 4;
        player.Buffs().Add(poison);
        Show(R"({"template": "screens/character/character", "active": true},
                {"template": "screens/character/vitals"})");
        StepFrames(2);
    }
};

TEST_P(CharacterScreens, ThePanelAndTheVitalsShowTheCharacter) {
    EXPECT_EQ(TextOf("CharacterName"), "Ada Kelpwright");
    EXPECT_TRUE(NodeNamed("HeftRow").FindDescendant("Add")->IsActive());
    Click("BuffIcon");
    PassTime(3);
    EXPECT_TRUE(IsShown("BuffDetails"));
    SavePicture(std::string("character_panel_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, CharacterScreens, testing::Values("ENG", "TR"));

} // namespace
} // namespace Fenwyr::Testing
