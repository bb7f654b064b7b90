/*
 * Answers questions about carried items without changing them: total weight and slots, whether
 * more would fit, and what is held in which amount. Checks on a character gather its limits with
 * LimitsOf and go on to the list overloads. Batches become stacks through IncomingStacks and are
 * tried out on a separate list in WillOverwhelm, while single items go straight to the inventory
 * manager. The last functions convert records into reward and amount entries.
 */
#include "characters/inventory/inventory_manager.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "records/operations/amounts.hpp"
#include "records/operations/incoming_stacks.hpp"

#include <algorithm>

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

// The carried weight comes from the character's cache and is not added up from the list here, so
// the answer is as current as that cache.
InventoryLimits LimitsOf(const ICharacterData& data) {
    const GameInstance& game = GameAccess::Settings();
    const CharacterDataCache& cache = GetCaches(data);
    return {game.IsLimitInventoryWeight(), cache.LimitItemWeight, cache.TotalItemWeight, game.IsLimitInventorySlot(),
            cache.LimitItemSlot};
}

// Returns true at the first stack that does not fit. An empty batch never overwhelms.
bool WillOverwhelm(const IList<CharacterItem>& itemList, const std::vector<CharacterItem>& stacks,
                   const InventoryLimits& limits) {
    // Stacks are added to this trial list, so the real inventory stays as it is.
    PlainList<CharacterItem> trial(itemList.Items());
    for (const CharacterItem& stack : stacks) {
        // Tested before the stack is added. With one free slot and two items that each need a new
        // one, the first passes and fills the trial, and the second is then refused.
        if (IncreasingItemsWillOverwhelming(trial, stack.dataId, stack.amount, limits)) {
            return true;
        }
        // Only slots are used up by earlier entries, and only their limit bounds how many stacks this makes.
        if (limits.isLimitSlot) {
            IncreaseItems(trial, stack);
        }
    }
    return false;
}

// Finds the first match in list order, not the closest level. Asked for level 3 among levels 2, 5
// and 3, it picks the 5. The pointer leads into the list, so use it before the list changes.
const CharacterItem* FindByLevel(const ICharacterData& data, int dataId, int level) {
    const int index = data.NonEquipItems().FindIndex(
        [=](const CharacterItem& item) { return item.dataId == dataId && item.level >= level; });
    return index < 0 ? nullptr : &data.NonEquipItems()[index];
}

} // namespace

float GetTotalItemWeight(std::span<const CharacterItem> itemList) {
    float weight = 0.0f;
    for (const CharacterItem& stack : itemList) {
        // Empty stacks and records whose item cannot be found weigh nothing.
        if (const BaseItem* item = stack.amount > 0 ? stack.GetItem() : nullptr) {
            // Weight counts per unit: 20 pieces of 0.5 add 10.
            weight += item->weight * static_cast<float>(stack.amount);
        }
    }
    return weight;
}

int GetTotalItemSlot(std::span<const CharacterItem> itemList) {
    int slots = 0;
    for (const CharacterItem& stack : itemList) {
        if (const BaseItem* item = stack.amount > 0 ? stack.GetItem() : nullptr; item && !item->noSlotUsage) {
            // Slots count per stack, whatever its amount: 20 pieces with a slotHeight of 2 add 2,
            // not 40.
            slots += item->slotHeight;
        }
    }
    return slots;
}

bool UnEquipItemWillOverwhelming(const ICharacterData& data, int unEquipCount) {
    return GameAccess::Settings().inventoryManager->UnEquipItemWillOverwhelming(data, unEquipCount);
}

bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList, int dataId, int amount,
                                     const InventoryLimits& limits) {
    return GameAccess::Settings().inventoryManager->IncreasingItemsWillOverwhelming(itemList, dataId, amount, limits);
}

// The three batch overloads differ only in the entry type that IncomingStacks converts. They share
// the same trial.
bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList, std::span<const ItemAmount> increasingItems,
                                     const InventoryLimits& limits) {
    return WillOverwhelm(itemList, IncomingStacks(increasingItems), limits);
}

bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList,
                                     std::span<const RewardedItem> increasingItems, const InventoryLimits& limits) {
    return WillOverwhelm(itemList, IncomingStacks(increasingItems), limits);
}

bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList,
                                     std::span<const CharacterItem> increasingItems, const InventoryLimits& limits) {
    return WillOverwhelm(itemList, IncomingStacks(increasingItems), limits);
}

bool IncreasingItemsWillOverwhelming(const ICharacterData& data, int dataId, int amount) {
    return IncreasingItemsWillOverwhelming(data.NonEquipItems(), dataId, amount, LimitsOf(data));
}

bool IncreasingItemsWillOverwhelming(const ICharacterData& data, std::span<const ItemAmount> increasingItems) {
    return IncreasingItemsWillOverwhelming(data.NonEquipItems(), increasingItems, LimitsOf(data));
}

bool IncreasingItemsWillOverwhelming(const ICharacterData& data, std::span<const RewardedItem> increasingItems) {
    return IncreasingItemsWillOverwhelming(data.NonEquipItems(), increasingItems, LimitsOf(data));
}

bool IncreasingItemsWillOverwhelming(const ICharacterData& data, std::span<const CharacterItem> increasingItems) {
    return IncreasingItemsWillOverwhelming(data.NonEquipItems(), increasingItems, LimitsOf(data));
}

int CountNonEquipItems(const ICharacterData& data, int dataId) {
    return Amounts::Count(data.NonEquipItems(), [dataId](const CharacterItem& item) { return item.dataId == dataId; });
}

// Stops at the first match, which is cheaper than CountNonEquipItems when one piece is enough.
bool HasOneInNonEquipItems(const ICharacterData& data, int dataId) {
    return std::ranges::any_of(
        data.NonEquipItems(), [dataId](const CharacterItem& item) { return item.dataId == dataId && item.amount > 0; });
}

bool HasNonEquipItemsForLevel(const ICharacterData& data, int dataId, int level) {
    return FindByLevel(data, dataId, level) != nullptr;
}

// Returns a copy, or CharacterItem::Empty when nothing matches, so changing the result does not
// touch the inventory.
CharacterItem GetNonEquipItemsByLevel(const ICharacterData& data, int dataId, int level) {
    const CharacterItem* found = FindByLevel(data, dataId, level);
    return found ? *found : CharacterItem::Empty;
}

// Amounts are combined per item, so level, sockets and slot position are lost.
ItemMap GetNonEquipItems(const ICharacterData& data) {
    ItemMap amounts;
    for (const CharacterItem& stack : data.NonEquipItems()) {
        GameDataHelpers::CombineItems(amounts, stack.GetItem(), stack.amount);
    }
    return amounts;
}

bool HasEnoughNonEquipItemAmounts(const ICharacterData& data, const ItemMap& requiredItemAmounts,
                                  UITextKeys& gameMessage, ItemMap* currentItemAmounts, float multiplier) {
    ItemMap held = GetNonEquipItems(data);
    const bool isEnough = Amounts::Cover(held, requiredItemAmounts, multiplier);
    // Overwrites whatever message the caller had, on success too.
    gameMessage = isEnough ? UITextKeys::NONE : UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS;
    // The held amounts are handed over whether or not they suffice, so a caller can show them
    // beside the required ones. The move comes last because Cover needs the map first.
    if (currentItemAmounts) {
        *currentItemAmounts = std::move(held);
    }
    return isEnough;
}

// Each record gives one entry, so positions match the input. A record whose item is not found
// stays in as an entry with a null item, which IncomingStacks would later drop.
std::vector<RewardedItem> ToRewardedItems(std::span<const CharacterItem> items) {
    std::vector<RewardedItem> rewards;
    for (const CharacterItem& item : items) {
        rewards.push_back({item.GetItem(), item.level, item.amount, item.randomSeed});
    }
    return rewards;
}

std::vector<ItemAmount> ToItemAmounts(std::span<const CharacterItem> items) {
    std::vector<ItemAmount> amounts;
    for (const CharacterItem& item : items) {
        amounts.push_back({item.GetItem(), item.level, item.amount});
    }
    return amounts;
}

std::vector<CurrencyAmount> ToCurrencyAmounts(std::span<const CharacterCurrency> currencies) {
    std::vector<CurrencyAmount> amounts;
    for (const CharacterCurrency& currency : currencies) {
        amounts.push_back({currency.GetCurrency(), currency.amount});
    }
    return amounts;
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
