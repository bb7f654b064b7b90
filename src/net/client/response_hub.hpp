#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/replication/messaging/request.hpp"
#include "net/client/client_generic_actions.hpp"

// A response hub is a namespace with, for each row of a request table, the callback `ResponseName` and the event
// `onResponseName`. The callback shows the answer's message and raises the event, however the request ended. A hub's
// `Clean` removes every listener, and runs when the game is left.

#define FENWYR_DECLARE_RESPONSE(id, Name, Asked, Answer)                                                               \
    inline ResponseEvent<Answer> onResponse##Name;                                                                     \
    void Response##Name(const ResponseContext& requestHandler, AckResponseCode responseCode, const Answer& response);

#define FENWYR_DEFINE_RESPONSE(id, Name, Asked, Answer)                                                                \
    void Response##Name(const ResponseContext& requestHandler, AckResponseCode responseCode, const Answer& response) { \
        ShowResponseMessage(response);                                                                                 \
        onResponse##Name.Raise(requestHandler, responseCode, response);                                                \
    }

#define FENWYR_CLEAN_RESPONSE(id, Name, Asked, Answer) onResponse##Name.Clear();

namespace Fenwyr {

template <typename Record>
using ResponseEvent = Engine::Event<const ResponseContext&, AckResponseCode, const Record&>;

/// A record without a `message` shows nothing.
template <typename Record>
void ShowResponseMessage(const Record& response) {
    if constexpr (requires { response.message; }) {
        ClientGenericActions::ClientReceiveGameMessage(response.message);
    }
}

} // namespace Fenwyr
