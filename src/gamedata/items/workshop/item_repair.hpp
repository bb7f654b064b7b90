#pragma once

#include "core/text/ui_text_keys.hpp"
#include "gamedata/stats/amounts.hpp"

#include <vector>

namespace Fenwyr {

class IPlayerCharacterData;
class ItemPlace;

/// The price of a repair.
struct ItemRepairPrice {
    float durabilityRate = 0.0f;
    std::vector<ItemAmount> requireItems{};
    std::vector<CurrencyAmount> requireCurrencies{};
    int requireGold = 0;

    /// Orders by `durabilityRate`, lowest first.
    int CompareTo(const ItemRepairPrice& other) const;
    bool CanRepair(IPlayerCharacterData& character, UITextKeys& gameMessage) const;
    bool CanRepair(IPlayerCharacterData& character) const;
};

/// Restores the item's full durability for its price; a refusal changes nothing.
bool RepairItemAt(IPlayerCharacterData& character, const ItemPlace& place, UITextKeys& gameMessage);

} // namespace Fenwyr
