#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct RequestAvailableContentsMessage;
struct RequestUnlockContentMessage;
struct ResponseAvailableContentsMessage;
struct ResponseUnlockContentMessage;

/// Sends a client's requests about icons, frames and titles; each answers whether it was sent.
class IClientUserContentHandlers {
public:
    virtual ~IClientUserContentHandlers() = default;

    virtual bool RequestAvailableContents(const RequestAvailableContentsMessage& data,
                                          ResponseCallback<ResponseAvailableContentsMessage> callback) = 0;
    virtual bool RequestUnlockContent(const RequestUnlockContentMessage& data,
                                      ResponseCallback<ResponseUnlockContentMessage> callback) = 0;
};

/// Answers the requests about icons, frames and titles.
class IServerUserContentMessageHandlers {
public:
    virtual ~IServerUserContentMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestAvailableContents(RequestContext context,
                                                          RequestAvailableContentsMessage request,
                                                          Responder<ResponseAvailableContentsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestUnlockContent(RequestContext context, RequestUnlockContentMessage request,
                                                      Responder<ResponseUnlockContentMessage> result) = 0;
};

} // namespace Fenwyr
