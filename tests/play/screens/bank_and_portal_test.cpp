/*
 * Plays a host and a guest through one map change and checks that gold and items come out of it
 * conserved. Totals are taken first, then the host deposits gold and drags a stack into storage
 * through the windows, and steps into a portal almost at once. After both have arrived, the same
 * totals are read again and compared. The helpers read three different places: the bag as drawn,
 * the server's storage records, and the guest's own character.
 */
#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/storage_access.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/warp_portal_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

// Serves both as the map id that a portal's target is compared with and as the name given to
// ArriveIn.
constexpr const char* kShoals = "Wrackweed Shoals";

// Matches by the title shown, and skips cells without an item. The bag has to be on screen before
// the call, as its widget is used without a null check.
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

// Adds up every stack of the item, so stacks of 3 and 1 count as 4; an item not stored gives 0.
int Stored(std::string_view item) {
    const StorageId storage = *GetStorageId(Me(), StorageType::Player, 0);
    int count = 0;
    for (const CharacterItem& stack : GameInstance::ServerStorageHandlers->GetStorageItems(storage)) {
        count += stack.dataId == IdOf(item) ? stack.amount : 0;
    }
    return count;
}

// Handed to guest.Ask, so that Me() is the guest's character; one string lets a single comparison
// cover all three amounts.
std::string GuestHoldings() {
    return std::to_string(Me().Gold()) + "/" + std::to_string(Me().UserGold()) + "/" +
           std::to_string(CountNonEquipItems(Me(), IdOf("Kelp Broth")));
}

// At Tezbek's the host banks gold and stores driftwood, and walks through the portal before the answers are in. The
// guest follows to the shoals, is told why it was moved, and nothing has been made or lost on either side.
TEST(BankAndPortal, WhatIsBankedAndStoredJustBeforeAPortalIsKeptWhole) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    host.SetLevel(30);
    host.SetGold(200);
    Give(host, "Driftwood", 4);
    PassTime(1);
    const std::string guestBefore = guest.Ask(GuestHoldings);
    // Hand and bank are summed because a deposit only shifts gold between them: 200 + 0 becomes 50
    // + 150, still 200.
    const int wealth = host.Gold() + host.UserGold();
    const int driftwood = CountNonEquipItems(host, IdOf("Driftwood")) + Stored("Driftwood");

    OpenOwnStorage();
    WaitUntil([] { return FindWidget("Shops/Banks") != nullptr; });
    Click("PlayerBank/Deposit");
    WaitUntil([] { return FindWidget("InputDialog/Input") != nullptr; });
    TypeInto("InputDialog/Input", "150");
    Click("InputDialog/Confirm");
    if (!FindWidget("Items/Bag")) {
        PressKey(Engine::KeyCode::I);
    }
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
    SavePicture("s22_bank_and_storage");
    Drag(BagCellOf("Driftwood"), "Storage/Grid/Content/StorageCell");
    if (FindWidget("InputDialog/Input")) {
        TypeInto("InputDialog/Input", "4");
        Click("InputDialog/Confirm");
    }

    // Straight into the portal to the shoals.
    WarpPortalEntity* gate = nullptr;
    // The last matching portal wins, and gate stays null if none leads to the shoals, which the
    // assertion below catches before it is dereferenced.
    for (WarpPortalEntity* portal : Engine::Scenes::FindAll<WarpPortalEntity>()) {
        gate = portal->warpToMapInfo && portal->warpToMapInfo->Id() == kShoals ? portal : gate;
    }
    ASSERT_NE(gate, nullptr);
    host.Teleport(gate->Position() + Vector3(1.5f, 0, 0), Math::kIdentity, false);
    // A longer wait here would let the deposit and the storage move finish first, and the crossing
    // would no longer overlap them.
    PassTime(0.1f);
    PressKey(Engine::KeyCode::E);
    BasePlayerCharacterEntity& arrived = ArriveIn(kShoals);
    guest.Do([] {
        ArriveIn(kShoals);
        WaitUntil([] { return ShowsText("The host has gone on to another map, and has taken you along."); }, 5);
    });
    PassTime(1);
    SavePicture("s22_arrived");

    EXPECT_EQ(arrived.Gold() + arrived.UserGold(), wealth);
    // The sum alone would also hold if the deposit had been dropped (200 + 0), so the banked part
    // is checked by itself, as the stored driftwood is below.
    EXPECT_EQ(arrived.UserGold(), 150);
    EXPECT_EQ(CountNonEquipItems(arrived, IdOf("Driftwood")) + Stored("Driftwood"), driftwood);
    EXPECT_EQ(Stored("Driftwood"), 4);
    EXPECT_EQ(guest.Ask(GuestHoldings), guestBefore);
}

} // namespace
} // namespace Fenwyr
