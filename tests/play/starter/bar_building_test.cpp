#include "control/base_player_character_controller.hpp"
#include "engine/input/key_code.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/game/two_players.hpp"
#include "support/player.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/buildings/building_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

/// The town's building plot, where a deck may stand.
const Vector3 kPlot{-34, 0, 30};

/// How far apart two points stand on the ground, heights aside.
float Apart(const Vector3& a, const Vector3& b) {
    return Math::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

std::vector<const BuildingEntity*> Built(std::string_view title) {
    std::vector<const BuildingEntity*> found;
    for (const BuildingEntity* building : Engine::Scenes::FindAll<BuildingEntity>()) {
        if (building != Controller().ConstructingBuildingEntity() && building->EntityTitle() == title) {
            found.push_back(building);
        }
    }
    return found;
}

/// A new deckhand, playing alone, a few steps from the plot.
BasePlayerCharacterEntity& AloneBesideThePlot() {
    StartStarterGame();
    PlayAlone(NewDeckhand("Warrior"));
    return TravelTo("Drykeel", kPlot + Vector3(0, 0, -6));
}

/// Puts a deck kit on the bar's first slot, uses it by its key and points the placement at a spot before the hero,
/// which it gives.
Vector3 PointADeckFromTheBar(BasePlayerCharacterEntity& hero) {
    EXPECT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[Give(hero, "Deck")]));
    PassTime(0.3f);
    const Vector3 spot = hero.Position() + Vector3(-2, 0, 4);
    PressKey(Engine::KeyCode::Digit1);
    MoveMouse(OnScreen(spot));
    PassTime(0.2f);
    return spot;
}

/// How the kit on the bar is used: its key, or a click on its slot.
/// Opens the bag with its key, picks the deck kit's cell, presses Use in the kit's details and closes the bag, which
/// holds the placement still while it is open.
void UseTheKitFromTheBag() {
    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
    UICharacterItemSelectionManager& cells =
        FindWidget("Bag")->FindComponent<UINonEquipItems>()->CacheSelectionManager();
    for (int entry = 0; entry < cells.Count(); ++entry) {
        if (const BaseItem* shown = cells.Get(entry)->GetItem(); shown && shown->Title() == "Deck") {
            Click(cells.Get(entry)->GetNode());
        }
    }
    WaitUntil([] { return FindWidget("Buttons/Use") != nullptr; }, 2);
    Click("Buttons/Use");
    WaitUntil([] { return Controller().ConstructingBuildingEntity() != nullptr; }, 2);
    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") == nullptr; }, 2);
}

struct BarUse {
    const char* name;
    void (*use)();
};

class BarBuilding : public ::testing::TestWithParam<BarUse> {};

// A deckhand puts a deck kit on the bar, uses it, sees the deck follow the pointer across the plot and builds it where
// he clicks, after confirming; the kit is spent and he has not walked off to the click.
TEST_P(BarBuilding, AKitOnTheBarIsPlacedByThePointerAndBuiltOnConfirm) {
    BasePlayerCharacterEntity& hero = AloneBesideThePlot();
    const int kit = Give(hero, "Deck");
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[kit]));
    PassTime(0.3f);

    const Vector3 first = hero.Position() + Vector3(2, 0, 3);
    const Vector3 second = hero.Position() + Vector3(-2, 0, 4);
    GetParam().use();
    MoveMouse(OnScreen(first));
    PassTime(0.2f);
    const BuildingEntity* ghost = Controller().ConstructingBuildingEntity();
    ASSERT_NE(ghost, nullptr) << "using the kit from the bar shows no placement";
    EXPECT_LT(Apart(ghost->Position(), first), 1.0f);

    MoveMouse(OnScreen(second));
    PassTime(0.2f);
    ASSERT_EQ(Controller().ConstructingBuildingEntity(), ghost);
    EXPECT_LT(Apart(ghost->Position(), second), 1.0f) << "the placement stays put";
    SavePicture(std::string("bar_building_placing_") + GetParam().name);

    const Vector3 standing = hero.Position();
    Click(OnScreen(second));
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    PassTime(0.3f);
    EXPECT_TRUE(Built("Deck").empty()) << "built before the confirm";
    EXPECT_LT(Apart(ghost->Position(), second), 1.0f) << "the placement moved on under the dialog";
    SavePicture(std::string("bar_building_confirming_") + GetParam().name);
    Click("ConstructBuilding/Buttons/Confirm");
    WaitUntil([] { return Built("Deck").size() == 1; }, 5);
    EXPECT_LT(Apart(Built("Deck").front()->Position(), second), 1.0f);
    PassTime(0.5f);
    SavePicture(std::string("bar_building_built_") + GetParam().name);
    EXPECT_EQ(Controller().ConstructingBuildingEntity(), nullptr);
    EXPECT_EQ(Held(hero, "Deck"), 0);
    EXPECT_LT(Apart(hero.Position(), standing), 0.2f) << "the confirming click walked the hero off";
}

INSTANTIATE_TEST_SUITE_P(, BarBuilding,
                         ::testing::Values(BarUse{"Key", [] { PressKey(Engine::KeyCode::Digit1); }},
                                           BarUse{"Slot", [] { Click("HotkeyBar/Hotkey1"); }},
                                           BarUse{"Bag", UseTheKitFromTheBag}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pressing the kit's key again while its deck follows the pointer puts the deck down where it stands.
TEST(PlacingFromTheBar, TheKitsKeyPressedAgainPutsTheDeckDownWhereItStands) {
    const Vector3 spot = PointADeckFromTheBar(AloneBesideThePlot());
    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    // The pointer goes to the dialog, and the placement stays where it was put down.
    Click("ConstructBuilding/Buttons/Confirm");
    WaitUntil([] { return Built("Deck").size() == 1; }, 5);
    EXPECT_LT(Apart(Built("Deck").front()->Position(), spot), 1.0f);
}

// Another kit's key, pressed while a deck waits for its confirmation, places that kit instead; the deck stays a kit.
TEST(PlacingFromTheBar, AnotherKitsKeyReplacesTheWaitingPlacement) {
    BasePlayerCharacterEntity& hero = AloneBesideThePlot();
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[Give(hero, "Deck")]));
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey2", hero.NonEquipItems()[Give(hero, "Sea Locker")]));
    PassTime(0.3f);

    const Vector3 spot = hero.Position() + Vector3(-2, 0, 4);
    PressKey(Engine::KeyCode::Digit1);
    Click(OnScreen(spot));
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    PressKey(Engine::KeyCode::Digit2);
    PassTime(0.2f);
    EXPECT_EQ(FindWidget("ConstructBuilding/Buttons/Confirm"), nullptr);
    ASSERT_NE(Controller().ConstructingBuildingEntity(), nullptr);
    EXPECT_EQ(Controller().ConstructingBuildingEntity()->EntityTitle(), "Sea Locker");
    EXPECT_EQ(Engine::Scenes::FindAll<BuildingEntity>().size(), 1u) << "the deck's placement stays behind";

    Click(OnScreen(spot));
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    Click("ConstructBuilding/Buttons/Confirm");
    WaitUntil([] { return Built("Sea Locker").size() == 1; }, 5);
    EXPECT_TRUE(Built("Deck").empty());
    EXPECT_EQ(Held(hero, "Deck"), 1);
    EXPECT_EQ(Held(hero, "Sea Locker"), 0);
}

// Cancelling in the dialog takes the placement away: nothing is built and the kit stays in the bag.
TEST(PlacingFromTheBar, ACancelledPlacementBuildsNothingAndKeepsTheKit) {
    BasePlayerCharacterEntity& hero = AloneBesideThePlot();
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[Give(hero, "Deck")]));
    PassTime(0.3f);

    PressKey(Engine::KeyCode::Digit1);
    Click(OnScreen(hero.Position() + Vector3(-2, 0, 4)));
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Cancel") != nullptr; }, 2);
    Click("ConstructBuilding/Buttons/Cancel");
    PassTime(1);
    EXPECT_EQ(FindWidget("ConstructBuilding"), nullptr);
    EXPECT_EQ(Controller().ConstructingBuildingEntity(), nullptr);
    EXPECT_TRUE(Engine::Scenes::FindAll<BuildingEntity>().empty());
    EXPECT_EQ(Held(hero, "Deck"), 1);
}

// The bag sorted while the deck waits for its confirmation moves the deck kit to another slot; the confirm still
// builds the deck that was placed, whatever lies in its old slot now.
TEST(PlacingFromTheBar, TheConfirmBuildsThePlacedKitAfterTheBagIsSortedUnderTheDialog) {
    BasePlayerCharacterEntity& hero = AloneBesideThePlot();
    const int deck = Give(hero, "Deck");
    Give(hero, "Sea Locker");
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[deck]));
    PassTime(0.3f);

    PressKey(Engine::KeyCode::Digit1);
    Click(OnScreen(hero.Position() + Vector3(-2, 0, 4)));
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Bag/Sort") != nullptr; }, 2);
    Click("Bag/Sort");
    WaitUntil([&hero, deck] { return IndexOfNonEquipItem(hero, IdOf("Deck")) != deck; }, 2);
    Click("ConstructBuilding/Buttons/Confirm");
    PassTime(2);
    EXPECT_EQ(Built("Deck").size(), 1u) << "the confirm used whatever lies in the kit's old slot";
    EXPECT_TRUE(Built("Sea Locker").empty());
    EXPECT_EQ(Held(hero, "Deck"), 0);
    EXPECT_EQ(Held(hero, "Sea Locker"), 1);
}

struct OpenPanel {
    const char* name;
    Engine::KeyCode key;
    const char* path;
};

class PlacingUnderAPanel : public ::testing::TestWithParam<OpenPanel> {};

// A click inside a panel opened while a deck follows the pointer belongs to the panel: nothing is put down. Once the
// panel is closed, a click in the world puts the deck down as before.
TEST_P(PlacingUnderAPanel, AClickInsideTheOpenPanelLeavesThePlacementAlone) {
    const Vector3 spot = PointADeckFromTheBar(AloneBesideThePlot());
    ASSERT_NE(Controller().ConstructingBuildingEntity(), nullptr);

    const char* path = GetParam().path;
    PressKey(GetParam().key);
    WaitUntil([path] { return FindWidget(path) != nullptr; }, 2);
    Click(*FindWidget(path));
    PassTime(0.3f);
    EXPECT_EQ(FindWidget("ConstructBuilding/Buttons/Confirm"), nullptr) << "confirmed by a click inside the panel";
    EXPECT_NE(Controller().ConstructingBuildingEntity(), nullptr);

    PressKey(GetParam().key);
    WaitUntil([path] { return FindWidget(path) == nullptr; }, 2);
    Click(OnScreen(spot));
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    Click("ConstructBuilding/Buttons/Confirm");
    WaitUntil([] { return Built("Deck").size() == 1; }, 5);
}

INSTANTIATE_TEST_SUITE_P(, PlacingUnderAPanel,
                         ::testing::Values(OpenPanel{"Bag", Engine::KeyCode::I, "Items/Bag"},
                                           OpenPanel{"Character", Engine::KeyCode::C, "Gameplay/Character"},
                                           OpenPanel{"Skills", Engine::KeyCode::K, "Gameplay/Skills"},
                                           OpenPanel{"Quests", Engine::KeyCode::J, "Talk/Quests"},
                                           OpenPanel{"Map", Engine::KeyCode::M, "Guides/BigMap"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a gamepad the deck stands before the hero, and the pad's confirm button puts it down; while the bag is open
// the button leaves the placement alone.
TEST(PlacingFromTheBar, WithAGamepadTheConfirmButtonPutsTheDeckDownUnlessABlockingPanelIsOpen) {
    BasePlayerCharacterEntity& hero = AloneBesideThePlot();
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[Give(hero, "Deck")]));
    PassTime(0.3f);
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Console;

    PressKey(Engine::KeyCode::Digit1);
    PassTime(0.2f);
    ASSERT_NE(Controller().ConstructingBuildingEntity(), nullptr);
    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 2);
    PressKey(Engine::KeyCode::PadSouth);
    PassTime(0.3f);
    EXPECT_EQ(FindWidget("ConstructBuilding/Buttons/Confirm"), nullptr) << "confirmed under the open bag";

    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") == nullptr; }, 2);
    PressKey(Engine::KeyCode::PadSouth);
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    Click("ConstructBuilding/Buttons/Confirm");
    WaitUntil([] { return Built("Deck").size() == 1; }, 5);
    EXPECT_EQ(Held(hero, "Deck"), 0);
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
}

} // namespace
} // namespace Fenwyr
