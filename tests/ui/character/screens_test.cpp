/*
 * Fills a Warrior with fixed values, shows the character panel and the vitals, and checks the
 * name, an attribute's Add and the details of a picked buff. The whole test runs once in English
 * and once in Turkish, with the language as its parameter. SetUp prepares the language and the
 * character before it shows the screens, and each run ends in a picture.
 */
#include "character_fixture.hpp"
#include "characters/player_character.hpp"
#include "core/text/language_manager.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "support/frames.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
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
        // The first entry spells out std::pair to settle the type, which the bare braces of the
        // second are then converted to.
        for (const auto& [name, points] : {std::pair("Heft", 6), {"Knack", 2}}) {
            player.Attributes().Add(CharacterAttribute::Create(*Engine::Content::Find<Attribute>(name), points));
        }
        CharacterBuff poison =
            CharacterBuff::Create(BuffType::StatusEffect, Engine::Content::Find<StatusEffect>("Poisoned")->DataId());
        poison.id = "poison";
        // Longer than the 3 that the test lets pass, as 4 - 3 leaves 1.
        poison.buffRemainsDuration = 4;
        player.Buffs().Add(poison);
        CharacterBuff slackTide =
            CharacterBuff::Create(BuffType::SkillBuff, Engine::Content::Find<BaseSkill>("Slack Tide")->DataId(), 3);
        slackTide.id = "slack";
        slackTide.buffRemainsDuration = 25;
        // Added after the poison, which makes it index 1 in the character's buffs.
        player.Buffs().Add(slackTide);
        Show(R"({"template": "screens/character/character", "active": true},
                {"template": "screens/character/vitals"})");
        StepFrames(2);
    }
};

TEST_P(CharacterScreens, ThePanelAndTheVitalsShowTheCharacter) {
    EXPECT_EQ(TextOf("CharacterName"), "Ada Kelpwright");
    // The search starts at Heft's row, so an Add in another row can't answer for it.
    EXPECT_TRUE(NodeNamed("HeftRow").FindDescendant("Add")->IsActive());
    const auto& buffs = *NodeNamed("Character").FindDescendant("BuffList")->FindComponent<UICharacterBuffs>();
    // Indexes start at 0, so this clicks the second buff listed.
    Click(buffs.CacheSelectionManager().Get(1)->GetNode());
    PassTime(3);
    EXPECT_TRUE(NodeNamed("Character").FindDescendant("BuffDetails")->IsActive());
    // The language in the name keeps the runs apart: character_panel_ENG and character_panel_TR.
    SavePicture(std::string("character_panel_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, CharacterScreens, testing::Values("ENG", "TR"));

} // namespace
} // namespace Fenwyr::Testing
