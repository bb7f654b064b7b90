/*
 * Makes the lookup of an online character's data available as an engine component behind the
 * handler interface.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/online_character_handlers.hpp"

namespace Fenwyr {

/// Tells what a playing character wears and where it is.
class DefaultServerOnlineCharacterMessageHandlers : public Engine::Component,
                                                    public IServerOnlineCharacterMessageHandlers {
public:
    // The character is named by the id in the request, not by the asking connection, so one player
    // can look at another.
    void HandleRequestGetOnlineCharacterData(const RequestContext& context,
                                             const RequestGetOnlineCharacterDataMessage& request,
                                             const Responder<ResponseGetOnlineCharacterDataMessage>& result) override;
};

} // namespace Fenwyr
