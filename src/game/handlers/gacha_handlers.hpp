#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct RequestOpenGachaMessage;
struct ResponseGachaInfoMessage;
struct ResponseOpenGachaMessage;

/// Sends a client's requests about gachas; each answers whether it was sent.
class IClientGachaHandlers {
public:
    virtual ~IClientGachaHandlers() = default;

    virtual bool RequestGachaInfo(ResponseCallback<ResponseGachaInfoMessage> callback) = 0;
    virtual bool RequestOpenGacha(const RequestOpenGachaMessage& data,
                                  ResponseCallback<ResponseOpenGachaMessage> callback) = 0;
};

/// Answers the requests about gachas.
class IServerGachaMessageHandlers {
public:
    virtual ~IServerGachaMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestGachaInfo(RequestContext context, EmptyMessage request,
                                                  Responder<ResponseGachaInfoMessage> result) = 0;
    virtual Engine::Task<> HandleRequestOpenGacha(RequestContext context, RequestOpenGachaMessage request,
                                                  Responder<ResponseOpenGachaMessage> result) = 0;
};

} // namespace Fenwyr
