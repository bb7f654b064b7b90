#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct Mail;
struct RequestClaimMailItemsMessage;
struct RequestDeleteMailMessage;
struct RequestMailListMessage;
struct RequestReadMailMessage;
struct RequestSendMailMessage;
struct ResponseClaimAllMailsItemsMessage;
struct ResponseClaimMailItemsMessage;
struct ResponseDeleteAllMailsMessage;
struct ResponseDeleteMailMessage;
struct ResponseMailListMessage;
struct ResponseMailNotificationMessage;
struct ResponseReadMailMessage;
struct ResponseSendMailMessage;

/// Sends a client's requests about mail; each answers whether it was sent.
class IClientMailHandlers {
public:
    virtual ~IClientMailHandlers() = default;

    virtual bool RequestMailList(const RequestMailListMessage& data,
                                 ResponseCallback<ResponseMailListMessage> callback) = 0;
    virtual bool RequestReadMail(const RequestReadMailMessage& data,
                                 ResponseCallback<ResponseReadMailMessage> callback) = 0;
    virtual bool RequestClaimMailItems(const RequestClaimMailItemsMessage& data,
                                       ResponseCallback<ResponseClaimMailItemsMessage> callback) = 0;
    virtual bool RequestDeleteMail(const RequestDeleteMailMessage& data,
                                   ResponseCallback<ResponseDeleteMailMessage> callback) = 0;
    virtual bool RequestSendMail(const RequestSendMailMessage& data,
                                 ResponseCallback<ResponseSendMailMessage> callback) = 0;
    virtual bool RequestMailNotification(ResponseCallback<ResponseMailNotificationMessage> callback) = 0;
    virtual bool RequestClaimAllMailsItems(ResponseCallback<ResponseClaimAllMailsItemsMessage> callback) = 0;
    virtual bool RequestDeleteAllMails(ResponseCallback<ResponseDeleteAllMailsMessage> callback) = 0;
};

/// Answers the requests about mail.
class IServerMailMessageHandlers {
public:
    virtual ~IServerMailMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestMailList(RequestContext context, RequestMailListMessage request,
                                                 Responder<ResponseMailListMessage> result) = 0;
    virtual Engine::Task<> HandleRequestReadMail(RequestContext context, RequestReadMailMessage request,
                                                 Responder<ResponseReadMailMessage> result) = 0;
    virtual Engine::Task<> HandleRequestClaimMailItems(RequestContext context, RequestClaimMailItemsMessage request,
                                                       Responder<ResponseClaimMailItemsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDeleteMail(RequestContext context, RequestDeleteMailMessage request,
                                                   Responder<ResponseDeleteMailMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSendMail(RequestContext context, RequestSendMailMessage request,
                                                 Responder<ResponseSendMailMessage> result) = 0;
    virtual Engine::Task<> HandleRequestMailNotification(RequestContext context, EmptyMessage request,
                                                         Responder<ResponseMailNotificationMessage> result) = 0;
    virtual Engine::Task<> HandleRequestClaimAllMailsItems(RequestContext context, EmptyMessage request,
                                                           Responder<ResponseClaimAllMailsItemsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDeleteAllMails(RequestContext context, EmptyMessage request,
                                                       Responder<ResponseDeleteAllMailsMessage> result) = 0;
};

/// Delivers the mail that the server itself writes.
class IServerMailHandlers {
public:
    virtual ~IServerMailHandlers() = default;

    virtual Engine::Task<bool> SendMail(Mail mail) = 0;
};

} // namespace Fenwyr
