#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "net/protocol/storage_messages.hpp"

namespace Fenwyr {

/// Answers the requests that open and close a storage and move its items.
class LanRpgServerStorageMessageHandlers : public Engine::Component, public IServerStorageMessageHandlers {
public:
    FENWYR_STORAGE_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

} // namespace Fenwyr
