#include "characters/armoury.hpp"
#include "characters/inventory/equipping.hpp"
#include "characters/inventory/item_operations.hpp"
#include "engine/base/math/random.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "support/wire_form.hpp"

#include <map>
#include <set>

namespace Fenwyr {

namespace {

constexpr int kSteps = 20000;
constexpr int kBagSlots = 12;

/// Amounts by item name, and "gold".
using Ledger = std::map<std::string, std::int64_t>;

/// Plays operations with wild arguments. Each says what it should change when accepted, or gives false.
class RandomOperations : public ArmouryTest, public testing::WithParamInterface<InventorySystem> {
protected:
    void SetUp() override {
        ArmouryTest::SetUp();
        Engine::Random::Seed(7);
        ring->restrictDealing = true;
        shield->restrictSelling = true;
        sword->sellPrice = 100;
        // Two gem sockets behind the bonus positions.
        sword->availableSocketEnhancerTypes = {SocketEnhancerType::Weapon, SocketEnhancerType::Weapon};
        sword->itemRefine = &Make<ItemRefine>("Honing");
        sword->itemRefine->levels.assign(
            4, {.successRate = 0.5f, .requireItems = {{ore, 1, 2}}, .requireGold = 20, .refineFailDecreaseLevels = 1});
        gem = &MakeItem<SocketEnhancerItem>("Gem");
        gem->socketEnhancerType = SocketEnhancerType::Ruby;
        Game().enhancerRemoval = {.returnEnhancerItem = true, .requireGold = 3};
        recipe = {.craftingItem = &Make<ItemRandomByWeightTable>("Forge"),
                  .craftingChance = 0.5f,
                  .requireGold = 7,
                  .requireItems = {{ore, 1, 2}, {ore, 1, 1}}};
        recipe.craftingItem->randomItems = {{{sword, 1, 1, 1, 1}, 1}};
        player.SetGold(100'000);
        if (GetParam() == InventorySystem::LimitSlots) {
            LimitSlots(kBagSlots);
            storage.limits.slotLimit = 6;
            FillEmptySlots(stored, true, 6);
        }
    }

    /// Mostly below `usual`, and now and then anything.
    int Wild(int usual) {
        constexpr int kExtremes[] = {INT_MIN, -2, -1, 0, 255, 1 << 30, INT_MAX};
        return dice.Next(8) == 0 ? kExtremes[dice.Next(std::size(kExtremes))] : dice.Next(std::max(1, usual));
    }

    int BagIndex() { return Wild(player.NonEquipItems().Count() + 1); }
    std::uint8_t Slot() { return static_cast<std::uint8_t>(Wild(3)); }
    bool Coin() { return dice.Next(2) == 0; }
    InventoryType Place() { return static_cast<InventoryType>(Coin() ? 0 : Wild(5)); }
    StorageMove Move() { return {Wild(stored.Count() + 2), Place(), Coin() ? BagIndex() : 0, Wild(3), Slot()}; }

    CharacterItem InBag(int index) const {
        return player.NonEquipItems().HasIndex(index) ? player.NonEquipItems()[index] : CharacterItem();
    }

    std::vector<CharacterItem> Everything() const {
        std::vector<CharacterItem> items = stored.Items();
        items.insert(items.end(), player.NonEquipItems().begin(), player.NonEquipItems().end());
        items.insert(items.end(), player.EquipItems().begin(), player.EquipItems().end());
        for (const EquipWeapons& weapons : player.SelectableWeaponSets()) {
            items.insert(items.end(), {weapons.rightHand, weapons.leftHand});
        }
        std::erase_if(items, [](const CharacterItem& item) { return IsEmptySlot(item); });
        return items;
    }

    Ledger Count() const {
        Ledger ledger{{"gold", player.Gold()}, {"Ore", 0},  {"Sword", 0}, {"Maul", 0},
                      {"Shield", 0},           {"Ring", 0}, {"Gem", 0}};
        for (const CharacterItem& item : Everything()) {
            ledger[item.GetItem()->name] += item.amount;
        }
        return ledger;
    }

    bool Buy(Ledger& ledger) {
        BaseItem* const goods[] = {ore, ore, sword, maul, shield, ring, gem};
        const NpcSellItem offer{.item = goods[dice.Next(std::size(goods))], .sellPrice = 9};
        const int amount = Wild(offer.item == ore ? 15 : 2);
        BaseGameplayRule& rule = *Game().gameplayRule;
        if (Everything().size() > 30 || !rule.CurrenciesEnoughToBuyItem(player, offer, amount) || amount > 20 ||
            IncreasingItemsWillOverwhelming(player, offer.item->DataId(), amount)) {
            return false;
        }
        rule.DecreaseCurrenciesWhenBuyItem(player, offer, amount);
        IncreaseItems(player, CharacterItem::Create(*offer.item, 1, amount));
        ledger[offer.item->name] += amount;
        ledger["gold"] -= 9 * amount;
        return true;
    }

    void BookSale(Ledger& ledger, const CharacterItem& stack, int amount) const {
        if (NotEmptySlot(stack) && !stack.GetItem()->restrictSelling) {
            ledger[stack.GetItem()->name] -= amount;
            ledger["gold"] +=
                std::int64_t{amount} * Game().gameplayRule->GetSellPrice(player, *stack.GetItem(), stack.level);
        }
    }

    void BookDismantle(Ledger& ledger, const CharacterItem& stack, int amount) const {
        if (NotEmptySlot(stack)) {
            ledger[stack.GetItem()->name] -= amount;
            ledger["gold"] += stack.GetItem() == sword ? 5 : 0;
            ledger["Ore"] += stack.GetItem() == sword ? 2 : 0;
        }
    }

    bool SellOrDismantle(Ledger& ledger, bool isSale, bool isBatch) {
        const auto book = isSale ? &RandomOperations::BookSale : &RandomOperations::BookDismantle;
        if (isBatch) {
            const std::vector<int> indexes{BagIndex(), BagIndex()};
            for (const int index : std::set(indexes.begin(), indexes.end())) {
                (this->*book)(ledger, InBag(index), InBag(index).amount);
            }
            return isSale ? SellItems(player, indexes, message).has_value() : DismantleItems(player, indexes, message);
        }
        const int index = BagIndex();
        const int amount = Wild(3);
        (this->*book)(ledger, InBag(index), amount);
        return isSale ? SellItem(player, index, amount, message).has_value()
                      : DismantleItem(player, index, amount, message);
    }

    bool Craft(Ledger& ledger) {
        if (!recipe.CanCraft(player, message)) {
            return false;
        }
        const int swordsBefore = Held(*sword);
        recipe.CraftItem(player);
        const bool hasSucceeded = Held(*sword) != swordsBefore;
        ledger["Ore"] -= 3;
        ledger["Sword"] += hasSucceeded ? 1 : 0;
        ledger["gold"] -= hasSucceeded ? 7 : 0;
        return true;
    }

    std::map<std::string, std::function<bool(Ledger&)>> Operations() {
        return {
            {"buy", [this](Ledger& ledger) { return Buy(ledger); }},
            {"buy more", [this](Ledger& ledger) { return Buy(ledger); }},
            {"craft", [this](Ledger& ledger) { return Craft(ledger); }},
            {"sell", [this](Ledger& ledger) { return SellOrDismantle(ledger, true, Coin()); }},
            {"dismantle", [this](Ledger& ledger) { return SellOrDismantle(ledger, false, Coin()); }},
            {"equip weapon", [this](Ledger&) { return EquipWeapon(player, BagIndex(), Slot(), Coin(), message); }},
            {"equip armour", [this](Ledger&) { return EquipArmor(player, BagIndex(), Slot(), message); }},
            {"unequip weapon",
             [this](Ledger&) { return UnEquipWeapon(player, Slot(), Coin(), false, message, BagIndex()); }},
            {"unequip armour", [this](Ledger&) { return UnEquipArmor(player, Wild(6), false, message, BagIndex()); }},
            {"swap", [this](Ledger&) { return SwapOrMergeItem(player, BagIndex(), BagIndex(), message); }},
            {"store", [this](Ledger&) { return MoveItemToStorage(player, storage, Move(), message); }},
            {"fetch", [this](Ledger&) { return MoveItemFromStorage(player, storage, Move(), message); }},
            {"swap stored",
             [this](Ledger&) { return SwapOrMergeStorageItem(player, storage, Wild(7), Wild(7), message); }},
            {"refine",
             [this](Ledger& ledger) {
                 ledger["Ore"] -= 2;
                 ledger["gold"] -= 20;
                 return RefineItem(player, Place(), BagIndex(), {}, message);
             }},
            {"set gem",
             [this](Ledger& ledger) {
                 ledger["Gem"] -= 1;
                 return EnhanceSocketItem(player, Place(), BagIndex(), gem->DataId(), Coin() ? -1 : Wild(8), message);
             }},
            {"remove gem",
             [this](Ledger& ledger) {
                 ledger["Gem"] += 1;
                 ledger["gold"] -= 3;
                 return RemoveEnhancerFromItem(player, Place(), BagIndex(), Coin() ? 5 : Wild(8), message);
             }},
        };
    }

    void ExpectSoundRecords() const {
        std::set<std::string> ids;
        for (const CharacterItem& item : Everything()) {
            ASSERT_TRUE(ids.insert(item.id).second);
            ASSERT_LE(item.amount, item.GetMaxStack());
        }
        ASSERT_GE(player.Gold(), 0);
        ASSERT_LE(player.SelectableWeaponSets().Count(), Game().maxEquipWeaponSet);
        if (GetParam() == InventorySystem::LimitSlots) {
            ASSERT_EQ(player.NonEquipItems().Count(), kBagSlots);
            ASSERT_EQ(stored.Count(), storage.limits.slotLimit);
        }
    }

    std::string Snapshot() const { return Testing::BytesOf(player) + Testing::BytesOf(stored.Items()); }

    Engine::SeededRandom dice{2024};
    SocketEnhancerItem* gem = nullptr;
    ItemCraft recipe;
};

TEST_P(RandomOperations, ChangeExactlyWhatTheySayOrNothing) {
    const auto operations = Operations();
    std::set<std::string> accepted;
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        const auto& [name, operate] = *std::next(operations.begin(), dice.Next(static_cast<int>(operations.size())));
        SCOPED_TRACE(name + " at step " + std::to_string(step) + " with " + Bag());
        const std::string before = Snapshot();
        Ledger expected = Count();
        if (operate(expected)) {
            accepted.insert(name);
            EXPECT_EQ(Count(), expected);
        } else {
            EXPECT_EQ(Snapshot(), before);
        }
        ExpectSoundRecords();
    }
    for (const auto& [name, operate] : operations) {
        EXPECT_TRUE(accepted.contains(name)) << name << " was never accepted";
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomOperations, testing::Values(InventorySystem::Simple, InventorySystem::LimitSlots),
                         [](const auto& info) { return std::string(Engine::EnumName(info.param)); });

} // namespace

} // namespace Fenwyr
