#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/cash_shop_handlers.hpp"
#include "net/protocol/cash_shop_messages.hpp"

namespace Fenwyr {

/// Sells the cash shop's offers for a character's cash or gold.
class LanRpgServerCashShopMessageHandlers : public Engine::Component, public IServerCashShopMessageHandlers {
public:
    FENWYR_CASH_SHOP_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

} // namespace Fenwyr
