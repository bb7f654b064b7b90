/*
 * Works out how many hit points a player can pay for in one repair, and takes the price.
 * AffordableAmount has to run first, since Charge trusts its amount and checks nothing itself. The
 * rest lists the fields in two orders.
 */
#include "world/buildings/building_repair_data.hpp"

#include "characters/currencies.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {

// Starts from the smaller of the missing and the recoverable hit points, then lets each price
// lower it. With 50 missing, a maximum of 30 and 45 gold at 2 a point, 45 / 2 leaves 22. If
// nothing is missing the result is 0 and the message stays NONE.
int BuildingRepairData::AffordableAmount(const IPlayerCharacterData& player, int missingHp,
                                         UITextKeys& gameMessage) const {
    gameMessage = UITextKeys::NONE;
    int amount = std::max(0, std::min(missingHp, maxRecoveryHp));
    const auto limitBy = [&](int held, int price, UITextKeys shortage) {
        // A price of 0 sets no limit and must not reach the division. Once the amount is 0 later
        // prices are skipped, so the message keeps the first shortage.
        if (amount > 0 && price > 0) {
            amount = std::clamp(held / price, 0, amount);
            gameMessage = amount == 0 ? shortage : UITextKeys::NONE;
        }
    };

    limitBy(player.Gold(), requireGold, UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
    for (const auto& [item, price] : GameDataHelpers::CombineItems(requireItems)) {
        limitBy(CountNonEquipItems(player, item->DataId()), price, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    }
    const CurrencyMap held = GetCurrencies(player);
    for (const auto& [currency, price] : GameDataHelpers::CombineCurrencies(requireCurrencies)) {
        limitBy(held.Get(currency), price, UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
    }
    return amount;
}

// An amount from AffordableAmount, with the player's holdings unchanged since, keeps each price
// times amount within what is held.
void BuildingRepairData::Charge(IPlayerCharacterData& player, int amount) const {
    if (requireGold > 0) {
        player.SetGold(player.Gold() - requireGold * amount);
    }
    for (const auto& [item, price] : GameDataHelpers::CombineItems(requireItems)) {
        if (price > 0) {
            DecreaseItems(player, item->DataId(), price * amount);
        }
    }
    FillEmptySlots(player);
    for (const auto& [currency, price] : GameDataHelpers::CombineCurrencies(requireCurrencies)) {
        if (price > 0) {
            DecreaseCurrency(player, currency, price * amount);
        }
    }
}

void BuildingRepairData::Describe(Engine::Fields& fields) {
    fields.Add("canRepairFromMenu", canRepairFromMenu);
    fields.Add("weaponItem", weaponItem);
    DescribePrices(fields);
}

void BuildingRepairData::DescribeFormerOrder(Engine::Fields& fields) {
    fields.Add("weaponItem", weaponItem);
    fields.Add("canRepairFromMenu", canRepairFromMenu);
    DescribePrices(fields);
}

// Shared by both orders, so a new price field goes here once.
void BuildingRepairData::DescribePrices(Engine::Fields& fields) {
    fields.Add("maxRecoveryHp", maxRecoveryHp);
    fields.Add("requireGold", requireGold);
    fields.Add("requireItems", requireItems);
    fields.Add("requireCurrencies", requireCurrencies);
}

} // namespace Fenwyr
