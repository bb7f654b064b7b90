/*
 * Carries the list of mails, the reading, claiming and deleting of one, and the sending of a new
 * one. A list is made of MailListEntry, while the full Mail comes only when one is read by its id.
 */
#pragma once

#include "net/protocol/message_forms.hpp"
#include "records/social/mail.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

struct RequestMailListMessage {
    bool onlyNewMails = false;

    FENWYR_WIRE_FORM(onlyNewMails);
};

// Has no result key, so a failure cannot be told from an empty list. The flag is sent back so that
// the receiver knows which of the two lists it holds.
struct ResponseMailListMessage {
    bool onlyNewMails = false;
    std::vector<MailListEntry> mails;

    FENWYR_WIRE_FORM(onlyNewMails, mails);
};

struct RequestReadMailMessage {
    std::string id;

    FENWYR_WIRE_FORM(id);
};

struct ResponseReadMailMessage {
    UITextKeys message = UITextKeys::NONE;
    Mail mail;

    FENWYR_RESPONSE_FORM(mail);
};

struct RequestClaimMailItemsMessage {
    std::string id;

    FENWYR_WIRE_FORM(id);
};

struct RequestDeleteMailMessage {
    std::string id;

    FENWYR_WIRE_FORM(id);
};

struct RequestSendMailMessage {
    std::string receiverName;
    std::string title;
    std::string content;
    int gold = 0;

    // The gold is written with WriteInt32 instead of the plain Write, so the reader must match it
    // with ReadInt32 after the three strings.
    void Serialize(ByteWriter& writer) const {
        writer.Write(receiverName, title, content);
        writer.WriteInt32(gold);
    }

    void Deserialize(ByteReader& reader) {
        reader.Read(receiverName, title, content);
        gold = reader.ReadInt32();
    }
};

struct ResponseMailNotificationMessage {
    UITextKeys message = UITextKeys::NONE;
    int notificationCount = 0;

    FENWYR_RESPONSE_FORM(notificationCount);
};

struct ResponseClaimMailItemsMessage : ResultMessage {};
struct ResponseDeleteMailMessage : ResultMessage {};
struct ResponseSendMailMessage : ResultMessage {};
struct ResponseClaimAllMailsItemsMessage : ResultMessage {};
struct ResponseDeleteAllMailsMessage : ResultMessage {};

} // namespace Fenwyr
