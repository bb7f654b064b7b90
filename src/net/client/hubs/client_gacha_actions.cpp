/*
 * Defines the gacha responses and Clean from one shared request list.
 */
#include "net/client/hubs/client_gacha_actions.hpp"

namespace Fenwyr::ClientGachaActions {

FENWYR_GACHA_REQUESTS(FENWYR_DEFINE_RESPONSE)

void Clean() {
    FENWYR_GACHA_REQUESTS(FENWYR_CLEAN_RESPONSE)
}

} // namespace Fenwyr::ClientGachaActions
