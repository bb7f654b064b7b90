#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/text_forms.hpp"
#include "services/auction/auction_house.hpp"
#include "standins/auction_stand_in.hpp"
#include "support/game/play.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/temporary_folder.hpp"
#include "support/widget_screen.hpp"
#include "ui/auction/ui_auction.hpp"
#include "ui/auction/ui_create_auction.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/items/lists/ui_character_items.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace Fenwyr::Testing {
namespace {

using namespace Auction;

int Pieces(const BaseCharacterEntity& character, std::string_view item) {
    return CountNonEquipItems(character, IdOf(item));
}

void SwitchLanguage(std::string_view languageKey) {
    LanguageManager::ChangeLanguage(languageKey);
    for (UISelectionEntryBase* entry : Engine::Scenes::FindAll<UISelectionEntryBase>()) {
        if (entry->IsVisible()) {
            entry->ForceUpdate();
        }
    }
    PassTime(0.2f);
}

/// A host in town whose auction house talks to a stand-in service on loopback, with a trader or two as plain sockets.
class AuctionPlay : public testing::Test {
protected:
    void SetUp() override {
        StartStarterGame();
        // A host has no database client for the activity log.
        noActivityLog = std::make_unique<ExpectedErrors>("AUCTION_HOUSE hatası");
        web = std::make_unique<WebStandIn>();
        service = std::make_unique<AuctionStandIn>(*web);
        AuctionHouse& house = AuctionHouse::Of(Network());
        house.auctionHouseServiceUrl = web->Url();
        house.auctionHouseServiceUrlForClient = web->Url();
        house.configFile = config / "auctionHouseConfig.json";
        hero = &HostOnLan(NewDeckhand("Warrior", "Sella"));
        hero->SetGold(5000);
        Give(*hero, "Kelp Broth", 10);
        broth = Pieces(*hero, "Kelp Broth");
    }

    /// Opens the auction house from the character panel, as a player in town does.
    void OpenAuctionHouse() {
        PressKey(Engine::KeyCode::C);
        Click("Auction house");
        WaitUntil([] { return FindWidget("AuctionHouse") != nullptr; });
        WaitUntil([this] { return List().TotalPage() > 0; });
    }

    UIAuctionList& List(std::string_view window = "AuctionHouse") {
        return *WidgetNamed(window).FindComponent<UIAuctionList>();
    }

    /// The row of the list that shows this auction, after a reload has put it there.
    Engine::Node& RowOf(int auctionId, std::string_view window = "AuctionHouse") {
        Engine::Node* found = nullptr;
        WaitUntil([&] {
            UIAuctionSelectionManager& rows = List(window).CacheSelectionManager();
            for (int index = 0; index < rows.Count(); ++index) {
                if (rows.Get(index)->Data().id == auctionId && rows.Get(index)->IsVisible()) {
                    found = &rows.Get(index)->GetNode();
                    return true;
                }
            }
            return false;
        });
        return *found;
    }

    /// Puts amount of the hero's Kelp Broth up for auction through the create window.
    void SellBroth(int amount, int startPrice, int buyoutPrice, std::string_view picture = {}) {
        Click("Sell an item");
        WaitUntil([] { return FindWidget("CreateAuction") != nullptr; });
        FillInBroth("CreateAuction", amount, startPrice, buyoutPrice);
        if (!picture.empty()) {
            SavePicture(picture);
            SwitchLanguage("TR");
            EXPECT_TRUE(ShowsText("24 Saat"));
            SavePicture(std::string(picture) + "_tr");
            SwitchLanguage("ENG");
        }
        Click("Put up for auction");
        if (buyoutPrice >= 1000) {
            Click("Yes");
        }
    }

    /// Chooses the hero's Kelp Broth in the bag of a sell window and types the amount and the prices.
    void FillInBroth(std::string_view window, int amount, int startPrice, int buyoutPrice) {
        auto* bag = WidgetNamed(std::string(window) + "/Body/Bag").FindComponent<UINonEquipItems>();
        WaitUntil([&] { return bag->CacheSelectionManager().Count() > 0; });
        UICharacterItemSelectionManager& cells = bag->CacheSelectionManager();
        for (int index = 0; index < cells.Count(); ++index) {
            if (const BaseItem* item = cells.Get(index)->GetItem(); item && item->Title() == "Kelp Broth") {
                Click(cells.Get(index)->GetNode());
                break;
            }
        }
        WaitUntil([] { return ShowsText("Kelp Broth"); });
        const std::string path = std::string(window) + "/";
        TypeInto(path + "SellAmount", std::to_string(amount));
        TypeInto(path + "StartPrice", std::to_string(startPrice));
        TypeInto(path + "BuyoutPrice", std::to_string(buyoutPrice));
    }

    TemporaryFolder config;
    std::unique_ptr<ExpectedErrors> noActivityLog;
    std::unique_ptr<WebStandIn> web;
    std::unique_ptr<AuctionStandIn> service;
    BasePlayerCharacterEntity* hero = nullptr;
    /// The hero's broth before any sale.
    int broth = 0;

    static constexpr RequestType<BidMessage, ResponseBidMessage> kBid{1301};
    static constexpr RequestType<BuyoutMessage, ResponseBuyoutMessage> kBuyout{1302};
    static constexpr RequestType<CreateAuctionMessage, ResponseCreateAuctionMessage> kCreate{1300};
};

TEST_F(AuctionPlay, HalfAStackIsListedBidOnAndBoughtOutWithGoldAndItemsAddingUp) {
    PuppetGuest bidder(NewDeckhand("Sura", "Bidda"));
    PuppetGuest buyer(NewDeckhand("Ninja", "Buya"));
    bidder.Entity()->SetGold(2000);
    buyer.Entity()->SetGold(4000);
    OpenAuctionHouse();

    SellBroth(5, 50, 3000, "auction_create");
    WaitUntil([&] { return service->auctions.size() == 1; });
    WaitUntil([] { return FindWidget("CreateAuction/Waiting") == nullptr; });
    EXPECT_EQ(Pieces(*hero, "Kelp Broth"), broth - 5);
    EXPECT_EQ(hero->Gold(), 5000 - service->durations[0].second);
    const AuctionStandIn::Auction& listed = service->auctions[0];
    ASSERT_EQ(ReadItems(listed.itemData).size(), 1u);
    EXPECT_EQ(ReadItems(listed.itemData)[0].amount, 5);
    EXPECT_EQ(listed.startPrice, 50);
    EXPECT_EQ(listed.buyoutPrice, 3000);
    Click("CreateAuction/Close");

    EXPECT_EQ(bidder.Ask(kBid, {.auctionId = listed.id, .price = 500}).record.message, UITextKeys::NONE);
    EXPECT_EQ(bidder.Entity()->Gold(), 1500);

    // The new bid reaches the list on a reload, and the first row's details follow the selection.
    Click("Cheapest first");
    Click(RowOf(listed.id));
    WaitUntil([] { return ShowsText("Highest bidder: Bidda"); });
    EXPECT_TRUE(ShowsText("Highest bid: 500 gold"));
    EXPECT_TRUE(ShowsText("Buy-out price: 3,000 gold"));
    SavePicture("auction_house_bid");
    SwitchLanguage("TR");
    EXPECT_TRUE(ShowsText("En yüksek teklifi veren: Bidda"));
    SavePicture("auction_house_bid_tr");
    SwitchLanguage("ENG");
    // The window lies wholly on a narrower screen too.
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    PassTime(0.2f);
    SavePicture("auction_house_bid_4x3");
    const Engine::Rect box = WidgetNamed("AuctionHouse").FindComponent<Engine::RectTransform>()->WorldRect();
    EXPECT_EQ(box.Intersection({0, 0, 1024, 768}), box);
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    PassTime(0.2f);

    // Searching by the filters, or by the title in either language, finds the broth.
    Click("Find items");
    WaitUntil([&] { return web->CountRequests("/item-name") == 1; });
    RowOf(listed.id);
    TypeInto("Search", "yosun ÇORBASI");
    Click("Find items");
    WaitUntil([&] { return web->CountRequests("/item-name") == 2; });
    EXPECT_EQ(web->Requests().back().Query("itemName"), "Kelp Broth");
    RowOf(listed.id);
    // Searching by a seller lists only that seller's auctions.
    TypeInto("Search", "Bidda");
    Click("Find seller");
    WaitUntil([&] { return web->CountRequests("/seller-name") == 1; });
    WaitUntil([&] { return List().CacheSelectionManager().Count() == 0; });
    TypeInto("Search", "Sella");
    Click("Find seller");
    WaitUntil([&] { return web->CountRequests("/seller-name") == 2; });
    EXPECT_EQ(web->Requests().back().Query("sellerName"), "Sella");
    RowOf(listed.id);
    TypeInto("Search", "");

    EXPECT_EQ(buyer.Ask(kBuyout, {.auctionId = listed.id}).record.message, UITextKeys::NONE);
    EXPECT_EQ(buyer.Entity()->Gold(), 1000);
    // What the service settles: the outbid gold back, the broth to the buyer, the price to the seller.
    ASSERT_EQ(service->settlements.size(), 3u);
    EXPECT_EQ(service->settlements[0].kind, "refund");
    EXPECT_EQ(service->settlements[0].gold, 500);
    EXPECT_EQ(service->settlements[1].kind, "delivery");
    EXPECT_EQ(ReadItems(service->settlements[1].itemData)[0].amount, 5);
    EXPECT_EQ(service->settlements[2].kind, "payment");
    EXPECT_EQ(service->settlements[2].gold, 3000);

    // The sale leaves the open list and shows in the seller's history.
    Click("Cheapest first");
    WaitUntil([&] { return List().CacheSelectionManager().Count() == 0; });
    EXPECT_FALSE(FindWidget("AuctionHouse/Details"));
    Click("My sales");
    WaitUntil([] { return FindWidget("AuctionSales") != nullptr; });
    WaitUntil([] { return ShowsText("Bought out"); });
    SavePicture("auction_house_sales");

    // Clearing the history removes it once; showing the list again only reads it.
    Click("Clear this history");
    WaitUntil([&] { return web->CountRequests("/remove-sell-history") == 1; });
    WaitUntil([] { return !ShowsText("Bought out"); });
    const int reads = web->CountRequests("/sell-history");
    Click("AuctionSales/Close");
    Click("My sales");
    WaitUntil([&] { return web->CountRequests("/sell-history") == reads + 1; });
    PassTime(1);
    EXPECT_EQ(web->CountRequests("/remove-sell-history"), 1);
}

TEST_F(AuctionPlay, AStalledThenFailingServiceReturnsGoldAndItemsOnce) {
    PuppetGuest trader(NewDeckhand("Shaman", "Trada"));
    Give(*trader.Entity(), "Kelp Broth", 4);
    trader.Entity()->SetGold(1000);
    const int index = trader.Entity()->NonEquipItems().FindIndex(
        [](const CharacterItem& item) { return item.dataId == IdOf("Kelp Broth"); });
    for (const int price : {1100, 1200}) {
        ASSERT_EQ(trader.Ask(kCreate, {.indexOfItem = index, .amount = 2, .startPrice = 10, .buyoutPrice = price}).code,
                  AckResponseCode::Success);
    }
    const int first = service->auctions.at(0).id;
    const int wanted = service->auctions.at(1).id;
    OpenAuctionHouse();
    // A page with auctions opens with its first one chosen and shown.
    WaitUntil([&] { return List().CacheSelectionManager().SelectedUI() != nullptr; });
    EXPECT_EQ(List().CacheSelectionManager().SelectedUI()->Data().id, first);
    EXPECT_TRUE(FindWidget("AuctionHouse/Details"));

    // A bid from the details shows there as soon as the service has it.
    Click(RowOf(first));
    TypeInto("BidPrice", "20");
    Click("Bid");
    WaitUntil([] { return ShowsText("Highest bidder: Sella"); });
    EXPECT_EQ(hero->Gold(), 5000 - 20);
    hero->SetGold(5000);

    // The answer to the question buys the auction that it was about, although a reload selects the first one meanwhile.
    web->Hold("/internal/buyout");
    Click(RowOf(wanted));
    Click("Buy out");
    List().Refresh();
    WaitUntil([&] {
        return List().CacheSelectionManager().SelectedUI() &&
               List().CacheSelectionManager().SelectedUI()->Data().id != wanted;
    });
    Click("Yes");
    WaitUntil([&] { return web->CountRequests("/internal/buyout") == 1; });
    EXPECT_EQ(web->Requests().back().JsonBody()["id"].AsInt(), wanted);

    // A buy-out sets the price aside while the service stalls, and gives it back once when the service fails.
    PassTime(1);
    EXPECT_EQ(hero->Gold(), 5000 - 1200);
    web->SetFault(WebFault::Refuse, "/internal/buyout");
    web->Release();
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR)); });
    EXPECT_EQ(hero->Gold(), 5000);
    SavePicture("auction_house_buyout_failed");
    Click("Okay");

    // A listing does the same with the fee and the broth.
    web->Hold("/internal/auction");
    web->SetFault(WebFault::Refuse, "/internal/auction");
    SellBroth(6, 0, 1000);
    WaitUntil([&] { return web->CountRequests("/internal/auction") == 3; });
    PassTime(1);
    EXPECT_EQ(Pieces(*hero, "Kelp Broth"), broth - 6);
    EXPECT_EQ(hero->Gold(), 5000 - service->durations[0].second);
    web->Release();
    WaitUntil([] { return ShowsText(LanguageManager::GetText(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR)); });
    PassTime(1);
    EXPECT_EQ(Pieces(*hero, "Kelp Broth"), broth);
    EXPECT_EQ(hero->Gold(), 5000);
    EXPECT_EQ(service->auctions.size(), 2u);
    EXPECT_EQ(trader.Entity()->Gold(), 1000 - 2 * service->durations[0].second);
}

TEST_F(AuctionPlay, ABidShowsInTheDetailsOfASellerSearchAndResetListsEveryAuctionAgain) {
    PuppetGuest trader(NewDeckhand("Shaman", "Trada"));
    Give(*trader.Entity(), "Kelp Broth", 4);
    const int index = trader.Entity()->NonEquipItems().FindIndex(
        [](const CharacterItem& item) { return item.dataId == IdOf("Kelp Broth"); });
    for (const int price : {1100, 1200}) {
        ASSERT_EQ(trader.Ask(kCreate, {.indexOfItem = index, .amount = 2, .startPrice = 10, .buyoutPrice = price}).code,
                  AckResponseCode::Success);
    }
    const int first = service->auctions.at(0).id;
    const int second = service->auctions.at(1).id;
    OpenAuctionHouse();

    TypeInto("Search", "Trada");
    Click("Find seller");
    WaitUntil([&] { return web->CountRequests("/seller-name") == 1; });
    Click(RowOf(second));
    TypeInto("BidPrice", "30");
    Click("Bid");
    WaitUntil([] { return ShowsText("Highest bidder: Sella"); });
    EXPECT_TRUE(ShowsText("Highest bid: 30 gold"));

    // Reset empties the seller's name with the other filters, so the list no longer asks for a nameless seller.
    const int browsed = web->CountRequests("/");
    Click("Reset");
    WaitUntil([&] { return web->CountRequests("/") == browsed + 1; });
    EXPECT_EQ(web->CountRequests("/seller-name"), 1);
    EXPECT_EQ(List().CacheSelectionManager().Count(), 2);
    Click(RowOf(first));
    TypeInto("BidPrice", "40");
    Click("Bid");
    WaitUntil([] { return ShowsText("Highest bid: 40 gold"); });
    EXPECT_EQ(service->auctions.at(0).bidPrice, 40);
}

// A window may give its details a bid field and a Bid button of their own, which bid on the auction shown there.
TEST_F(AuctionPlay, DetailsWithABidFieldOfTheirOwnBidOnTheAuctionThatTheyShow) {
    PuppetGuest trader(NewDeckhand("Shaman", "Trada"));
    Give(*trader.Entity(), "Kelp Broth", 2);
    const int index = trader.Entity()->NonEquipItems().FindIndex(
        [](const CharacterItem& item) { return item.dataId == IdOf("Kelp Broth"); });
    ASSERT_EQ(trader.Ask(kCreate, {.indexOfItem = index, .amount = 2, .startPrice = 10, .buyoutPrice = 300}).code,
              AckResponseCode::Success);
    ShowScreen(R"({"name": "OwnBid", "template": "screens/auction/auction_house", "active": true,
        "components": {"UIAuctionList": {"inputBidPrice": null}},
        "overrides": {"Details": {"components": {"UIAuction": {"inputBidPrice": "BidPrice"}}},
                      "Bid": {"components": {"Button": {"onClick": {"target": "Details", "action": "OnClickBid"}}}}}})");
    WaitUntil([this] { return List("OwnBid").TotalPage() > 0; });

    Click(RowOf(service->auctions.at(0).id, "OwnBid"));
    TypeInto("OwnBid/BidPrice", "25");
    Click("OwnBid/Bid");
    WaitUntil([] { return ShowsText("Highest bid: 25 gold"); });
    EXPECT_EQ(service->auctions.at(0).bidPrice, 25);
    EXPECT_TRUE(ShowsText("Highest bidder: Sella"));
}

TEST_F(AuctionPlay, WhatThePlayerBoughtOutIsInHisPurchasesUntilHeClearsThem) {
    PuppetGuest trader(NewDeckhand("Shaman", "Trada"));
    Give(*trader.Entity(), "Kelp Broth", 2);
    const int index = trader.Entity()->NonEquipItems().FindIndex(
        [](const CharacterItem& item) { return item.dataId == IdOf("Kelp Broth"); });
    ASSERT_EQ(trader.Ask(kCreate, {.indexOfItem = index, .amount = 2, .startPrice = 10, .buyoutPrice = 300}).code,
              AckResponseCode::Success);
    const int wanted = service->auctions.at(0).id;
    OpenAuctionHouse();
    Click(RowOf(wanted));
    Click("Buy out");
    Click("Yes");
    WaitUntil([&] { return hero->Gold() == 5000 - 300; });

    Click("My purchases");
    WaitUntil([] { return FindWidget("AuctionPurchases") != nullptr; });
    WaitUntil([] { return ShowsText("Bought out"); });
    Click("AuctionPurchases/Clear");
    WaitUntil([&] { return web->CountRequests("/remove-buy-history") == 1; });
    WaitUntil([] { return !ShowsText("Bought out"); });
}

TEST_F(AuctionPlay, ABuyOutOfAnAuctionThatLeftTheListIsMadeFromTheDetailsWhichThenClose) {
    PuppetGuest trader(NewDeckhand("Shaman", "Trada"));
    PuppetGuest rival(NewDeckhand("Ninja", "Otra"));
    for (PuppetGuest* seller : {&trader, &rival}) {
        Give(*seller->Entity(), "Kelp Broth", 2);
        const int index = seller->Entity()->NonEquipItems().FindIndex(
            [](const CharacterItem& item) { return item.dataId == IdOf("Kelp Broth"); });
        ASSERT_EQ(seller->Ask(kCreate, {.indexOfItem = index, .amount = 2, .startPrice = 10, .buyoutPrice = 300}).code,
                  AckResponseCode::Success);
    }
    const int wanted = service->auctions.at(0).id;
    const int shown = service->auctions.at(1).id;
    OpenAuctionHouse();
    Click(RowOf(wanted));
    Click("Buy out");

    // While the question is open, a search leaves only the rival's auction in the list, chosen and in the details.
    List().searchByNameText->SetText("Otra");
    List().SearchBySellerName();
    WaitUntil([&] {
        const UIAuction* selected = List().CacheSelectionManager().SelectedUI();
        return selected && selected->Data().id == shown && List().CacheSelectionManager().Count() == 1;
    });
    Click("Yes");
    WaitUntil([&] { return service->auctions.at(0).isBuyout; });
    EXPECT_EQ(hero->Gold(), 5000 - 300);
    // The details close with the purchase, and the rival's row is no longer chosen.
    WaitUntil([] { return FindWidget("AuctionHouse/Details") == nullptr; });
    EXPECT_EQ(List().CacheSelectionManager().SelectedUI(), nullptr);
    EXPECT_FALSE(service->auctions.at(1).isBuyout);
}

/// A trader's auctions of broth at 1100 and 1200; the hero buys out the cheaper from the first row, and while the
/// service holds the buy-out, the dearer takes that row with the selection and the details.
class AuctionPlayReload : public AuctionPlay {
protected:
    void SetUp() override {
        AuctionPlay::SetUp();
        trader = std::make_unique<PuppetGuest>(NewDeckhand("Shaman", "Trada"));
        Give(*trader->Entity(), "Kelp Broth", 4);
        const int index = trader->Entity()->NonEquipItems().FindIndex(
            [](const CharacterItem& item) { return item.dataId == IdOf("Kelp Broth"); });
        for (const int price : {1100, 1200}) {
            ASSERT_EQ(
                trader
                    ->Ask(kCreate, {.indexOfItem = index, .amount = 2, .startPrice = price / 100, .buyoutPrice = price})
                    .code,
                AckResponseCode::Success);
        }
        cheap = service->auctions.at(0).id;
        dear = service->auctions.at(1).id;
        OpenAuctionHouse();
        Click("Cheapest first");
        Click(RowOf(cheap));
        web->Hold("/internal/buyout");
        Click("Buy out");
        Click("Yes");
        WaitUntil([&] { return web->CountRequests("/internal/buyout") == 1; });
        Click("Dearest first");
        WaitUntil([&] {
            const UIAuction* selected = List().CacheSelectionManager().SelectedUI();
            return selected && selected->Data().id == dear;
        });
    }

    std::unique_ptr<PuppetGuest> trader;
    int cheap = 0;
    int dear = 0;
};

// The row stays in the list with its new auction when the buy-out that it sent is answered.
TEST_F(AuctionPlayReload, ARowThatAReloadGaveAnotherAuctionDuringABuyOutStaysInTheList) {
    web->Release();
    WaitUntil([&] { return service->auctions.at(0).isBuyout; });
    PassTime(1);
    EXPECT_EQ(hero->Gold(), 5000 - 1100);
    const UIAuctionSelectionManager& rows = List().CacheSelectionManager();
    ASSERT_GT(rows.Count(), 0);
    EXPECT_EQ(rows.Get(0)->Data().id, dear);
    EXPECT_TRUE(rows.Get(0)->IsVisible());
    ASSERT_TRUE(FindWidget("AuctionHouse/Details"));
    EXPECT_TRUE(ShowsText("Buy-out price: 1,200 gold"));
}

// The row's new auction can be bought out while the answer for the old one is still awaited.
TEST_F(AuctionPlayReload, TheAuctionThatAReloadPutInARowWaitingForAnotherBuyOutCanBeBoughtOut) {
    Click("Buy out");
    Click("Yes");
    WaitUntil([&] { return web->CountRequests("/internal/buyout") == 2; });
    EXPECT_EQ(web->Requests().back().JsonBody()["id"].AsInt(), dear);
    web->Release();
    WaitUntil([&] { return service->auctions.at(0).isBuyout && service->auctions.at(1).isBuyout; });
    PassTime(1);
    EXPECT_EQ(hero->Gold(), 5000 - 1100 - 1200);
}

// A sell window may be authored to put the stack up at once, without the question that a high buy-out asks.
TEST_F(AuctionPlay, ASellWindowAuthoredToListAtOnceAsksNothingForAHighBuyOut) {
    Engine::Node& screen = ShowScreen(R"({"name": "QuickSell", "template": "screens/auction/create_auction",
        "overrides": {"Create": {"components": {"Button": {
            "onClick": {"target": "QuickSell", "action": "OnClickCreateAuction"}}}}}})");
    screen.FindDescendant("QuickSell")->FindComponent<UIBase>()->Show();
    WaitUntil([] { return FindWidget("QuickSell") != nullptr; });
    FillInBroth("QuickSell", 4, 10, 1500);
    Click("QuickSell/Create");
    WaitUntil([&] { return service->auctions.size() == 1; });
    EXPECT_EQ(service->auctions.at(0).buyoutPrice, 1500);
    EXPECT_FALSE(FindWidget("MessageDialog"));
    WaitUntil([&] { return Pieces(*hero, "Kelp Broth") == broth - 4; });
}

TEST_F(AuctionPlay, AFullListingLimitStopsACreateAndLeavesTheScreenUsable) {
    for (int listed = 0; listed < 10; ++listed) {
        service->auctions.push_back({.id = 100 + listed, .itemData = "x", .sellerId = hero->UserId()});
    }
    OpenAuctionHouse();
    SellBroth(5, 0, 999);
    EXPECT_FALSE(FindWidget("MessageDialog"));
    TypeInto("BuyoutPrice", "1000");
    Click("Put up for auction");
    Click("Yes");
    PassTime(1);
    EXPECT_EQ(WidgetNamed("CreateAuction").FindComponent<UICreateAuction>()->CurrentItemCount(), 10);
    EXPECT_EQ(web->CountRequests("/internal/auction"), 0);
    EXPECT_FALSE(FindWidget("CreateAuction/Waiting"));

    // With room again, the same screen lists once it has counted anew.
    service->auctions.clear();
    Click("CreateAuction/Close");
    SellBroth(5, 0, 1000);
    WaitUntil([&] { return service->auctions.size() == 1; });
    EXPECT_EQ(Pieces(*hero, "Kelp Broth"), broth - 5);

    // The seller takes it back through the list; the service returns the broth.
    Click("CreateAuction/Close");
    Click("Cheapest first");
    Click(RowOf(service->auctions[0].id));
    Click("Cancel my auction");
    WaitUntil([&] { return service->auctions[0].isEnd; });
    ASSERT_EQ(service->settlements.size(), 1u);
    EXPECT_EQ(service->settlements[0].kind, "return");
    EXPECT_EQ(service->settlements[0].userId, hero->UserId());
    WaitUntil([] { return FindWidget("AuctionHouse/Details") == nullptr; });
}

// A sort that moves the asked stack while the question is open keeps the amount typed: Yes lists that amount of it.
TEST_F(AuctionPlay, AYesAfterASortMovedTheAskedStackListsTheAmountTyped) {
    ASSERT_TRUE(DecreaseItemsByIndex(*hero, IndexOfNonEquipItem(*hero, IdOf("Kelp Broth")), broth, true));
    Give(*hero, "Driftwood", 8);
    Give(*hero, "Kelp Broth", 10);
    const int before = IndexOfNonEquipItem(*hero, IdOf("Kelp Broth"));
    ASSERT_GT(before, IndexOfNonEquipItem(*hero, IdOf("Driftwood")));
    const std::string first = hero->NonEquipItems()[0].id;
    OpenAuctionHouse();
    SellBroth(2, 0, 999);
    TypeInto("BuyoutPrice", "1000");
    Click("Put up for auction");
    ASSERT_TRUE(FindWidget("MessageDialog"));
    // Meanwhile the first stack is used up and the bag is sorted, which moves the broth.
    ASSERT_TRUE(DecreaseItemsByIndex(*hero, 0, hero->NonEquipItems()[0].amount, true));
    ASSERT_EQ(IndexOfNonEquipItem(*hero, first), -1);
    WidgetNamed("CreateAuction/Body/Bag").FindComponent<UINonEquipItems>()->OnClickSort();
    WaitUntil([&] { return IndexOfNonEquipItem(*hero, IdOf("Kelp Broth")) != before; }, 2);
    PassTime(0.2f);
    Click("Yes");
    WaitUntil([&] { return service->auctions.size() == 1; });
    EXPECT_EQ(ReadItems(service->auctions[0].itemData)[0].dataId, IdOf("Kelp Broth"));
    EXPECT_EQ(Pieces(*hero, "Kelp Broth"), 8);
}

// The answer to the question lists the stack that it was about, and nothing once that stack has left the bag, also
// when another stack has come into its slot meanwhile.
TEST_F(AuctionPlay, AYesAfterTheAskedStackLeftTheBagListsNothingInItsPlace) {
    OpenAuctionHouse();
    SellBroth(2, 0, 999);
    TypeInto("BuyoutPrice", "1000");
    Click("Put up for auction");
    ASSERT_TRUE(FindWidget("MessageDialog"));
    // While the question is open, the broth is drunk to the last, and driftwood picked up takes its slot.
    const int index = IndexOfNonEquipItem(*hero, IdOf("Kelp Broth"));
    ASSERT_TRUE(DecreaseItemsByIndex(*hero, index, Pieces(*hero, "Kelp Broth"), true));
    Give(*hero, "Driftwood", 8);
    ASSERT_EQ(IndexOfNonEquipItem(*hero, IdOf("Driftwood")), index);
    PassTime(0.2f);
    Click("Yes");
    PassTime(1);
    EXPECT_EQ(web->CountRequests("/internal/auction"), 0);
    EXPECT_EQ(Pieces(*hero, "Driftwood"), 8);
    EXPECT_FALSE(FindWidget("CreateAuction/Waiting"));

    // A stack that stays in the bag is listed as before.
    Give(*hero, "Kelp Broth", 10);
    Click("CreateAuction/Close");
    SellBroth(3, 0, 1000);
    WaitUntil([&] { return service->auctions.size() == 1; });
    EXPECT_EQ(ReadItems(service->auctions[0].itemData)[0].dataId, IdOf("Kelp Broth"));
    EXPECT_EQ(Pieces(*hero, "Kelp Broth"), 7);
    EXPECT_EQ(Pieces(*hero, "Driftwood"), 8);
}

// The next character to play in the same run reads the auction house as itself, not with the token of the one before.
TEST_F(AuctionPlay, TheNextCharacterSeesItsOwnSalesAndNotThoseOfTheOneBefore) {
    service->auctions.push_back(
        {.id = 100, .itemData = "x", .buyoutPrice = 3000, .sellerId = hero->UserId(), .isEnd = true, .isBuyout = true});
    OpenAuctionHouse();
    Click("My sales");
    WaitUntil([] { return ShowsText("Bought out"); });
    Click("AuctionSales/Close");
    Click("AuctionHouse/Close");
    PressKey(Engine::KeyCode::C);

    Network().StopHost();
    PassTime(1);
    hero = &HostOnLan(NewDeckhand("Ninja", "Nexta"));
    OpenAuctionHouse();
    Click("My sales");
    WaitUntil([] { return FindWidget("AuctionSales") != nullptr; });
    PassTime(1);
    EXPECT_EQ(web->Requests().back().path, "/sell-history");
    EXPECT_FALSE(ShowsText("Bought out"));
    EXPECT_EQ(web->CountRequests("/internal/access-token"), 2);
}

TEST_F(AuctionPlay, AnExpiredTokenIsRenewedOnceAtOnceAndThenOnlyAfterTheDelay) {
    service->tokenLifetimeMilliseconds = 20'000;
    OpenAuctionHouse();
    EXPECT_EQ(web->CountRequests("/internal/access-token"), 1);

    // Past its lifetime the token is refused, and the list gets a new one and reads again, at once.
    PassTime(21);
    Click("Dearest first");
    WaitUntil([&] { return web->CountRequests("/internal/access-token") == 2; });
    WaitUntil([&] { return web->CountRequests("/order-price-desc") == 2; }, 1);
    EXPECT_TRUE(ShowsText("1/1"));

    // A service that keeps refusing is asked for a token once at once, and then every five seconds, not every frame.
    web->SetFault(WebFault::Refuse, "/order-price-desc");
    Click("Dearest first");
    WaitUntil([&] { return web->CountRequests("/internal/access-token") == 3; }, 1);
    PassTime(4);
    EXPECT_EQ(web->CountRequests("/internal/access-token"), 3);
    PassTime(2);
    EXPECT_EQ(web->CountRequests("/internal/access-token"), 4);
    web->SetFault(WebFault::None);
    PassTime(6);
    const int settled = web->CountRequests("/internal/access-token");
    PassTime(12);
    EXPECT_EQ(web->CountRequests("/internal/access-token"), settled);
}

} // namespace
} // namespace Fenwyr::Testing
