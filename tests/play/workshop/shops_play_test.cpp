#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "ui/items/shop/ui_npc_sell_item.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

int Held(std::string_view item) {
    return CountNonEquipItems(Me(), IdOf(item));
}

/// The row of a list that shows this title.
Engine::Node& RowNamed(std::string_view list, std::string_view title) {
    for (Engine::Node* row = FindText(title); row; row = row->Parent()) {
        if (row->Parent() && row->Parent() == &WidgetNamed(std::string(list) + "/Content")) {
            return *row;
        }
    }
    throw std::runtime_error("no row " + std::string(title));
}

TEST(ShopsPlay, ACashOfferArrivesInTheBagAndTheDailyBoxOpensOnce) {
    EnterTown("Warrior");
    Me().SetUserCash(100);
    PassTime(0.5f);

    PressKey(Engine::KeyCode::U);
    WaitUntil([] { return ShowsText("Cash: 100"); });
    // The first offer opens by itself.
    WaitUntil([] { return FindWidget("CashShop/Offer/OfferTitle") != nullptr; });
    Click("CashShop/BuyForCash");
    TypeInto("InputDialog/Input", "1");
    SavePicture("play_cash_shop");
    Click("InputDialog/Confirm");
    WaitUntil([] { return ShowsText("Cash: 60"); });
    EXPECT_EQ(Held("Neap Ring"), 1);
    EXPECT_EQ(Held("Moon Wax"), 1);
    EXPECT_EQ(Me().UserCash(), 60);
    SavePicture("play_cash_shop_bought");
    Click("Rewarding/Close");

    // An offer priced in gold is bought with the player's gold, and cash is left alone.
    Me().SetGold(500);
    const int broth = Held("Kelp Broth");
    const int flasks = Held("Rain Flask");
    Click(RowNamed("CashShop/Offers", "Sea Rations"));
    Click("CashShop/BuyForGold");
    WaitUntil([&] { return Held("Kelp Broth") == broth + 20; });
    EXPECT_EQ(Held("Rain Flask"), flasks + 10);
    EXPECT_EQ(Me().Gold(), 200);
    EXPECT_EQ(Me().UserCash(), 60);
    PassTime(0.3f);
    if (FindWidget("Rewarding/Close")) {
        Click("Rewarding/Close");
    }
    Click("CashShop/Close");

    PressKey(Engine::KeyCode::Y);
    WaitUntil([] { return ShowsText("Cash: 60"); });
    Click(RowNamed("Gacha/Boxes", "Morning Haul"));
    const int prizes = Held("Flotsam Crate") + Held("Sun Elixir") + Held("Soggy Chart") + Held("Knotlore Primer");
    Click("Gacha/OpenForCash");
    WaitUntil([] { return ShowsText("Cash: 58"); });
    const int afterFirst = Held("Flotsam Crate") + Held("Sun Elixir") + Held("Soggy Chart") + Held("Knotlore Primer");
    EXPECT_GT(afterFirst, prizes);
    SavePicture("play_gacha_opened");
    Click("Rewarding/Close");

    // The box waits a day now: the second opening is refused and costs nothing.
    Click(RowNamed("Gacha/Boxes", "Morning Haul"));
    EXPECT_TRUE(FindWidget("Gacha/Box/Locked") != nullptr);
    Click("Gacha/OpenForCash");
    PassTime(2);
    EXPECT_EQ(Me().UserCash(), 58);
    EXPECT_EQ(Held("Flotsam Crate") + Held("Sun Elixir") + Held("Soggy Chart") + Held("Knotlore Primer"), afterFirst);
}

// A good in the gear shop says what it does and who may use it, so a Shaman sees that a boathook is not for her.
TEST(ShopsPlay, TheGearShopNamesTheClassThatAWeaponIsFor) {
    BasePlayerCharacterEntity& hero = EnterTown("Shaman");
    NpcEntity& chandler = NpcNamed("Chandler Pimsa");
    StandBy(chandler);
    hero.NpcAction().CallCmdNpcActivate(chandler.GetObjectId());
    PassTime(0.5f);
    Click("Show me your gear and kits.");
    PassTime(0.5f);
    struct Good {
        const char* title;
        const char* shows;
    };
    for (const Good& good : {Good{"Deckhand Boathook", "Required Class: Warrior"},
                             Good{"Deckhand Rattle", "Required Class: Shaman"}, Good{"Oilcloth Coat", "Armor"}}) {
        SCOPED_TRACE(good.title);
        Engine::Node& goods = WidgetNamed("NpcDialog/Goods");
        Engine::Node* cell = nullptr;
        for (int index = 0; index < goods.ChildCount(); ++index) {
            const UINpcSellItem* view = goods.Child(index).FindComponent<UINpcSellItem>();
            if (view && view->Data().item && view->Data().item->Title() == good.title) {
                cell = &goods.Child(index);
            }
        }
        ASSERT_NE(cell, nullptr);
        Click(*cell);
        PassTime(0.3f);
        EXPECT_TRUE(ShowsText(good.shows));
    }
    SavePicture("shop_gear_for_a_class");
}

} // namespace
} // namespace Fenwyr
