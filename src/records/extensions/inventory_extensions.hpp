#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/ordered_map.hpp"
#include "records/character/i_character_data.hpp"

#include <functional>
#include <span>
#include <vector>

namespace Fenwyr {

struct CurrencyAmount;
struct ItemAmount;
struct RewardedItem;

/// What a list of items may hold, and what it weighs now.
struct InventoryLimits {
    bool isLimitWeight = false;
    float weightLimit = 0.0f;
    float totalItemWeight = 0.0f;
    bool isLimitSlot = false;
    int slotLimit = 0;
};

using ItemCallback = std::function<void(const CharacterItem&)>;

/// The character forms work on `NonEquipItems`, under the game's inventory settings and the character's limits.
inline namespace CharacterDataExtensions {

float GetTotalItemWeight(std::span<const CharacterItem> itemList);
/// Each stack takes its item's `slotHeight`, whatever its size.
int GetTotalItemSlot(std::span<const CharacterItem> itemList);
/// Pads or trims the empty slots to the limit; without one, removes them all.
void FillEmptySlots(IList<CharacterItem>& itemList, bool isLimitSlot, int slotLimit);
void FillEmptySlots(ICharacterData& data, bool recacheStats = false);

// Whether the items would not fit. The list forms try the entries one after another on a copy.
bool UnEquipItemWillOverwhelming(const ICharacterData& data, int unEquipCount = 1);
bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList, int dataId, int amount,
                                     const InventoryLimits& limits);
bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList, std::span<const ItemAmount> increasingItems,
                                     const InventoryLimits& limits);
bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList,
                                     std::span<const RewardedItem> increasingItems, const InventoryLimits& limits);
bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList,
                                     std::span<const CharacterItem> increasingItems, const InventoryLimits& limits);
bool IncreasingItemsWillOverwhelming(const ICharacterData& data, int dataId, int amount);
bool IncreasingItemsWillOverwhelming(const ICharacterData& data, std::span<const ItemAmount> increasingItems);
bool IncreasingItemsWillOverwhelming(const ICharacterData& data, std::span<const RewardedItem> increasingItems);
bool IncreasingItemsWillOverwhelming(const ICharacterData& data, std::span<const CharacterItem> increasingItems);

int CountNonEquipItems(const ICharacterData& data, int dataId);
bool HasOneInNonEquipItems(const ICharacterData& data, int dataId);
/// Whether a record of the item has at least this level.
bool HasNonEquipItemsForLevel(const ICharacterData& data, int dataId, int level);
/// The first such record; the empty one when there is none.
CharacterItem GetNonEquipItemsByLevel(const ICharacterData& data, int dataId, int level);
ItemMap GetNonEquipItems(const ICharacterData& data);
bool HasEnoughNonEquipItemAmounts(const ICharacterData& data, const ItemMap& requiredItemAmounts,
                                  UITextKeys& gameMessage, ItemMap* currentItemAmounts = nullptr,
                                  float multiplier = 1.0f);

/// Tops up stacks and starts new ones, whatever the limits; false only for an empty slot.
bool IncreaseItems(IList<CharacterItem>& itemList, CharacterItem increasingItem);
bool IncreaseItems(ICharacterData& data, const CharacterItem& increasingItem, const ItemCallback& onIncrease = {},
                   const ItemCallback& onFail = {});
// Entries without an item or amount are skipped. An `ItemAmount` always gives level 1.
void IncreaseItems(IList<CharacterItem>& itemList, std::span<const ItemAmount> increasingItems,
                   const ItemCallback& onIncrease = {}, const ItemCallback& onFail = {});
void IncreaseItems(IList<CharacterItem>& itemList, std::span<const RewardedItem> increasingItems,
                   const ItemCallback& onIncrease = {}, const ItemCallback& onFail = {});
void IncreaseItems(IList<CharacterItem>& itemList, std::span<const CharacterItem> increasingItems,
                   const ItemCallback& onIncrease = {}, const ItemCallback& onFail = {});
void IncreaseItems(ICharacterData& data, std::span<const ItemAmount> increasingItems,
                   const ItemCallback& onIncrease = {}, const ItemCallback& onFail = {});
void IncreaseItems(ICharacterData& data, std::span<const RewardedItem> increasingItems,
                   const ItemCallback& onIncrease = {}, const ItemCallback& onFail = {});
void IncreaseItems(ICharacterData& data, std::span<const CharacterItem> increasingItems,
                   const ItemCallback& onIncrease = {}, const ItemCallback& onFail = {});

/// Puts the record, unstacked, at `expectedIndex` if that is empty, else in the first empty slot or last. Gives its
/// index.
int AddOrSetItems(IList<CharacterItem>& itemList, CharacterItem characterItem, int expectedIndex = -1);
int AddOrSetNonEquipItems(ICharacterData& data, CharacterItem characterItem, int expectedIndex = -1);
void MoveItemToEmptySlot(IList<CharacterItem>& itemList, int movingIndex);
void RemoveOrPlaceEmptySlot(IList<CharacterItem>& nonEquipItems, int index);

/// Takes all or nothing, in list order. `decreaseItems` receives what was taken from each index.
bool DecreaseItems(IList<CharacterItem>& itemList, int dataId, int amount, bool isLimitInventorySlot,
                   Engine::OrderedMap<int, int>* decreaseItems = nullptr);
bool DecreaseItems(ICharacterData& data, int dataId, int amount, Engine::OrderedMap<int, int>* decreaseItems = nullptr);
/// With `adjustMaxAmount`, asking for more than the stack holds empties it instead of failing.
bool DecreaseItemsByIndex(IList<CharacterItem>& itemList, int index, int amount, bool isLimitInventorySlot,
                          bool adjustMaxAmount);
bool DecreaseItemsByIndex(ICharacterData& data, int index, int amount, bool adjustMaxAmount);
// Each amount is multiplied and rounded up. An item that is short stays untouched, and the others are still taken.
void DecreaseItems(IList<CharacterItem>& itemList, const ItemMap& itemAmounts, bool isLimitInventorySlot,
                   float multiplier = 1.0f);
void DecreaseItems(IList<CharacterItem>& itemList, std::span<const ItemAmount> itemAmounts, bool isLimitInventorySlot,
                   float multiplier = 1.0f);
void DecreaseItems(IList<CharacterItem>& itemList, std::span<const CharacterItem> itemAmounts,
                   bool isLimitInventorySlot, float multiplier = 1.0f);
void DecreaseItems(ICharacterData& data, const ItemMap& itemAmounts, float multiplier = 1.0f);
void DecreaseItems(ICharacterData& data, std::span<const ItemAmount> itemAmounts, float multiplier = 1.0f);
void DecreaseItems(ICharacterData& data, std::span<const CharacterItem> itemAmounts, float multiplier = 1.0f);

// One result for each record, also for those whose data is missing.
std::vector<RewardedItem> ToRewardedItems(std::span<const CharacterItem> items);
std::vector<ItemAmount> ToItemAmounts(std::span<const CharacterItem> items);
std::vector<CurrencyAmount> ToCurrencyAmounts(std::span<const CharacterCurrency> currencies);

} // namespace CharacterDataExtensions
} // namespace Fenwyr
