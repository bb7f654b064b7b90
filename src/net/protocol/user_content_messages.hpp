/*
 * Carries the list of a player's contents of one type and the unlocking of one of them by type and
 * id.
 */
#pragma once

#include "net/protocol/message_forms.hpp"
#include "records/character/unlockable_content.hpp"

#include <vector>

namespace Fenwyr {

struct RequestAvailableContentsMessage {
    UnlockableContentType type = UnlockableContentType::Icon;

    FENWYR_WIRE_FORM(type);
};

struct ResponseAvailableContentsMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<UnlockableContent> contents;

    FENWYR_WIRE_FORM(message, contents);
};

struct RequestUnlockContentMessage {
    UnlockableContentType type = UnlockableContentType::Icon;
    int dataId = 0;

    FENWYR_WIRE_FORM(type, dataId);
};

// Type and id are sent back even on an error, so the receiver can tell which unlocking failed.
struct ResponseUnlockContentMessage {
    UITextKeys message = UITextKeys::NONE;
    UnlockableContentType type = UnlockableContentType::Icon;
    int dataId = 0;

    FENWYR_WIRE_FORM(message, type, dataId);
};

} // namespace Fenwyr
