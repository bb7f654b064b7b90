#include "control/base_player_character_controller.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "world/buildings/building_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

/// How far apart two points stand on the ground, heights aside.
float Apart(const Vector3& a, const Vector3& b) {
    return Math::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

int CountBuilt(std::string_view title) {
    int count = 0;
    for (const BuildingEntity* building : Engine::Scenes::FindAll<BuildingEntity>()) {
        count += building != Controller().ConstructingBuildingEntity() && building->EntityTitle() == title ? 1 : 0;
    }
    return count;
}

// A deckhand puts a deck kit on the bar, presses its key, sees the deck follow the pointer across the sand and builds
// it where he clicks, after confirming.
TEST(BarBuilding, AKitPressedOnTheBarIsPlacedByThePointerAndBuiltOnConfirm) {
    StartStarterGame();
    PlayAlone(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {-34, 0, 24});
    const int kit = Give(hero, "Deck");
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[kit]));
    PassTime(0.3f);

    const Vector3 first = hero.Position() + Vector3(2, 0, 3);
    const Vector3 second = hero.Position() + Vector3(-2, 0, 3);
    MoveMouse(OnScreen(first));
    PressKey(Engine::KeyCode::Digit1);
    PassTime(0.2f);
    const BuildingEntity* ghost = Controller().ConstructingBuildingEntity();
    ASSERT_NE(ghost, nullptr) << "pressing the kit's key shows no placement";
    const Vector3 atFirst = ghost->Position();
    EXPECT_LT(Apart(atFirst, first), 1.0f);

    MoveMouse(OnScreen(second));
    PassTime(0.2f);
    ASSERT_EQ(Controller().ConstructingBuildingEntity(), ghost);
    EXPECT_LT(Apart(ghost->Position(), second), 1.0f) << "the placement stays put";
    SavePicture("bar_building_placing");

    Click(OnScreen(second));
    WaitUntil([] { return FindWidget("ConstructBuilding/Buttons/Confirm") != nullptr; }, 2);
    EXPECT_EQ(CountBuilt("Deck"), 0);
    Click("ConstructBuilding/Buttons/Confirm");
    WaitUntil([] { return CountBuilt("Deck") == 1; }, 5);
    EXPECT_EQ(Controller().ConstructingBuildingEntity(), nullptr);
}

} // namespace
} // namespace Fenwyr
