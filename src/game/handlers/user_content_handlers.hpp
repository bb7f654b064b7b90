#pragma once

#include "game/handlers/request_table.hpp"

#define FENWYR_USER_CONTENT_REQUESTS(ROW)                                                                              \
    ROW(187, AvailableContents, RequestAvailableContentsMessage, ResponseAvailableContentsMessage)                     \
    ROW(188, UnlockContent, RequestUnlockContentMessage, ResponseUnlockContentMessage)

namespace Fenwyr {

/// Sends a client's requests about icons, frames and titles; each answers whether it was sent.
class IClientUserContentHandlers {
public:
    virtual ~IClientUserContentHandlers() = default;

    FENWYR_USER_CONTENT_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about icons, frames and titles.
class IServerUserContentMessageHandlers {
public:
    virtual ~IServerUserContentMessageHandlers() = default;

    FENWYR_USER_CONTENT_REQUESTS(FENWYR_DECLARE_HANDLER)
};

} // namespace Fenwyr
