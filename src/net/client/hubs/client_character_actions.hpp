#pragma once

#include "game/handlers/character_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/character_messages.hpp"

namespace Fenwyr {

/// Receives the answers about the character's attributes, skills and respawn.
namespace ClientCharacterActions {

FENWYR_PROGRESS_REQUESTS(FENWYR_DECLARE_RESPONSE)

void Clean();

} // namespace ClientCharacterActions

} // namespace Fenwyr
