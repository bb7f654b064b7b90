#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

// Hold the Weir is for deckhands of level 30 in a guild, and Herald Yelkin hides it from anyone else; so his own words
// say who may take it, and a level-30 player without a guild, who sees no entry for it, learns why.
TEST(StoryWords, HeraldYelkinSaysWhoMayHoldTheWeir) {
    EnterTown().SetLevel(30);
    PassTime(1);
    NpcEntity& yelkin = NpcNamed("Herald Yelkin");
    StandBy(yelkin);
    Me().NpcAction().CallCmdNpcActivate(yelkin.GetObjectId());
    WaitUntil([] { return ShowsText("Send me to the Weir."); }, 5);
    PassTime(0.3f);
    EXPECT_FALSE(FindText("Hold the Weir")) << "no guild";
    EXPECT_TRUE(ShowsText("Hold the Weir is for deckhands of level 30 who are in a guild"));
    SavePicture("yelkin_without_a_guild");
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
