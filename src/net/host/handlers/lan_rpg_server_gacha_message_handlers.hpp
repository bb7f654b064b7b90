#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/gacha_handlers.hpp"
#include "net/protocol/gacha_messages.hpp"

namespace Fenwyr {

/// Opens gachas. Both of a gacha's prices are paid in cash.
class LanRpgServerGachaMessageHandlers : public Engine::Component, public IServerGachaMessageHandlers {
public:
    FENWYR_GACHA_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

} // namespace Fenwyr
