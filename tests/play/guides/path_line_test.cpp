#include "core/text/language_manager.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/quests/quest.hpp"
#include "records/character/character_quest.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "support/widget_screen.hpp"
#include "ui/guides/path_drawer.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

TEST(PathLine, ALineLeadsToTheTargetAndGoesWhenTheTargetDoes) {
    EnterTown("Warrior");
    const NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    const auto& line = *Me().FindInChildren<LineRenderer>();
    PathDrawer::ShowWayTo(&nuvela.GetNode());
    PassTime(0.6f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().x, nuvela.Position().x, 0.5f);
    EXPECT_NEAR(line.points.back().z, nuvela.Position().z, 0.5f);
    EXPECT_NEAR(line.points.back().y, nuvela.Position().y + 0.2f, 0.5f);
    SavePicture("path_line");

    // Where no way is found, a straight line leads there, raised at both ends.
    Node& nowhere = Node::Create("Nowhere");
    nowhere.SetPosition(Me().Position() + Vector3(5000, 50, 5000));
    PathDrawer::ShowWayTo(&nowhere);
    PassTime(0.6f);
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().y, nowhere.Position().y + 0.2f, 0.01f);
    EXPECT_NEAR(line.points.front().y, Me().Position().y + 0.2f, 0.01f);

    PathDrawer::ShowWayTo(nullptr);
    PassTime(0.6f);
    EXPECT_TRUE(line.points.empty());
}

// A screen may draw a way of its own: authored with its target, started and turned by its buttons.
TEST(PathLine, AnAuthoredLineTakesItsTargetAndItsActionsByName) {
    EnterTown("Warrior");
    const Node& screen =
        ShowScreen(R"({"name": "Way", "components": {"LineRenderer": {}, "PathDrawer": {"target": "Goal"}},
        "children": [{"name": "Goal"}, {"name": "Elsewhere"}]},
      {"name": "Go", "components": {"Button": {"onClick": {"target": "Way", "action": "Show"}}}},
      {"name": "Turn", "components": {"Button": {"onClick": {"target": "Way", "action": "SetTarget",
        "argument": "Way/Elsewhere"}}}})");
    Node& way = *screen.FindDescendant("Way");
    way.SetPosition(Me().Position());
    screen.FindDescendant("Goal")->SetPosition(Me().Position() + Vector3(4, 0, 0));
    screen.FindDescendant("Elsewhere")->SetPosition(Me().Position() + Vector3(0, 0, 3));
    const auto& line = *way.FindComponent<LineRenderer>();
    const auto press = [&screen](std::string_view button) {
        screen.FindDescendant(button)->FindComponent<Button>()->onClick.Raise();
    };
    press("Go");
    PassTime(0.6f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().x, Me().Position().x + 4, 0.5f);
    press("Turn");
    PassTime(0.6f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().z, Me().Position().z + 3, 0.5f);
}

struct WayAsked {
    const char* name;
    bool usesTouch;
    const char* language;
    const char* told;
};

void PrintTo(const WayAsked& asked, std::ostream* out) {
    *out << asked.name;
}

class WayInTheJournal : public testing::TestWithParam<WayAsked> {};

/// Opens the journal, by the touch menu or by J, and asks for the way of the quest that it shows, by a quick tap or a
/// click that arrives, presses and lets go in one frame, at 5 frames a second; gives the line, once it is drawn where
/// one is awaited.
const LineRenderer& AskTheWayInTheJournal(bool usesTouch, bool waitsForTheLine = true) {
    if (usesTouch) {
        Tap("Gameplay/MenuButton");
        PassTime(0.3f);
        Tap("TouchMenu/OpenQuests");
    } else {
        PressKey(KeyCode::J);
    }
    WaitUntil([] { return FindWidget("Quests/QuestDetails/Actions/Way") != nullptr; }, 3);
    PassTime(0.3f);
    const auto& line = *Me().FindInChildren<LineRenderer>();
    const SlowFrames slow(5);
    const Spot way("Quests/QuestDetails/Actions/Way");
    usesTouch ? QuickTap(way) : ClickOnArrival(way);
    if (waitsForTheLine) {
        WaitUntil([&line] { return line.points.size() >= 2; }, 3);
    }
    return line;
}

// "Show the way" in the journal, tapped or clicked quickly at 5 frames a second, draws the way to the quest's NPC and
// lets it be seen: the journal, which stood over the player and the line's start, steps aside, and the player is told
// whom the line leads to.
TEST_P(WayInTheJournal, IsSeenAsSoonAsItIsAskedFor) {
    const WayAsked& asked = GetParam();
    EnterTown("Warrior", Options{.usesTouch = asked.usesTouch});
    LanguageManager::ChangeLanguage(asked.language);
    PassTime(0.5f);
    const LineRenderer& line = AskTheWayInTheJournal(asked.usesTouch);
    const NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    EXPECT_NEAR(line.points.back().x, nuvela.Position().x, 0.5f);
    EXPECT_NEAR(line.points.back().z, nuvela.Position().z, 0.5f);
    EXPECT_EQ(FindWidget("Quests"), nullptr) << "the journal still hides the way";
    EXPECT_TRUE(ShowsText(asked.told));
    SavePicture(std::string("way_in_the_journal_") + asked.name);
}

INSTANTIATE_TEST_SUITE_P(Each, WayInTheJournal,
                         testing::Values(WayAsked{"TappedInTurkish", true, "TR",
                                                  "Yerdeki çizgi yolu gösteriyor: Liman Reisi Nuvela"},
                                         WayAsked{"ClickedInEnglish", false, "ENG",
                                                  "The line on the ground shows the way to Harbourmistress Nuvela"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WayOffTheMap {
    const char* name;
    const char* map;
    const char* quest;
    const char* portalTo;
    const char* language;
    const char* told;
    /// Bilge Iron in the bag, as mined for the quest.
    int iron = 0;
};

void PrintTo(const WayOffTheMap& asked, std::ostream* out) {
    *out << asked.name;
}

class WayToAnotherMap : public testing::TestWithParam<WayOffTheMap> {};

// A quest whose NPC or foes stand on another map: "Show the way", tapped quickly at 5 frames a second in touch play,
// names that map and the portal of this one that leads there, how far and which way it lies from the player, and draws
// the line to that portal.
TEST_P(WayToAnotherMap, NamesThePortalThatLeadsThereAndDrawsTheLineToIt) {
    const WayOffTheMap& asked = GetParam();
    EnterTown("Warrior", Options{.usesTouch = true});
    if (std::string_view(asked.map) != "Drykeel") {
        TravelTo(asked.map);
    }
    PassTime(1);
    Me().Quests().Clear();
    Me().Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf(asked.quest))));
    if (asked.iron > 0) {
        Give(Me(), "Bilge Iron", asked.iron);
    }
    LanguageManager::ChangeLanguage(asked.language);
    PassTime(0.5f);
    const LineRenderer& line = AskTheWayInTheJournal(true);
    const WarpPortalEntity& portal = PortalTo(asked.portalTo);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().x, portal.Position().x, 0.5f);
    EXPECT_NEAR(line.points.back().z, portal.Position().z, 0.5f);
    EXPECT_EQ(FindWidget("Quests"), nullptr) << "the journal still hides the way";
    EXPECT_TRUE(ShowsText(asked.told));
    SavePicture(std::string("way_to_another_map_") + asked.name);
    LanguageManager::ChangeLanguage("ENG");
}

// A portal that sends the player elsewhere, by the point that it keeps for everyone without a faction, is not named as
// the way to the map that its own destination names, and no line is drawn to it.
TEST(WayToAPortal, NamesNoPortalThatWouldSendThePlayerElsewhere) {
    EnterTown("Warrior", Options{.usesTouch = true});
    KeepGameMessages();
    PassTime(1);
    Me().Quests().Clear();
    Me().Quests().Add(CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf("Supper Hops"))));
    WarpPortalEntity& portal = PortalTo("Wrackweed Shoals");
    WarpPointByCondition elsewhere;
    elsewhere.warpToMapInfo = GameInstance::MapInfos.ValueOr("Drykeel");
    portal.warpPointsByCondition.push_back(elsewhere);
    PassTime(0.5f);
    const LineRenderer& line = AskTheWayInTheJournal(true, false);
    PassTime(0.5f);
    EXPECT_LT(line.points.size(), 2u);
    EXPECT_TRUE(ShowsText("Cockle Hopper is not on this map, but in Wrackweed Shoals."));
    EXPECT_FALSE(WasTold(UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP_BY_PORTAL).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Each, WayToAnotherMap,
    testing::Values(WayOffTheMap{"FromTheTownInEnglish", "Drykeel", "Supper Hops", "Wrackweed Shoals", "ENG",
                                 "Cockle Hopper is not on this map, but in Wrackweed Shoals: the portal "},
                    // The iron mined, the way leads to the chandler in town who makes the ring.
                    WayOffTheMap{"FromTheShoalsInTurkish", "Wrackweed Shoals", "Iron in the Mud", "Drykeel", "TR",
                                 "Levazımcı Pimsa bu haritada değil, Kurukarina haritasında: oraya, senin ", 5}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr::Testing
