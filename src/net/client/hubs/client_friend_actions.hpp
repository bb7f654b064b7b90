#pragma once

#include "game/handlers/friend_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/friend_messages.hpp"

namespace Fenwyr {

/// Receives the answers about friends and rankings.
namespace ClientFriendActions {

FENWYR_FRIEND_REQUESTS(FENWYR_DECLARE_RESPONSE)

void Clean();

} // namespace ClientFriendActions

} // namespace Fenwyr
