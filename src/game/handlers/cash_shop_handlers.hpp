#pragma once

#include "game/handlers/request_table.hpp"

#define FENWYR_CASH_SHOP_REQUESTS(ROW)                                                                                 \
    ROW(100, CashShopInfo, EmptyMessage, ResponseCashShopInfoMessage)                                                  \
    ROW(101, CashShopBuy, RequestCashShopBuyMessage, ResponseCashShopBuyMessage)

namespace Fenwyr {

/// Sends a client's requests about the cash shop; each answers whether it was sent.
class IClientCashShopHandlers {
public:
    virtual ~IClientCashShopHandlers() = default;

    FENWYR_CASH_SHOP_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about the cash shop.
class IServerCashShopMessageHandlers {
public:
    virtual ~IServerCashShopMessageHandlers() = default;

    FENWYR_CASH_SHOP_REQUESTS(FENWYR_DECLARE_HANDLER)
};

} // namespace Fenwyr
