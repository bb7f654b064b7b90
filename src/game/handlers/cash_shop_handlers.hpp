#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct RequestCashShopBuyMessage;
struct ResponseCashShopBuyMessage;
struct ResponseCashShopInfoMessage;

/// Sends a client's requests about the cash shop; each answers whether it was sent.
class IClientCashShopHandlers {
public:
    virtual ~IClientCashShopHandlers() = default;

    virtual bool RequestCashShopInfo(ResponseCallback<ResponseCashShopInfoMessage> callback) = 0;
    virtual bool RequestCashShopBuy(const RequestCashShopBuyMessage& data,
                                    ResponseCallback<ResponseCashShopBuyMessage> callback) = 0;
};

/// Answers the requests about the cash shop.
class IServerCashShopMessageHandlers {
public:
    virtual ~IServerCashShopMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestCashShopInfo(RequestContext context, EmptyMessage request,
                                                     Responder<ResponseCashShopInfoMessage> result) = 0;
    virtual Engine::Task<> HandleRequestCashShopBuy(RequestContext context, RequestCashShopBuyMessage request,
                                                    Responder<ResponseCashShopBuyMessage> result) = 0;
};

} // namespace Fenwyr
