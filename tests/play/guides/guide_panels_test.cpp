/*
 * Opens the guide screens in a running starter game and checks what they list, say and do, in
 * English and in Turkish where the wording matters. Most tests enter the town, show one screen
 * through Open, act on it by clicks or keys, let a little game time pass and then read the labels.
 * Others build a small screen from JSON, to check that a panel works from the names written in its
 * fields. Where a list is filled from game data, the data is added or changed first, since the
 * panels read it when they are opened or told to show something. RowsReading and
 * TravelListAndChosenMap turn the rows on screen into values that can be compared.
 */
#include "core/text/language_manager.hpp"
#include "engine/base/math/math.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "records/social/social_character_data.hpp"
#include "support/game/controls.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/guides/leave_timers.hpp"
#include "ui/guides/ui_guide.hpp"
#include "ui/guides/ui_info_lists.hpp"
#include "ui/guides/ui_teleportation.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// For "teleport" this shows {"template": "screens/guides/teleport", "active": true}. The name goes
// into the JSON as it is, so it must hold no quotes or backslashes. The 0.2 seconds let the panel
// fill its rows before a test reads them.
void Open(const std::string& screen) {
    ShowScreen(R"({"template": "screens/guides/)" + screen + R"(", "active": true})");
    PassTime(0.2f);
}

// The dialog is waited for, as the answer need not come in the frame that opens the panel. The
// missing row then shows that the refusal left the list empty.
TEST(GuidePanels, TheHostSaysTheLeaderboardIsNotServed) {
    EnterTown("Warrior");
    Open("leaderboard");
    WaitUntil([] { return FindWidget("MessageDialog") != nullptr; });
    SavePicture("guides_leaderboard_host");
    EXPECT_FALSE(FindWidget("RankRow"));
}

TEST(GuidePanels, EachPanelShowsTheStarterGame) {
    EnterTown("Ninja");
    Open("teleport");
    EXPECT_TRUE(ShowsText("Drykeel"));
    EXPECT_TRUE(ShowsText("Wrackweed Shoals"));
    EXPECT_FALSE(ShowsText("Ninefold Sluice"));
    // The town asks for nothing, the shoals for a level.
    EXPECT_FALSE(ShowsText("Level: 0"));
    EXPECT_FALSE(ShowsText("Battle power"));
    // Until this click the checks above see no requirement at all; both lines must come from
    // choosing the shoals.
    Click("Wrackweed Shoals");
    EXPECT_TRUE(ShowsText("Level: 2"));
    EXPECT_TRUE(ShowsText("Battle power: 0 - 400")) << "named as the character panel names it";
    SavePicture("guides_teleport");
    Click("Teleport/Close");

    Open("events");
    SavePicture("guides_events");
    EXPECT_TRUE(ShowsText("Rich Veins")) << "an event that starts with the server is listed every day";
    auto& events = WidgetAs<UIEventPanel>("Events");
    const auto rowsShown = [&events] { return events.GetNode().FindDescendant("Content")->ChildCount(); };
    // A starting point for the check below: had the list been empty already, finding no rows later
    // would prove nothing.
    EXPECT_GE(rowsShown(), 1);
    // Without the rules of the game there is nothing to list.
    GameInstance& game = *GameInstance::Singleton();
    // The rule is taken out just for the one call to ShowEvents and put back before any time
    // passes, so no frame of the game runs without it.
    BaseGameplayRule* rule = std::exchange(game.gameplayRule, nullptr);
    events.ShowEvents();
    game.gameplayRule = rule;
    PassTime(0.1f);
    // The rule is back by now, so the empty list is the work of that one call, and passing time
    // has not filled it again.
    EXPECT_EQ(rowsShown(), 0);

    Open("item_guide");
    const BaseItem* fish = nullptr;
    for (const auto& [id, item] : GameInstance::Items) {
        if (item && item->Title() == "Raw Fish") {
            fish = item;
        }
    }
    // Ends the test here if no item bears the title, before a null pointer is handed to the guide.
    ASSERT_TRUE(fish);
    // Both questions are put before time passes, so the guide must keep its two answers side by
    // side.
    WidgetAs<UIGuide>("ItemGuide").HowToObtainItem(fish);
    WidgetAs<UIGuide>("ItemGuide").HowToUseItem(fish);
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Dab Waddler (Level: 1)"));
    SavePicture("guides_item_guide");

    LanguageManager::ChangeLanguage("TR");
    Open("teleport");
    EXPECT_FALSE(ShowsText("Seviye: 0"));
    EXPECT_FALSE(ShowsText("Savaş gücü"));
    Click("Yosunlu Sığlık");
    EXPECT_TRUE(ShowsText("Seviye: 2") && ShowsText("Savaş gücü: 0 - 400"));
    SavePicture("guides_teleport_turkish");
    Open("idle_check");
    // The count says what it counts in either language.
    Open("logout");
    EXPECT_TRUE(ShowsText("Oyunun bitmesine kalan saniye"));
    SavePicture("guides_logout_turkish");
    // The logout panel stays open and is not shown anew: its text has to follow the change of
    // language by itself within 0.1 seconds.
    LanguageManager::ChangeLanguage("ENG");
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Seconds until the game ends"));
}

// A travel panel may be laid out with a fixed button for each map instead of a list.
TEST(GuidePanels, AButtonOfTheTravelPanelChoosesItsMap) {
    EnterTown("Ninja");
    // The button needs the map's id, while the test knows its title, so the id is looked up and
    // then spliced into the JSON below.
    std::string sluice;
    for (const auto& [id, map] : GameInstance::MapInfos) {
        if (map && map->Title() == "Ninefold Sluice") {
            sluice = id;
        }
    }
    ASSERT_FALSE(sluice.empty());
    // The panel gets title fields but no row or container, so the button is the only way to
    // choose. Its onClick finds the panel by the node name "Travel", calls SelectMap there and
    // passes the id. The starter panel's list does not show this map, as the test above checks.
    const Node& screen = ShowScreen(R"({"name": "Travel", "active": true, "components": {"ColumnLayout": {},
        "UITeleportation": {"categoryTitle": "World", "mapTitle": "MapTitle"}},
        "children": [{"name": "MapTitle", "components": {"Label": {}}},
                     {"name": "Sluice", "components": {"Button": {"text": "Sluice", "onClick": {
                         "target": "Travel", "action": "SelectMap", "argument": ")" +
                                    sluice + R"("}}}}]})");
    PassTime(0.2f);
    const auto& travel = *screen.FindDescendant("Travel")->FindComponent<UITeleportation>();
    // Were the sluice chosen from the start, the click could do nothing and the test would still
    // pass.
    ASSERT_NE(travel.selectedMap, sluice);
    Click("Travel/Sluice");
    EXPECT_EQ(travel.selectedMap, sluice);
    EXPECT_EQ(screen.FindDescendant("MapTitle")->FindComponent<Label>()->PlainText(), "Ninefold Sluice");
}

/// The rows of a list that read exactly so.
int RowsReading(std::string_view list, std::string_view text) {
    // Counts instead of answering yes or no, so that a row listed twice shows up as 2. Only labels
    // below the list's "Content" node count, which keeps headings and the like out.
    int count = 0;
    for (const Label* row : WidgetNamed(list).FindDescendant("Content")->FindAllInChildren<Label>()) {
        count += row->PlainText() == text ? 1 : 0;
    }
    return count;
}

// A pool that a line cannot gather and whose entry for the pick is written twice: only the pick's last entry counts.
TEST(GuidePanels, AHarvestableListsWhatItsToolsGatherOnceEach) {
    // The line's entry has effectiveness 0, so its Kelp Broth must not be listed. Of the two
    // entries for the pick, the later one with Raw Fish replaces the one with Driftwood. That
    // leaves one row out of three entries. The file is added before EnterTown, so the game starts
    // with this data in place.
    Content::AddFile("data/tide_pool.json", R"({"Tide Pool": {"type": "Harvestable", "defaultTitle": "Tide Pool",
      "harvestEffectivenesses": [
        {"weaponType": "Line", "damageEffectiveness": 0, "items": {"type": "ItemRandomByWeightTable",
          "randomItems": {"item": "Kelp Broth", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}},
        {"weaponType": "Pick", "damageEffectiveness": 1, "items": {"type": "ItemRandomByWeightTable",
          "randomItems": {"item": "Driftwood", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}},
        {"weaponType": "Pick", "damageEffectiveness": 1, "items": {"type": "ItemRandomByWeightTable",
          "randomItems": {"item": "Raw Fish", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}}]}})");
    // Builds on the ore vein's template and changes only which harvestable it refers to.
    Content::AddFile("templates/tide_pool.json", R"({"template": "templates/harvestables/ore_vein",
      "components": {"HarvestableEntity": {"harvestable": "Tide Pool"}}})");
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    // Offsets of 3 and 4 put the pool 5 units from the hero, clear of the figure that a click
    // might otherwise meet.
    auto& pool = Spawn<HarvestableEntity>("templates/tide_pool", hero.Position() + Vector3(3, 0, 4));
    PassTime(0.5f);
    // The drop list shows what is picked out, so the click has to come before the panel is opened.
    Click(OnScreen(pool));
    Open("drop_list");
    EXPECT_TRUE(ShowsText("Tide Pool"));
    EXPECT_EQ(RowsReading("DropList", "Raw Fish"), 1);
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(RowsReading("DropList", "Driftwood") + RowsReading("DropList", "Kelp Broth"), 0);
    SavePicture("guides_drop_list_harvestable");

    // Only the maps' own harvestables are registered when the game starts; this one is spawned here.
    GameInstance::AddGameData(GameInstance::Harvestables, pool.harvestable);
    Open("item_guide");
    auto& guide = WidgetAs<UIGuide>("ItemGuide");
    // The same list is filled three times. Raw Fish comes first on purpose of order: if its row
    // were left standing, the count for Driftwood would be 1 instead of 0.
    for (const auto& [item, rows] : {std::pair("Raw Fish", 1), std::pair("Driftwood", 0), std::pair("Kelp Broth", 0)}) {
        guide.HowToObtainItem(GameInstance::Items.ValueOr(IdOf(item)));
        PassTime(0.1f);
        EXPECT_EQ(RowsReading("ObtainList", "Tide Pool (Gathering)"), rows) << item;
    }
}

// A stack picked out on the ground lists what it holds.
TEST(GuidePanels, AStackPickedOutOnTheGroundListsWhatItHolds) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    // Give returns the stack's place in the bag, which the drop command takes along with the
    // amount; dropping 2 of 2 empties the stack.
    ASSERT_TRUE(hero.CallCmdDropItem(Give(hero, "Driftwood", 2), 2));
    WaitUntil([] { return !Scenes::FindAll<ItemDropEntity>().empty(); });
    // The wait above makes front() valid, as it would be undefined on an empty list.
    const ItemDropEntity& drop = *Scenes::FindAll<ItemDropEntity>().front();
    // Moves the hero 6 units off the stack, so that the click at its place on the screen is not
    // aimed at the hero.
    hero.Teleport(drop.GetNode().Position() + Vector3(0, 0, 6), hero.GetNode().Rotation(), false);
    PassTime(0.3f);
    Click(OnScreen(drop));
    Open("drop_list");
    // Two pieces were dropped, yet one row is expected: rows stand for stacks, not for pieces.
    EXPECT_EQ(RowsReading("DropList", "Driftwood"), 1);
    EXPECT_EQ(RowsReading("DropList", "Raw Fish"), 0);
}

TEST(GuidePanels, TheIdleCheckWaitsWhileHuntingAndAWrongCodeEndsTheGame) {
    EnterTown("Sura");
    Open("idle_check");
    auto& check = WidgetAs<UIBotControl>("IdleCheck");
    check.botControlTime = 60;
    // Starts the count again with the 60 seconds just set. The 90 seconds below outlast that, so
    // only the hunt can be holding the question back.
    check.Reset();
    Me().autoAttack = true;
    PassTime(90);
    EXPECT_FALSE(FindWidget("IdleQuestion"));

    Me().autoAttack = false;
    // One second more than the full 60, which is enough whether the hunt held the count still or
    // kept starting it over.
    WaitUntil([] { return FindWidget("IdleQuestion") != nullptr; }, 61);
    EXPECT_EQ(WidgetAs<Label>("IdleQuestion/SecondsLeft").PlainText(), "30");
    const std::string code = WidgetAs<Label>("IdleQuestion/Code").PlainText();
    EXPECT_EQ(code.size(), 4u);
    SavePicture("guides_idle_check");
    // The space in front is deliberate: a code typed with a stray blank must still be accepted,
    // and the window closes.
    TypeInto("CodeInput", " " + code);
    Click("IdleQuestion/Confirm");
    EXPECT_FALSE(FindWidget("IdleQuestion"));

    // A right answer starts a new round, so the question is due again after 60 seconds.
    PassTime(61);
    ASSERT_TRUE(FindWidget("IdleQuestion"));
    TypeInto("CodeInput", code == "1000" ? "1001" : "1000");
    Click("IdleQuestion/Confirm");
    WaitUntil([] { return Scenes::ActiveName() == "home"; });
}

TEST(GuidePanels, TheTravelPanelSendsAGrownPlayerToTheRespawnPointOfTheChosenMap) {
    EnterTown("Warrior");
    Open("teleport");
    Click("Wrackweed Shoals");
    EXPECT_FALSE(WidgetAs<Button>("Teleport/Go").IsInteractable()) << "the shoals ask for level 2";
    // The greyed button says which level it waits for, in either language.
    EXPECT_TRUE(ShowsText("You need level 2 to travel there; you are level 1."));
    SavePicture("travel_needs_level_ENG");
    LanguageManager::ChangeLanguage("TR");
    Click("Yosunlu Sığlık");
    EXPECT_TRUE(ShowsText("Oraya gitmek için 2. seviye gerekir; sen 1. seviyedesin."));
    SavePicture("travel_needs_level_TR");
    LanguageManager::ChangeLanguage("ENG");
    // The lowest level the shoals admit: at level 1 the button was greyed, at 2 it must work.
    Me().SetLevel(2);
    Click("Wrackweed Shoals");
    Click("Teleport/Go");
    // The character is taken anew from ArriveIn after the journey, and its position is compared
    // with the respawn point that the map gives for it, to within one unit.
    BasePlayerCharacterEntity& hero = ArriveIn("Wrackweed Shoals");
    const BaseMapInfo& shoals = *GameInstance::MapInfos.ValueOr("Wrackweed Shoals");
    EXPECT_LT(Math::Distance(hero.Position(), shoals.GetRespawnPoint(hero).position), 1.0f);
}

/// The maps the travel list shows, in its order, and the title of the map chosen in it.
std::pair<std::vector<std::string>, std::string> TravelListAndChosenMap() {
    std::vector<std::string> rows;
    for (const Label* label : WidgetNamed("Teleport/Content").FindAllInChildren<Label>()) {
        rows.push_back(label->PlainText());
    }
    return {rows, WidgetNamed("Teleport/MapTitle").FindComponent<Label>()->PlainText()};
}

// The travel list names each map in the language the player chose, as the details of the map chosen there do: the one
// chosen in the settings before play, and the one chosen there while the list is open.
TEST(GuidePanels, TheTravelListNamesTheMapsInTheLanguageChosenInTheSettings) {
    using testing::ElementsAre;
    using testing::Pair;
    // Starts at the menu instead of using EnterTown, because the first language has to be chosen
    // before play begins.
    StartStarterGame();
    Click("OpenSettings");
    Click("Türkçe");
    PressKey(KeyCode::Escape);
    PlayAlone(NewDeckhand("Warrior"));
    PressKey(KeyCode::F2);
    WaitUntil([] { return FindWidget("Teleport/Go") != nullptr; }, 2);
    // The click finds the row by its Turkish name, so it already fails if the list was filled in
    // another language.
    Click("Yosunlu Sığlık");
    PassTime(0.3f);
    // ElementsAre checks order and number too: exactly these two maps, the town first.
    EXPECT_THAT(TravelListAndChosenMap(), Pair(ElementsAre("Kurukarina", "Yosunlu Sığlık"), "Yosunlu Sığlık"));

    // The settings open over the travel list, and Escape must close them alone: the list is read
    // straight afterwards without being opened again.
    const auto chooseInTheSettings = [](const char* language) {
        PressKey(KeyCode::F9);
        Click(language);
        PressKey(KeyCode::Escape);
        PassTime(0.3f);
    };
    chooseInTheSettings("English");
    SavePicture("travel_list_after_english");
    // Nothing was clicked since the change, so both the rows and the title of the map already
    // chosen must have been renamed in place.
    EXPECT_THAT(TravelListAndChosenMap(), Pair(ElementsAre("Drykeel", "Wrackweed Shoals"), "Wrackweed Shoals"));
    chooseInTheSettings("Türkçe");
    Click("Yosunlu Sığlık");
    PassTime(0.3f);
    SavePicture("travel_list_after_turkish");
    EXPECT_THAT(TravelListAndChosenMap(), Pair(ElementsAre("Kurukarina", "Yosunlu Sığlık"), "Yosunlu Sığlık"));
}

// Each way of closing gets a window of its own, and each window must be gone as soon as the click
// or key press returns.
TEST(GuidePanels, AWindowClosesByItsCrossByEscapeAndByGamepad) {
    EnterTown("Shaman");
    Open("teleport");
    Click("Teleport/Close");
    EXPECT_FALSE(FindWidget("Teleport"));
    Open("events");
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(FindWidget("Events"));
    Open("item_guide");
    PressKey(KeyCode::PadEast);
    EXPECT_FALSE(FindWidget("ItemGuide"));
}

// A designer writes these panels with the names that their fields are known by.
TEST(GuidePanels, PanelsAuthoredWithTheirFieldNamesFillTheirRows) {
    EnterTown("Warrior");
    // The inactive nodes are patterns for rows. Each panel names its pattern and its container by
    // node name, and the rows it makes are looked for under the container, so the pattern itself
    // is never counted.
    const Node& screen = ShowScreen(R"({"name": "Board", "active": true, "components": {"UILeaderBoard": {"category": 0,
        "currency": "Wrackpenny", "uiLeaderBoardItem": "RankRow", "content": "Ranks", "reward": "Reward"}},
        "children": [{"name": "RankRow", "template": "screens/guides/plain_row", "active": false}, {"name": "Ranks"},
                     {"name": "Reward"}]},
      {"name": "Today", "active": true, "components": {"UIEventPanel": {"uiEventPrefab": "EventRow", "content": "Events"}},
        "children": [{"name": "EventRow", "template": "screens/guides/plain_row", "active": false}, {"name": "Events"}]},
      {"name": "Bonuses", "components": {"UIBonusList": {"uiEventPrefab": "BonusRow", "content": "BonusRows"}},
        "children": [{"name": "BonusRow", "template": "screens/guides/plain_row", "active": false}, {"name": "BonusRows"}]},
      {"name": "Travel", "active": true, "components": {"UITeleportation": {"categoryTitle": "World", "selectedMap": "",
        "uiTeleportItem": "MapRow", "content": "Maps", "mapTitle": "MapTitle", "mapDescription": "About"}},
        "children": [{"name": "MapRow", "active": false, "components": {"UITeleportItem": {"mapTitle": "RowTitle", "mapIcon": "RowIcon"}},
                      "children": [{"name": "RowTitle", "components": {"Label": {}}},
                                   {"name": "RowIcon", "components": {"Image": {}}}]},
                     {"name": "Entry", "components": {"UITeleportItem": {}, "Button": {"onClick": {"action": "Teleport"}}}},
                     {"name": "Maps"}, {"name": "MapTitle", "components": {"Label": {}}},
                     {"name": "About", "components": {"Label": {}}}]},
      {"name": "Plate", "components": {"UIBaseGameEntity": {"onSetEntity": {"target": "Mark", "action": "SetActive",
        "argument": true}}}, "children": [{"name": "Mark", "active": false}]})");
    PassTime(0.2f);
    const auto rowsUnder = [&screen](std::string_view container) {
        return screen.FindDescendant(container)->ChildCount();
    };
    // The panel is handed its characters directly, since the host serves no leaderboard. One
    // character must make exactly one row, while the events and maps depend on the starter game
    // and need only reach one.
    screen.FindDescendant("Board")->FindComponent<UILeaderBoard>()->UpdateFoundCharactersUIs(
        std::vector{SocialCharacterData{.id = "t1", .characterName = "Tova", .amount = 900}});
    PassTime(0.1f);
    EXPECT_EQ(rowsUnder("Ranks"), 1);
    EXPECT_GE(rowsUnder("Events"), 1);
    EXPECT_GE(rowsUnder("Maps"), 1);
    screen.FindDescendant("Plate")->FindComponent<UIBaseGameEntity>()->SetData(&Me());
    // "Mark" starts switched off, so finding its own flag on shows that setting the entity ran the
    // onSetEntity action with its argument.
    EXPECT_TRUE(screen.FindDescendant("Mark")->IsActiveSelf());
}

} // namespace
} // namespace Fenwyr::Testing
