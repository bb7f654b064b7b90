#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/host/handlers/unanswered_invitations.hpp"
#include "net/protocol/guild_messages.hpp"

namespace Fenwyr {

/// Answers the requests about guilds. A guild ends when its leader leaves it, and is joined by invitation only.
class LanRpgServerGuildMessageHandlers : public Engine::Component, public IServerGuildMessageHandlers {
public:
    FENWYR_GUILD_REQUESTS(FENWYR_OVERRIDE_HANDLER)

    /// The latest id that was given out in the world being hosted.
    static int LastId() { return s_lastId; }
    /// Ids go on from there, as a world that is hosted again goes on from its saved guilds.
    static void ContinueFrom(int lastId) { s_lastId = lastId; }

private:
    UnansweredInvitations _unanswered;
    static inline int s_lastId = 0;
};

} // namespace Fenwyr
