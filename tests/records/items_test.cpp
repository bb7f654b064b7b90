/*
 * Checks how item records are created, written, sorted, counted, found and spent as ammunition.
 * Tests build item definitions through the fixture, create records from them or give them to the
 * player, and compare the results with values worked out by hand. What Create reads from a
 * definition must be set before the call. The ammunition tests share one bow and one inventory,
 * and some of their numbers depend on the order in which it is filled.
 */
#include "engine/base/tasks/clock.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/usable_items.hpp"
#include "records/character_data_extensions.hpp"
#include "records/extensions/text_forms.hpp"
#include "support/game/game_fixture.hpp"
#include "support/wire_form.hpp"

#include <gmock/gmock.h>

namespace Fenwyr {
namespace {

using testing::UnorderedElementsAre;

using Items = GameDataTest;

// The data id alone decides which blocks follow the common fields: flag 02 brings the equipment
// block, 06 adds the weapon block, and 08 brings the pet block. An id without a definition, here
// 1, gets all three as 0e.
TEST_F(Items, TheWireFormFollowsTheKindOfItem) {
    CharacterItem record{"i", 0, 2, 3, 4, 1.0f, 5, 2.0f, 6, 7, 8, 9, {0, 10}, 2};
    const auto expectForm = [&record](int dataId, const std::string& flags, const std::string& blocks) {
        record.dataId = dataId;
        Testing::ExpectWireForm(record,
                                flags + "020069 000c" + Testing::BytesOf(dataId) + "04 06 04 00000040" + blocks + "02");
    };
    const std::string equipment = "0000803f 0a 02 0014 0e";
    expectForm(MakeItem("Shell").DataId(), "00", "");
    expectForm(MakeItem<ArmorItem>("Coat").DataId(), "02", equipment);
    expectForm(MakeItem<WeaponItem>("Bow").DataId(), "06", equipment + "10 12");
    expectForm(MakeItem<PetItem>("Crab").DataId(), "08", "0a");
    expectForm(1, "0e", equipment + "10 12 0a");

    // The data id is still 1 from the last call, so the sockets are written. Their count takes one
    // byte, and 256 is one more than it can hold.
    record.sockets.resize(256);
    EXPECT_THROW(Testing::BytesOf(record), std::length_error);
}

// The amount is written before the level, so level 2 and amount 3 read as 3:2. The id is not
// written, and an empty slot leaves not even a separator.
TEST_F(Items, TheTextFormLeavesOutEmptySlots) {
    const int dataId = MakeItem("Shell").DataId();
    const CharacterItem record{"i", dataId, 2, 3, 0, 1234.5f, 0, 0.0f, 0, 7, 0, 0, {0, 5}};
    EXPECT_EQ(WriteItems(std::vector{CharacterItem::CreateEmptySlot(), record}),
              std::to_string(dataId) + ":3:2:1234.50:0:0.00:0:7:0|5|;");
}

TEST_F(Items, NewEquipmentIsSetUpUnlessItsSocketsAreGiven) {
    Engine::Clock::Simulate(1'000'000);
    auto& coat = MakeItem<ArmorItem>("Coat");
    coat.maxDurability = 50.0f;
    coat.lockDuration = 4.0f;
    coat.expireDuration = 2;
    coat.randomBonus = &Make<ItemRandomByWeightTable>("Bonuses");
    coat.randomBonus->maxBonus = 3;
    coat.availableSocketEnhancerTypes = {SocketEnhancerType::Weapon, SocketEnhancerType::Bonus};

    // Level 0 is raised to 1. The clock's 1,000,000 milliseconds are second 1000, and an
    // expireDuration of two hours adds 7200, which gives 8200. The five empty sockets are two for
    // the listed types and three for maxBonus.
    const CharacterItem fresh = CharacterItem::Create(coat, 0);
    EXPECT_EQ(fresh,
              (CharacterItem{fresh.id, coat.DataId(), 1, 1, 0, 50.0f, 0, 4.0f, 8200, 0, 0, 0, {0, 0, 0, 0, 0}, 2}));
    EXPECT_FALSE(fresh.ShouldRemove(8200));
    EXPECT_TRUE(fresh.ShouldRemove(8201));
    // A given socket list, even an empty one, skips the set-up, so the durability stays 0 and the
    // coat counts as broken.
    EXPECT_TRUE(CharacterItem::Create(coat, 1, 1, true, std::vector<int>()).IsBroken());

    coat.availableSocketEnhancerTypes.push_back(SocketEnhancerType::Ruby);
    EXPECT_EQ(CharacterItem::Create(coat).sockets.size(), 3U);
}

// The nine bonuses asked for cannot be reached with three slots and two stones that may be placed
// once each. The draw has to stop when no entry is left.
TEST_F(Items, TheBonusDrawEndsWhenNoMoreCanBePlaced) {
    auto& table = Make<ItemRandomByWeightTable>("Bonuses");
    table.minBonus = 9;
    table.maxBonus = 3;
    for (const char* category : {"Might", "Speed"}) {
        auto& bonus = MakeItem<SocketEnhancerItem>(category);
        bonus.socketEnhancerType = SocketEnhancerType::Bonus;
        bonus.category = category;
        ItemRandomByWeight& entry = table.randomItems.emplace_back();
        entry.item = &bonus;
        entry.maxAmount = 1;
        entry.randomWeight = 1;
    }
    auto& coat = MakeItem<ArmorItem>("Coat");
    coat.randomBonus = &table;

    const std::vector<int> sockets = CharacterItem::Create(coat, 1, 1, true).sockets;
    EXPECT_THAT(sockets,
                UnorderedElementsAre(table.randomItems[0].item->DataId(), table.randomItems[1].item->DataId(), 0));
    EXPECT_EQ(sockets.back(), 0);
}

TEST_F(Items, SortingGoesByKindAndThenByLevel) {
    const auto& sword = MakeItem<WeaponItem>("Sword");
    const std::vector<CharacterItem> sorted{CharacterItem::CreateEmptySlot(),
                                            CharacterItem::Create(MakeItem<PotionItem>("Tea")),
                                            CharacterItem::Create(sword, 1), CharacterItem::Create(sword, 2),
                                            CharacterItem::Create(MakeItem<ArmorItem>("Coat"))};
    std::vector<CharacterItem> items{sorted[1], sorted[0], sorted[4], sorted[3], sorted[2]};
    std::ranges::sort(items, CharacterItemSort());
    EXPECT_EQ(items, sorted);
}

TEST_F(Items, EarlierEntriesTakeAllTheSlotsThatTheyNeed) {
    auto& plank = MakeItem("Plank");
    plank.maxStack = 10;
    auto& nail = MakeItem("Nail");
    const InventoryLimits threeSlots{.isLimitSlot = true, .slotLimit = 3};
    // A stack holds ten planks, so 20 planks fill two slots and leave the third for the nail. With
    // 21 the planks need all three. The entry without an item takes no slot.
    const auto overwhelms = [&](int planks) {
        const std::vector<ItemAmount> gifts{{&plank, 1, planks}, {nullptr, 1, 5}, {&nail, 1, 1}};
        return IncreasingItemsWillOverwhelming(player.NonEquipItems(), gifts, threeSlots);
    };
    EXPECT_FALSE(overwhelms(20));
    EXPECT_TRUE(overwhelms(21));
    EXPECT_TRUE(player.NonEquipItems().IsEmpty());
}

TEST_F(Items, CostsRoundUpAndAShortItemStaysUntouched) {
    auto& plank = MakeItem("Plank");
    auto& nail = MakeItem("Nail");
    IncreaseItems(player, std::vector<ItemAmount>{{&plank, 5, 4}, {&nail, 5, 1}});
    EXPECT_EQ(player.NonEquipItems()[0].level, 1);

    // Three planks at a rate of 1.5 are 4.5, which rounds up to 5, one more than the four held.
    EXPECT_FALSE(HasEnoughNonEquipItemAmounts(player, {{&plank, 3}}, message, nullptr, 1.5f));
    EXPECT_EQ(message, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    // Half of three rounds up to 2 for each item. The planks go from 4 to 2, while the single nail
    // is too few and stays; its shortage does not hold back the planks.
    DecreaseItems(player, ItemMap{{&nail, 3}, {&plank, 3}}, 0.5f);
    EXPECT_EQ(std::pair(Held(plank), Held(nail)), std::pair(2, 1));
}

TEST_F(Items, ARecordIsFoundWhereItIsKept) {
    const CharacterItem sword = CharacterItem::Create(MakeItem<WeaponItem>("Sword"));
    const std::string shellId = Give(MakeItem("Shell"));
    player.SetEquipWeaponSet(2);
    EXPECT_EQ(player.GetEquipWeapons(), EquipWeapons());
    player.SetEquipWeapons({.rightHand = sword});
    player.SetSelectableWeaponSets(player.SelectableWeaponSets().Items());
    ASSERT_EQ(player.SelectableWeaponSets().Count(), 3);

    const std::optional<FoundItem> found = IsEquipped(player, sword.id);
    ASSERT_TRUE(found);
    EXPECT_EQ(std::tuple(found->inventoryType, found->itemIndex, found->equipWeaponSet),
              std::tuple(InventoryType::EquipWeaponRight, -1, 2));
    EXPECT_TRUE(FindItemById(player, shellId));
    EXPECT_FALSE(IsEquipped(player, shellId));
    EXPECT_FALSE(FindItemById(player, ""));

    // The flag goes in as a wish and comes back as the answer: the left hand is empty, so the
    // sword in the right hand is returned and the flag turns false.
    bool isLeftHand = true;
    EXPECT_EQ(GetAvailableWeapon(player, isLeftHand), sword);
    EXPECT_FALSE(isLeftHand);
    EXPECT_EQ(&GetWeaponDamageInfo(player, nullptr), &GameInstance::Singleton()->DefaultWeaponType->damageInfo);
}

/// A bow, and an inventory of 3 plain arrows, a shell and 4 fire arrows.
class Ammunition : public GameDataTest {
protected:
    // The bow needs its ammo type before Arrow is called, since Arrow reads the type through the
    // bow. Plain arrows are given first and are therefore used up first.
    void SetUp() override {
        GameDataTest::SetUp();
        bow = &MakeItem<WeaponItem>("Bow");
        bow->weaponType = &Make<WeaponType>("Bows");
        bow->weaponType->ammoType = &Make<AmmoType>("Arrows");
        plain = Arrow("Plain", 2.0f);
        fire = Arrow("Fire", 10.0f);
        Give(*plain, 3);
        Give(MakeItem("Shell"));
        Give(*fire, 4);
    }

    AmmoItem* Arrow(std::string name, float damage) {
        auto& arrow = MakeItem<AmmoItem>(std::move(name));
        arrow.ammoType = bow->weaponType->ammoType;
        arrow.increaseDamages = {{.amount = {.baseAmount = {damage, damage}}}};
        return &arrow;
    }

    WeaponItem* bow = nullptr;
    AmmoItem* plain = nullptr;
    AmmoItem* fire = nullptr;
    DamageMap extra;
};

TEST_F(Ammunition, RoundsComeFromAllKindsOfTheTypeOrFromNone) {
    const CharacterItem weapon = CharacterItem::Create(*bow);
    EXPECT_FALSE(ValidateAmmo(player, weapon, 4));
    EXPECT_FALSE(DecreaseAmmos(player, weapon, false, 8, extra));
    EXPECT_EQ(PrepareDamageAmounts(player, weapon, false, {}, 3, 5).size(), 3U);
    EXPECT_EQ(std::pair(Held(*plain), Held(*fire)), std::pair(3, 4));

    ASSERT_TRUE(DecreaseAmmos(player, weapon, false, 5, extra));
    EXPECT_EQ(std::tuple(Held(*plain), Held(*fire), player.NonEquipItems().Count()), std::tuple(0, 2, 2));
    // The damage is averaged over the kinds used, (2 + 10) / 2 = 6. Weighing it by the three plain
    // and two fire rounds would give 5.2.
    EXPECT_EQ(extra.begin()->second, (MinMaxFloat{6.0f, 6.0f}));
}

TEST_F(Ammunition, AMagazineIsSpentAndReloadedWithItsOwnKind) {
    bow->ammoCapacity = 6;
    bow->ammoItems = {plain, fire};
    CharacterItem weapon = CharacterItem::Create(*bow);
    weapon.ammo = 3;
    weapon.ammoDataId = fire->DataId();
    EXPECT_EQ(CountAllAmmos(player, weapon.GetWeaponItem()), 7);
    EXPECT_EQ(weapon.HasAmmoToReload(player)->amountInInventory, 4);

    // With a capacity set, rounds come from the magazine alone, so 4 is refused although the
    // inventory holds enough.
    EXPECT_FALSE(DecreaseAmmos(player, weapon, true, 4, extra));
    ASSERT_TRUE(DecreaseAmmos(player, weapon, true, 3, extra));
    EXPECT_TRUE(player.GetEquipWeapons().leftHand.IsAmmoEmpty());
    EXPECT_EQ(extra.begin()->second.max, 10.0f);
    EXPECT_EQ(Held(*fire), 4);
}

TEST_F(Ammunition, AWeaponWithOnlyListedItemsTakesTheFirstKindThatSuffices) {
    bow->weaponType->ammoType = nullptr;
    bow->ammoItems = {plain, fire};
    // One kind must hold the whole amount: three and four arrows do not make five.
    EXPECT_TRUE(ValidateAmmo(player, CharacterItem::Create(*bow), 4));
    EXPECT_FALSE(ValidateAmmo(player, CharacterItem::Create(*bow), 5, true));
    // Plain arrows are listed first but are only three, so they are passed over and all four
    // rounds come from the fire arrows.
    ASSERT_TRUE(DecreaseAmmos(player, CharacterItem::Create(*bow), false, 4, extra));
    EXPECT_EQ(std::pair(Held(*plain), Held(*fire)), std::pair(3, 0));

    const CharacterItem noWeapon = CharacterItem::Create(*plain);
    EXPECT_TRUE(DecreaseAmmos(player, noWeapon, false, 1, extra));
    EXPECT_FALSE(ValidateAmmo(player, noWeapon, 1, false));
}

} // namespace
} // namespace Fenwyr
