#pragma once

#include "game/handlers/request_table.hpp"

#define FENWYR_BANK_REQUESTS(ROW)                                                                                      \
    ROW(141, WithdrawUserGold, RequestWithdrawUserGoldMessage, ResponseWithdrawUserGoldMessage)                        \
    ROW(140, DepositUserGold, RequestDepositUserGoldMessage, ResponseDepositUserGoldMessage)                           \
    ROW(143, WithdrawGuildGold, RequestWithdrawGuildGoldMessage, ResponseWithdrawGuildGoldMessage)                     \
    ROW(142, DepositGuildGold, RequestDepositGuildGoldMessage, ResponseDepositGuildGoldMessage)

namespace Fenwyr {

/// Sends a client's requests about the bank; each answers whether it was sent.
class IClientBankHandlers {
public:
    virtual ~IClientBankHandlers() = default;

    FENWYR_BANK_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about the bank.
class IServerBankMessageHandlers {
public:
    virtual ~IServerBankMessageHandlers() = default;

    FENWYR_BANK_REQUESTS(FENWYR_DECLARE_HANDLER)
};

} // namespace Fenwyr
