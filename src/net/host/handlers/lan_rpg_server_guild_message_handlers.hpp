#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/protocol/guild_messages.hpp"

namespace Fenwyr {

/// Answers the requests about guilds. A guild ends when its leader leaves it, and is joined by invitation only.
class LanRpgServerGuildMessageHandlers : public Engine::Component, public IServerGuildMessageHandlers {
public:
    FENWYR_GUILD_REQUESTS(FENWYR_OVERRIDE_HANDLER)

private:
    /// The latest id that was given out in this run of the program.
    static inline int s_lastId = 0;
};

} // namespace Fenwyr
