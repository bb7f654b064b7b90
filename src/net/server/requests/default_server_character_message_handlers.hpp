#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/character_handlers.hpp"
#include "net/protocol/character_messages.hpp"

namespace Fenwyr {

/// Answers a player's requests about attributes, skills, respawning and insignia.
class DefaultServerCharacterMessageHandlers : public Engine::Component, public IServerCharacterMessageHandlers {
public:
    FENWYR_CHARACTER_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

} // namespace Fenwyr
