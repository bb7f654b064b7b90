/*
 * Lists the cash shop's offers that are on sale and sells them for cash or gold. A purchase is
 * checked for amount, currency and sale state in the handler, and then goes to `Buy`, which checks
 * price, requirement, funds, carrying room and gold limit. Only after the last check does `Buy`
 * take the payment and hand out the goods, so a refusal changes nothing.
 */
#include "net/host/handlers/lan_rpg_server_cash_shop_message_handlers.hpp"

#include "characters/currencies.hpp"
#include "engine/base/math/random.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/shop/cash_shop_item.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/serving.hpp"
#include "records/extensions/inventory_extensions.hpp"

#include <climits>

namespace Fenwyr {
namespace {

/// Each unit bought becomes records of its own, in the inventory and in the answer.
constexpr int kMaxAmount = 1000;

// Accepts null, so a looked-up offer can be passed directly. An offer tied to an event is on sale
// only while that event is active.
bool IsOnSale(const CashShopItem* offer) {
    return offer &&
           (offer->events == EVENT_TYPE::NONE || BaseGameNetworkManager::Singleton()->IsEventActive(offer->events));
}

std::vector<RewardedItem> RewardsOf(const CashShopItem& offer, int amount) {
    std::vector<RewardedItem> rewards;
    for (const ItemAmount& entry : offer.receiveItems) {
        // Gives one record for each unit and entry: 2 units of an offer with 5 potions make two
        // records of 5, each with a random number of its own. An entry without an item is skipped.
        for (int unit = 0; entry.item && unit < amount; ++unit) {
            rewards.push_back({entry.item, 1, entry.amount, Engine::Random::Range(INT_MIN, INT_MAX)});
        }
    }
    return rewards;
}

Verdict Buy(IPlayerCharacterData& player, const CashShopItem& offer, bool paysCash, int amount,
            ResponseCashShopBuyMessage& response) {
    const int price = paysCash ? offer.sellPriceCash : offer.sellPriceGold;
    // An offer without a price in the chosen currency cannot be bought with it.
    if (price < 1) {
        return Refused(UITextKeys::UI_ERROR_INVALID_ITEM_DATA);
    }
    if (UITextKeys refusal = UITextKeys::NONE;
        !offer.requirement.HasRequirement(GameAccess::AsPlayer(player), refusal)) {
        return Refused(refusal);
    }
    // Multiplied in 64 bits: 3,000,000 for each of 1000 units makes 3,000,000,000, more than an
    // `int` holds, and is refused below.
    const std::int64_t cost = std::int64_t{price} * amount;
    if (cost > INT_MAX) {
        return Refused(UITextKeys::UI_ERROR_INVALID_DATA);
    }
    if ((paysCash ? player.UserCash() : player.Gold()) < cost) {
        return Refused(paysCash ? UITextKeys::UI_ERROR_NOT_ENOUGH_CASH : UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
    }
    std::vector<RewardedItem> rewards = RewardsOf(offer, amount);
    // An offer may give only gold or currencies, and then there is no room to check.
    if (!rewards.empty() && IncreasingItemsWillOverwhelming(player, rewards)) {
        return Refused(UITextKeys::UI_ERROR_WILL_OVERWHELMING);
    }
    // Payment and received gold are joined into one change, so the limit is checked on the final
    // balance. With 3 units at 20 gold that give 50 each, it is 150 - 60 = 90; paid in cash, it is
    // 150.
    const std::int64_t goldChange = std::int64_t{std::max(offer.receiveGold, 0)} * amount - (paysCash ? 0 : cost);
    if (!VerifyGold(player, goldChange)) {
        return Refused(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
    }

    player.SetGold(static_cast<int>(player.Gold() + goldChange));
    if (paysCash) {
        // Cannot go below 0, as the cash was found to cover the cost above.
        player.SetUserCash(static_cast<int>(player.UserCash() - cost));
    }
    IncreaseItems(player, rewards);
    for (int unit = 0; unit < amount; ++unit) {
        IncreaseCurrencies(player, offer.receiveCurrencies);
    }
    FillEmptySlots(player);
    // The rewards are moved into the answer last, as `IncreaseItems` still needs them.
    response = {.dataId = offer.DataId(), .rewardGold = offer.receiveGold, .rewardItems = std::move(rewards)};
    return Done();
}

} // namespace

void LanRpgServerCashShopMessageHandlers::HandleRequestCashShopInfo(
    const RequestContext& context, const EmptyMessage& request, const Responder<ResponseCashShopInfoMessage>& result) {
    ServePlayer(context, result, [](IPlayerCharacterData& player, ResponseCashShopInfoMessage& response) {
        response.cash = player.UserCash();
        for (const auto& [dataId, offer] : GameInstance::CashShopItems) {
            if (IsOnSale(offer)) {
                response.cashShopItemIds.push_back(dataId);
            }
        }
        return Done();
    });
}

void LanRpgServerCashShopMessageHandlers::HandleRequestCashShopBuy(
    const RequestContext& context, const RequestCashShopBuyMessage& request,
    const Responder<ResponseCashShopBuyMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player, ResponseCashShopBuyMessage& response) {
        // The currency comes from the client as a number and may match no named value; without
        // this check, any value but `CASH` would be charged as gold.
        if (request.amount < 1 || request.amount > kMaxAmount || Engine::EnumName(request.currencyType).empty()) {
            return Refused(UITextKeys::UI_ERROR_INVALID_DATA);
        }
        const CashShopItem* offer = GameInstance::CashShopItems.ValueOr(request.dataId);
        // Checked again at purchase, since an event may have ended after the client got its list.
        if (!IsOnSale(offer)) {
            return Refused(UITextKeys::UI_ERROR_ITEM_NOT_FOUND);
        }
        return Buy(player, *offer, request.currencyType == CashShopItemCurrencyType::CASH, request.amount, response);
    });
}

} // namespace Fenwyr
