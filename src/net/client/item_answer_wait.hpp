#pragma once

#include "engine/replication/messaging/request.hpp"

#include <utility>

namespace Fenwyr {

/// Item requests and drops name slots as the views show them, and most move other items as well. Until the answer to
/// the last one sent comes, the views may show slots whose contents have moved, so the actions and drops that name a
/// slot are let go meanwhile. A character's item lists and an open storage send each change as it is made, ahead of
/// the answer, so once it has come the views show the slots as they are.
namespace ItemAnswerWait {

/// Whether the request sent last still awaits its answer.
bool IsWaiting();
/// For an action that the player asks for: whether it must wait, since the request sent last, or the view's own
/// (`isBusy`), still awaits its answer. If so, the player is told to try again in a moment.
bool TellsToWait(bool isBusy = false);
/// Begins the wait for a request that is about to go out, and gives its number.
int Begin();
/// The number of the request sent last while it awaits its answer; 0 while none does.
int Awaited();
/// Ends the wait of that request. An earlier request that is answered late does not end the wait for the last one.
void End(int request);

/// The response handler of that request, which ends its wait first, whatever the answer.
template <typename Response>
ResponseCallback<Response> EndingWait(int request, ResponseCallback<Response> handler) {
    return [request, handler = std::move(handler)](const ResponseContext& context, AckResponseCode code,
                                                   const Response& response) {
        End(request);
        handler(context, code, response);
    };
}

/// Begins the wait for a request that is about to go out, and gives its response handler, which ends the wait first,
/// whatever the answer. A request that cannot be sent is answered at once, and so ends the wait too.
template <typename Response>
ResponseCallback<Response> Await(ResponseCallback<Response> handler) {
    return EndingWait(Begin(), std::move(handler));
}

/// The wait for one request that is about to go out, begun when this is made, for a request that may send nothing or
/// may be answered by one of several handlers.
class Request {
public:
    Request() : _request(Begin()) {}

    /// The response handler, which ends the wait first, whatever the answer.
    template <typename Response>
    ResponseCallback<Response> Answered(void (*handler)(const ResponseContext&, AckResponseCode,
                                                        const Response&)) const {
        return EndingWait<Response>(_request, handler);
    }

    /// A request that was not sent ends the wait at once.
    void Sent(bool isSent) const {
        if (!isSent) {
            End(_request);
        }
    }

private:
    int _request;
};

} // namespace ItemAnswerWait

} // namespace Fenwyr
