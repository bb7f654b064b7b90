#include "control/base_player_character_controller.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/camp_fire_entity.hpp"
#include "world/buildings/door_entity.hpp"
#include "world/buildings/storage_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kShoals = "Wrackweed Shoals";
const Vector3 kPlot{-34, 0, 30};

Engine::Node& BagCellOf(std::string_view item) {
    auto* bag = FindWidget("Bag")->FindComponent<UINonEquipItems>();
    UICharacterItemSelectionManager& manager = bag->CacheSelectionManager();
    for (int entry = 0; entry < manager.Count(); ++entry) {
        const BaseItem* shown = manager.Get(entry)->GetItem();
        if (shown && shown->Title() == item) {
            return manager.Get(entry)->GetNode();
        }
    }
    throw std::runtime_error("the bag shows no " + std::string(item));
}

std::vector<BuildingEntity*> Built(std::string_view title) {
    std::vector<BuildingEntity*> found;
    for (BuildingEntity* building : Engine::Scenes::FindAll<BuildingEntity>()) {
        if (building->EntityTitle() == title) {
            found.push_back(building);
        }
    }
    return found;
}

int Stored(const BuildingEntity& building, std::string_view item) {
    int count = 0;
    for (const CharacterItem& stack :
         GameInstance::ServerStorageHandlers->GetStorageItems({StorageType::Building, building.Id()})) {
        count += stack.dataId == IdOf(item) ? stack.amount : 0;
    }
    return count;
}

/// Walks up to a building and presses the key that uses it.
void UseBuilding(BuildingEntity& building, const char* window) {
    Me().Teleport(building.Position() + Vector3(0, 0, -1.5f), Math::kIdentity, false);
    PassTime(0.3f);
    PressKey(Engine::KeyCode::E);
    WaitUntil([window] { return FindWidget(window) != nullptr; }, 5);
}

/// A free cell of the open storage window; a stack dropped on a full one changes places with it.
Engine::Node& EmptyStorageCell() {
    for (UICharacterItem* cell : Engine::Scenes::FindAll<UICharacterItem>()) {
        if (cell->GetNode().name == "StorageCell" && !cell->GetItem() && ReachablePoint(cell->GetNode())) {
            return cell->GetNode();
        }
    }
    throw std::runtime_error("the storage window has no free cell in sight");
}

/// Carries part of a bag stack into the open storage window.
void StoreFromBag(std::string_view item, int amount) {
    if (!FindWidget("Items/Bag")) {
        PressKey(Engine::KeyCode::I);
    }
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
    Drag(BagCellOf(item), EmptyStorageCell());
    if (FindWidget("InputDialog/Input")) {
        TypeInto("InputDialog/Input", std::to_string(amount));
        Click("InputDialog/Confirm");
    }
    PassTime(0.5f);
}

// On the shoals a deckhand puts up a deck, a door, a locker and a fire, stores half a stack in the locker and grills a
// fish over the fire. After a restart each stands there once and keeps what it held.
TEST(BuildingPlay, ABuiltCampKeepsItsLockerAndFireOverARestart) {
    StartStarterGame();
    PlayAlone(NewDeckhand("Warrior"));
    TravelTo(kShoals, kPlot + Vector3(0, 0, -6));
    Give(Me(), "Driftwood", 6);
    Give(Me(), "Raw Fish", 1);
    // The kits go up by the build request itself, at fixed spots beside each other.
    float across = -4;
    for (const char* kit : {"Deck", "Cabin Door", "Sea Locker", "Driftfire"}) {
        Me().Building()->CallCmdConstructBuilding(Give(Me(), kit), kPlot + Vector3(across, 0, 0), {}, 0);
        PassTime(0.3f);
        across += 2.5f;
    }
    ASSERT_EQ(Built("Sea Locker").size(), 1u);

    UseBuilding(*Built("Sea Locker").front(), "Storage/Grid/Content/StorageCell");
    StoreFromBag("Driftwood", 3);
    WaitUntil([] { return Stored(*Built("Sea Locker").front(), "Driftwood") == 3; }, 5);
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Driftwood")), 3);
    SavePicture("s21_locker");
    PressKey(Engine::KeyCode::Escape);
    PressKey(Engine::KeyCode::Escape);

    UseBuilding(*Built("Driftfire").front(), "Campfire/Fire/TurnOn");
    StoreFromBag("Driftwood", 1);
    StoreFromBag("Raw Fish", 1);
    Click("Campfire/Fire/TurnOn");
    WaitUntil([] { return Stored(*Built("Driftfire").front(), "Grilled Fish") == 1; }, 20);
    SavePicture("s21_grilled");
    Click("Campfire/Fire/TurnOff");
    WaitUntil([] { return FindWidget("Campfire/Fire/Out") != nullptr; }, 5);
    EXPECT_FALSE(dynamic_cast<CampFireEntity&>(*Built("Driftfire").front()).IsTurnOn());
    EXPECT_EQ(FindWidget("Campfire/Fire/TurnOff"), nullptr);

    Network().StopHost();
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });
    PlayAlone(*LanRpgNetworkManager::SaveSystem().LoadCharacters().at(0));
    TravelTo(kShoals, kPlot + Vector3(0, 0, -6));
    PassTime(1);
    SavePicture("s21_after_restart");
    for (const char* kit : {"Deck", "Cabin Door", "Sea Locker", "Driftfire"}) {
        EXPECT_EQ(Built(kit).size(), 1u) << kit;
    }
    EXPECT_EQ(Stored(*Built("Sea Locker").front(), "Driftwood"), 3);
    EXPECT_EQ(Stored(*Built("Driftfire").front(), "Grilled Fish"), 1);
}

bool DoorIsOpen() {
    const std::vector<DoorEntity*> doors = Engine::Scenes::FindAll<DoorEntity>();
    return !doors.empty() && doors.front()->IsOpen();
}

void TryTheDoor(const std::string& password) {
    PressKey(Engine::KeyCode::E);
    WaitUntil([] { return FindWidget("InputDialog/Input") != nullptr; }, 5);
    TypeInto("InputDialog/Input", password);
    Click("InputDialog/Confirm");
    PassTime(1);
}

// The owner locks a door with a password from its building menu; a guest is asked for it, and only the right one
// opens the door.
TEST(BuildingPlay, AGuestOpensALockedDoorOnlyWithItsPassword) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    const std::string guestId = guest.Ask([] { return Me().Id(); });
    BasePlayerCharacterEntity& host = TravelTo(kShoals, kPlot + Vector3(0, 0, -3));
    host.Building()->CallCmdConstructBuilding(Give(host, "Cabin Door"), kPlot, {}, 0);
    PassTime(0.5f);
    ASSERT_EQ(Built("Cabin Door").size(), 1u);

    // Holding the use key near it opens its menu.
    host.Teleport(kPlot + Vector3(0, 0, -1.5f), Math::kIdentity, false);
    PassTime(0.3f);
    HoldKey(Engine::KeyCode::E);
    WaitUntil([] { return FindWidget("CurrentBuilding/SetPassword") != nullptr; }, 5);
    ReleaseKey(Engine::KeyCode::E);
    SavePicture("s21_door_menu");
    Click("CurrentBuilding/Lock");
    WaitUntil([] { return Built("Cabin Door").front()->IsLocked(); }, 5);
    HoldKey(Engine::KeyCode::E);
    WaitUntil([] { return FindWidget("CurrentBuilding/SetPassword") != nullptr; }, 5);
    ReleaseKey(Engine::KeyCode::E);
    Click("CurrentBuilding/SetPassword");
    WaitUntil([] { return FindWidget("InputDialog/Input") != nullptr; }, 5);
    TypeInto("InputDialog/Input", "4711");
    Click("InputDialog/Confirm");
    PassTime(1);

    BasePlayerCharacterEntity* other = nullptr;
    WaitUntil([&] { return (other = BasePlayerCharacterEntity::FindOnline(guestId)) != nullptr; });
    Network().WarpCharacter(*other, kShoals, kPlot + Vector3(0, 0, -1.5f), false, {});
    // The owner steps aside, so that the door is the nearest thing to use.
    host.Teleport(kPlot + Vector3(6, 0, -3), Math::kIdentity, false);
    guest.Do([] {
        ArriveIn(kShoals);
        PassTime(1);
        TryTheDoor("1234");
        SavePicture("s21_wrong_password");
        EXPECT_FALSE(DoorIsOpen());
        TryTheDoor("4711");
        WaitUntil(DoorIsOpen, 5);
    });
    WaitUntil([] { return Engine::Scenes::FindAll<DoorEntity>().front()->IsOpen(); }, 5);
}

// The owner's menu of a door uses, unlocks, repairs and takes it down, each from its own button.
TEST(BuildingPlay, TheMenuOfADoorUsesUnlocksRepairsAndTakesItDown) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& host = TravelTo(kShoals, kPlot + Vector3(0, 0, -3));
    host.Building()->CallCmdConstructBuilding(Give(host, "Cabin Door"), kPlot, {}, 0);
    PassTime(0.5f);
    ASSERT_EQ(Built("Cabin Door").size(), 1u);
    auto& door = dynamic_cast<DoorEntity&>(*Built("Cabin Door").front());
    host.Teleport(kPlot + Vector3(0, 0, -1.5f), Math::kIdentity, false);
    PassTime(0.3f);
    const auto press = [](const char* button) {
        HoldKey(Engine::KeyCode::E);
        WaitUntil([] { return FindWidget("CurrentBuilding/Destroy") != nullptr; }, 5);
        ReleaseKey(Engine::KeyCode::E);
        Click(std::string("CurrentBuilding/") + button);
        PassTime(0.5f);
    };

    press("Activate");
    WaitUntil([&] { return door.IsOpen(); }, 5);
    press("Activate");
    WaitUntil([&] { return !door.IsOpen(); }, 5);
    // The menu's close button lets the door go without doing anything to it.
    press("Close");
    EXPECT_EQ(FindWidget("CurrentBuilding/Destroy"), nullptr);
    EXPECT_EQ(Controller().TargetEntity.Get(), nullptr);
    EXPECT_FALSE(door.IsOpen());
    press("Lock");
    WaitUntil([&] { return door.IsLocked(); }, 5);
    press("Unlock");
    WaitUntil([&] { return !door.IsLocked(); }, 5);

    door.SetCurrentHp(100);
    const int gold = host.Gold();
    press("Repair");
    WaitUntil([&] { return door.CurrentHp() == door.MaxHp(); }, 5);
    EXPECT_LT(host.Gold(), gold);

    press("Destroy");
    WaitUntil([] { return Built("Cabin Door").empty(); }, 5);
}

bool GhostFits(bool wanted) {
    const BuildingEntity* ghost = Controller().ConstructingBuildingEntity();
    return ghost && ghost->CanBuild() == wanted;
}

// On the town's building plot a deckhand holds a deck kit from the bar: it shows green where it fits and red where a
// creature stands, and a click puts it up where the pointer leaves it.
TEST(BuildingPlay, AKitOnTheBarShowsWhereItFitsAndGoesUpWithAClick) {
    StartStarterGame();
    PlayAlone(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& hero = TravelTo("Drykeel", kPlot + Vector3(0, 0, -4));
    const int kit = Give(hero, "Deck");
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, hero.NonEquipItems()[kit].GetItem()->Id());
    WaitUntil([] { return !Me().Hotkeys().IsEmpty(); }, 5);
    StepFrames(2);

    // The desktop bar has no aiming stick of its own; this is what the stick beside a slot does when it is pressed.
    UICharacterHotkeys::SetUsingHotkey(FindWidget("HotkeyBar/Hotkey1")->FindComponent<UICharacterHotkey>());
    MoveMouse(OnScreen(kPlot));
    WaitUntil([] { return GhostFits(true); }, 5);
    SavePicture("placing_free");

    const Vector3 spot = Controller().ConstructingBuildingEntity()->Position();
    Spawn("templates/monsters/dab_waddler", spot);
    WaitUntil([] { return GhostFits(false); }, 5);
    SavePicture("placing_blocked");

    const Vector3 aside = kPlot + Vector3(-3, 0, 0);
    MoveMouse(OnScreen(aside));
    WaitUntil([] { return GhostFits(true); }, 5);
    Click(OnScreen(aside));
    WaitUntil([] { return Built("Deck").size() == 1; }, 5);
    EXPECT_LT(Math::Distance(Built("Deck").front()->Position(), aside), 1.5f);
}

} // namespace
} // namespace Fenwyr
