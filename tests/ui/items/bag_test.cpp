/*
 * Plays the bag, the equipment, the weapon sets and the ground loot as a player would, and checks
 * what is shown and what is requested. A test fills the player's lists, brings the screens up to
 * them with Reload or UpdateData, clicks or drags, then reads the shown nodes or the recorded
 * requests. Requests gather in one list shared with the fixture, and the test itself plays the
 * answering side. Order matters there: while a swap or an unequip is unanswered the bag lets
 * further drops go, so an answer has to come before the next carry that should count.
 */
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "gamedata/stats/amounts.hpp"
#include "item_views_fixture.hpp"
#include "net/client/client_generic_actions.hpp"
#include "support/frames.hpp"
#include "support/player.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/items/equipment/ui_equip_items.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/lists/ui_loot_lists.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Testing {
namespace {

using testing::ElementsAre;

// Holds the bag, the equipment and a bare sell area on one screen, because the drags run between
// them. The tests count on the bag being empty at the start: the first stack given is at index 0,
// the next at 1.
class Bag : public ItemViewTest {
protected:
    void SetUp() override {
        ItemViewTest::SetUp();
        // The first weapon is the right hand of set 0 and the second its left. The comparison and
        // the unequip tests rely on the cutlass being there.
        player.SetEquipWeapons(
            {CharacterItem::Create(Item("Deckhand Cutlass")), CharacterItem::Create(Item("Hatch Lid"))});
        Show(R"({"name": "Bag", "template": "screens/items/bag", "active": true,
                 "components": {"RectTransform": {"anchor": "Right", "position": [-20, 0], "pivot": [1, 0.5]}}},
                {"name": "Equipment", "template": "screens/items/equipment", "active": true,
                 "components": {"RectTransform": {"anchor": "Left", "position": [20, 0], "pivot": [0, 0.5]}}},
                {"name": "SellHere", "components": {"RectTransform": {"anchor": "Bottom", "size": [200, 60]},
                                                    "Image": {"color": "#00000000"}, "UISellItemDropHandler": {}}})");
    }

    UINonEquipItems& BagList() const { return Get<UINonEquipItems>("Bag"); }
    UIEquipItems& Worn() const { return Get<UIEquipItems>("Equipment"); }
    /// The cell of the bag that shows this stack.
    Engine::Node& CellOf(int index) const {
        // Cells are searched by the index they carry, not by their position, since a filter leaves
        // gaps: with records 0 and 3 shown, the second cell carries 3. Look a cell up anew after a
        // Reload, as the same cell may then show another stack.
        UICharacterItemSelectionManager& manager = BagList().CacheSelectionManager();
        for (int entry = 0; entry < manager.Count(); ++entry) {
            if (manager.Get(entry)->IndexOfData == index) {
                return manager.Get(entry)->GetNode();
            }
        }
        // Throwing names the missing index at once, where a null result would only fail later
        // inside a click or a drag.
        throw std::runtime_error("no cell for " + std::to_string(index));
    }
    // Call this after changing the player's lists and before looking at the cells. The bag finds
    // its character by itself, while the equipment is handed the player.
    void Reload() {
        BagList().UpdateOwningCharacterData();
        Worn().UpdateData(&player);
        StepFrames(2);
    }
};

TEST_F(Bag, FiltersByNormalisedCategoriesAndKeepsEmptySlotsOnlyInALimitedBag) {
    // The expected numbers below are indices into this list: 0 and 3 are materials, 1 is the empty
    // slot and 2 is the broth.
    const std::vector<CharacterItem> records{
        CharacterItem::Create(Item("Bilge Iron")), CharacterItem::CreateEmptySlot(),
        CharacterItem::Create(Item("Kelp Broth")), CharacterItem::Create(Item("Driftwood"))};
    struct Case {
        ItemListFilter filter;
        bool limitedSlots;
        std::vector<int> shown;
    };
    // In order: a simple bag drops the empty slot; a limited one keeps it; a category filter drops
    // it even in a limited bag, as it has no category to match; a restricted category removes 0
    // and 3 and leaves the broth; and doNotShowEmptySlots wins over the limited bag.
    std::vector<Case> cases{
        {{}, false, {0, 2, 3}},
        {{}, true, {0, 1, 2, 3}},
        {{.filterCategories = {"  MATERIAL "}}, true, {0, 3}},
        {{.restrictedFilterCategories = {"Material\t"}}, false, {2}},
        {{.doNotShowEmptySlots = true}, true, {0, 2, 3}},
    };
    // Taken by reference because filtering trims and lowercases the categories inside the filter
    // it is given. With a copy the checks after the loop would still see the raw text.
    for (Case& test : cases) {
        // The kind of bag is not a parameter of the filtering but a setting of the game instance,
        // so it has to be set before each call.
        GameInstance::Singleton()->inventorySystem =
            test.limitedSlots ? InventorySystem::LimitSlots : InventorySystem::Simple;
        std::vector<int> shown;
        for (const auto& [index, record] : UICharacterItemsUtils::GetFilteredList(records, test.filter)) {
            shown.push_back(index);
        }
        EXPECT_EQ(shown, test.shown);
    }
    // The list's own filters are left as they were compared.
    EXPECT_EQ(cases[2].filter.filterCategories, std::vector<std::string>{"material"});
    EXPECT_EQ(cases[3].filter.restrictedFilterCategories, std::vector<std::string>{"material"});
}

TEST_F(Bag, AmountsByItemOrByDataIdAreShownAsNewStacksAndUnknownIdsAreSkipped) {
    UICharacterItems& list = BagList();
    ItemMap byItem;
    byItem[&Item("Driftwood")] = 2;
    list.UpdateData(&player, byItem);
    ASSERT_EQ(list.LoadedList().size(), 1u);
    EXPECT_EQ(list.LoadedList()[0].dataId, Item("Driftwood").DataId());
    EXPECT_EQ(list.LoadedList()[0].amount, 2);

    Engine::OrderedMap<int, int> byId;
    byId[Item("Raw Fish").DataId()] = 3;
    // An id that belongs to no item stands between two that do, so the skip must neither end the
    // loop nor leave a hole: three entries give two stacks, at 0 and 1.
    byId[-12345] = 4;
    byId[Item("Kelp Broth").DataId()] = 1;
    list.UpdateData(&player, byId);
    ASSERT_EQ(list.LoadedList().size(), 2u);
    EXPECT_EQ(list.LoadedList()[0].dataId, Item("Raw Fish").DataId());
    EXPECT_EQ(list.LoadedList()[0].amount, 3);
    EXPECT_EQ(list.LoadedList()[0].level, 1);
    EXPECT_EQ(list.LoadedList()[1].dataId, Item("Kelp Broth").DataId());

    // Amounts of items are new level-1 stacks whatever level they name; rewards keep theirs.
    const std::vector<ItemAmount> amounts{{.item = &Item("Pilot Cutlass"), .level = 5, .amount = 1}};
    // The span type picks the overload, and it only views the vector, which therefore has to
    // outlive the call. Level 5 goes in here and level 1 is shown.
    list.UpdateData(&player, std::span<const ItemAmount>(amounts));
    ASSERT_EQ(list.LoadedList().size(), 1u);
    EXPECT_EQ(list.LoadedList()[0].level, 1);
    const std::vector<RewardedItem> rewards{{.item = &Item("Pilot Cutlass"), .level = 4, .amount = 1}};
    // The same weapon as a reward goes in at level 4 and stays at 4, so the two overloads cannot
    // share one conversion that drops the level.
    list.UpdateData(&player, std::span<const RewardedItem>(rewards));
    ASSERT_EQ(list.LoadedList().size(), 1u);
    EXPECT_EQ(list.LoadedList()[0].level, 4);
}

TEST_F(Bag, ASelectedStackStaysSelectedThroughAReloadWithoutAComparison) {
    Give("Kelp Broth", 3);
    // The broth takes index 0 and the sword 1. Give returns the index, which is used below both to
    // find the cell and to follow the sword as it moves.
    const int sword = Give("Pilot Cutlass");
    Reload();
    Click(CellOf(sword));
    EXPECT_TRUE(IsShown("Bag/Details"));
    EXPECT_EQ(ShownText("Bag/Details/Header/Names/Title"), "Pilot Cutlass +0");
    // Compared with the sword in hand, and with nothing in the other.
    EXPECT_TRUE(IsShown("Bag/Details/Compared/First"));
    EXPECT_EQ(ShownText("Bag/Details/Compared/First/Header/Names/Title"), "Deckhand Cutlass +0");
    EXPECT_FALSE(IsShown("Bag/Details/Compared/Second"));

    // Another stack comes in front: the sword is found again, and the comparison is not opened anew.
    Get<UICharacterItem>("Bag/Details/Compared/First").Hide();
    // The insert pushes the sword from 1 to 2, so a selection remembered by index would now land
    // on the broth. The comparison was hidden by hand just before, so that a reload opening it
    // again would be noticed.
    player.NonEquipItems().Insert(0, CharacterItem::Create(Item("Driftwood"), 1, 5));
    Reload();
    const UICharacterItem* selected = BagList().CacheSelectionManager().SelectedUI();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->IndexOfData, sword + 1);
    EXPECT_TRUE(IsShown("Bag/Details"));
    EXPECT_FALSE(IsShown("Bag/Details/Compared/First"));
    // Keeping the comparison shut must last only for the reload. Were the flag left on, the next
    // stack the player chose would open without one.
    EXPECT_FALSE(Get<UICharacterItem>("Bag/Details").dontShowComparingEquipments);

    // Gone, it leaves nothing selected and the details closed.
    player.NonEquipItems().RemoveAt(sword + 1);
    Reload();
    EXPECT_EQ(BagList().CacheSelectionManager().SelectedUI(), nullptr);
    EXPECT_FALSE(IsShown("Bag/Details"));

    // Closing the details of another stack lets go of it too.
    Click(CellOf(0));
    // Guards the check after the close: if the click had chosen nothing, a null selection there
    // would prove nothing. Index 0 is the driftwood inserted above.
    ASSERT_NE(BagList().CacheSelectionManager().SelectedUI(), nullptr);
    Click("Bag/Details/Buttons/Close");
    EXPECT_EQ(BagList().CacheSelectionManager().SelectedUI(), nullptr);
}

TEST_F(Bag, ChoosingManyAtATimeLetsGoOfTheStackAndItsDetailsAndShowingTheBagAgainChoosesOne) {
    const int broth = Give("Kelp Broth");
    Reload();
    Click(CellOf(broth));
    UICharacterItemSelectionManager& manager = BagList().CacheSelectionManager();
    ASSERT_NE(manager.SelectedUI(), nullptr);
    ASSERT_TRUE(IsShown("Bag/Details"));

    // The mode is changed while a stack is chosen, and the result is looked at one frame later.
    // The selection and the details have to go together, or the panel would describe a stack no
    // longer chosen.
    manager.selectionMode = UISelectionMode::SelectMultiple;
    StepFrames(1);
    EXPECT_EQ(manager.SelectedUI(), nullptr);
    EXPECT_FALSE(IsShown("Bag/Details"));
    // In this mode a chosen stack opens no details.
    Click(CellOf(broth));
    EXPECT_FALSE(IsShown("Bag/Details"));

    // Hiding and showing the node is what brings the list back to choosing one at a time; nothing
    // in the test sets the mode back.
    BagList().GetNode().SetActive(false);
    BagList().GetNode().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(manager.selectionMode, UISelectionMode::SelectSingle);
    Click(CellOf(broth));
    EXPECT_TRUE(IsShown("Bag/Details"));
}

TEST_F(Bag, AListWithItsOwnFilterLetsAnEmptySocketBeChosenWithoutDetails) {
    // A function set here takes the place of the usual filtering, so the empty slot at 0 gets a
    // cell as well and the count is 2, not 1.
    BagList().overrideGetFilteredListFunction = UICharacterItemsUtils::GetUnfilteredList;
    player.NonEquipItems().Add(CharacterItem::CreateEmptySlot());
    Give("Kelp Broth");
    Reload();
    UICharacterItemSelectionManager& manager = BagList().CacheSelectionManager();
    ASSERT_EQ(manager.Count(), 2);
    // Chosen through the cell itself rather than by a click, so that only the list's own rule
    // about empty slots decides.
    manager.Get(0)->SelectByManager();
    EXPECT_EQ(manager.SelectedUI(), manager.Get(0));
    EXPECT_FALSE(IsShown("Bag/Details"));

    // A plain list does not keep it.
    BagList().overrideGetFilteredListFunction = nullptr;
    // Leaving the filter out is not the same as having a filter of one's own: only the latter lets
    // the empty slot stay chosen.
    BagList().dontFilter = true;
    Reload();
    manager.Get(0)->SelectByManager();
    EXPECT_EQ(manager.SelectedUI(), nullptr);
}

// A stack carried to a sell area is asked about; by the answer the bag may have moved under it.
TEST_F(Bag, ASaleIsOfTheStackAskedAboutWhereverTheBagHasPutItByTheAnswer) {
    // The fish is at 0 and the broth at 1. The indices expected below follow from how the broth
    // moves from there.
    Give("Raw Fish", 4);
    const int broth = Give("Kelp Broth", 7);
    Reload();

    // A stack above it is used up: the cell that was carried is no more.
    Drag(CellOf(broth), "SellHere");
    // Done between the drop and the answer: the broth slides from 1 to 0 while the question is
    // open. An index kept from the moment of the drop would ask to sell slot 1, which no longer
    // exists.
    player.NonEquipItems().RemoveAt(0);
    Reload();
    ConfirmAmount(3);
    ASSERT_THAT(SentNames(), ElementsAre("SellItem"));
    EXPECT_EQ(requests->sent[0].As<RequestSellItemMessage>().index, 0);
    EXPECT_EQ(requests->sent[0].As<RequestSellItemMessage>().amount, 3);
    // The answer does not take the broth out of the player's list here, so it is still at 0 for
    // the second carry.
    requests->sent[0].answer(AckResponseCode::Success);

    // A stack that may not be sold comes in front: the carried cell shows it now, and the broth is still sold.
    Drag(CellOf(0), "SellHere");
    // Now the broth moves the other way, from 0 to 1, and the carried cell shows the tally.
    // Reading the stack from the cell at the time of the answer would offer the wrong item.
    player.NonEquipItems().Insert(0, CharacterItem::Create(Item("Sluice Tally")));
    Reload();
    ConfirmAmount(2);
    ASSERT_THAT(SentNames(), ElementsAre("SellItem", "SellItem"));
    EXPECT_EQ(requests->sent[1].As<RequestSellItemMessage>().index, 1);
    EXPECT_EQ(requests->sent[1].As<RequestSellItemMessage>().amount, 2);
}

TEST_F(Bag, AWeaponDraggedToAHandIsEquippedAndArmourIsRefusedThere) {
    const int sword = Give("Pilot Cutlass");
    const int hat = Give("Oilcloth Hat");
    Reload();
    std::vector<UITextKeys> messages;
    ClientGenericActions::onClientReceiveGameMessage.Add([&](UITextKeys key) { messages.push_back(key); });

    // Right1 is the right hand of weapon set 1, the set not in use, so the request has to take its
    // set from the slot dropped on and not from the set in hand.
    Drag(CellOf(sword), "Equipment/Right1");
    ASSERT_THAT(SentNames(), ElementsAre("EquipWeapon"));
    const auto& equip = requests->sent[0].As<RequestEquipWeaponMessage>();
    EXPECT_EQ(equip.nonEquipIndex, sword);
    EXPECT_EQ(equip.equipWeaponSet, 1);
    EXPECT_FALSE(equip.isLeftHand);
    // Answered before the next carry, so that the refusal of the hat below comes from the slot and
    // not from a request still waiting.
    requests->sent[0].answer(AckResponseCode::Success);

    Drag(CellOf(hat), "Equipment/Left0");
    // The count stays at 1: the refusal is made on the client, with a message and no request. The
    // same hat is then accepted by its own slot.
    EXPECT_EQ(requests->sent.size(), 1u);
    EXPECT_THAT(messages, ElementsAre(UITextKeys::UI_ERROR_CANNOT_EQUIP));
    Drag(CellOf(hat), "Equipment/Hat");
    ASSERT_THAT(SentNames(), ElementsAre("EquipWeapon", "EquipArmor"));
    EXPECT_EQ(requests->sent[1].As<RequestEquipArmorMessage>().nonEquipIndex, hat);
}

TEST_F(Bag, AWornPieceCarriedIntoTheBagIsTakenOffIntoTheCellItLandsOnOrAnyCell) {
    player.EquipItems().Add(CharacterItem::Create(Item("Oilcloth Hat")));
    const int broth = Give("Kelp Broth", 2);
    Reload();

    Drag("Equipment/Hat", CellOf(broth));
    ASSERT_THAT(SentNames(), ElementsAre("UnEquipArmor"));
    // The two indices belong to different lists: 0 is the hat among the worn pieces, the other is
    // the bag slot under the pointer, which the hat is to go to.
    EXPECT_EQ(requests->sent[0].As<RequestUnEquipArmorMessage>().equipIndex, 0);
    EXPECT_EQ(requests->sent[0].As<RequestUnEquipArmorMessage>().nonEquipIndex, broth);
    // Until the answer the bag may not show its cells as they are, so a carry that ends on it meanwhile is let go.
    Drag("Equipment/Right0", "Bag/WindowTitle");
    EXPECT_THAT(SentNames(), ElementsAre("UnEquipArmor"));
    requests->sent[0].answer(AckResponseCode::Success);

    // Onto the bag's window, where no cell is, it goes wherever the bag has room.
    Drag("Equipment/Right0", "Bag/WindowTitle");
    ASSERT_THAT(SentNames(), ElementsAre("UnEquipArmor", "UnEquipWeapon"));
    const auto& weapon = requests->sent[1].As<RequestUnEquipWeaponMessage>();
    EXPECT_EQ(weapon.equipWeaponSet, 0);
    EXPECT_FALSE(weapon.isLeftHand);
    // An index of -1 names no particular slot and leaves the choice of place open.
    EXPECT_EQ(weapon.nonEquipIndex, -1);
}

// A worn piece let go where no target is comes off over a panel, its own included, and stays on over the world or
// when the carry must end on a target. While it is carried the panel keeps its shape, so it can be put back.
TEST_F(Bag, AWornPieceLetGoOverAPanelComesOffButOverTheWorldOrInItsPlaceStaysOn) {
    player.EquipItems().Add(CharacterItem::Create(Item("Oilcloth Hat")));
    player.EquipItems().Add(CharacterItem::Create(Item("Oilcloth Coat")));
    Reload();
    auto& carried = *NodeNamed("Equipment/Hat").FindComponent<UICharacterItemDragHandler>();
    // Worked out before the carries so that the second one can end a few units from where it
    // began, still over the hat's own slot.
    const Vector2 place = *ReachablePoint(NodeNamed("Equipment/Hat"));

    // Three carries that must leave the hat on: over the world, back onto its own place, and over
    // a panel while a target is required. One check after them covers all three.
    Drag("Equipment/Hat", Vector2(640, 60));
    Drag("Equipment/Hat", place + Vector2(8, 8));
    carried.requireDropArea = true;
    Drag("Equipment/Hat", "Equipment/WindowTitle");
    EXPECT_TRUE(requests->sent.empty());

    carried.requireDropArea = false;
    // The same carry as the last one above with only the flag changed, so the flag alone decides.
    // Index 0 is the hat; the coat is at 1.
    Drag("Equipment/Hat", "Equipment/WindowTitle");
    ASSERT_THAT(SentNames(), ElementsAre("UnEquipArmor"));
    EXPECT_EQ(requests->sent[0].As<RequestUnEquipArmorMessage>().equipIndex, 0);
    EXPECT_EQ(requests->sent[0].As<RequestUnEquipArmorMessage>().nonEquipIndex, -1);
}

TEST_F(Bag, DroppingOnAnotherStackSwapsButAnUpgradeOpensTheRefineOfYoungEquipment) {
    // The sword is given at 9, the last level at which the pitch opens the refine window here; at
    // 10 the same drop is a plain swap.
    const int sword = Give("Pilot Cutlass", 1, 9);
    const int pitch = Give("Caulker's Pitch", 3);
    const int broth = Give("Kelp Broth", 2);
    Reload();
    Drag(CellOf(pitch), CellOf(sword));
    EXPECT_THAT(windows->shown, ElementsAre("refine " + std::to_string(sword) + " " +
                                            std::to_string(Item("Caulker's Pitch").DataId())));

    // The stack is copied, changed and put back with Set, and the reload then brings the new level
    // to the cell.
    CharacterItem older = player.NonEquipItems()[sword];
    older.level = 10;
    player.NonEquipItems().Set(sword, older);
    Reload();
    Drag(CellOf(pitch), CellOf(sword));
    // Until the first is answered the cells may show the slots as they were, so a second drop is let go.
    Drag(CellOf(broth), CellOf(pitch));
    ASSERT_THAT(SentNames(), ElementsAre("SwapOrMergeItem"));
    // A timeout frees the bag just as a success does. If only a success did, one lost answer would
    // block later drops.
    requests->sent[0].answer(AckResponseCode::Timeout);
    Drag(CellOf(broth), CellOf(pitch));
    ASSERT_THAT(SentNames(), ElementsAre("SwapOrMergeItem", "SwapOrMergeItem"));
    EXPECT_EQ(requests->sent[1].As<RequestSwapOrMergeItemMessage>().fromIndex, broth);
    EXPECT_EQ(requests->sent[1].As<RequestSwapOrMergeItemMessage>().toIndex, pitch);
}

TEST_F(Bag, ABlankCellCannotBeCarriedAndTakesADropAtNoIndex) {
    const int fish = Give("Raw Fish", 2);
    Reload();
    Engine::Node* blank = nullptr;
    // Blank cells fill up the grid without belonging to the selection manager, which is how they
    // are told from cells with a stack. The loop does not stop at the first, so the last blank one
    // is used.
    for (Engine::Node* cell : NodeNamed("Bag/Grid").Children()) {
        auto* ui = cell->FindComponent<UICharacterItem>();
        if (cell->IsActive() && ui && !BagList().CacheSelectionManager().Contains(ui)) {
            blank = cell;
        }
    }
    ASSERT_NE(blank, nullptr);
    Drag(*blank, CellOf(fish));
    EXPECT_TRUE(requests->sent.empty());
    Drag(CellOf(fish), *blank);
    ASSERT_THAT(SentNames(), ElementsAre("SwapOrMergeItem"));
    EXPECT_EQ(requests->sent[0].As<RequestSwapOrMergeItemMessage>().fromIndex, fish);
    // A blank cell stands for no slot, so the target is -1 and not the cell's position in the
    // grid.
    EXPECT_EQ(requests->sent[0].As<RequestSwapOrMergeItemMessage>().toIndex, -1);
}

TEST_F(Bag, TheEquipmentShowsEachPieceInItsSlotAndKeepsTheSelection) {
    CharacterItem hat = CharacterItem::Create(Item("Oilcloth Hat"));
    CharacterItem ring = CharacterItem::Create(Item("Neap Ring"));
    // Slot indices count from 0 and the node names from 1, so index 1 is Ring2 and Ring1 keeps its
    // placeholder.
    ring.equipSlotIndex = 1;
    player.EquipItems().Add(hat);
    player.EquipItems().Add(ring);
    // Set 0 stays as worn, and set 1 gets the boathook with an empty left hand.
    player.SetSelectableWeaponSets({player.GetEquipWeapons(), {CharacterItem::Create(Item("Pilot Boathook")), {}}});
    Reload();
    EXPECT_EQ(Get<UICharacterItem>("Equipment/Hat").GetCharacterItem().id, hat.id);
    EXPECT_EQ(Get<UICharacterItem>("Equipment/Ring2").GetCharacterItem().id, ring.id);
    EXPECT_TRUE(IsShown("Equipment/Ring1/Placeholder"));
    EXPECT_FALSE(IsShown("Equipment/Ring2/Placeholder"));
    EXPECT_EQ(Get<UICharacterItem>("Equipment/Right1").GetCharacterItem().dataId, Item("Pilot Boathook").DataId());
    // The boathook was created without a slot index, so the equipment view fills in the number of
    // its weapon set, here 1.
    EXPECT_EQ(Get<UICharacterItem>("Equipment/Right1").GetCharacterItem().equipSlotIndex, 1);

    Click("Equipment/Hat");
    EXPECT_EQ(ShownText("Equipment/Details/Header/Names/Title"), "Oilcloth Hat +0");
    EXPECT_TRUE(IsShown("Equipment/Details/Buttons/Unequip"));
    Reload();
    EXPECT_TRUE(IsShown("Equipment/Details"));
    EXPECT_EQ(Worn().CacheSelectionManager().SelectedUI(), &Get<UICharacterItem>("Equipment/Hat"));

    // An empty slot cannot be chosen, and closing the details clears the choice.
    Click("Equipment/Ring1");
    // The hat was chosen until this click, so a click on an empty slot also lets go of the earlier
    // choice.
    EXPECT_EQ(Worn().CacheSelectionManager().SelectedUI(), nullptr);
    Click("Equipment/Hat");
    Click("Equipment/Details/Buttons/Close");
    EXPECT_EQ(Worn().CacheSelectionManager().SelectedUI(), nullptr);
    EXPECT_FALSE(IsShown("Equipment/Details"));
}

// Saves pictures and checks no values itself. The items are picked to put stacks, single pieces
// and varied kinds of item side by side.
TEST_F(Bag, PicturesInEnglishAndTurkish) {
    for (const auto& [item, amount] : std::vector<std::pair<std::string, int>>{{"Kelp Broth", 12},
                                                                               {"Pilot Cutlass", 1},
                                                                               {"Oilcloth Coat", 1},
                                                                               {"Caulker's Pitch", 3},
                                                                               {"Raw Fish", 7},
                                                                               {"Soggy Chart", 1},
                                                                               {"Deckhand Bow", 1},
                                                                               {"Surge Tidebead", 2}}) {
        Give(item, amount);
    }
    player.EquipItems().Add(CharacterItem::Create(Item("Oilcloth Hat")));
    Reload();
    // Index 1 is the Pilot Cutlass, second in the list above, so the bag pictures show its
    // details.
    Click(CellOf(1));
    for (const char* language : {"ENG", "TR"}) {
        SetLanguage(language);
        SavePicture(std::string("items_bag_") + language);
    }
    // The loop ends in Turkish, so that picture comes first without a switch, and English is set
    // again last.
    Click("Equipment/Hat");
    SavePicture("items_equipment_TR");
    SetLanguage("ENG");
    SavePicture("items_equipment_ENG");
}

class ScrolledBag : public ItemViewTest {};

TEST_F(ScrolledBag, AGestureThatScrollsTheBagMovesNoItem) {
    // The sizes decide the gesture: two cells of 64 make 128, which fits the 140 wide view, while
    // six rows make 384 and overflow its height. The list can thus scroll only up and down.
    Show(R"({"name": "List", "template": "screens/common/scroll_list",
             "components": {"RectTransform": {"size": [140, 140]},
                            "UICharacterItems": {"uiPrefab": "Cell", "uiContainer": "Grid", "gridWidth": 2,
                                                 "gridHeight": 6},
                            "UIList": {"cellSize": 64}},
             "overrides": {"Content": {"children": [
                {"name": "Grid", "components": {"RectTransform": {"size": [128, 384]}},
                 "children": [{"name": "Cell", "template": "screens/items/item_cell"}]}]}}})");
    Give("Raw Fish", 2);
    Give("Kelp Broth", 2);
    Give("Driftwood", 2);
    auto& list = Get<UICharacterItems>("List");
    list.UpdateData(&player, player.NonEquipItems().Items());
    StepFrames(2);
    // With two cells to a row, the fish is at 0 with the broth beside it at 1 and the driftwood
    // below it at 2.
    UICharacterItemSelectionManager& cells = list.CacheSelectionManager();

    // Sideways the fish is carried onto the broth; downwards the gesture scrolls the list instead.
    Drag(cells.Get(0)->GetNode(), cells.Get(1)->GetNode());
    Drag(cells.Get(0)->GetNode(), cells.Get(2)->GetNode());
    ASSERT_THAT(SentNames(), ElementsAre("SwapOrMergeItem"));
    EXPECT_EQ(requests->sent[0].As<RequestSwapOrMergeItemMessage>().toIndex, 1);
}

class Loot : public ItemViewTest {};

TEST_F(Loot, TheOtherWeaponSetShowsItsWeaponsAndIsTakenInHandWithItsButton) {
    Show(R"({"name": "WeaponSets", "template": "screens/items/weapon_sets"})");
    // Set 0 holds the cutlass and set 1 the bow. With set 1 made current next, "Other" has to show
    // set 0, so a view that simply showed the sets in order would fail.
    player.SetSelectableWeaponSets(
        {{CharacterItem::Create(Item("Deckhand Cutlass")), {}}, {CharacterItem::Create(Item("Deckhand Bow")), {}}});
    player.SetEquipWeaponSet(1);
    Get<UIWeaponSets>("WeaponSets").UpdateData(player);
    StepFrames(2);
    EXPECT_EQ(Get<UICharacterItem>("WeaponSets/Current/SetRightHand").GetItem(), &Item("Deckhand Bow"));
    EXPECT_EQ(Get<UICharacterItem>("WeaponSets/Other/SetRightHand").GetItem(), &Item("Deckhand Cutlass"));

    Click("WeaponSets/Other/Change");
    ASSERT_THAT(SentNames(), ElementsAre("SwitchEquipWeaponSet"));
    // The button asks for the set it shows, 0, and not for the one in hand, 1.
    EXPECT_EQ(requests->sent[0].As<RequestSwitchEquipWeaponSetMessage>().equipWeaponSet, 0);
}

TEST_F(Loot, PicturesOfTheGroundAndTheWeaponSets) {
    Show(R"({"name": "PickUp", "template": "screens/items/pickup", "active": true,
             "components": {"RectTransform": {"anchor": "Right", "position": [-20, 0], "pivot": [1, 0.5]}}},
            {"name": "WeaponSets", "template": "screens/items/weapon_sets",
             "components": {"RectTransform": {"anchor": "BottomLeft", "position": [20, 20], "pivot": [0, 0]}}})");
    std::vector<CharacterItem> drops;
    for (const char* item : {"Driftwood", "Raw Fish", "Deckhand Knife", "Barnacled Key"}) {
        drops.push_back(CharacterItem::Create(Item(item), 1, 3));
        // The size already counts the new drop, so the ids run from 41 to 44 and no two drops
        // share one.
        drops.back().id = std::to_string(drops.size() + 40);
    }
    Get<UIPickupItemList>("PickUp").UpdateData(drops);
    player.SetSelectableWeaponSets(
        {{CharacterItem::Create(Item("Deckhand Cutlass")), CharacterItem::Create(Item("Hatch Lid"))},
         {CharacterItem::Create(Item("Deckhand Bow")), {}}});
    Get<UIWeaponSets>("WeaponSets").UpdateData(player);
    StepFrames(2);
    // Cells follow the order of the drops, so cell 1 is the fish. Its title has no "+0", unlike
    // those of the weapons and armour above.
    Click(Get<UICharacterItemSelectionManager>("PickUp").Get(1)->GetNode());
    EXPECT_EQ(ShownText("PickUp/Details/Header/Names/Title"), "Raw Fish");
    for (const char* language : {"ENG", "TR"}) {
        SetLanguage(language);
        SavePicture(std::string("items_ground_") + language);
    }
}

} // namespace
} // namespace Fenwyr::Testing
