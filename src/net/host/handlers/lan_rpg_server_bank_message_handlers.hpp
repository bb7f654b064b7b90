#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/bank_handlers.hpp"
#include "net/protocol/bank_messages.hpp"

namespace Fenwyr {

/// Moves gold between a character's purse and its account or its guild.
class LanRpgServerBankMessageHandlers : public Engine::Component, public IServerBankMessageHandlers {
public:
    FENWYR_BANK_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

} // namespace Fenwyr
