#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "net/protocol/inventory_messages.hpp"

namespace Fenwyr {

/// Answers the requests with which a player arranges, wears, improves and sells items.
class DefaultServerInventoryMessageHandlers : public Engine::Component, public IServerInventoryMessageHandlers {
public:
    FENWYR_INVENTORY_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

} // namespace Fenwyr
