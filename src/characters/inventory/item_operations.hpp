#pragma once

#include "core/text/ui_text_keys.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/character/i_player_character_data.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Fenwyr {

/// What dismantling yields.
struct DismantleYield {
    std::int64_t returningGold = 0;
    std::vector<ItemAmount> returningItems;
    std::vector<CurrencyAmount> returningCurrencies;
};

/// What a sale let go: each item once, with how many went and the gold they brought.
struct SaleReceipt {
    struct Goods {
        int dataId = 0;
        int amount = 0;
        std::int64_t gold = 0;
    };
    std::vector<Goods> goods;
};

/// A player's item services. Indexes and amounts may come straight from a client; a refusal gives its reason and
/// changes nothing.
inline namespace CharacterInventoryExtensions {

/// Tries one dismantle on a scratch copy of the inventory, and adds what it would give to `yield`.
bool VerifyDismantleItem(const IPlayerCharacterData& character, int index, int amount,
                         IList<CharacterItem>& simulatingNonEquipItems, UITextKeys& gameMessage, DismantleYield& yield);
bool DismantleItem(IPlayerCharacterData& character, int index, int amount, UITextKeys& gameMessage);
/// Whole stacks, all or none. Repeated indexes and those outside the inventory are skipped.
bool DismantleItems(IPlayerCharacterData& character, std::vector<int> selectedIndexes, UITextKeys& gameMessage);

/// What was sold, or nothing when the sale is refused.
std::optional<SaleReceipt> SellItem(IPlayerCharacterData& character, int index, int amount, UITextKeys& gameMessage);
/// Whole stacks, one by one; an index named twice is sold once. It is refused only when every sale was.
std::optional<SaleReceipt> SellItems(IPlayerCharacterData& character, std::vector<int> selectedIndexes,
                                     UITextKeys& gameMessage);

// `index` counts in the list that `inventoryType` names; a hand is that of the weapon set in use.
bool RefineItem(IPlayerCharacterData& character, InventoryType inventoryType, int index,
                const std::vector<int>& enhancerDataIds, UITextKeys& gameMessage);
bool EnhanceSocketItem(IPlayerCharacterData& character, InventoryType inventoryType, int index, int enhancerId,
                       int socketIndex, UITextKeys& gameMessage);
bool RemoveEnhancerFromItem(IPlayerCharacterData& character, InventoryType inventoryType, int index, int socketIndex,
                            UITextKeys& gameMessage);
bool RepairItem(IPlayerCharacterData& character, InventoryType inventoryType, int index, UITextKeys& gameMessage);
/// Both hands and all that is worn, each at its own price; true when anything was repaired.
bool RepairEquipItems(IPlayerCharacterData& character, UITextKeys& gameMessage);

} // namespace CharacterInventoryExtensions

} // namespace Fenwyr
