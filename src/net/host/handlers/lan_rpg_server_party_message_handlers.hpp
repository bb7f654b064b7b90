#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/host/handlers/unanswered_invitations.hpp"
#include "net/protocol/party_messages.hpp"

namespace Fenwyr {

/// Answers the requests about parties. A party ends when its leader leaves it.
class LanRpgServerPartyMessageHandlers : public Engine::Component, public IServerPartyMessageHandlers {
public:
    FENWYR_PARTY_REQUESTS(FENWYR_OVERRIDE_HANDLER)

private:
    UnansweredInvitations _unanswered;
    /// The latest id that was given out in this run of the program.
    static inline int s_lastId = 0;
};

} // namespace Fenwyr
