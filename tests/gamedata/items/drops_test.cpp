/*
 * Checks random drops, event tables, map exclusions, gacha locks and generated shop offers. The
 * drop tests fill the fixture's manager directly, pin the random rolls and draw through one helper
 * that gathers the manager's callbacks into an amount map. Rolls and the simulated clock must be
 * set before the call that reads them, because the expected results lie close to a threshold.
 */
#include "characters/player_data.hpp"
#include "core/amount_map.hpp"
#include "core/min_max.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/input_event.hpp"
#include "game/game_instance.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/items/drops/item_drop_manager.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "gamedata/items/shop/gacha.hpp"
#include "gamedata/maps/map_info.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "support/game/game_fixture.hpp"

#include <cstdint>

namespace Fenwyr {

namespace {

class Drops : public GameDataTest {
protected:
    static ItemDrop DropOf(BaseItem& item, float dropRate) { return {{.item = &item, .maxAmount = 1}, dropRate}; }

    // Amounts are summed per item, so two entries for the same item show up as one total.
    ItemMap Roll(float rate = 1.0f) {
        ItemMap dropped;
        manager.RandomItems([&dropped](BaseItem* item, int, int amount) { dropped[item] += amount; }, rate);
        return dropped;
    }

    ItemDropManager manager;
};

TEST_F(Drops, CertainDropsFillTheCapFirstAndOnlyChanceDropsScale) {
    BaseItem& shell = MakeItem("Shell");
    BaseItem& pearl = MakeItem("Pearl");
    BaseItem& coin = MakeItem("Coin");
    auto& table = Make<ItemRandomByWeightTable>("Extras");
    table.dropRate = 0.4f;
    table.randomItems = {{{.item = &coin, .maxAmount = 7}, 1}, {{.item = &shell, .maxAmount = 1}, 0}};
    manager.randomItems = {DropOf(pearl, 0.3f), DropOf(shell, 1), DropOf(shell, 2)};
    manager.itemRandomByWeightTables = {nullptr, &table};

    // At roll 0.5 the pearl's 0.3 fails, while a rate of 2 lifts it to 0.6 and it drops. The
    // table's 0.4 is not scaled, since 0.8 would have let the coins through. The shells stay at
    // one unit per entry.
    FixRolls({0.5});
    EXPECT_EQ(Roll(), (ItemMap{{&shell, 2}}));
    EXPECT_EQ(Roll(2), (ItemMap{{&shell, 2}, {&pearl, 1}}));
    FixRolls({0.0});
    EXPECT_EQ(Roll(), (ItemMap{{&shell, 2}, {&pearl, 1}, {&coin, 7}}));
    // The two shell entries use up the cap of 2, so pearl and coins are left out although roll 0.0
    // would grant both.
    manager.maxDropItems = 2;
    EXPECT_EQ(Roll(), (ItemMap{{&shell, 2}}));
}

TEST_F(Drops, AnEventsItemsAreRegisteredOnDaysWhenItDoesNotRun) {
    BaseItem& egg = Make<JunkItem>("Egg");
    auto& easter = Make<ItemDropTable>("Easter");
    easter.eventType = EVENT_TYPE::EASTER;
    easter.autoStart = true;
    easter.randomItems = {DropOf(egg, 1)};
    manager.itemDropTables = {&easter};
    manager.PrepareRelatesData();
    // Registration does not wait for the event: the egg is found by its id while a roll still
    // yields nothing.
    EXPECT_EQ(GameAccess::FindItem(egg.DataId()), &egg);
    EXPECT_TRUE(Roll().empty());

    easter.startOnStart = true;
    manager.UpdateDropItems();
    EXPECT_EQ(Roll().Get(&egg), 1);
}

TEST_F(Drops, EquipmentIgnoresItsListedLevelsAndAMapCanExcludeIt) {
    auto& sword = MakeItem<WeaponItem>("Sword");
    EXPECT_EQ((ItemDrop{{&sword, 7, 9}}).GetMinMaxLevel(), (MinMaxInt{1, 5}));
    auto& map = Make<MapInfo>("Reef");
    EXPECT_FALSE(map.ExcludeItemFromDropping(&sword));
    map.excludeWeaponTypes = {sword.GetWeaponType()};
    EXPECT_TRUE(map.ExcludeItemFromDropping(&sword));
    EXPECT_FALSE(map.ExcludeItemFromDropping(&MakeItem("Shell")));
}

TEST_F(Drops, AGachaLocksUntilItsCooldownHasPassed) {
    constexpr std::int64_t kOpened = 1'700'000'000;
    auto& gacha = Make<Gacha>("Chest");
    EXPECT_TRUE(gacha.GetRandomedItems(3).empty());
    gacha.cooldownDay = 1;
    // 1,700,000,000 is a multiple of 128, the spacing of 32-bit floats at this size, so it is held
    // exactly and the one-second boundary below stays sharp.
    SetPrivateFloat32(player, Gacha::kLastOpenTimeKey, kOpened);
    Engine::Clock::Simulate((kOpened + 86'399) * 1000);
    EXPECT_TRUE(gacha.IsLockedItem(player));
    Engine::Clock::Simulate((kOpened + 86'400) * 1000);
    EXPECT_FALSE(gacha.IsLockedItem(player));
    gacha.requirement.level = 11;
    EXPECT_TRUE(gacha.IsLockedItem(player));
    // Without a cooldown the unmet level no longer locks the chest.
    gacha.cooldownDay = 0;
    EXPECT_FALSE(gacha.IsLockedItem(player));
}

TEST_F(Drops, AnItemGeneratesItsOwnOffers) {
    BaseItem& bait = MakeItem("Bait");
    bait.cashShopItemGeneratingList = {{1, 5, 0}, {20, 80, 0}};
    bait.GenerateCashShopItems();
    // The id ends in the entry's zero-based position, so the suffix 1 selects the second entry: 20
    // units for 80.
    const CashShopItem& offer = *GameInstance::CashShopItems.at(BaseGameData::MakeDataId("<CASHSHOPITEM_Bait_1>"));
    EXPECT_EQ(offer.sellPriceCash, 80);
    EXPECT_EQ(GameDataHelpers::CombineItems(offer.receiveItems), (ItemMap{{&bait, 20}}));
    EXPECT_TRUE(Engine::Text::Contains(offer.Title(), "Bait"));
}

} // namespace

} // namespace Fenwyr
