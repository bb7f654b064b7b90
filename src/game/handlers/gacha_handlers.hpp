#pragma once

#include "game/handlers/request_table.hpp"

#define FENWYR_GACHA_REQUESTS(ROW)                                                                                     \
    ROW(174, GachaInfo, EmptyMessage, ResponseGachaInfoMessage)                                                        \
    ROW(175, OpenGacha, RequestOpenGachaMessage, ResponseOpenGachaMessage)

namespace Fenwyr {

/// Sends a client's requests about gachas; each answers whether it was sent.
class IClientGachaHandlers {
public:
    virtual ~IClientGachaHandlers() = default;

    FENWYR_GACHA_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about gachas.
class IServerGachaMessageHandlers {
public:
    virtual ~IServerGachaMessageHandlers() = default;

    FENWYR_GACHA_REQUESTS(FENWYR_DECLARE_HANDLER)
};

} // namespace Fenwyr
