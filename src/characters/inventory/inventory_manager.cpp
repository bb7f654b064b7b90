/*
 * Keeps item lists within their stacking and slot rules, working on whichever list the caller
 * passes in. Capacity questions are answered by separate methods that change nothing, while the
 * adding methods do not look at limits, so callers ask first and add afterwards. Removal has two
 * forms that the small helpers hide: under a slot limit a used-up stack becomes an empty entry and
 * other indexes hold, and otherwise the entry leaves the list and later ones move down.
 */
#include "characters/inventory/inventory_manager.hpp"

#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {
namespace {

// The floor of 1 matters to the callers: a maximum of zero would divide by zero when counting new
// stacks and would keep `IncreaseItems` looping without end.
int MaxStackOf(const BaseItem& item) {
    return std::max(1, item.maxStack);
}

/// From the back, until the list is no longer than `wantedCount`.
void RemoveEmptySlots(IList<CharacterItem>& itemList, int wantedCount) {
    // Going backwards means a removal shifts just the entries already visited. With 12 entries,
    // three of them empty, and 10 wanted, the last two empty ones go.
    for (int index = itemList.Count() - 1; index >= 0 && itemList.Count() > wantedCount; --index) {
        if (IsEmptySlot(itemList[index])) {
            itemList.RemoveAt(index);
        }
    }
}

void RemoveStack(IList<CharacterItem>& itemList, int index, bool leavesEmptySlot) {
    if (leavesEmptySlot) {
        itemList.Set(index, CharacterItem::Empty);
    } else {
        itemList.RemoveAt(index);
    }
}

// Changes a copy and writes it back through `Set`, since altering the copy alone would leave the
// list as it was.
void SetAmount(IList<CharacterItem>& itemList, int index, int amount) {
    CharacterItem stack = itemList[index];
    stack.amount = amount;
    itemList.Set(index, std::move(stack));
}

} // namespace

void DefaultInventoryManager::FillEmptySlots(IList<CharacterItem>& itemList, bool isLimitSlot, int slotLimit) const {
    // A wanted count of 0 can't be reached while items remain, so this strips the empty entries
    // and keeps the rest.
    if (!isLimitSlot || GameAccess::Settings().doNotFillEmptySlots) {
        RemoveEmptySlots(itemList, 0);
        return;
    }
    // Puts the same kind of record into existing empty entries as the padding below appends.
    for (int index = 0; index < itemList.Count(); ++index) {
        if (IsEmpty(itemList[index])) {
            itemList.Set(index, CharacterItem::CreateEmptySlot());
        }
    }
    // Counted beforehand, because a client's synced list ignores additions.
    for (int missing = slotLimit - itemList.Count(); missing > 0; --missing) {
        itemList.Add(CharacterItem::CreateEmptySlot());
    }
    // Has an effect just when the list is too long. With a limit of 20 and 22 entries of which one
    // is empty, 21 remain, because items are not dropped to meet the limit.
    RemoveEmptySlots(itemList, slotLimit);
}

bool DefaultInventoryManager::UnEquipItemWillOverwhelming(const ICharacterData& data, int unEquipCount) const {
    if (!GameAccess::Settings().IsLimitInventorySlot()) {
        return false;
    }
    const CharacterDataCache& cache = GetCaches(data);
    // Landing exactly on the limit is allowed: at 19 of 20 slots one more passes, and at 20 of 20
    // it does not.
    return cache.TotalItemSlot + unEquipCount > cache.LimitItemSlot;
}

bool DefaultInventoryManager::IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList, int dataId,
                                                              int amount, const InventoryLimits& limits) const {
    const BaseItem* item = GameInstance::Items.ValueOr(dataId);
    // An unknown item or an amount below 1 adds nothing, so it can't overflow the list.
    if (amount < 1 || !item) {
        return false;
    }
    if (limits.isLimitWeight && limits.totalItemWeight > limits.weightLimit) {
        return true;
    }
    if (!limits.isLimitSlot) {
        return false;
    }

    // An empty entry is no room by itself: a tall stack fills one entry but several slots, so a bag with a free
    // entry can lack the height. Each new stack needs its whole height within the limit.
    const std::int64_t maxStack = MaxStackOf(*item);
    // Sums and products are kept in 64 bits so that large amounts can't wrap around and seem to
    // fit.
    std::int64_t remaining = amount;
    std::int64_t slotsInUse = 0;
    for (const CharacterItem& entry : itemList) {
        if (IsEmptySlot(entry)) {
            continue;
        }
        if (entry.dataId == dataId) {
            // A stack already above its maximum offers no room; without the floor at zero it would
            // raise what remains to be placed.
            remaining -= std::max<std::int64_t>(0, maxStack - entry.amount);
        }
        slotsInUse += entry.GetItem()->slotHeight;
    }
    if (remaining <= 0) {
        return false;
    }
    // Rounds up: 25 items with a maximum of 10 need (25 + 9) / 10 = 3 stacks. At a height of 2
    // these take 6 slots, so 15 in use would make 21 and pass a limit of 20.
    const std::int64_t newStacks = (remaining + maxStack - 1) / maxStack;
    return slotsInUse + newStacks * item->slotHeight > limits.slotLimit;
}

bool DefaultInventoryManager::IncreaseItems(IList<CharacterItem>& itemList, CharacterItem increasingItem) const {
    if (IsEmptySlot(increasingItem)) {
        return false;
    }
    const int maxStack = MaxStackOf(*increasingItem.GetItem());
    int remaining = increasingItem.amount;
    for (int index = 0; index < itemList.Count() && remaining > 0; ++index) {
        const CharacterItem& entry = itemList[index];
        const bool isAlike = entry.dataId == increasingItem.dataId && entry.level == increasingItem.level;
        if (isAlike && entry.amount < maxStack && NotEmptySlot(entry)) {
            // With a maximum of 10, a stack of 7 and 8 items to place, 3 go in here and 5 carry on
            // to the next stack.
            const int added = std::min(remaining, maxStack - entry.amount);
            remaining -= added;
            SetAmount(itemList, index, entry.amount + added);
        }
    }
    while (remaining > 0) {
        CharacterItem stack = increasingItem.Clone(true);
        stack.amount = std::min(remaining, maxStack);
        remaining -= stack.amount;
        // The index -1 asks for no particular place. A remainder of 25 with a maximum of 10
        // becomes stacks of 10, 10 and 5.
        AddOrSetItems(itemList, std::move(stack), -1);
    }
    return true;
}

bool DefaultInventoryManager::DecreaseItems(IList<CharacterItem>& itemList, int dataId, int amount,
                                            bool isLimitInventorySlot,
                                            Engine::OrderedMap<int, int>* decreaseItems) const {
    if (decreaseItems) {
        decreaseItems->clear();
    }
    // Index and amount for each stack to draw from. Collecting them before touching the list is
    // what makes a shortage harmless. Asking for 7 from stacks of 5 and 5 at 0 and 1 plans (0, 5)
    // and (1, 2).
    std::vector<std::pair<int, int>> takings;
    for (int index = 0; index < itemList.Count() && amount > 0; ++index) {
        if (itemList[index].dataId == dataId && NotEmptySlot(itemList[index])) {
            takings.emplace_back(index, std::min(amount, itemList[index].amount));
            amount -= takings.back().second;
        }
    }
    if (amount > 0) {
        return false;
    }
    // From the back, so that a stack which leaves the list moves none of the others.
    for (auto taking = takings.rbegin(); taking != takings.rend(); ++taking) {
        DecreaseItemsByIndex(itemList, taking->first, taking->second, isLimitInventorySlot, true);
    }
    if (decreaseItems) {
        // The keys are the indexes from before the removal, so without a slot limit they may no
        // longer point at the same stacks.
        decreaseItems->insert(takings.begin(), takings.end());
    }
    return true;
}

bool DefaultInventoryManager::DecreaseItemsByIndex(IList<CharacterItem>& itemList, int index, int amount,
                                                   bool isLimitInventorySlot, bool adjustMaxAmount) const {
    if (!itemList.HasIndex(index) || amount < 1 || IsEmptySlot(itemList[index])) {
        return false;
    }
    const int held = itemList[index].amount;
    if (held < amount && !adjustMaxAmount) {
        return false;
    }
    if (amount >= held) {
        RemoveStack(itemList, index, isLimitInventorySlot);
    } else {
        SetAmount(itemList, index, held - amount);
    }
    return true;
}

void DefaultInventoryManager::RemoveOrPlaceEmptySlot(IList<CharacterItem>& itemList, int index) const {
    RemoveStack(itemList, index, GameAccess::Settings().IsLimitInventorySlot());
}

void DefaultInventoryManager::MoveItemToEmptySlot(IList<CharacterItem>& itemList, int movingIndex) const {
    if (const int emptyIndex = IndexOfEmptyItemSlot(itemList); emptyIndex >= 0) {
        itemList.Set(emptyIndex, itemList[movingIndex]);
        // Leaves an empty entry behind instead of shortening the list, so other indexes stay
        // valid.
        itemList.Set(movingIndex, CharacterItem::Empty);
    }
}

int DefaultInventoryManager::AddOrSetItems(IList<CharacterItem>& itemList, CharacterItem characterItem,
                                           int expectedIndex) const {
    const bool isExpectedFree = itemList.HasIndex(expectedIndex) && IsEmptySlot(itemList[expectedIndex]);
    const int index = isExpectedFree ? expectedIndex : IndexOfEmptyItemSlot(itemList);
    // Appends even when that exceeds a slot limit; keeping to the limit is up to the caller.
    if (index < 0) {
        itemList.Add(std::move(characterItem));
        return itemList.Count() - 1;
    }
    itemList.Set(index, std::move(characterItem));
    return index;
}

} // namespace Fenwyr
