#pragma once

#include "engine/replication/messaging/request.hpp"

#include <concepts>
#include <utility>

// Each feature lists its requests once, in a table of rows `ROW(id, Name, request record, response record)`. A table is
// expanded with one of the macros below, and in net/ also into the ids, the senders, the response hubs and the server's
// registration. So a new request is one row, its records in net/protocol/ and its `HandleRequestName`.

/// For a client's interface: `RequestName(record, callback)`, which answers whether it was sent. A request without
/// fields takes the callback alone.
#define FENWYR_DECLARE_SENDER(id, Name, Asked, Answer)                                                                 \
    virtual bool Request##Name(const struct Asked& request, ResponseCallback<struct Answer> callback) = 0;             \
    template <std::same_as<EmptyMessage> Empty = struct Asked>                                                         \
    bool Request##Name(ResponseCallback<Answer> callback) {                                                            \
        return Request##Name(Empty{}, std::move(callback));                                                            \
    }

/// For a server's interface: `HandleRequestName`. One that has to wait keeps a copy of `result`.
#define FENWYR_DECLARE_HANDLER(id, Name, Asked, Answer)                                                                \
    virtual void HandleRequest##Name(const RequestContext& context, const struct Asked& request,                       \
                                     const Responder<struct Answer>& result) = 0;

/// For a class that implements a server's interface.
#define FENWYR_OVERRIDE_HANDLER(id, Name, Asked, Answer)                                                               \
    void HandleRequest##Name(const RequestContext& context, const Asked& request, const Responder<Answer>& result)     \
        override;
