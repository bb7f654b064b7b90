/*
 * Lists the mail requests in one table for a client's senders and a server's handlers, and adds a
 * separate interface for mail that the server writes. Requests are answered through a callback or
 * a `Responder`, while the server's own mail is a task to await.
 */
#pragma once

#include "engine/base/tasks/task.hpp"
#include "game/handlers/request_table.hpp"

// Three rows ask with `EmptyMessage`, so they can be sent with the callback alone, as in
// `RequestDeleteAllMails(callback)`.
#define FENWYR_MAIL_REQUESTS(ROW)                                                                                      \
    ROW(104, MailList, RequestMailListMessage, ResponseMailListMessage)                                                \
    ROW(105, ReadMail, RequestReadMailMessage, ResponseReadMailMessage)                                                \
    ROW(106, ClaimMailItems, RequestClaimMailItemsMessage, ResponseClaimMailItemsMessage)                              \
    ROW(107, DeleteMail, RequestDeleteMailMessage, ResponseDeleteMailMessage)                                          \
    ROW(108, SendMail, RequestSendMailMessage, ResponseSendMailMessage)                                                \
    ROW(165, MailNotification, EmptyMessage, ResponseMailNotificationMessage)                                          \
    ROW(172, ClaimAllMailsItems, EmptyMessage, ResponseClaimAllMailsItemsMessage)                                      \
    ROW(173, DeleteAllMails, EmptyMessage, ResponseDeleteAllMailsMessage)

namespace Fenwyr {

// The declaration is enough for the signature of `SendMail`, but whoever calls or implements it
// needs the full type, as the mail is passed by value.
struct Mail;

/// Sends a client's requests about mail; each answers whether it was sent.
class IClientMailHandlers {
public:
    virtual ~IClientMailHandlers() = default;

    FENWYR_MAIL_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about mail.
class IServerMailMessageHandlers {
public:
    virtual ~IServerMailMessageHandlers() = default;

    FENWYR_MAIL_REQUESTS(FENWYR_DECLARE_HANDLER)
};

/// Delivers the mail that the server itself writes.
class IServerMailHandlers {
public:
    virtual ~IServerMailHandlers() = default;

    // Not part of the request table: a player's mail comes in through `HandleRequestSendMail`. The
    // mail is taken by value, so the task does not depend on the caller's object while it is
    // suspended.
    virtual Engine::Task<bool> SendMail(Mail mail) = 0;
};

} // namespace Fenwyr
