/*
 * Runs the bag, hand, armour, storage and selling calls against one player and compares what is
 * left as short text, in which "Ore*8" is a stack, "Sword" a single item and "-" an empty slot.
 * Setup comes first, with LimitSlots where slots matter; then the operation runs, and its answer,
 * message and leftovers are read. Positions count as much as totals, since a limited bag keeps its
 * gaps and an unlimited one closes up.
 */
#include "characters/armoury.hpp"
#include "characters/inventory/equipping.hpp"
#include "characters/inventory/item_operations.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "support/logged_errors.hpp"

namespace Fenwyr {

namespace {

using enum UITextKeys;
using Inventory = ArmouryTest;

TEST_F(Inventory, StacksFillFromTheFrontAndByLevel) {
    Give(*ore, 8, 2);
    player.NonEquipItems().Add(CharacterItem::Empty);
    Give(*ore, 7);
    // Give takes the amount before the level, Create the level before the amount. The 7 and the 18
    // are of one level and make 25, shown as 10, 10 and 5, while the 8 at level 2 stay a stack of
    // their own.
    IncreaseItems(player, CharacterItem::Create(*ore, 1, 18));
    EXPECT_EQ(Bag(), "Ore*8 Ore*10 Ore*10 Ore*5");

    Engine::OrderedMap<int, int> taken;
    // Taking by data id ignores levels: 8 + 10 + 10 + 5 is 33, so 34 is refused, and 20 come off
    // as 8, 10 and 2. The keys in taken are the bag positions before the emptied stacks go.
    EXPECT_FALSE(DecreaseItems(player, ore->DataId(), 34));
    EXPECT_TRUE(DecreaseItems(player, ore->DataId(), 20, &taken));
    EXPECT_EQ(Bag(), "Ore*8 Ore*5");
    EXPECT_EQ(taken, (Engine::OrderedMap<int, int>{{0, 8}, {1, 10}, {2, 2}}));

    LimitSlots(3);
    EXPECT_TRUE(DecreaseItems(player, ore->DataId(), 9));
    EXPECT_EQ(Bag(), "- Ore*4 -");
    LimitSlots(0);
    EXPECT_EQ(Bag(), "Ore*4");
}

TEST_F(Inventory, CapacityCountsEachSlotOnceAndOnlyTheWeightAlreadyCarried) {
    Give(*ore, 4);
    Give(*sword);
    LimitSlots(3);
    // The stack of 4 has room for 6 and the one empty slot for 10, so 16 fit and 17 do not.
    // INT_MAX swords must not overflow into a yes.
    EXPECT_FALSE(IncreasingItemsWillOverwhelming(player, ore->DataId(), 16));
    EXPECT_TRUE(IncreasingItemsWillOverwhelming(player, ore->DataId(), 17));
    EXPECT_TRUE(IncreasingItemsWillOverwhelming(player, sword->DataId(), INT_MAX));

    for (const auto& [weight, isRefused] : {std::pair(25.0f, false), std::pair(25.01f, true)}) {
        // Four ores weigh 100 at 25.0 and 100.04 at 25.01, which tips the player over. At 25.0 one
        // more ore is accepted although it adds another 25, so only what is already carried
        // decides.
        ore->weight = weight;
        MarkToMakeCaches(player);
        EXPECT_EQ(IncreasingItemsWillOverwhelming(player, ore->DataId(), 1), isRefused);
        EXPECT_EQ(GetCaches(player).IsOverweight, isRefused);
    }
}

TEST_F(Inventory, ALimitedBagWithoutEmptySlotsHoldsOnlyStacksAndStillCountsItsSlots) {
    Game().doNotFillEmptySlots = true;
    Give(*ore, 4);
    player.NonEquipItems().Add(CharacterItem::Empty);
    Give(*sword);
    // The third slot has no "-" entry here, so the free slot has to be worked out from the limit:
    // one sword fits, two do not.
    LimitSlots(3);
    EXPECT_EQ(Bag(), "Ore*4 Sword");
    EXPECT_FALSE(IncreasingItemsWillOverwhelming(player, sword->DataId(), 1));
    EXPECT_TRUE(IncreasingItemsWillOverwhelming(player, sword->DataId(), 2));
    EXPECT_TRUE(DecreaseItems(player, ore->DataId(), 4));
    FillEmptySlots(player, true);
    EXPECT_EQ(Bag(), "Sword");
}

TEST_F(Inventory, ATallStackNeedsItsWholeHeightNotOnlyAFreeEntry) {
    BaseItem& chest = MakeItem("Chest");
    chest.maxStack = 1;
    chest.slotHeight = 2;
    // Nine swords in a bag of ten: one entry is free, but it is one slot high.
    for (int count = 0; count < 9; ++count) {
        Give(*sword);
    }
    LimitSlots(10);
    storage.id.storageType = StorageType::Player;
    stored.Assign({CharacterItem::Create(chest), CharacterItem::Create(*ore)});
    EXPECT_FALSE(MoveItemFromStorage(player, storage, {.storageItemIndex = 0, .amount = 1}, message));
    EXPECT_EQ(message, UI_ERROR_WILL_OVERWHELMING);
    EXPECT_TRUE(MoveItemFromStorage(player, storage, {.storageItemIndex = 1, .amount = 1}, message));
    EXPECT_EQ(GetCaches(player).TotalItemSlot, 10);

    struct Case {
        int swords;
        int chests;
        const BaseItem* adding;
        int amount;
        bool isRefused;
    };
    // Six swords and two chests fill 6 + 4 = 10 slots, and a third chest would need 12. Chests
    // already in the bag count double too: 7 + 2 + 1 is 10, 8 + 2 + 1 is 11.
    for (const Case& test : {Case{6, 0, &chest, 2, false}, Case{6, 0, &chest, 3, true}, Case{7, 1, sword, 1, false},
                             Case{8, 1, sword, 1, true}}) {
        player.NonEquipItems().Clear();
        for (int count = 0; count < test.swords; ++count) {
            Give(*sword);
        }
        for (int count = 0; count < test.chests; ++count) {
            Give(chest);
        }
        LimitSlots(10);
        EXPECT_EQ(IncreasingItemsWillOverwhelming(player, test.adding->DataId(), test.amount), test.isRefused)
            << test.swords << " swords, " << test.chests << " chests, adding " << test.amount;
    }
}

TEST_F(Inventory, HandsMakeRoomForWhatIsEquipped) {
    const WeaponItem* dagger = &MakeWeapon("Dagger", WeaponItemEquipType::DualWieldable);
    const WeaponItem* torch = &MakeWeapon("Torch", WeaponItemEquipType::OffHandOnly);
    // right and left are held before the call, item is all that the bag holds, and handsAndBag
    // reads right hand, left hand, bag. The new item wins, and what cannot be held beside it goes
    // to the bag: a sword sends away a second dagger but keeps a shield. The last three rows ask
    // for the wrong hand or equip a ring as a weapon, and nothing moves.
    const struct {
        const BaseItem* right;
        const BaseItem* left;
        const BaseItem* item;
        bool isLeftHand;
        UITextKeys answer;
        const char* handsAndBag;
    } cases[] = {
        {sword, shield, maul, false, NONE, "Maul - | Sword Shield"},
        {dagger, shield, sword, false, NONE, "Sword Shield | Dagger"},
        {dagger, dagger, sword, false, NONE, "Sword - | Dagger Dagger"},
        {maul, nullptr, shield, true, NONE, "- Shield | Maul"},
        {sword, nullptr, shield, true, NONE, "Sword Shield | "},
        {sword, nullptr, dagger, true, NONE, "- Dagger | Sword"},
        {dagger, nullptr, dagger, true, NONE, "Dagger Dagger | "},
        {nullptr, torch, dagger, false, NONE, "Dagger - | Torch"},
        {dagger, nullptr, torch, true, NONE, "- Torch | Dagger"},
        {nullptr, nullptr, maul, true, UI_ERROR_INVALID_EQUIP_POSITION_RIGHT_HAND, "- - | Maul"},
        {nullptr, nullptr, shield, false, UI_ERROR_INVALID_EQUIP_POSITION_LEFT_HAND, "- - | Shield"},
        {nullptr, nullptr, ring, false, UI_ERROR_CANNOT_EQUIP, "- - | Ring"},
    };
    for (const auto& test : cases) {
        Hold(test.right, test.left);
        player.SetNonEquipItems({CharacterItem::Create(*test.item)});
        EXPECT_EQ(EquipWeapon(player, 0, 0, test.isLeftHand, message), test.answer == NONE) << test.handsAndBag;
        EXPECT_EQ(message, test.answer);
        EXPECT_EQ(Hands() + " | " + Bag(), test.handsAndBag);
    }
}

TEST_F(Inventory, AFullBagRefusesTwoForOneAndNoClientAddsWeaponSets) {
    Hold(sword, shield);
    Give(*maul);
    LimitSlots(1);
    // Taking the maul out frees one slot, but sword and shield need two, so a bag of one refuses.
    // Three slots take both and keep a gap.
    EXPECT_FALSE(EquipWeapon(player, 0, 0, false, message));
    EXPECT_EQ(message, UI_ERROR_WILL_OVERWHELMING);
    LimitSlots(3);
    EXPECT_TRUE(EquipWeapon(player, 0, 0, false, message));
    EXPECT_EQ(Bag(), "Sword Shield -");

    // There is no weapon set 255. The call must answer with an error and not add sets up to that
    // number.
    EXPECT_FALSE(UnEquipWeapon(player, 255, false, false, message));
    EXPECT_EQ(message, UI_ERROR_INVALID_ITEM_INDEX);
    EXPECT_EQ(player.SelectableWeaponSets().Count(), 1);
}

TEST_F(Inventory, ArmourPutOnWhereAPieceIsWornSendsThatPieceWhereTheNewOneLay) {
    for (const bool isLimited : {false, true}) {
        // Bag() shows no levels, so the checks tell the rings apart by reading level 1 for the
        // worn one and 2 for the other.
        CharacterItem worn = CharacterItem::Create(*ring, 1);
        worn.equipSlotIndex = 1;
        player.SetEquipItems({worn});
        player.SetNonEquipItems(
            {CharacterItem::Create(*ore, 1, 4), CharacterItem::Create(*ring, 2), CharacterItem::Create(*sword)});
        Game().inventorySystem = InventorySystem::Simple;
        if (isLimited) {
            LimitSlots(4);
        }
        ASSERT_TRUE(EquipArmor(player, 1, 1, message)) << isLimited;
        ASSERT_EQ(player.EquipItems().Count(), 1);
        EXPECT_EQ(player.EquipItems()[0].level, 2);
        EXPECT_EQ(player.EquipItems()[0].equipSlotIndex, 1);
        EXPECT_EQ(Bag(), isLimited ? "Ore*4 Ring Sword -" : "Ore*4 Ring Sword");
        EXPECT_EQ(player.NonEquipItems()[1].level, 1);

        // The level 1 ring now goes to slot 2, where nothing is worn. No piece comes back, so the
        // limited bag keeps a gap at position 1 and the unlimited one closes up.
        ASSERT_TRUE(EquipArmor(player, 1, 2, message));
        EXPECT_EQ(player.EquipItems().Count(), 2);
        EXPECT_EQ(Bag(), isLimited ? "Ore*4 - Sword -" : "Ore*4 Sword");
    }
}

TEST_F(Inventory, StacksOfOneItemAndLevelMergeAndAllElseChangePlaces) {
    const auto ores = [this](int amount, int level = 1) { return CharacterItem::Create(*ore, level, amount); };
    // Stacks hold 10 and the target is filled first: 3 onto 8 leaves 1 behind, and 2 onto 8 leaves
    // nothing, so that entry goes or, in a limited bag, becomes a gap. Other levels or items trade
    // places. Ten onto five reads the same whether poured over or swapped. The last three rows
    // give equal or outside positions.
    const struct {
        std::vector<CharacterItem> bag;
        int fromIndex;
        int toIndex;
        bool isLimited;
        const char* after;
    } cases[] = {
        {{ores(3), ores(8)}, 0, 1, false, "Ore Ore*10"},
        {{ores(2), ores(8)}, 0, 1, false, "Ore*10"},
        {{ores(2), ores(8)}, 0, 1, true, "- Ore*10"},
        {{ores(3, 2), ores(8)}, 0, 1, false, "Ore*8 Ore*3"},
        {{ores(10), ores(5)}, 0, 1, false, "Ore*5 Ore*10"},
        {{ores(3), CharacterItem::Create(*sword)}, 0, 1, false, "Sword Ore*3"},
        {{ores(3), CharacterItem::CreateEmptySlot()}, 0, 1, true, "- Ore*3"},
        {{ores(3), ores(8)}, 1, 1, false, "Ore*3 Ore*8"},
        {{ores(3), ores(8)}, -1, 0, false, "Ore*3 Ore*8"},
        {{ores(3), ores(8)}, 0, 2, false, "Ore*3 Ore*8"},
    };
    for (const auto& test : cases) {
        player.SetNonEquipItems(test.bag);
        // Set again on each row, so that the limit of an earlier row does not apply to this one.
        Game().inventorySystem = InventorySystem::Simple;
        if (test.isLimited) {
            LimitSlots(static_cast<int>(test.bag.size()));
        }
        const bool isValid = test.fromIndex != test.toIndex && test.fromIndex >= 0 && test.toIndex < 2;
        EXPECT_EQ(SwapOrMergeItem(player, test.fromIndex, test.toIndex, message), isValid) << test.after;
        EXPECT_EQ(message, isValid ? NONE : UI_ERROR_INVALID_ITEM_INDEX) << test.after;
        EXPECT_EQ(Bag(), test.after);
    }
}

TEST_F(Inventory, StorageSwapsTestEverythingFirstAndReachEveryArmourSlot) {
    Hold(sword, shield);
    stored.Assign({CharacterItem::Create(*maul), CharacterItem::Create(*ring)});
    sword->restrictDealing = true;
    const StorageMove intoHand{.storageItemIndex = 0, .inventoryType = InventoryType::EquipWeaponRight};
    // Putting the maul in the hand would send the sword back to the storage, which its restricted
    // dealing forbids here. The hands are unchanged afterwards, so the test has to come before any
    // move.
    EXPECT_FALSE(MoveItemFromStorage(player, storage, intoHand, message));
    EXPECT_EQ(message, UI_ERROR_ITEM_DEALING_RESTRICTED);
    EXPECT_EQ(Hands(), "Sword Shield");

    // This storage type accepts the restricted sword, which takes the maul's place at index 0. The
    // shield cannot stay beside a two-handed weapon and goes to the bag.
    storage.id.storageType = StorageType::Player;
    EXPECT_TRUE(MoveItemFromStorage(player, storage, intoHand, message));
    EXPECT_EQ(Hands() + " | " + Bag() + " | " + Shown(stored), "Maul - | Shield | Sword Ring");

    EXPECT_TRUE(MoveItemFromStorage(
        player, storage,
        {.storageItemIndex = 1, .inventoryType = InventoryType::EquipItems, .equipSlotIndexOrWeaponSet = 2}, message));
    EXPECT_EQ(player.EquipItems()[0].equipSlotIndex, 2);
}

TEST_F(Inventory, StorageMovesAreLoggedAndSurviveAFailedLog) {
    player.SetCharacterName("Ada");
    Give(*ore, 9);
    EXPECT_TRUE(MoveItemToStorage(player, storage, {.inventoryItemIndex = 0, .amount = 4}, message));
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_EQ(logs[0].action + " " + logs[0].name + " " + std::to_string(logs[0].amount),
              "MOVE_ITEM_TO_INVENTORY Ore 4");

    // Without a database the log entry fails with one error that begins with the player's name.
    // The merge still stands: 4 onto 8 gives 10 and leaves 2.
    IPlayerDatabase::Instance = nullptr;
    const Testing::ExpectedErrors errors("Ada -> PLAYER_LOG_SWAP_OR_MERGE_STORAGE hatası: ");
    stored.Add(CharacterItem::Create(*ore, 1, 8));
    EXPECT_TRUE(SwapOrMergeStorageItem(player, storage, 0, 1, message));
    EXPECT_EQ(Shown(stored), "Ore*2 Ore*10");
    EXPECT_EQ(errors.Messages().size(), 1U);
}

// A sale names each item once, with all that went of it, whatever its stacks and levels, and the gold it brought; a
// stack named twice is sold and counted once.
TEST_F(Inventory, ASaleSaysWhatWentAndTheGoldEachItemBrought) {
    sword->sellPrice = 100;
    Give(*ore, 10);
    Give(*sword);
    Give(*ore, 4);
    Give(*sword, 1, 5);
    ASSERT_EQ(Bag(), "Ore*10 Sword Ore*4 Sword");
    const int goldBefore = player.Gold();
    // Positions come out of order and 0 comes twice. They all mean the bag as it is before the
    // sale, so one stack sold must not shift the others.
    const std::optional<SaleReceipt> receipt = SellItems(player, {3, 0, 2, 0, 1}, message);
    ASSERT_TRUE(receipt);
    std::vector<std::string> told;
    std::int64_t gold = 0;
    for (const SaleReceipt::Goods& goods : receipt->goods) {
        told.push_back(GameInstance::Items.ValueOr(goods.dataId)->name + "*" + std::to_string(goods.amount) + " " +
                       std::to_string(goods.gold));
        gold += goods.gold;
    }
    std::ranges::sort(told);
    // Ore brings 14 * 8 = 112 and the swords 2 * 100 = 200, with both levels added together.
    EXPECT_EQ(told, (std::vector<std::string>{"Ore*14 112", "Sword*2 200"}));
    EXPECT_EQ(gold, player.Gold() - goldBefore);
    EXPECT_EQ(Bag(), "");

    Give(*ore, 3);
    const std::optional<SaleReceipt> one = SellItem(player, 0, 2, message);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->goods.size(), 1u);
    EXPECT_EQ(one->goods[0].amount, 2);
    EXPECT_EQ(one->goods[0].gold, 16);
    EXPECT_EQ(Bag(), "Ore");
}

TEST_F(Inventory, NothingIsSoldOrDismantledThatCannotBePaid) {
    Give(*ore, 10);
    Give(*sword);
    Give(*sword);
    ore->sellPrice = INT_MAX / 2;
    EXPECT_FALSE(SellItem(player, 0, 5, message));
    EXPECT_EQ(message, UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
    EXPECT_FALSE(SellItems(player, {0}, message));
    EXPECT_EQ(message, UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);

    EXPECT_FALSE(DismantleItems(player, {0, 1}, message));
    EXPECT_EQ(message, UI_ERROR_INVALID_ITEM_DATA);
    // Two swords would return 3,000,000,000, more than an int holds. The whole list is refused and
    // both stay.
    sword->dismantleReturnGold = 1'500'000'000;
    EXPECT_FALSE(DismantleItems(player, {1, 2}, message));
    EXPECT_EQ(message, UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
    EXPECT_EQ(Bag(), "Ore*10 Sword Sword");
    EXPECT_TRUE(logs.empty());

    // What cannot be sold is skipped, and the call succeeds if something went: the ore is too
    // dear, and 9 and -1 lie outside the bag. If the repeated 1 counted twice, the second sword,
    // which moves up to position 1, would go as well.
    EXPECT_TRUE(SellItems(player, {0, 1, 1, 9, -1}, message));
    EXPECT_EQ(Bag(), "Ore*10 Sword");
    EXPECT_EQ(logs.size(), 1U);
}

} // namespace

} // namespace Fenwyr
