/*
 * Tests the cash shop, gacha, bulk sell, bank and shop line widgets on screens written as JSON,
 * with no server behind them. Showing the cash shop or the gacha panel sends an info request,
 * which the fixture's handlers record in `sent`; the test answers it by hand, and the answer fills
 * the list that is then read through labels and selection managers. An answer has to come before
 * the list is used, and a frame usually passes after a change so that the widgets can follow.
 * Several tests press twice on purpose, because a second press before the answer must send
 * nothing.
 */
#include "engine/assets/picture.hpp"
#include "engine/base/math/random.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "gamedata/items/shop/gacha.hpp"
#include "net/client/client_generic_actions.hpp"
#include "standins/web_stand_in.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/player.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/shop/ui_bulk_sell_items.hpp"
#include "ui/items/shop/ui_cash_shop.hpp"
#include "ui/items/shop/ui_gachas.hpp"
#include "ui/items/shop/ui_npc_sell_item.hpp"
#include "workshop_fixture.hpp"

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// Computes the id from the name in the same way as WorkshopTest::Item, but does not check that the
// loaded data has such an entry.
int IdOf(std::string_view name) {
    return BaseGameData::MakeDataId(std::string(name));
}

// Opens the cash shop and leaves its info request unanswered, so that each test picks the offers,
// their order and the cash by calling AnswerInfo.
class CashShop : public WorkshopTest {
protected:
    void SetUp() override {
        // Has to run first: it puts the recording handlers in place, and showing the shop below
        // already sends a request to them.
        WorkshopTest::SetUp();
        Show(R"({"template": "screens/shops/cash_shop"})");
        Shop().Show();
        StepFrames(1);
    }
    // Looked up anew at every call, so after a test shows another screen this gives the panel of
    // the new one.
    UICashShop& Shop() const { return Get<UICashShop>("CashShop"); }
    /// Answers the last info request.
    void AnswerInfo(std::vector<int> ids, int cash = 120) const {
        ResponseCashShopInfoMessage info;
        info.cash = cash;
        info.cashShopItemIds = std::move(ids);
        // The last request must be a CashShopInfo one. The recorded answer casts the record to its
        // own response type, and std::any_cast throws std::bad_any_cast for another type.
        handlers->sent.back().answer(AckResponseCode::Success, info);
        StepFrames(1);
    }
    // Titles in list order, so one comparison checks both which offers were loaded and how they
    // are sorted.
    std::vector<std::string> Listed() const {
        std::vector<std::string> titles;
        for (const CashShopItem* item : Shop().LoadedList()) {
            titles.push_back(item->name);
        }
        return titles;
    }
};

TEST_F(CashShop, ListsTheOffersInTheServersOrderAndBuysOneAtATime) {
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"CashShopInfo"});
    // 12345 matches no offer, so three ids give two entries; the unknown one is passed over
    // without leaving a gap.
    AnswerInfo({IdOf("Sea Rations"), 12345, IdOf("Neap Ring Offer")});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Sea Rations", "Neap Ring Offer"}));
    EXPECT_EQ(TextOf("Cash"), "Cash: 120");
    // The first offer is selected and shown; it sells for gold only.
    EXPECT_EQ(TextOf("OfferTitle"), "Sea Rations");
    EXPECT_FALSE(IsShown("BuyForCash"));
    EXPECT_TRUE(IsShown("BuyForGold"));

    UICashShopItem& offer = Get<UICashShopItem>("Offer");
    offer.OnClickBuyWithGold(2);
    // Comes while the first purchase is unanswered, so it sends nothing and the names stay at one
    // info and one buy request.
    offer.OnClickBuyWithGold(2);
    ASSERT_EQ(handlers->Names(), (std::vector<std::string>{"CashShopInfo", "CashShopBuy"}));
    EXPECT_EQ(handlers->sent[1].As<RequestCashShopBuyMessage>().amount, 2);
    EXPECT_EQ(handlers->sent[1].As<RequestCashShopBuyMessage>().currencyType, CashShopItemCurrencyType::GOLD);

    // A refusal leaves the list as it was and the panel ready; a purchase asks again.
    ResponseCashShopBuyMessage refused;
    refused.message = UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD;
    handlers->sent[1].answer(AckResponseCode::Error, refused);
    EXPECT_FALSE(Shop().IsBusy());
    EXPECT_EQ(handlers->sent.size(), 2u);
    offer.OnClickBuyWithGold(1);
    // The empty braces make an empty std::any, which the recorder turns into a default response.
    // Success then makes the shop ask for its info again, so the request answered next is a
    // CashShopInfo one.
    handlers->sent.back().answer(AckResponseCode::Success, {});
    ASSERT_EQ(handlers->Names().back(), "CashShopInfo");
    // The offers come back in the opposite order. Sea Rations moves from place 0 to place 1 and is
    // still the one shown, so the selection follows the offer and not its place.
    AnswerInfo({IdOf("Neap Ring Offer"), IdOf("Sea Rations")}, 100);
    EXPECT_EQ(TextOf("Cash"), "Cash: 100");
    EXPECT_EQ(TextOf("OfferTitle"), "Sea Rations");
}

// No offer of the starter game has a model; a layout with a preview shows one for an offer that has.
TEST_F(CashShop, AnOfferWithAModelIsPreviewedOnRequestAndPutAwayAgain) {
    // Replaces the screen made by SetUp. The new panel has to be shown again and sends a second
    // info request, which is the last one in `sent` and so the one AnswerInfo answers.
    Show(R"({"template": "screens/shops/cash_shop",
             "components": {"UICashShop": {"cameraObj": "PreviewCamera", "UImodelPreview": "Preview",
                                           "modelTransform": "Preview/Stage"}},
             "overrides": {"Offer": {"components": {"UICashShopItem": {"showButton": "ShowModel"}},
                 "children": [{"name": "ShowModel",
                               "components": {"Button": {"text": "Look", "onClick": {"target": "Offer", "action": "ShowModel"}}}}]}},
             "children": [{"name": "PreviewCamera", "active": false},
                          {"name": "Preview", "active": false, "children": [
                              {"name": "Stage"},
                              {"name": "PutAway", "components": {"Button": {"text": "Put away",
                                                                            "onClick": {"target": "CashShop", "action": "HideModel"}}}}]}]})");
    Shop().Show();
    StepFrames(1);
    Node& figurine = Node::Create("Figurine");
    // Set before the answer, so that the offer already has its model when the list is filled and
    // its first entry is shown.
    GameInstance::CashShopItems.ValueOr(IdOf("Sea Rations"))->model = &figurine;
    AnswerInfo({IdOf("Sea Rations"), IdOf("Neap Ring Offer")});
    ASSERT_TRUE(IsShown("ShowModel"));
    EXPECT_FALSE(IsShown("Preview"));

    for (int look = 0; look < 2; ++look) {
        Click("ShowModel");
        StepFrames(1);
    }
    EXPECT_TRUE(IsShown("Preview"));
    EXPECT_TRUE(IsShown("PreviewCamera"));
    EXPECT_EQ(NodeNamed("Stage").ChildCount(), 1) << "a second look replaces the first copy";

    UICashShopSelectionManager& offers = Shop().CacheSelectionManager();
    // The second offer has no model, so the button that asks for a look has to go away with the
    // change.
    offers.Select(offers.Get(1));
    StepFrames(1);
    EXPECT_FALSE(IsShown("ShowModel"));

    // One action undoes all that a look did: preview and camera are switched off, and the copy
    // under "Stage" is removed.
    Click("PutAway");
    StepFrames(1);
    EXPECT_FALSE(IsShown("Preview"));
    EXPECT_FALSE(IsShown("PreviewCamera"));
    EXPECT_EQ(NodeNamed("Stage").ChildCount(), 0);
}

// A layout may load an offer's own picture again with a control; one that cannot be had is hidden.
TEST_F(CashShop, APressLoadsTheOffersOwnPictureAndOneThatCannotBeHadIsHidden) {
    WebStandIn web;
    // The picture is 3 wide so that the check on the loaded texture can recognise it by its width.
    web.On("GET", "/ring.png", WebAnswer{.body = Engine::Picture::Filled(3, 2).EncodePng()});
    CashShopItem& ring = *GameInstance::CashShopItems.ValueOr(IdOf("Neap Ring Offer"));
    ring.externalIconUrl = web.Url("/ring.png");
    Show(R"({"template": "screens/shops/cash_shop",
             "overrides": {"Offer": {"components": {"UICashShopItem": {"rawImageExternalIcon": "OfferPicture"}},
                 "children": [{"name": "OfferPicture", "components": {"Image": {}}},
                              {"name": "Reload", "components": {"Button": {"text": "Picture",
                                  "onClick": {"target": "Offer", "action": "LoadExternalIcon"}}}}]}}})");
    Shop().Show();
    StepFrames(1);
    // Choosing an offer loads its picture without a press, as the return to the first offer
    // further down shows, so the hold must be in place before the list arrives.
    web.Hold("/ring.png");
    AnswerInfo({IdOf("Neap Ring Offer"), IdOf("Sea Rations")});
    Image& picture = *NodeNamed("OfferPicture").FindComponent<Image>();
    Click("Reload");
    // Another offer chosen while the picture is on its way: the picture comes too late for it.
    UICashShopSelectionManager& offers = Shop().CacheSelectionManager();
    offers.Select(offers.Get(1));
    StepFrames(1);
    web.Release();
    // Nothing is expected to change here, so there is no condition to wait for; a fixed time
    // passes instead, in which a late answer could do its harm.
    PassTime(1);
    EXPECT_FALSE(IsShown("OfferPicture"));
    EXPECT_FALSE(picture.GetTexture());

    offers.Select(offers.Get(0));
    StepUntil([&] { return picture.GetTexture() != nullptr; });
    // Cleared by hand, because the wait after the press would otherwise end at once on the texture
    // that is already there.
    picture.SetTexture(nullptr);
    Click("Reload");
    StepUntil([&] { return picture.GetTexture() != nullptr; });
    EXPECT_TRUE(IsShown("OfferPicture"));
    EXPECT_EQ(picture.GetTexture()->Width(), 3);

    // Declared before the press, since the failed load logs an error that has to be expected by
    // then. The text has to keep in step with the message that is logged.
    const ExpectedErrors errors("Error occuring when load texture from");
    ring.externalIconUrl = web.Url("/missing.png");
    Click("Reload");
    StepUntil([&] { return !IsShown("OfferPicture"); });
}

// The field corrects numbers outside 1 to 99 while they are set: 0 and -4 become 1, 100 and 5000
// become 99. Text that is no number stays as it is.
TEST_F(CashShop, TheAmountFieldStaysBetweenOneAndNinetyNineAndScalesThePrice) {
    AnswerInfo({IdOf("Neap Ring Offer")});
    InputField& amount = Get<InputField>("BuyAmount");
    const std::pair<std::string, std::string> cases[] = {{"3", "3"},    {"0", "1"},     {"-4", "1"},
                                                         {"100", "99"}, {"5000", "99"}, {"many", "many"}};
    for (const auto& [typed, kept] : cases) {
        amount.SetText(typed);
        EXPECT_EQ(amount.GetText(), kept);
    }
    amount.SetText("3");
    // Three at 40 each make 120. That this equals the cash AnswerInfo gives by default is chance;
    // the label read here is the price.
    EXPECT_EQ(TextOf("CashPrice"), "Cash: 120");
}

// Details closed with an amount typed open again with an amount of 1, and their prices are for that one.
TEST_F(CashShop, DetailsOpenedAgainArePricedForOne) {
    AnswerInfo({IdOf("Neap Ring Offer"), IdOf("Sea Rations")});
    Get<InputField>("BuyAmount").SetText("3");
    EXPECT_EQ(TextOf("CashPrice"), "Cash: 120");
    UICashShopSelectionManager& manager = Shop().CacheSelectionManager();
    // Deselecting closes the details while the amount still stands at 3, which is the state that
    // must not reach the next offer.
    manager.Deselect(manager.Get(0));
    StepFrames(1);
    EXPECT_FALSE(IsShown("Offer"));
    manager.Select(manager.Get(1));
    StepFrames(1);
    EXPECT_EQ(TextOf("OfferTitle"), "Sea Rations");
    EXPECT_EQ(Get<InputField>("BuyAmount").GetText(), "1");
    // 300 is the price of one; an amount of 3 left over from the offer before would give 900.
    EXPECT_EQ(TextOf("GoldPrice"), "Gold: 300");
}

TEST_F(CashShop, AnOfferWithoutATitleIsNamedByWhatItGives) {
    // Handed straight to the details widget, so neither the list nor an answer to the info request
    // is needed. With no title set, the 500 gold it gives becomes the heading.
    CashShopItem gold;
    gold.receiveGold = 500;
    Get<UICashShopItem>("Offer").SetData(&gold);
    EXPECT_EQ(TextOf("OfferTitle"), "Gold: 500");
}

// Unlike the cash shop tests, these start with the info already answered: two boxes are listed,
// the cash is 30, and a test's own requests follow the GachaInfo at place 0 of `sent`.
class Gachas : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        Show(R"({"template": "screens/shops/gacha"})");
        Panel().Show();
        StepFrames(1);
        ResponseGachaInfoMessage info;
        info.cash = 30;
        info.gachaIds = {IdOf("Lucky Net"), IdOf("Morning Haul")};
        handlers->sent.back().answer(AckResponseCode::Success, info);
        StepFrames(1);
    }
    UIGachas& Panel() const { return Get<UIGachas>("Gacha"); }
};

TEST_F(Gachas, OneBoxIsAlwaysSelectedWithItsPricesAndPrizes) {
    UIGachaSelectionManager& manager = Panel().CacheSelectionManager();
    ASSERT_NE(manager.SelectedUI(), nullptr);
    EXPECT_EQ(manager.SelectedUI()->Data()->name, "Lucky Net");
    EXPECT_EQ(TextOf("CashPrice/Value"), "10");
    EXPECT_EQ(TextOf("GoldPrice/Value"), "250");
    // A press on the box that is already selected must not deselect it, or the dialog would have
    // no box to show.
    manager.SelectedUI()->OnClickSelect();
    EXPECT_NE(manager.SelectedUI(), nullptr);
    EXPECT_GT(NodeNamed("PrizeList").FindAllInChildren<Label>().size(), 2u);

    UIGacha& box = Get<UIGacha>("Box");
    box.OnClickOpenMultiple();
    // Two presses in a row leave a single OpenGacha request; the mode checked below tells which of
    // them was sent.
    box.OnClickOpenSingle();
    ASSERT_EQ(handlers->Names(), (std::vector<std::string>{"GachaInfo", "OpenGacha"}));
    EXPECT_EQ(handlers->sent[1].As<RequestOpenGachaMessage>().openMode, GachaOpenMode::Yang);
}

TEST_F(Gachas, ALuckyOpeningHandsOverToTheNextFloor) {
    // Both nodes come from the same template. The second is given the name "Upstairs" so that
    // lookups can tell the two panels apart.
    Show(R"({"template": "screens/shops/gacha"}, {"name": "Upstairs", "template": "screens/shops/gacha"})");
    UIGachas& ground = Get<UIGachas>("Gacha");
    ground.nextFloor = &Get<UIGachas>("Upstairs");
    ground.Show();
    StepFrames(1);
    // The roll that stays on the floor is played first, while the ground panel is still open; the
    // second roll hides it and shows the next one. The answers are alike both times, so the roll
    // alone decides.
    for (const auto& [roll, climbs] : {std::pair{0.5, false}, std::pair{0.05, true}}) {
        // Captured by value, because the source stays set after this pass of the loop has ended.
        Engine::Random::SetSource([roll] { return roll; });
        ground.Buy(IdOf("Lucky Net"), GachaOpenMode::EP);
        handlers->sent.back().answer(AckResponseCode::Success, {});
        StepFrames(1);
        EXPECT_EQ(ground.IsVisible(), !climbs);
        EXPECT_EQ(Get<UIGachas>("Upstairs").IsVisible(), climbs);
    }
}

// A box may bring a picture of its own from the web; the picture of the box chosen last is the one shown.
TEST_F(Gachas, TheDialogShowsThePictureOfTheBoxChosenLast) {
    WebStandIn web;
    web.On("GET", "/net.png", WebAnswer{.body = Engine::Picture::Filled(3, 2).EncodePng()});
    // 5 wide against 3 for the other picture, so the width tells which box the shown texture
    // belongs to.
    web.On("GET", "/haul.png", WebAnswer{.body = Engine::Picture::Filled(5, 4).EncodePng()});
    GameInstance::Gachas.ValueOr(IdOf("Lucky Net"))->externalIconUrl = web.Url("/net.png");
    GameInstance::Gachas.ValueOr(IdOf("Morning Haul"))->externalIconUrl = web.Url("/haul.png");
    UIGachaSelectionManager& manager = Panel().CacheSelectionManager();
    const Image& picture = *NodeNamed("BoxPicture").FindComponent<Image>();

    web.Hold("/net.png");
    // This box has been selected since SetUp, before it had an address; it is chosen again so that
    // its picture is asked for.
    manager.Select(manager.Get(0));
    // The request has to be on its way before the other box is chosen, or there would be no late
    // answer to test.
    StepUntil([&] { return web.CountRequests("/net.png") >= 1; });
    manager.Select(manager.Get(1));
    StepUntil([&] { return picture.GetTexture() != nullptr; });
    EXPECT_TRUE(IsShown("BoxPicture"));
    EXPECT_EQ(picture.GetTexture()->Width(), 5);

    web.Release();
    PassTime(1);
    EXPECT_EQ(picture.GetTexture()->Width(), 5) << "the answer for the box chosen before comes too late";

    // A box without a picture of its own hides it.
    GameInstance::Gachas.ValueOr(IdOf("Lucky Net"))->externalIconUrl.clear();
    // Choosing the box again with an empty address must also clear away the other box's picture,
    // which is still showing at this point.
    manager.Select(manager.Get(0));
    StepFrames(1);
    EXPECT_FALSE(IsShown("BoxPicture"));
}

// A screen's own button may rebuild the list after its filter changed, and set a box's lock mark anew.
TEST_F(Gachas, AnAuthoredButtonRebuildsTheListAndTheLockMark) {
    Show(R"({"template": "screens/shops/gacha"}, {"name": "Spare", "components": {"UIGacha": {"busy": true}}},
            {"name": "Lock", "components": {"Button": {"onClick": [{"target": "Box", "action": "IsLocked"}]}}},
            {"name": "Rebuild", "components": {"Button": {"onClick": [{"target": "Gacha", "action": "GenerateList"}]}}})");
    Panel().Show();
    StepFrames(1);
    ResponseGachaInfoMessage info;
    info.gachaIds = {IdOf("Lucky Net")};
    handlers->sent.back().answer(AckResponseCode::Success, info);
    StepFrames(1);
    // The flag was written in the screen's JSON and is still set after the panel was shown and
    // filled.
    EXPECT_TRUE(Get<UIGacha>("Spare").busy);
    EXPECT_FALSE(IsShown("NoBoxes"));

    // A box without a cooldown is never locked; one above the player's level is.
    Gacha box;
    Get<UIGacha>("Box").SetData(&box);
    EXPECT_FALSE(IsShown("Locked"));
    // The box is changed in place after SetData. The widget works on this same record, so running
    // IsLocked again is enough to find the cooldown and the level of 99 against the player's 10.
    box.cooldownDay = 1;
    box.requirement.level = 99;
    Get<Engine::Button>("Lock").onClick.Raise();
    EXPECT_TRUE(IsShown("Locked"));
    // No box has this category. Setting the filter does not touch the list by itself; the rebuild
    // by the button empties it and brings up the "NoBoxes" node.
    Panel().filterCategories = {"no such shelf"};
    Get<Engine::Button>("Rebuild").onClick.Raise();
    EXPECT_TRUE(IsShown("NoBoxes"));
}

class Selling : public WorkshopTest {};

TEST_F(Selling, TheSelectedStacksAreSummedAndARestrictedOneIsLetGo) {
    // With fillEmptySlots off, the grid has entries for carried stacks alone, so places 0 to 2 are
    // the three stacks given below.
    Show(R"({"template": "screens/shops/bulk_sell"},
            {"name": "Bag", "template": "screens/workshop/item_grid",
             "components": {"UINonEquipItems": {"uiPrefab": "Slot", "uiContainer": "Cells", "gridWidth": 6,
                                                "gridHeight": 2, "fillEmptySlots": false}}})");
    std::vector<UITextKeys> messages;
    ClientGenericActions::onClientReceiveGameMessage.Add(
        [&messages](UITextKeys message) { messages.push_back(message); });
    Give("Bilge Iron", 5);
    Give("Oilcloth Hat");
    Give("Sluice Tally");
    UINonEquipItems& bag = Get<UINonEquipItems>("Bag");
    bag.UpdateData(player);
    Get<UIBulkSellItems>("BulkSell").Show();
    StepFrames(1);
    UICharacterItemSelectionManager& manager = bag.CacheSelectionManager();
    // All three are chosen, but the last, Sluice Tally, may not be sold: it is deselected with one
    // message, which leaves places 0 and 1.
    for (int index = 0; index < 3; ++index) {
        manager.Select(manager.Get(index));
    }
    StepFrames(1);
    const BaseGameplayRule& rule = *GameInstance::Singleton()->gameplayRule;
    // Worked out from the gameplay rule, so the test holds when the prices in the data change:
    // five times the iron's unit price plus one hat.
    const int total =
        5 * rule.GetSellPrice(player, Item("Bilge Iron"), 1) + rule.GetSellPrice(player, Item("Oilcloth Hat"), 1);
    EXPECT_EQ(TextOf("Total"), "Gold: " + Text::N0(total));
    EXPECT_EQ(manager.GetSelectedUIs().size(), 2u);
    EXPECT_EQ(messages, std::vector{UITextKeys::UI_ERROR_ITEM_SELLING_RESTRICTED});
    Click("SellAll");
    EXPECT_EQ(handlers->sent.back().As<RequestSellItemsMessage>().selectedIndexes, (std::vector{0, 1}));

    // Until the answer has reloaded the bag, the places chosen may hold other stacks: a second press sends nothing.
    Click("SellAll");
    EXPECT_EQ(handlers->Names(), std::vector<std::string>{"SellItems"});
    // An error ends the wait just as a success would, and the selection is still there, so the
    // next press sends a second request.
    handlers->sent.back().answer(AckResponseCode::Error, {});
    Click("SellAll");
    EXPECT_EQ(handlers->Names(), (std::vector<std::string>{"SellItems", "SellItems"}));
    // The event outlives the test while the listener writes to a local vector, so it has to be
    // removed before the test returns.
    ClientGenericActions::onClientReceiveGameMessage.Clear();
}

TEST_F(Selling, ShopLinesAndBanksShowTheirGold) {
    Show(R"({"template": "screens/shops/banks", "active": true}, {"template": "screens/shops/npc_sell_item"})");
    // This balance is separate from the 5000 gold the fixture gives the character; it is what the
    // player's bank shows.
    player.SetUserGold(12345);
    StepFrames(1);
    EXPECT_EQ(TextOf("PlayerBank/BankGold"), "Gold: 12,345");
    EXPECT_EQ(TextOf("GuildBank/BankGold"), "Gold: 0");
    Click("PlayerBank/Withdraw");
    TypeInto("InputDialog/Input", "250");
    Click("InputDialog/Confirm");
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"WithdrawUserGold"});
    EXPECT_EQ(handlers->sent[0].As<RequestWithdrawUserGoldMessage>().gold, 250);
    // The guild's bank sends its own requests.
    Click("GuildBank/Deposit");
    TypeInto("InputDialog/Input", "40");
    Click("InputDialog/Confirm");
    Click("GuildBank/Withdraw");
    TypeInto("InputDialog/Input", "15");
    Click("InputDialog/Confirm");
    // None of these requests has been answered, yet the later ones went out, so bank requests do
    // not wait for one another.
    ASSERT_EQ(handlers->Names(),
              (std::vector<std::string>{"WithdrawUserGold", "DepositGuildGold", "WithdrawGuildGold"}));
    EXPECT_EQ(handlers->sent[1].As<RequestDepositGuildGoldMessage>().gold, 40);
    EXPECT_EQ(handlers->sent[2].As<RequestWithdrawGuildGoldMessage>().gold, 15);

    UINpcSellItem& line = Get<UINpcSellItem>("ShopLine");
    line.Setup({.item = &Item("Kelp Broth"), .amount = 1, .sellPrice = 0}, 3);
    EXPECT_FALSE(IsShown("LinePrice"));
    line.inactiveSellPriceIfZero = false;
    // Set up again after the flag is changed: a price of zero, hidden at first, is now written
    // out.
    line.Setup({.item = &Item("Kelp Broth"), .amount = 1, .sellPrice = 0}, 3);
    EXPECT_EQ(TextOf("LinePrice"), "Sell Price: 0");
    EXPECT_EQ(TextOf("LineName"), "Kelp Broth");
}

} // namespace
} // namespace Fenwyr::Testing
