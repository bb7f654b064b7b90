#pragma once

#include "core/text/ui_text_keys.hpp"
#include "gamedata/stats/amounts.hpp"

namespace Fenwyr {

class IPlayerCharacterData;

/// One way to repair a building. The prices are for each hit point.
struct BuildingRepairData {
    /// The first such row is the building menu's, and names no tool.
    bool canRepairFromMenu = false;
    /// The tool; without one, bare hands.
    BaseItem* weaponItem = nullptr;
    int maxRecoveryHp = 0;
    int requireGold = 0;
    std::vector<ItemAmount> requireItems;
    std::vector<CurrencyAmount> requireCurrencies;

    /// How many of the missing hit points one repair restores for the player. With 0, the message names what runs
    /// short.
    int AffordableAmount(const IPlayerCharacterData& player, int missingHp, UITextKeys& gameMessage) const;
    /// Takes the price of an affordable amount.
    void Charge(IPlayerCharacterData& player, int amount) const;

    void Describe(Engine::Fields& fields);
    /// The tool came before the menu's switch.
    void DescribeFormerOrder(Engine::Fields& fields);

private:
    /// From `maxRecoveryHp` to the end.
    void DescribePrices(Engine::Fields& fields);
};

} // namespace Fenwyr
