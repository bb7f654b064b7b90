#pragma once

#include "game/handlers/inventory_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/inventory_messages.hpp"

namespace Fenwyr {

/// Receives the answers about items.
namespace ClientInventoryActions {

FENWYR_INVENTORY_REQUESTS(FENWYR_DECLARE_RESPONSE)

void Clean();

} // namespace ClientInventoryActions

} // namespace Fenwyr
