/*
 * Defines the bank's responses and Clean from one shared request list.
 */
#include "net/client/hubs/client_bank_actions.hpp"

namespace Fenwyr::ClientBankActions {

FENWYR_BANK_REQUESTS(FENWYR_DEFINE_RESPONSE)

void Clean() {
    FENWYR_BANK_REQUESTS(FENWYR_CLEAN_RESPONSE)
}

} // namespace Fenwyr::ClientBankActions
