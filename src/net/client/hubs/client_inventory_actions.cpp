/*
 * Gives each inventory request its answer callback, and clears the matching events in `Clean`.
 */
#include "net/client/hubs/client_inventory_actions.hpp"

namespace Fenwyr::ClientInventoryActions {

FENWYR_INVENTORY_REQUESTS(FENWYR_DEFINE_RESPONSE)

void Clean() {
    FENWYR_INVENTORY_REQUESTS(FENWYR_CLEAN_RESPONSE)
}

} // namespace Fenwyr::ClientInventoryActions
