#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct RequestDepositGuildGoldMessage;
struct RequestDepositUserGoldMessage;
struct RequestWithdrawGuildGoldMessage;
struct RequestWithdrawUserGoldMessage;
struct ResponseDepositGuildGoldMessage;
struct ResponseDepositUserGoldMessage;
struct ResponseWithdrawGuildGoldMessage;
struct ResponseWithdrawUserGoldMessage;

/// Sends a client's requests about the bank; each answers whether it was sent.
class IClientBankHandlers {
public:
    virtual ~IClientBankHandlers() = default;

    virtual bool RequestWithdrawUserGold(const RequestWithdrawUserGoldMessage& data,
                                         ResponseCallback<ResponseWithdrawUserGoldMessage> callback) = 0;
    virtual bool RequestDepositUserGold(const RequestDepositUserGoldMessage& data,
                                        ResponseCallback<ResponseDepositUserGoldMessage> callback) = 0;
    virtual bool RequestWithdrawGuildGold(const RequestWithdrawGuildGoldMessage& data,
                                          ResponseCallback<ResponseWithdrawGuildGoldMessage> callback) = 0;
    virtual bool RequestDepositGuildGold(const RequestDepositGuildGoldMessage& data,
                                         ResponseCallback<ResponseDepositGuildGoldMessage> callback) = 0;
};

/// Answers the requests about the bank.
class IServerBankMessageHandlers {
public:
    virtual ~IServerBankMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestWithdrawUserGold(RequestContext context, RequestWithdrawUserGoldMessage request,
                                                         Responder<ResponseWithdrawUserGoldMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDepositUserGold(RequestContext context, RequestDepositUserGoldMessage request,
                                                        Responder<ResponseDepositUserGoldMessage> result) = 0;
    virtual Engine::Task<> HandleRequestWithdrawGuildGold(RequestContext context,
                                                          RequestWithdrawGuildGoldMessage request,
                                                          Responder<ResponseWithdrawGuildGoldMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDepositGuildGold(RequestContext context, RequestDepositGuildGoldMessage request,
                                                         Responder<ResponseDepositGuildGoldMessage> result) = 0;
};

} // namespace Fenwyr
