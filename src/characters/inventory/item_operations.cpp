/*
 * Carries out what a player does to owned items: dismantling, selling, and the refine, socket and
 * repair requests. Dismantling is all or nothing, rehearsed on a scratch copy of the inventory
 * before the real one changes, while selling several stacks judges each by itself and keeps the
 * sales that succeed. Both work from the highest index down and tidy the empty slots once at the
 * end, since either a removal or the tidying can shift entries. The workshop requests turn an
 * inventory type and index into an item place and pass it on.
 */
#include "characters/inventory/item_operations.hpp"

#include "characters/currencies.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/workshop/item_place.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/items/workshop/item_repair.hpp"
#include "gamedata/items/workshop/item_sockets.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/refusal.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

using enum UITextKeys;

/// So many of the inventory's stack at an index.
struct Portion {
    int index;
    int amount;
};

// Clears the message first, so that a caller's old reason doesn't outlive a successful check. On
// success the index is valid, the entry holds an item and the amount lies between 1 and the size
// of the stack.
bool HoldsPortion(const IList<CharacterItem>& inventory, int index, int amount, UITextKeys& gameMessage) {
    gameMessage = NONE;
    if (!inventory.HasIndex(index)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_INDEX);
    }
    if (IsEmptySlot(inventory[index]) || amount < 1 || amount > inventory[index].amount) {
        return Refuse(gameMessage, UI_ERROR_NOT_ENOUGH_ITEMS);
    }
    return true;
}

/// The highest index first, so that a stack which leaves the list moves none of the others.
std::vector<Portion> WholeStacks(const IList<CharacterItem>& inventory, std::vector<int> indexes) {
    std::ranges::sort(indexes, std::greater());
    // `std::unique` drops neighbouring duplicates alone, so it relies on the sort: 3, 7, 3 becomes
    // 7, 3. A repeated index would otherwise be handled twice, the second time perhaps hitting the
    // stack that moved into its place.
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::vector<Portion> stacks;
    for (const int index : indexes) {
        // Indexes outside the list are left out without a message, while an empty entry is passed
        // on and refused later by `HoldsPortion`.
        if (inventory.HasIndex(index)) {
            stacks.push_back({index, inventory[index].amount});
        }
    }
    return stacks;
}

// Must run before the portion is taken, because it reads the stack's item, level, sockets and id
// from the inventory.
void LogPortion(const IPlayerCharacterData& character, std::string action, Portion portion) {
    const CharacterItem& stack = character.NonEquipItems()[portion.index];
    PlayerLog::Write(character, {.action = std::move(action),
                                 .name = stack.GetItem()->defaultTitle,
                                 .level = stack.level,
                                 .amount = portion.amount,
                                 .bonus = PlayerLog::JoinSockets(stack.sockets),
                                 .arg1 = "Non Equip Item Id: " + stack.id});
}

InventoryLimits LimitsOf(const ICharacterData& character) {
    const CharacterDataCache& cache = GetCaches(character);
    return {
        .isLimitWeight = GameAccess::Settings().IsLimitInventoryWeight(),
        .weightLimit = cache.LimitItemWeight,
        .totalItemWeight = cache.TotalItemWeight,
        .isLimitSlot = GameAccess::Settings().IsLimitInventorySlot(),
        .slotLimit = cache.LimitItemSlot,
    };
}

bool Dismantle(IPlayerCharacterData& character, const std::vector<Portion>& portions, UITextKeys& gameMessage) {
    gameMessage = NONE;
    // A copy of the inventory that the checks may alter freely. It carries over from portion to
    // portion, so each is tested against the room that the earlier ones left.
    PlainList<CharacterItem> scratch(character.NonEquipItems().Items());
    // Sums up the gold, items and currencies of the portions, so that they are paid out together
    // after the removals.
    DismantleYield yield;
    for (const auto [index, amount] : portions) {
        if (!VerifyDismantleItem(character, index, amount, scratch, gameMessage, yield)) {
            return false;
        }
    }
    // Reached once each portion has passed, so from here on nothing is refused.
    for (const Portion portion : portions) {
        LogPortion(character, "ITEM_DISMANTLE", portion);
        DecreaseItemsByIndex(character, portion.index, portion.amount, true);
    }
    character.SetGold(Math::SaturateToInt(character.Gold() + yield.returningGold));
    // Comes after the removals so that the returned items can use the entries just freed, as the
    // rehearsal assumed.
    IncreaseItems(character, yield.returningItems);
    IncreaseCurrencies(character, yield.returningCurrencies);
    FillEmptySlots(character);
    return true;
}

/// Leaves the empty slots to the caller, since putting them right may move other stacks. What is sold is added to
/// `receipt` with the gold that the rule paid for it.
bool Sell(IPlayerCharacterData& character, Portion portion, UITextKeys& gameMessage, SaleReceipt& receipt) {
    if (!HoldsPortion(character.NonEquipItems(), portion.index, portion.amount, gameMessage)) {
        return false;
    }
    const BaseItem& item = *character.NonEquipItems()[portion.index].GetItem();
    // Level and item are read now, because the entry may be gone or hold another stack once the
    // portion is taken.
    const int level = character.NonEquipItems()[portion.index].level;
    if (item.restrictSelling) {
        return Refuse(gameMessage, UI_ERROR_ITEM_SELLING_RESTRICTED);
    }
    BaseGameplayRule& rule = GameAccess::Rule();
    // The product is made in 64 bits: 50,000 items at 50,000 gold come to 2,500,000,000, which is
    // more than an `int` can hold.
    if (!VerifyGold(character, std::int64_t{portion.amount} * rule.GetSellPrice(character, item, level))) {
        return Refuse(gameMessage, UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
    }
    LogPortion(character, "SELL_ITEM", portion);
    const int dataId = character.NonEquipItems()[portion.index].dataId;
    DecreaseItemsByIndex(character, portion.index, portion.amount, true);
    // The rule decides what is really paid, so the receipt records the change in gold instead of
    // the price estimated above.
    const std::int64_t goldBefore = character.Gold();
    rule.IncreaseCurrenciesWhenSellItem(character, item, portion.amount, level);
    // Stacks with the same `dataId` share one line of the receipt: selling 3 and then 2 gives a
    // single entry with an amount of 5 and the gold of both.
    const auto same = std::ranges::find(receipt.goods, dataId, &SaleReceipt::Goods::dataId);
    SaleReceipt::Goods& goods = same != receipt.goods.end() ? *same : receipt.goods.emplace_back(dataId);
    goods.amount += portion.amount;
    goods.gold += character.Gold() - goldBefore;
    return true;
}

/// Nothing, with the reason, when the request names no place.
std::optional<ItemPlace> FindPlace(ICharacterData& character, InventoryType type, int index, UITextKeys& gameMessage) {
    // Checks the index against the list before a place is made from it. The hands below need no
    // such check, as their places don't use the index.
    const auto inList = [&](const IList<CharacterItem>& itemList, auto placeAt) -> std::optional<ItemPlace> {
        if (itemList.HasIndex(index)) {
            return placeAt(character, index);
        }
        gameMessage = UI_ERROR_INVALID_ITEM_INDEX;
        return std::nullopt;
    };
    switch (type) {
    case InventoryType::NonEquipItems:
        return inList(character.NonEquipItems(), &ItemPlace::NonEquipItem);
    case InventoryType::EquipItems:
        return inList(character.EquipItems(), &ItemPlace::EquipItem);
    case InventoryType::EquipWeaponRight:
        return ItemPlace::RightHand(character);
    case InventoryType::EquipWeaponLeft:
        return ItemPlace::LeftHand(character);
    // The type comes in with the request, so a value that names no known place is refused here.
    default:
        gameMessage = UI_ERROR_INVALID_ITEM_DATA;
        return std::nullopt;
    }
}

} // namespace

inline namespace CharacterInventoryExtensions {

// Tests a portion against the real inventory but applies it to the simulated one. `yield` grows
// after the last check has passed, whereas the simulated list may already have changed when a
// refusal comes, so the caller has to discard it then.
bool VerifyDismantleItem(const IPlayerCharacterData& character, int index, int amount,
                         IList<CharacterItem>& simulatingNonEquipItems, UITextKeys& gameMessage,
                         DismantleYield& yield) {
    if (!HoldsPortion(character.NonEquipItems(), index, amount, gameMessage)) {
        return false;
    }
    const CharacterItem& stack = character.NonEquipItems()[index];
    if (!GameAccess::Settings().dismantleFilter.Filter(stack)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_DATA);
    }
    const InventoryLimits limits = LimitsOf(character);
    if (!DecreaseItemsByIndex(simulatingNonEquipItems, index, amount, limits.isLimitSlot, false)) {
        return Refuse(gameMessage, UI_ERROR_NOT_ENOUGH_ITEMS);
    }
    const DismantleReturns returns = BaseItem::GetDismantleReturnItems(stack, amount);
    // Asked after the portion has left the simulated list, so the room it frees counts towards
    // what comes back.
    if (IncreasingItemsWillOverwhelming(simulatingNonEquipItems, returns.items, limits)) {
        return Refuse(gameMessage, UI_ERROR_WILL_OVERWHELMING);
    }
    IncreaseItems(simulatingNonEquipItems, returns.items);

    // Includes the gold of earlier portions, so that the limit is checked against the running
    // total. With 500 gathered so far, 3 items at 40 gold make 620.
    const std::int64_t gold = yield.returningGold + std::int64_t{amount} * stack.GetItem()->dismantleReturnGold;
    if (!VerifyGold(character, gold)) {
        return Refuse(gameMessage, UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
    }
    yield.returningGold = gold;
    yield.returningItems.insert(yield.returningItems.end(), returns.items.begin(), returns.items.end());
    yield.returningCurrencies.insert(yield.returningCurrencies.end(), returns.currencies.begin(),
                                     returns.currencies.end());
    return true;
}

bool DismantleItem(IPlayerCharacterData& character, int index, int amount, UITextKeys& gameMessage) {
    return Dismantle(character, {{index, amount}}, gameMessage);
}

bool DismantleItems(IPlayerCharacterData& character, std::vector<int> selectedIndexes, UITextKeys& gameMessage) {
    // Passing the stacks in descending order keeps the remaining indexes right both in the
    // rehearsal and in the real removal.
    return Dismantle(character, WholeStacks(character.NonEquipItems(), std::move(selectedIndexes)), gameMessage);
}

std::optional<SaleReceipt> SellItem(IPlayerCharacterData& character, int index, int amount, UITextKeys& gameMessage) {
    SaleReceipt receipt;
    if (!Sell(character, {index, amount}, gameMessage, receipt)) {
        return std::nullopt;
    }
    FillEmptySlots(character);
    return receipt;
}

std::optional<SaleReceipt> SellItems(IPlayerCharacterData& character, std::vector<int> selectedIndexes,
                                     UITextKeys& gameMessage) {
    SaleReceipt receipt;
    UITextKeys firstRefusal = NONE;
    for (const Portion stack : WholeStacks(character.NonEquipItems(), std::move(selectedIndexes))) {
        UITextKeys refusal = NONE;
        // The result is ignored on purpose: a stack that can't be sold stays where it is, and the
        // loop goes on with the next.
        Sell(character, stack, refusal, receipt);
        // Keeps the first reason met, which belongs to the refused stack with the highest index.
        firstRefusal = firstRefusal == NONE ? refusal : firstRefusal;
    }
    const bool hasSold = !receipt.goods.empty();
    if (hasSold) {
        // Waits until the last stack is done, since tidying earlier could move stacks that are
        // still to be sold.
        FillEmptySlots(character);
    }
    // One sale is enough for success, and the refusals are then not reported. When no stack was
    // sold or refused, the message is `NONE` and the caller gets an empty receipt.
    gameMessage = hasSold ? NONE : firstRefusal;
    if (gameMessage != NONE) {
        return std::nullopt;
    }
    return receipt;
}

bool RefineItem(IPlayerCharacterData& character, InventoryType inventoryType, int index,
                const std::vector<int>& enhancerDataIds, UITextKeys& gameMessage) {
    const std::optional<ItemPlace> place = FindPlace(character, inventoryType, index, gameMessage);
    // If no place was found, the `&&` stops here and the reason set by `FindPlace` stands.
    return place && RefineItemAt(character, *place, enhancerDataIds, gameMessage);
}

bool EnhanceSocketItem(IPlayerCharacterData& character, InventoryType inventoryType, int index, int enhancerId,
                       int socketIndex, UITextKeys& gameMessage) {
    const std::optional<ItemPlace> place = FindPlace(character, inventoryType, index, gameMessage);
    return place && EnhanceSocketItemAt(character, *place, enhancerId, socketIndex, gameMessage);
}

bool RemoveEnhancerFromItem(IPlayerCharacterData& character, InventoryType inventoryType, int index, int socketIndex,
                            UITextKeys& gameMessage) {
    const std::optional<ItemPlace> place = FindPlace(character, inventoryType, index, gameMessage);
    // The game's settings, not the request, decide whether the player gets the removed enhancer
    // back.
    const bool returnEnhancer = GameAccess::Settings().enhancerRemoval.returnEnhancerItem;
    return place && RemoveEnhancerFromItemAt(character, *place, socketIndex, returnEnhancer, gameMessage);
}

bool RepairItem(IPlayerCharacterData& character, InventoryType inventoryType, int index, UITextKeys& gameMessage) {
    const std::optional<ItemPlace> place = FindPlace(character, inventoryType, index, gameMessage);
    return place && RepairItemAt(character, *place, gameMessage);
}

bool RepairEquipItems(IPlayerCharacterData& character, UITextKeys& gameMessage) {
    bool hasRepaired = RepairItemAt(character, ItemPlace::RightHand(character), gameMessage);
    // `|=` evaluates its right side even when something was already repaired, so no place is
    // skipped; `||` would stop at the first success.
    hasRepaired |= RepairItemAt(character, ItemPlace::LeftHand(character), gameMessage);
    for (int index = 0; index < character.EquipItems().Count(); ++index) {
        hasRepaired |= RepairItemAt(character, ItemPlace::EquipItem(character, index), gameMessage);
    }
    // Replaces whatever the single repairs reported: one repaired item makes the whole call a
    // success.
    gameMessage = hasRepaired ? UI_REPAIR_SUCCESS : UI_ERROR_CANNOT_REPAIR;
    return hasRepaired;
}

} // namespace CharacterInventoryExtensions

} // namespace Fenwyr
