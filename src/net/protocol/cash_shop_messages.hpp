/*
 * Carries what the cash shop offers and one purchase from it: an id, a currency and an amount go
 * out, and the rewards come back.
 */
#pragma once

#include "gamedata/items/rewarded_item.hpp"
#include "net/protocol/message_forms.hpp"

#include <vector>

namespace Fenwyr {

FENWYR_ENUM(CashShopItemCurrencyType, std::uint8_t, CASH, GOLD);

struct ResponseCashShopInfoMessage {
    UITextKeys message = UITextKeys::NONE;
    int cash = 0;
    std::vector<int> cashShopItemIds;

    FENWYR_RESPONSE_FORM(cash, cashShopItemIds);
};

struct RequestCashShopBuyMessage {
    int dataId = 0;
    CashShopItemCurrencyType currencyType = CashShopItemCurrencyType::CASH;
    int amount = 0;

    FENWYR_WIRE_FORM(dataId, currencyType, amount);
};

// On an error nothing follows `message`, so the id, gold and items of a fresh record stay at their
// defaults.
struct ResponseCashShopBuyMessage {
    UITextKeys message = UITextKeys::NONE;
    int dataId = 0;
    int rewardGold = 0;
    std::vector<RewardedItem> rewardItems;

    FENWYR_RESPONSE_FORM(dataId, rewardGold, rewardItems);
};

} // namespace Fenwyr
