#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kShoals = "Wrackweed Shoals";

/// The bag's cell that shows the first stack of an item.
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

/// An item's title in the language shown.
std::string ItemTitle(const std::string& item) {
    return GameInstance::Items.at(IdOf(item))->Title();
}

int Cutlasses(const BasePlayerCharacterEntity& player) {
    return CountNonEquipItems(player, IdOf("Pilot Cutlass"));
}

// Two level-30 deckhands trade a cutlass and a fish for gold through the trade window, and neither gold nor cutlasses
// are made or lost. Then they duel on the shoals, and the one who runs into the camp loses.
TEST(TradeAndDuel, ACutlassIsTradedForGoldAndWhoeverEntersTheCampLosesTheDuel) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    host.SetLevel(30);
    other.SetLevel(30);
    host.SetGold(100);
    other.SetGold(500);
    Give(host, "Pilot Cutlass");
    Give(host, "Raw Fish");
    other.Teleport(host.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    PassTime(1);
    const int gold = host.Gold() + other.Gold();
    const int cutlasses = Cutlasses(host) + Cutlasses(other);

    ASSERT_TRUE(host.Dealing().CallCmdSendDealingRequest(other.GetObjectId()));
    guest.Do([] {
        WaitUntil([] { return ShowsText("wants to trade with you."); }, 10);
        Click("DealRequest/Accept");
        WaitUntil([] { return ShowsText("Your offer"); }, 10);
    });
    WaitUntil([] { return ShowsText("Your offer"); }, 10);

    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
    Click(BagCellOf("Pilot Cutlass"));
    Click("Bag/Details/Buttons/Offer");
    // A stack carried onto the offer is offered too.
    Drag(BagCellOf("Raw Fish"), "Dealing/Mine/Items");
    WaitUntil([&] { return host.Dealing().DealingItems().size() == 2; }, 5);
    // The guest plays in Turkish from here on, and is told in it what the trade gave and got.
    guest.Do([] {
        LanguageManager::ChangeLanguage("TR");
        PassTime(0.5f);
        Click("Dealing/OfferGold");
        WaitUntil([] { return FindWidget("InputDialog/Input") != nullptr; });
        TypeInto("InputDialog/Input", "300");
        Click("InputDialog/Confirm");
        PassTime(1);
        SavePicture("s28_trade_guest");
    });
    PassTime(1);
    SavePicture("s28_trade_host");
    ASSERT_NE(FindWidget("Dealing/OfferGold"), nullptr);
    Click("Dealing/Buttons/Lock");
    // A locked offer is fixed, so no more gold can be put into it.
    WaitUntil([] { return FindWidget("Dealing/OfferGold") == nullptr; }, 2);
    guest.Do([] { Click("Dealing/Buttons/Lock"); });
    PassTime(0.5f);
    Click("Dealing/Buttons/Confirm");
    guest.Do([] { Click("Dealing/Buttons/Confirm"); });
    WaitUntil([&] { return Cutlasses(other) == 1; }, 10);
    WaitUntil(
        [&] {
            return ShowsText(fmt::format("Trade with {} done: you gave 1 Pilot Cutlass, 1 Raw Fish and got 300 Gold.",
                                         other.CharacterName()));
        },
        5);
    guest.Do(
        [](const std::string& words) {
            const std::string got = fmt::format("1 {}, 1 {}", ItemTitle("Pilot Cutlass"), ItemTitle("Raw Fish"));
            WaitUntil([&] { return ShowsText(fmt::format(fmt::runtime(words), got)); }, 5);
            LanguageManager::ChangeLanguage("ENG");
        },
        host.CharacterName() + " ile takas tamam: verdiğin 300 Altın, aldığın {}.");
    EXPECT_EQ(Cutlasses(host), 0);
    EXPECT_EQ(host.Gold(), 400);
    EXPECT_EQ(host.Gold() + other.Gold(), gold);
    EXPECT_EQ(Cutlasses(host) + Cutlasses(other), cutlasses);
    EXPECT_EQ(CountNonEquipItems(other, IdOf("Raw Fish")), 1);
    PressKey(Engine::KeyCode::I);

    // Out on the shoals, beyond the camp's safe ground, for the duel.
    const std::string guestId = guest.Ask([] { return Me().Id(); });
    BasePlayerCharacterEntity& duellist = TravelTo(kShoals, {40, 0, 0});
    BasePlayerCharacterEntity* rival = nullptr;
    WaitUntil([&] { return (rival = BasePlayerCharacterEntity::FindOnline(guestId)) != nullptr; });
    Network().WarpCharacter(*rival, kShoals, duellist.Position() + Vector3(2, 0, 0), false, {});
    guest.Do([] { ArriveIn(kShoals); });
    WaitUntil([&] { return (rival = BasePlayerCharacterEntity::FindOnline(guestId)) && rival->IsSpawned(); });
    PassTime(1);
    ASSERT_TRUE(duellist.Dueling().CallCmdSendDuelingRequest(rival->GetObjectId()));
    guest.Do([] {
        WaitUntil([] { return ShowsText("wants to fight you in a duel."); }, 10);
        Click("DuelRequest/Accept");
        WaitUntil([] { return FindWidget("Dueling/Time") != nullptr; }, 10);
    });
    WaitUntil([] { return FindWidget("Dueling/Time") != nullptr; }, 10);
    PassTime(1);
    rival->Teleport(Vector3(3, 0, 3), Math::kIdentity, false);
    WaitUntil([] { return ShowsText("You won the duel!"); }, 20);
    SavePicture("s28_duel_won");
    guest.Do([] {
        WaitUntil([] { return ShowsText("You lost the duel."); }, 20);
        SavePicture("s28_duel_lost");
    });
}

} // namespace
} // namespace Fenwyr
