#pragma once

#include "game/handlers/mail_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/mail_messages.hpp"

namespace Fenwyr {

/// Receives the answers about mail.
namespace ClientMailActions {

FENWYR_MAIL_REQUESTS(FENWYR_DECLARE_RESPONSE)

void Clean();

} // namespace ClientMailActions

} // namespace Fenwyr
