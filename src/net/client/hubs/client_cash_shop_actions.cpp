/*
 * Defines the cash shop's responses and Clean from one shared request list.
 */
#include "net/client/hubs/client_cash_shop_actions.hpp"

namespace Fenwyr::ClientCashShopActions {

FENWYR_CASH_SHOP_REQUESTS(FENWYR_DEFINE_RESPONSE)

void Clean() {
    FENWYR_CASH_SHOP_REQUESTS(FENWYR_CLEAN_RESPONSE)
}

} // namespace Fenwyr::ClientCashShopActions
