#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/replication/messaging/request.hpp"
#include "game/game_instance.hpp"
#include "net/server/server_lookups.hpp"

#include <type_traits>

namespace Fenwyr {

/// How a handler ends a request. A refusal may carry `NONE`, which shows the player nothing.
struct Verdict {
    bool isSuccess = false;
    UITextKeys message = UITextKeys::NONE;
};

inline Verdict Done(UITextKeys message = UITextKeys::NONE) {
    return {true, message};
}

inline Verdict Refused(UITextKeys message) {
    return {false, message};
}

template <typename Response>
void Answer(const Responder<Response>& result, Verdict verdict, Response response = {}) {
    response.message = verdict.message;
    result(verdict.isSuccess ? AckResponseCode::Success : AckResponseCode::Error, response);
}

/// Answers a request exactly once, with the `Verdict` of `serve(player)` or of `serve(player, response)`. A connection
/// on which no `Player` plays is refused instead.
template <typename Player = IPlayerCharacterData, typename Response, typename Serve>
void ServePlayer(const RequestContext& context, const Responder<Response>& result, Serve serve) {
    Player* player = TryGetPlayerCharacter<Player>(*GameInstance::ServerUserHandlers, context.connectionId);
    if (!player) {
        Answer(result, Refused(UITextKeys::UI_ERROR_NOT_LOGGED_IN));
    } else if constexpr (std::is_invocable_v<Serve, Player&, Response&>) {
        Response response;
        const Verdict verdict = serve(*player, response);
        Answer(result, verdict, std::move(response));
    } else {
        Answer(result, serve(*player));
    }
}

} // namespace Fenwyr
