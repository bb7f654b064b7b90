/*
 * Tests the windows that refine, dismantle, repair and enhance a carried item, and the widget that
 * lists item amounts. A test puts stacks into the player's bag, points a window at one by
 * inventory type and place, and presses its buttons by method or by click. Requests end up in the
 * fixture's `sent`, where the test checks them and plays the server by answering. Places in the
 * bag can change hands between a press and its answer, so many checks are about whether a window
 * still means the record it was opened on.
 */
#include "core/text/language_manager.hpp"
#include "engine/widgets/controls/button.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/client_generic_actions.hpp"
#include "support/frames.hpp"
#include "support/player.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"
#include "ui/items/workshop/ui_dismantle_item.hpp"
#include "ui/items/workshop/ui_enhance_socket_item.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"
#include "workshop_fixture.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

// Shows the refine window and collects the game messages raised during a test in `messages`, in
// the order they come.
class Refining : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        Show(R"({"template": "screens/workshop/refine"})");
        // The listener captures this fixture, so TearDown has to remove it: the event lives on
        // after the fixture is gone.
        ClientGenericActions::onClientReceiveGameMessage.Add(
            [this](UITextKeys message) { messages.push_back(message); });
    }
    void TearDown() override {
        ClientGenericActions::onClientReceiveGameMessage.Clear();
        WorkshopTest::TearDown();
    }

    UIRefineItem& Window() const { return Get<UIRefineItem>("Refine"); }
    /// Opens the window on a bag place, as the gameplay screen does.
    void Open(int index) const {
        // The data is set before the window is shown, and the frame afterwards lets the enhancer
        // lists fill before a test selects from them.
        Window().SetData({InventoryType::NonEquipItems, index});
        Window().Show();
        StepFrames(1);
    }
    void AddSelectedEnhancer(int entry) const {
        UICharacterItemSelectionManager& manager = Get<UICharacterItems>("Enhancers").CacheSelectionManager();
        // `entry` counts in the list as it stands now. Adding an enhancer takes one off what is
        // offered, so a later call may find other entries at the same place.
        manager.Select(manager.Get(entry));
        Window().OnClickAddRefineEnhancer();
        StepFrames(1);
    }

    std::vector<UITextKeys> messages;
};

TEST_F(Refining, ShowsTheNextStepAndItsEnhancersAndSendsWhatWasChosen) {
    // Level 4 is "+3"; its step succeeds 80 in 100 times for 200 gold and two Bilge Iron.
    const int cutlass = Give("Deckhand Cutlass", 1, 4);
    Give("Bilge Iron", 1);
    Give("Caulker's Pitch", 3);
    Open(cutlass);
    // A record of level 4 is "+3", and the window names the step it leads to, so the label reads
    // +4.
    EXPECT_EQ(TextOf("Level"), "Refining Level: +4");
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 80.00%");
    EXPECT_EQ(TextOf("Gold"), "Gold: 200 (you have " + Engine::Text::N0(player.Gold()) + ")");
    EXPECT_EQ(TextOf("NeedItems"), "Bilge Iron: 2 (you have 1)");
    // One iron is carried where two are needed. This tells whether the refine could be paid for;
    // it does not block the press, as seen below.
    EXPECT_FALSE(Window().CanRefine());

    AddSelectedEnhancer(0);
    // One pitch adds 20 points to the 80 of this step.
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 100.00%");
    const auto& offered = Get<UICharacterItems>("Enhancers").LoadedList();
    ASSERT_EQ(offered.size(), 1u);
    // Of the three carried, one is now applied, so two are still offered; the bag itself has not
    // changed.
    EXPECT_EQ(offered[0].amount, 2);
    EXPECT_EQ(Get<UICharacterItems>("Applied").LoadedList().size(), 1u);

    // The press goes out although the iron is short: the server judges. A second press before the answer says to wait.
    Window().OnClickRefine();
    Window().OnClickRefine();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"RefineItem"});
    // A reference into `sent`, so it should be read before another request is recorded and the
    // vector grows.
    const auto& request = handlers->sent[0].As<RequestRefineItemMessage>();
    EXPECT_EQ(request.index, cutlass);
    EXPECT_EQ(request.enhancerDataIds, std::vector{Item("Caulker's Pitch").DataId()});

    int fails = 0;
    Window().onFail.Add([&fails] { ++fails; });
    ResponseRefineItemMessage failed;
    failed.message = UITextKeys::UI_REFINE_FAIL;
    // A failed refine does several things in one go: it raises onFail once, sets off the
    // vibration, closes the window, ends the wait and lets go of the item.
    handlers->sent[0].answer(AckResponseCode::Error, failed);
    EXPECT_EQ(fails, 1);
    EXPECT_NE(Window().vibration.Get(), nullptr) << "a handheld shakes when a refine fails";
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_FALSE(Window().IsBusy());
    EXPECT_EQ(Window().Data(), UIOwningCharacterItemData::None());
    // The order matters: the first message comes from the second press, the other from the
    // server's answer.
    EXPECT_EQ(messages, (std::vector{UITextKeys::UI_ERROR_WAIT_FOR_ANSWER, UITextKeys::UI_REFINE_FAIL}));
}

TEST_F(Refining, TheBlacksmithsShowTheirPriceAtOnceAndTheTowerServesOnce) {
    const int cutlass = Give("Deckhand Cutlass", 1, 4);
    Give("Caulker's Pitch", 1);
    Give("Bilge Iron", 5);
    Open(cutlass);

    // The guild smith asks ten times the gold and adds a tenth once; an enhancer then counts for itself.
    Window().AddEnchancer(1);
    EXPECT_TRUE(Window().GuildBlacksmith());
    EXPECT_EQ(TextOf("Gold"), "Gold: 2,000 (you have " + Engine::Text::N0(player.Gold()) + ")");
    // 80 plus the smith's 10. The price goes from 200 to 2,000 at the same moment, without a frame
    // in between.
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 90.00%");
    AddSelectedEnhancer(0);
    // 80 + 10 + 20, so the shown chance is not capped at 100.
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 110.00%");
    // The smith is not counted among the applied enhancers; the one entry is the pitch.
    EXPECT_EQ(Get<UICharacterItems>("Applied").LoadedList().size(), 1u);

    // The tower smith needs no iron, once per window.
    Window().AddEnchancer(2);
    EXPECT_TRUE(Window().TowerBlacksmith());
    EXPECT_FALSE(IsShown("NeedItems"));
    Window().OnClickRefine();
    // The first tower refine is answered with success, and opening the window again on the same
    // item does not give the service back.
    handlers->sent.back().answer(AckResponseCode::Success, {});
    Open(cutlass);
    Window().AddEnchancer(2);
    // Emptied so that the next comparison sees just what the refused press says.
    messages.clear();
    Window().OnClickRefine();
    EXPECT_EQ(messages, std::vector{UITextKeys::UI_ERROR_TOWER_SMITH_SERVED_ONCE}) << "a second tower refine says why";
    // After the refusal an ordinary enhancer can still be chosen. The refine then goes out with
    // that enhancer alone, which makes it the second request and not the third.
    Window().AddEnchancer(Item("Caulker's Pitch").DataId());
    Window().OnClickRefine();
    EXPECT_EQ(handlers->Names(), (std::vector<std::string>{"RefineItem", "RefineItem"}));
    EXPECT_EQ(handlers->sent[1].As<RequestRefineItemMessage>().enhancerDataIds,
              std::vector{Item("Caulker's Pitch").DataId()});
}

TEST_F(Refining, TheLastLevelShowsNothingToPayAndTheLimitStopsTheChoice) {
    const int finished = Give("Deckhand Cutlass", 1, 10);
    Open(finished);
    // Level 10 is the last, shown as +9. With no further step the chance is written as zero, while
    // the rows for gold and items are hidden altogether.
    EXPECT_TRUE(Window().ReachedMaxLevel());
    EXPECT_EQ(TextOf("Level"), "Refining Level: +9");
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 0.00%");
    EXPECT_FALSE(IsShown("Gold")) << "nothing to pay for at the last level";
    EXPECT_FALSE(IsShown("NeedItems"));
    EXPECT_TRUE(Get<UICharacterItems>("Enhancers").LoadedList().empty());

    // Lowered to one before the window is opened on the next item, so that the second enhancer is
    // the one refused.
    GameInstance::Singleton()->refineEnhancerItemsLimit = 1;
    const int cutlass = Give("Deckhand Cutlass", 1, 5);
    Give("Caulker's Pitch", 2);
    Open(cutlass);
    AddSelectedEnhancer(0);
    // Two are carried, so the bag is not what stops this choice; the limit is, and it says so with
    // a message.
    AddSelectedEnhancer(0);
    EXPECT_EQ(Window().EnhancerDataIds().size(), 1u);
    EXPECT_EQ(messages, std::vector{UITextKeys::UI_ERROR_REACHED_REFINE_ENHANCER_ITEMS_LIMIT});
}

TEST_F(Refining, AnEnhancerTakenBackIsNoLongerSentAndLowersTheChanceAgain) {
    const int cutlass = Give("Deckhand Cutlass", 1, 4);
    Give("Caulker's Pitch", 3);
    Open(cutlass);
    // Nothing has been applied yet, so this press must pass without effect.
    Window().OnClickRemoveRefineEnhancer();
    AddSelectedEnhancer(0);
    AddSelectedEnhancer(0);
    EXPECT_EQ(Window().EnhancerDataIds().size(), 2u);

    // One of the two chosen is taken back; with nothing chosen in the list, the button does nothing.
    UICharacterItemSelectionManager& applied = Get<UICharacterItems>("Applied").CacheSelectionManager();
    ASSERT_GE(applied.Count(), 1);
    applied.Select(applied.Get(0));
    // Takes back one of two equal enhancers. Their ids are the same, so the removal must drop a
    // single entry and not all that match: one is left, and the chance is 80 + 20.
    Click("RemoveEnhancer");
    EXPECT_EQ(Window().EnhancerDataIds(), std::vector{Item("Caulker's Pitch").DataId()});
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 100.00%");
    // The list may keep a selection after the removal, so it is cleared to make sure the next
    // press has nothing to act on.
    applied.DeselectAll();
    Window().OnClickRemoveRefineEnhancer();
    EXPECT_EQ(Window().EnhancerDataIds().size(), 1u);
    applied.Select(applied.Get(0));
    Window().OnClickRemoveRefineEnhancer();
    EXPECT_TRUE(Window().EnhancerDataIds().empty());
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 80.00%");
    Window().OnClickRefine();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"RefineItem"});
    // An empty list in the request shows that enhancers taken back leave nothing behind in what is
    // sent.
    EXPECT_TRUE(handlers->sent[0].As<RequestRefineItemMessage>().enhancerDataIds.empty());
}

// A refine turned down for its price tells what the server found short, as the server counts it: an enhancer chosen and
// then no longer carried is passed over there, so it is neither asked for nor lowers the price.
TEST_F(Refining, ARefusalForThePriceTellsWhatTheServerFoundShort) {
    std::vector<std::pair<UIFormatKeys, std::vector<std::string>>> told;
    ClientGenericActions::onClientReceiveFormattedGameMessage.Add(
        [&told](UIFormatKeys format, const std::vector<std::string>& arguments) {
            told.emplace_back(format, arguments);
        });
    const int cutlass = Give("Deckhand Cutlass", 1, 4);
    Give("Bilge Iron", 2);
    const int pitch = Give("Caulker's Pitch", 1);
    // Less than the 200 gold of this step, while the two iron given above are enough, so gold is
    // the one thing short.
    player.SetGold(50);
    Open(cutlass);
    AddSelectedEnhancer(0);
    ASSERT_EQ(Window().EnhancerDataIds(), std::vector{Item("Caulker's Pitch").DataId()});
    // The place is overwritten with an empty record instead of being removed, so no other stack
    // moves.
    player.NonEquipItems().Set(pitch, CharacterItem());
    // Changing the record does not tell the window by itself here, so the test calls the update by
    // hand.
    Window().OnUpdateCharacterItems();
    Window().OnClickRefine();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"RefineItem"});
    ResponseRefineItemMessage refused;
    refused.message = UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS;
    // The answer carries nothing but a message key, so the amounts told below are worked out on
    // the client.
    handlers->sent[0].answer(AckResponseCode::Error, refused);
    ClientGenericActions::onClientReceiveFormattedGameMessage.Clear();
    using Told = std::pair<UIFormatKeys, std::vector<std::string>>;
    // First what is needed, then what is carried. One entry means that the missing pitch was not
    // reported and that the enhancer did not change the price.
    EXPECT_EQ(told, (std::vector{Told{UIFormatKeys::UI_FORMAT_REFINE_NEEDS_GOLD, {"200", "50"}}}));
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(Refining, LetsGoOfAnItemThatLeftItsPlaceAfterThePress) {
    const int cutlass = Give("Deckhand Cutlass", 1, 2);
    Open(cutlass);
    EXPECT_TRUE(IsShown("HasItem"));
    Window().OnClickRefine();
    // Another record now lies in the place, as after a failed refine that destroyed the item.
    player.NonEquipItems().Set(cutlass, CharacterItem::Create(Item("Deckhand Cutlass"), 2, 1));
    Window().OnUpdateCharacterItems();
    EXPECT_EQ(Window().Data(), UIOwningCharacterItemData::None());
    // The data is dropped at once, while the nodes for an empty window are checked after a frame.
    StepFrames(1);
    EXPECT_TRUE(IsShown("NoItem"));
    EXPECT_FALSE(IsShown("Item"));
}

// Has no SetUp of its own, because its tests show either the single or the bulk dismantle screen;
// Window() works with the first of these.
class Dismantling : public WorkshopTest {
protected:
    UIDismantleItem& Window() const { return Get<UIDismantleItem>("Dismantle"); }
};

TEST_F(Dismantling, ShowsTheReturnsOfTheChosenAmountAndSendsIt) {
    Show(R"({"template": "screens/workshop/dismantle"})");
    const int hat = Give("Oilcloth Hat");
    Window().SetData({InventoryType::NonEquipItems, hat});
    Window().Show();
    // The amount starts at the whole stack: 1 for a single hat, and 20 for the iron in the next
    // test.
    EXPECT_EQ(TextOf("AmountRow/Value"), "1");
    EXPECT_EQ(TextOf("Returns"), "Bilge Iron: 1");
    EXPECT_EQ(TextOf("Gold"), "Gold: 10");

    // More than the stack returns no more than the stack.
    Window().SetDismantleAmount(5);
    EXPECT_EQ(TextOf("Gold"), "Gold: 10");
    EXPECT_EQ(TextOf("Returns"), "Bilge Iron: 1");
    Window().OnClickDismantle();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"DismantleItem"});
    EXPECT_EQ(handlers->sent[0].As<RequestDismantleItemMessage>().index, hat);
    // The returns shown are held to the one hat in the stack, but the request carries the 5 that
    // was set.
    EXPECT_EQ(handlers->sent[0].As<RequestDismantleItemMessage>().amount, 5);
    // The window closes on the press itself, without waiting for an answer.
    EXPECT_FALSE(Window().IsVisible());

    // Worn items are not dismantled from here.
    player.EquipItems().Add(CharacterItem::Create(Item("Oilcloth Hat")));
    Window().SetData({InventoryType::EquipItems, 0});
    Window().Show();
    Window().OnClickDismantle();
    EXPECT_EQ(handlers->sent.size(), 1u);
}

TEST_F(Dismantling, TheAmountAskedForIsForTheStackThatWasAskedAbout) {
    Show(R"({"template": "screens/workshop/dismantle"})");
    const int iron = Give("Bilge Iron", 20);
    Window().SetData({InventoryType::NonEquipItems, iron});
    Window().Show();
    StepFrames(1);
    EXPECT_EQ(TextOf("AmountRow/Value"), "20");
    Click("Dismantle/AmountRow/Change");
    TypeInto("InputDialog/Input", "5");
    Click("InputDialog/Confirm");
    EXPECT_EQ(TextOf("AmountRow/Value"), "5");

    // Another stack takes the place while the question is open: the answer is dropped.
    Click("Dismantle/AmountRow/Change");
    // The new stack holds 9, so an answer of 3 would be in range; it has to be dropped because the
    // question was about another record.
    player.NonEquipItems().Set(iron, CharacterItem::Create(Item("Driftwood"), 1, 9));
    TypeInto("InputDialog/Input", "3");
    Click("InputDialog/Confirm");
    // 5 is the amount from the first question, so neither the 3 nor a fresh start at the new
    // stack's size has replaced it.
    EXPECT_EQ(TextOf("AmountRow/Value"), "5");
}

// Dismantling the hat moves the stacks behind it, so until the answer the iron may no longer lie where the window
// names it: a press meanwhile sends nothing, and one after the answer does.
TEST_F(Dismantling, APressBeforeAnEarlierItemRequestIsAnsweredIsLetGo) {
    Show(R"({"template": "screens/workshop/dismantle"})");
    const int hat = Give("Oilcloth Hat");
    const int iron = Give("Bilge Iron", 20);
    Window().SetData({InventoryType::NonEquipItems, hat});
    Window().Show();
    Window().OnClickDismantle();
    // The window can be pointed at another stack at once, but the open request still blocks the
    // press. The iron lies at place 1 and would move to 0 if the hat were removed.
    Window().SetData({InventoryType::NonEquipItems, iron});
    Window().Show();
    Window().OnClickDismantle();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"DismantleItem"});

    // An error leaves the bag as it is, so place 1 still holds the iron and is what the next
    // request names.
    handlers->sent[0].answer(AckResponseCode::Error, {});
    Window().Show();
    Window().OnClickDismantle();
    ASSERT_EQ(handlers->Names(), (std::vector<std::string>{"DismantleItem", "DismantleItem"}));
    EXPECT_EQ(handlers->sent[1].As<RequestDismantleItemMessage>().index, iron);
}

TEST_F(Dismantling, ManyStacksAreSummedAndSentTogetherWhileThePanelIsOpen) {
    Show(R"({"template": "screens/workshop/bulk_dismantle"},
            {"name": "Bag", "template": "screens/workshop/item_grid",
             "components": {"UINonEquipItems": {"uiPrefab": "Slot", "uiContainer": "Cells", "gridWidth": 6,
                                                "gridHeight": 2, "fillEmptySlots": false}}})");
    Give("Oilcloth Hat");
    Give("Bilge Iron", 7);
    Give("Deckhand Cutlass");
    UINonEquipItems& bag = Get<UINonEquipItems>("Bag");
    bag.UpdateData(player);
    Get<UIBulkDismantleItems>("BulkDismantle").Show();
    StepFrames(1);
    UICharacterItemSelectionManager& manager = bag.CacheSelectionManager();
    // Opening the bulk panel switches the bag's own selection to several stacks at a time; the
    // test ends by checking that hiding the panel switches it back.
    EXPECT_EQ(manager.selectionMode, UISelectionMode::SelectMultiple);
    manager.Select(manager.Get(0));
    // Place 1 is left out, so the indexes sent must be 0 and 2 and not simply the first two.
    manager.Select(manager.Get(2));
    StepFrames(1);
    // The hat returns one iron and 10 gold, as in the test of the single window; the cutlass adds
    // one more iron and no gold.
    EXPECT_EQ(TextOf("BulkDismantle/Returns"), "Bilge Iron: 2");
    EXPECT_EQ(TextOf("BulkDismantle/Gold"), "Gold: 10");
    Click("DismantleAll");
    Click("DismantleAll");
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"DismantleItems"}) << "one request until it is answered";
    EXPECT_EQ(handlers->sent[0].As<RequestDismantleItemsMessage>().selectedIndexes, (std::vector{0, 2}));
    handlers->sent[0].answer(AckResponseCode::Success, {});
    // The success answer ended the wait, and the bag has not been reloaded, so the same selection
    // can be sent again.
    Click("DismantleAll");
    EXPECT_EQ(handlers->Names().size(), 2u);

    Get<UIBulkDismantleItems>("BulkDismantle").Hide();
    StepFrames(1);
    EXPECT_EQ(manager.selectionMode, UISelectionMode::SelectSingle);
}

class ItemAmounts : public WorkshopTest {};

TEST_F(ItemAmounts, AListShowsAnEntryForEachItemAtItsAmount) {
    // The entry that serves as the pattern lies inside the container that is filled, so the counts
    // below also show that it does not stay behind as an extra entry.
    Show(R"({"name": "Amounts", "components": {"UIItemAmounts": {"uiEntryPrefab": "Entries/Entry",
                                                                  "uiListContainer": "Entries"}},
             "children": [{"name": "Entries", "children": [{"name": "Entry", "template": "screens/workshop/item_slot"}]}]})");
    UIItemAmounts& view = Get<UIItemAmounts>("Amounts");
    view.SetData({{&Item("Bilge Iron"), 5}, {&Item("Driftwood"), 2}});
    StepFrames(1);
    std::vector<std::pair<int, int>> shown;
    for (const UICharacterItem* entry : NodeNamed("Entries").FindAllInChildren<UICharacterItem>()) {
        shown.emplace_back(entry->GetCharacterItem().dataId, entry->GetCharacterItem().amount);
    }
    EXPECT_EQ(shown,
              (std::vector<std::pair<int, int>>{{Item("Bilge Iron").DataId(), 5}, {Item("Driftwood").DataId(), 2}}));

    // A shorter list after a longer one: the entry no longer needed has to go, or two would still
    // be found.
    view.SetData({{&Item("Driftwood"), 1}});
    StepFrames(1);
    EXPECT_EQ(NodeNamed("Entries").FindAllInChildren<UICharacterItem>().size(), 1u);
}

TEST_F(ItemAmounts, WriteEachLineByModeAndWhatThePlayerCarries) {
    // The label sits on the same node as the widget, so TextOf and IsShown both read "Amounts",
    // and hiding the text hides that node.
    Show(R"({"name": "Amounts", "components": {"Label": {}, "UIItemAmounts": {"uiTextAllAmounts": "."}}})");
    UIItemAmounts& view = Get<UIItemAmounts>("Amounts");
    Give("Bilge Iron", 3);
    Give("Driftwood", 7);
    BaseItem* iron = &Item("Bilge Iron");
    BaseItem* wood = &Item("Driftwood");
    // One row of settings, the amounts given to the view, and the text and visibility that must
    // follow from them.
    struct Case {
        UIItemAmounts::DisplayType mode;
        bool isBonus;
        bool useSimpleFormatIfAmountEnough;
        bool inactiveIfAmountZero;
        ItemMap amounts;
        std::string text;
        bool isShown;
    };
    // The player carries 3 iron and 7 wood. In the first row 5 iron are too many, so the carried
    // count is added, while 5 wood are covered and stay short. With the short form off, the count
    // is added even when there is enough. The plus sign for a bonus appears in Simple mode but not
    // in Requirement mode. A zero amount hides the text or is written out, depending on
    // inactiveIfAmountZero, and an empty map hides it even with that flag off.
    const Case cases[] = {
        {UIItemAmounts::DisplayType::Requirement,
         true,
         true,
         false,
         {{iron, 5}, {wood, 5}},
         "Bilge Iron: 5 (you have 3)\nDriftwood: 5",
         true},
        {UIItemAmounts::DisplayType::Requirement, false, false, false, {{wood, 5}}, "Driftwood: 5 (you have 7)", true},
        {UIItemAmounts::DisplayType::Simple, true, true, false, {{iron, 1234}}, "+Bilge Iron: 1,234", true},
        {UIItemAmounts::DisplayType::Simple, false, true, true, {{iron, 0}}, "", false},
        {UIItemAmounts::DisplayType::Simple, false, true, false, {{iron, 0}}, "Bilge Iron: 0", true},
        {UIItemAmounts::DisplayType::Simple, false, true, false, {}, "", false},
    };
    // One view runs through all the rows, so the text hidden by the fourth has to come back for
    // the fifth. The settings are changed before SetData, which writes the text.
    for (const Case& entry : cases) {
        view.displayType = entry.mode;
        view.isBonus = entry.isBonus;
        view.useSimpleFormatIfAmountEnough = entry.useSimpleFormatIfAmountEnough;
        view.inactiveIfAmountZero = entry.inactiveIfAmountZero;
        const ItemMap given = entry.amounts;
        view.SetData(entry.amounts);
        EXPECT_EQ(TextOf("Amounts"), entry.text);
        EXPECT_EQ(IsShown("Amounts"), entry.isShown) << entry.text;
        // Amounts that are not shown stay in the data: the row with a hidden zero still has one
        // entry.
        EXPECT_EQ(view.Data().size(), given.size());
    }
}

class Sockets : public WorkshopTest {
protected:
    UIEnhanceSocketItem& Window() const { return Get<UIEnhanceSocketItem>("Sockets"); }
};

TEST_F(Sockets, ListEverySocketAndSendTheChosenOne) {
    Show(R"({"template": "screens/workshop/enhance_socket"})");
    const int cutlass = Give("Deckhand Cutlass");
    Give("Surge Tidebead", 2);
    Window().SetData({InventoryType::NonEquipItems, cutlass});
    Window().Show();
    StepFrames(1);
    const CharacterItem record = player.NonEquipItems()[cutlass];
    UICharacterItems& sockets = Get<UICharacterItems>("SocketList");
    // The list has a cell for every position in the record, and a position's place in the list is
    // the socket index that is sent.
    ASSERT_EQ(sockets.LoadedList().size(), record.sockets.size());
    ASSERT_FALSE(record.sockets.empty());

    UICharacterItemSelectionManager& socketManager = sockets.CacheSelectionManager();
    // With more than one socket, choosing the last makes sure that the index sent is not just a
    // default of zero.
    socketManager.Select(socketManager.Get(static_cast<int>(record.sockets.size()) - 1));
    UICharacterItemSelectionManager& enhancers = Get<UINonEquipItems>("Enhancers").CacheSelectionManager();
    ASSERT_GE(enhancers.Count(), 1);
    enhancers.Select(enhancers.Get(0));
    // The character recaches whenever a buff or a summon ticks; the socket chosen stays chosen.
    Window().OnUpdateCharacterItems();
    StepFrames(1);
    Window().OnClickEnhanceSocket();
    // The first press is unanswered, so this one is dropped; using up a stone twice is what the
    // wait prevents.
    Window().OnClickEnhanceSocket();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"EnhanceSocketItem"});
    const auto& request = handlers->sent[0].As<RequestEnhanceSocketItemMessage>();
    EXPECT_EQ(request.socketIndex, static_cast<int>(record.sockets.size()) - 1);
    EXPECT_EQ(request.enhancerId, Item("Surge Tidebead").DataId());
    handlers->sent[0].answer(AckResponseCode::Success, {});
    EXPECT_FALSE(Window().IsBusy());
    // This window stays open after its answer, unlike the refine window, so the next socket can be
    // chosen right away.
    EXPECT_TRUE(Window().IsVisible());
}

// A screen may rebuild either list by its own button, as authored under the lists' names.
TEST_F(Sockets, AnAuthoredButtonRebuildsEitherList) {
    Show(R"({"template": "screens/workshop/enhance_socket"},
            {"name": "Renew", "components": {"Button": {"onClick": [
                {"target": "Sockets", "action": "UpdateAppliedSocketEnhancerItems"},
                {"target": "Sockets", "action": "UpdateSocketEnhancerItems"}]}}})");
    const int cutlass = Give("Deckhand Cutlass");
    Window().SetData({InventoryType::NonEquipItems, cutlass});
    Window().Show();
    StepFrames(1);
    // Given after the window was filled, so the stone has to come into the list through the
    // button's second action.
    Give("Surge Tidebead", 2);
    Get<Engine::Button>("Renew").onClick.Raise();
    StepFrames(1);
    EXPECT_EQ(Get<UICharacterItems>("SocketList").LoadedList().size(), player.NonEquipItems()[cutlass].sockets.size());
    EXPECT_GE(Get<UINonEquipItems>("Enhancers").CacheSelectionManager().Count(), 1);
}

TEST_F(Sockets, AStoneIsTakenOutOfTheChosenSocketOnce) {
    Show(R"({"template": "screens/workshop/enhance_socket"})");
    const int cutlass = Give("Deckhand Cutlass");
    CharacterItem record = player.NonEquipItems()[cutlass];
    ASSERT_FALSE(record.sockets.empty());
    const int last = static_cast<int>(record.sockets.size()) - 1;
    record.sockets[last] = Item("Surge Tidebead").DataId();
    // `record` is a copy, so the stone is in the bag only once the record has been written back,
    // and that has to happen before the window reads it.
    player.NonEquipItems().Set(cutlass, record);
    Window().SetData({InventoryType::NonEquipItems, cutlass});
    Window().Show();
    StepFrames(1);
    // No socket is chosen yet, so nothing may be sent, although one of them holds a stone.
    Window().OnClickRemoveEnhancer();
    EXPECT_TRUE(handlers->sent.empty());

    UICharacterItemSelectionManager& sockets = Get<UICharacterItems>("SocketList").CacheSelectionManager();
    sockets.Select(sockets.Get(last));
    StepFrames(1);
    Window().OnClickRemoveEnhancer();
    // Dropped, because the removal before it has not been answered.
    Window().OnClickRemoveEnhancer();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"RemoveEnhancerFromItem"});
    const auto& request = handlers->sent[0].As<RequestRemoveEnhancerFromItemMessage>();
    EXPECT_EQ(request.inventoryType, InventoryType::NonEquipItems);
    EXPECT_EQ(request.index, cutlass);
    EXPECT_EQ(request.socketIndex, last);
    handlers->sent[0].answer(AckResponseCode::Error, {});
    // A refusal ends the wait as well, and the window stays open for another try.
    EXPECT_FALSE(Window().IsBusy());
    EXPECT_TRUE(Window().IsVisible());
}

TEST_F(Sockets, TheKindOfASocketIsReadBehindTheBonusPositions) {
    Show(R"({"template": "screens/workshop/enhance_socket"})");
    // Five bonus positions, then two sockets for weapon stones.
    const int cutlass = Give("Pilot Cutlass");
    CharacterItem record = player.NonEquipItems()[cutlass];
    ASSERT_EQ(record.sockets.size(), 7U);
    // Position 5 is the first one behind the bonus positions, so the armour stone lies in the
    // first of the two weapon sockets.
    record.sockets[5] = Item("Hull Tidebead").DataId();
    player.NonEquipItems().Set(cutlass, record);
    Give("Surge Tidebead");
    Window().SetData({InventoryType::NonEquipItems, cutlass});
    Window().Show();
    StepFrames(1);
    UICharacterItemSelectionManager& sockets = Get<UICharacterItems>("SocketList").CacheSelectionManager();
    ASSERT_EQ(sockets.Count(), 7) << "Every position has its cell";
    UICharacterItemSelectionManager& enhancers = Get<UINonEquipItems>("Enhancers").CacheSelectionManager();
    // The stone already set into the cutlass is not offered; the one entry is the stone in the
    // bag.
    ASSERT_EQ(enhancers.Count(), 1);
    enhancers.Select(enhancers.Get(0));

    // A weapon socket does not take a weapon stone beside an armour stone.
    sockets.Select(sockets.Get(6));
    EXPECT_EQ(Window().SelectedSocketEnhancerType(), SocketEnhancerType::Weapon);
    Window().OnClickEnhanceSocket();
    EXPECT_TRUE(handlers->sent.empty());
    // A bonus position has no stone kind of its own; the server judges it.
    sockets.Select(sockets.Get(0));
    EXPECT_EQ(Window().SelectedSocketEnhancerType(), std::nullopt);
    Window().OnClickEnhanceSocket();
    ASSERT_EQ(handlers->Names(), std::vector<std::string>{"EnhanceSocketItem"});
    // The index sent counts from the first position, bonus ones included, and is not shifted the
    // way the kind is.
    EXPECT_EQ(handlers->sent[0].As<RequestEnhanceSocketItemMessage>().socketIndex, 0);
}

class OwningItemWindows : public WorkshopTest {};

TEST_F(OwningItemWindows, AWindowLeftOpenTakesTheNextItemItIsGiven) {
    Show(R"({"template": "screens/workshop/enhance_socket"}, {"template": "screens/workshop/repair"},
            {"template": "screens/workshop/refine"})");
    const int first = Give("Deckhand Cutlass", 1, 4);
    // Same item and same level as the first, so just the place and the record's id can tell the
    // two apart.
    const int second = Give("Deckhand Cutlass", 1, 4);
    Give("Surge Tidebead", 2);
    const auto open = [](UIBaseOwningCharacterItem& window, int index) {
        // As the gameplay screen opens it.
        window.SetData({InventoryType::NonEquipItems, index});
        window.Show();
        StepFrames(1);
    };
    auto& sockets = Get<UIEnhanceSocketItem>("Sockets");
    auto& repair = Get<UIRepairItem>("Repair");
    // Pairs a window with the press that makes it send a request, so both run through the same
    // steps although their buttons differ.
    const std::vector<std::pair<UIBaseOwningCharacterItem*, std::function<void()>>> windows{
        {&sockets,
         [&sockets] {
             // A press with no enhancer chosen sends nothing.
             UICharacterItemSelectionManager& enhancers = sockets.uiSocketEnhancerItems->CacheSelectionManager();
             // A failed ASSERT leaves this lambda alone and not the test; the check for a recorded
             // request after the press then ends the test.
             ASSERT_GT(enhancers.Count(), 0);
             enhancers.Select(enhancers.Get(0));
             sockets.OnClickEnhanceSocket();
         }},
        {&repair, [&repair] { repair.OnClickRepair(); }},
    };
    for (const auto& [window, press] : windows) {
        open(*window, first);
        press();
        ASSERT_FALSE(handlers->sent.empty());
        // The success answer must leave the window open, because the point is to hand the next
        // item to a window that was not closed in between.
        handlers->sent.back().answer(AckResponseCode::Success, {});
        ASSERT_TRUE(window->IsVisible());
        open(*window, second);
        // An update after the change must stay with the new record and not go back to, or let go
        // of, the item that was just worked on.
        window->OnUpdateCharacterItems();
        EXPECT_EQ(window->IndexOfData(), second);
        EXPECT_EQ(window->GetCharacterItem().id, player.NonEquipItems()[second].id);
    }

    // The enhancers chosen for one item are not carried to the next.
    auto& refine = Get<UIRefineItem>("Refine");
    open(refine, first);
    refine.AddEnchancer(Item("Caulker's Pitch").DataId());
    // Opened again without a refine being sent, so it is the change of item that clears the chosen
    // enhancer.
    open(refine, second);
    EXPECT_TRUE(refine.EnhancerDataIds().empty());
}

class Repairing : public WorkshopTest {};

TEST_F(Repairing, NothingHasAPriceSoNoGoldIsAskedButTheRequestsGoOut) {
    Show(
        R"({"template": "screens/workshop/repair"}, {"template": "screens/workshop/repair_equipment", "active": true})");
    const int cutlass = Give("Deckhand Cutlass");
    UIRepairItem& window = Get<UIRepairItem>("Repair");
    window.SetData({InventoryType::NonEquipItems, cutlass});
    window.Show();
    StepFrames(1);
    // Nothing is to be repaired for a price, so the window reports false and hides the gold row,
    // yet the press below still sends its request and leaves the decision to the server.
    EXPECT_FALSE(window.CanRepair());
    EXPECT_FALSE(IsShown("Repair/Gold"));
    EXPECT_FALSE(IsShown("RepairEquipment/Gold"));
    window.OnClickRepair();
    Get<UIRepairEquipItems>("RepairEquipment").OnClickRepairEquipItems();
    // Unlike the other windows, this one does not hold back a second press: both go out although
    // neither has been answered.
    Get<UIRepairEquipItems>("RepairEquipment").OnClickRepairEquipItems();
    EXPECT_EQ(handlers->Names(), (std::vector<std::string>{"RepairItem", "RepairEquipItems", "RepairEquipItems"}));
}

} // namespace
} // namespace Fenwyr::Testing
