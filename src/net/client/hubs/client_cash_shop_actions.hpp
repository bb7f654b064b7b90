#pragma once

#include "game/handlers/cash_shop_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/cash_shop_messages.hpp"

namespace Fenwyr {

/// Receives the answers about the cash shop.
namespace ClientCashShopActions {

FENWYR_CASH_SHOP_REQUESTS(FENWYR_DECLARE_RESPONSE)

void Clean();

} // namespace ClientCashShopActions

} // namespace Fenwyr
