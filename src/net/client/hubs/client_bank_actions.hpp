#pragma once

#include "game/handlers/bank_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/bank_messages.hpp"

namespace Fenwyr {

/// Receives the answers about the bank.
namespace ClientBankActions {

FENWYR_BANK_REQUESTS(FENWYR_DECLARE_RESPONSE)

void Clean();

} // namespace ClientBankActions

} // namespace Fenwyr
