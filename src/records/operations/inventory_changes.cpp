/*
 * Changes item lists by handing the work to the inventory manager from the game settings.
 * Overloads that take a character work on its NonEquipItems and read the slot limit setting
 * themselves, while those that take a list leave such choices to the caller. Batches of gifts
 * first pass through IncomingStacks and are then placed one by one; batches to remove are scaled
 * and taken entry by entry.
 */
#include "characters/inventory/inventory_manager.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/operations/amounts.hpp"
#include "records/operations/incoming_stacks.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

// Fetched anew on each call and dereferenced directly, so the settings must hold a manager before
// any of these functions run.
BaseInventoryManager& Manager() {
    return *GameAccess::Settings().inventoryManager;
}

bool IsLimitSlot() {
    return GameAccess::Settings().IsLimitInventorySlot();
}

// The callback receives the incoming record as it was passed in, not the slot in which it ended
// up.
bool Place(IList<CharacterItem>& itemList, const CharacterItem& stack, const ItemCallback& onIncrease,
           const ItemCallback& onFail) {
    const bool isPlaced = Manager().IncreaseItems(itemList, stack);
    // An empty callback is skipped, so callers may leave out either one.
    if (const ItemCallback& callback = isPlaced ? onIncrease : onFail) {
        callback(stack);
    }
    return isPlaced;
}

// A stack that fails does not stop the others or undo earlier ones. If the second of three does
// not fit, the first and third are still tried, and onFail hears of the second alone.
void PlaceAll(IList<CharacterItem>& itemList, const std::vector<CharacterItem>& stacks, const ItemCallback& onIncrease,
              const ItemCallback& onFail) {
    for (const CharacterItem& stack : stacks) {
        Place(itemList, stack, onIncrease, onFail);
    }
}

// Entries without an item are passed over, since there is no dataId to look for.
void Take(IList<CharacterItem>& itemList, const BaseItem* item, int amount, bool isLimitInventorySlot) {
    if (item) {
        DecreaseItems(itemList, item->DataId(), amount, isLimitInventorySlot);
    }
}

} // namespace

void FillEmptySlots(IList<CharacterItem>& itemList, bool isLimitSlot, int slotLimit) {
    Manager().FillEmptySlots(itemList, isLimitSlot, slotLimit);
}

void FillEmptySlots(ICharacterData& data, bool recacheStats) {
    // Marking has to come before GetCaches below, so that the slot limit is read after the caches
    // were told to rebuild.
    if (recacheStats) {
        MarkToMakeCaches(data);
    }
    FillEmptySlots(data.NonEquipItems(), IsLimitSlot(), GetCaches(data).LimitItemSlot);
}

bool IncreaseItems(IList<CharacterItem>& itemList, CharacterItem increasingItem) {
    return Manager().IncreaseItems(itemList, std::move(increasingItem));
}

// Unlike the batch overloads, this one does not filter out an empty record first, and it returns
// whether the record was placed.
bool IncreaseItems(ICharacterData& data, const CharacterItem& increasingItem, const ItemCallback& onIncrease,
                   const ItemCallback& onFail) {
    return Place(data.NonEquipItems(), increasingItem, onIncrease, onFail);
}

void IncreaseItems(IList<CharacterItem>& itemList, std::span<const ItemAmount> increasingItems,
                   const ItemCallback& onIncrease, const ItemCallback& onFail) {
    PlaceAll(itemList, IncomingStacks(increasingItems), onIncrease, onFail);
}

void IncreaseItems(IList<CharacterItem>& itemList, std::span<const RewardedItem> increasingItems,
                   const ItemCallback& onIncrease, const ItemCallback& onFail) {
    PlaceAll(itemList, IncomingStacks(increasingItems), onIncrease, onFail);
}

// IncomingStacks copies the records before the first is placed, so the span may even view itemList
// itself.
void IncreaseItems(IList<CharacterItem>& itemList, std::span<const CharacterItem> increasingItems,
                   const ItemCallback& onIncrease, const ItemCallback& onFail) {
    PlaceAll(itemList, IncomingStacks(increasingItems), onIncrease, onFail);
}

void IncreaseItems(ICharacterData& data, std::span<const ItemAmount> increasingItems, const ItemCallback& onIncrease,
                   const ItemCallback& onFail) {
    PlaceAll(data.NonEquipItems(), IncomingStacks(increasingItems), onIncrease, onFail);
}

void IncreaseItems(ICharacterData& data, std::span<const RewardedItem> increasingItems, const ItemCallback& onIncrease,
                   const ItemCallback& onFail) {
    PlaceAll(data.NonEquipItems(), IncomingStacks(increasingItems), onIncrease, onFail);
}

void IncreaseItems(ICharacterData& data, std::span<const CharacterItem> increasingItems, const ItemCallback& onIncrease,
                   const ItemCallback& onFail) {
    PlaceAll(data.NonEquipItems(), IncomingStacks(increasingItems), onIncrease, onFail);
}

// The record is taken by value and moved on, so a caller that is done with it can move it in
// without a copy.
int AddOrSetItems(IList<CharacterItem>& itemList, CharacterItem characterItem, int expectedIndex) {
    return Manager().AddOrSetItems(itemList, std::move(characterItem), expectedIndex);
}

int AddOrSetNonEquipItems(ICharacterData& data, CharacterItem characterItem, int expectedIndex) {
    return AddOrSetItems(data.NonEquipItems(), std::move(characterItem), expectedIndex);
}

void MoveItemToEmptySlot(IList<CharacterItem>& itemList, int movingIndex) {
    Manager().MoveItemToEmptySlot(itemList, movingIndex);
}

void RemoveOrPlaceEmptySlot(IList<CharacterItem>& nonEquipItems, int index) {
    Manager().RemoveOrPlaceEmptySlot(nonEquipItems, index);
}

bool DecreaseItems(IList<CharacterItem>& itemList, int dataId, int amount, bool isLimitInventorySlot,
                   Engine::OrderedMap<int, int>* decreaseItems) {
    return Manager().DecreaseItems(itemList, dataId, amount, isLimitInventorySlot, decreaseItems);
}

// Uses the game-wide slot limit setting. The list overload lets the caller choose it instead.
bool DecreaseItems(ICharacterData& data, int dataId, int amount, Engine::OrderedMap<int, int>* decreaseItems) {
    return DecreaseItems(data.NonEquipItems(), dataId, amount, IsLimitSlot(), decreaseItems);
}

bool DecreaseItemsByIndex(IList<CharacterItem>& itemList, int index, int amount, bool isLimitInventorySlot,
                          bool adjustMaxAmount) {
    return Manager().DecreaseItemsByIndex(itemList, index, amount, isLimitInventorySlot, adjustMaxAmount);
}

bool DecreaseItemsByIndex(ICharacterData& data, int index, int amount, bool adjustMaxAmount) {
    return DecreaseItemsByIndex(data.NonEquipItems(), index, amount, IsLimitSlot(), adjustMaxAmount);
}

// Nothing tells the caller that an item ran short. Where that matters, check
// HasEnoughNonEquipItemAmounts with the same multiplier beforehand.
void DecreaseItems(IList<CharacterItem>& itemList, const ItemMap& itemAmounts, bool isLimitInventorySlot,
                   float multiplier) {
    for (const auto& [item, amount] : itemAmounts) {
        // Each amount is scaled on its own before it is taken, so any rounding applies per entry
        // and not to the sum.
        Take(itemList, item, Amounts::Scale(amount, multiplier), isLimitInventorySlot);
    }
}

// An item listed twice is taken twice, once for each entry, as entries are not merged first.
void DecreaseItems(IList<CharacterItem>& itemList, std::span<const ItemAmount> itemAmounts, bool isLimitInventorySlot,
                   float multiplier) {
    for (const ItemAmount& entry : itemAmounts) {
        Take(itemList, entry.item, Amounts::Scale(entry.amount, multiplier), isLimitInventorySlot);
    }
}

void DecreaseItems(IList<CharacterItem>& itemList, std::span<const CharacterItem> itemAmounts,
                   bool isLimitInventorySlot, float multiplier) {
    // A copy, since the records may be those of the list itself.
    for (const CharacterItem& entry : std::vector(itemAmounts.begin(), itemAmounts.end())) {
        // Only the dataId is passed on, not the record's id or slot, so the units may come from
        // another stack of the same item.
        DecreaseItems(itemList, entry.dataId, Amounts::Scale(entry.amount, multiplier), isLimitInventorySlot);
    }
}

void DecreaseItems(ICharacterData& data, const ItemMap& itemAmounts, float multiplier) {
    DecreaseItems(data.NonEquipItems(), itemAmounts, IsLimitSlot(), multiplier);
}

void DecreaseItems(ICharacterData& data, std::span<const ItemAmount> itemAmounts, float multiplier) {
    DecreaseItems(data.NonEquipItems(), itemAmounts, IsLimitSlot(), multiplier);
}

void DecreaseItems(ICharacterData& data, std::span<const CharacterItem> itemAmounts, float multiplier) {
    DecreaseItems(data.NonEquipItems(), itemAmounts, IsLimitSlot(), multiplier);
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
