#include "core/text/language_manager.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/widget_screen.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

/// A deckhand of the level, in town, before Herald Yelkin's first words.
void TalkToYelkinAt(int level) {
    EnterTown().SetLevel(level);
    PassTime(1);
    NpcEntity& yelkin = NpcNamed("Herald Yelkin");
    StandBy(yelkin);
    Me().NpcAction().CallCmdNpcActivate(yelkin.GetObjectId());
    WaitUntil([] { return ShowsText("Send me to the Weir."); }, 5);
}

// Hold the Weir is for deckhands of level 30 in a guild, and Herald Yelkin hides it from anyone else; so his own words
// say who may take it, and a level-30 player without a guild, who sees no entry for it, learns why. His passage warns
// such a player before it takes him there that nobody outside a guild can hurt the Weir's guards.
TEST(StoryWords, HeraldYelkinSaysWhoMayHoldTheWeir) {
    TalkToYelkinAt(30);
    PassTime(0.3f);
    EXPECT_FALSE(FindText("Hold the Weir")) << "no guild";
    EXPECT_TRUE(ShowsText("Hold the Weir is for deckhands of level 30 and above who are in a guild"));
    SavePicture("yelkin_without_a_guild");
    Click("Send me to the Weir.");
    WaitUntil([] { return ShowsText("only those of another guild can hurt them"); }, 5);
    EXPECT_TRUE(FindText("Confirm"));
    SavePicture("yelkin_passage_without_a_guild");
}

// Herald Yelkin's passage to the Weir asks for level 30: one below it is told which level, in place of a confirmation.
TEST(StoryWords, HeraldYelkinsPassageNamesTheLevelItAsksFor) {
    TalkToYelkinAt(5);
    Click("Send me to the Weir.");
    WaitUntil([] { return ShowsText("You need level 30 for that; you are level 5."); }, 5);
    EXPECT_EQ(FindText("Confirm"), nullptr);
}

// The experience bar of the last level but one still fills towards the top level, and at the top level, where it stays
// full, it says so instead of a share.
TEST(StoryWords, TheExperienceBarSaysWhenTheTopLevelIsReached) {
    BasePlayerCharacterEntity& hero = EnterTown();
    hero.SetLevel(34);
    hero.SetExp(6630);
    PassTime(1);
    EXPECT_TRUE(ShowsText("50.0%"));
    EXPECT_FALSE(ShowsText("Top level"));

    hero.SetLevel(35);
    hero.SetExp(0);
    PassTime(1);
    EXPECT_TRUE(ShowsText("Top level: 35"));
    EXPECT_FALSE(ShowsText("100.0%"));
    SavePicture("experience_bar_at_the_top_level");
}

} // namespace
} // namespace Fenwyr

namespace Fenwyr {
namespace {

using namespace Testing;

/// The title on the plate of this process's otter; throws when there is none.
const Engine::Label& OttersTitle() {
    for (const UICharacterEntity* plate : Engine::Scenes::FindAll<UICharacterEntity>()) {
        const BaseGameEntity* entity = plate->Data().Get();
        if (entity && entity->Title() == "Dock Otter" && plate->uiTextTitle) {
            return *plate->uiTextTitle;
        }
    }
    throw std::runtime_error("no plate shows the otter");
}

void SeeTheOtterInTurkish() {
    const Engine::Label& title = OttersTitle();
    const Color before = title.GetColor();
    SavePicture("otter_plate_guest_en");
    EXPECT_NE(before, Color(0.0f, 1.0f, 1.0f, 1.0f)) << "an ally has the colour of a weak foe";
    LanguageManager::ChangeLanguage("TR");
    PassTime(1);
    EXPECT_EQ(title.GetColor(), before);
    LanguageManager::ChangeLanguage("ENG");
}

// The otter of a player far above its level is its owner's ally, so its plate, for its owner as a guest too, does not
// take the colour of a weak foe; nor does it change when a change of language rewrites the plates' titles.
TEST(StoryWords, TheOttersPlateKeepsTheColourOfAnAllyInAnotherLanguage) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    visitor.SetLevel(14);
    Give(visitor, "Dock Otter");
    PassTime(1);
    ASSERT_TRUE(visitor.CallCmdUseItem(IndexOfNonEquipItem(visitor, IdOf("Dock Otter"))));
    PassTime(2);
    ASSERT_EQ(visitor.Summons().Count(), 1);
    guest.Do([] {
        PassTime(1);
        SeeTheOtterInTurkish();
    });
}

} // namespace
} // namespace Fenwyr
