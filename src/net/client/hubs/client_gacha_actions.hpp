#pragma once

#include "game/handlers/gacha_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/gacha_messages.hpp"

namespace Fenwyr {

/// Receives the answers about gachas.
namespace ClientGachaActions {

FENWYR_GACHA_REQUESTS(FENWYR_DECLARE_RESPONSE)

void Clean();

} // namespace ClientGachaActions

} // namespace Fenwyr
