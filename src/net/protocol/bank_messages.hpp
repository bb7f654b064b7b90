/*
 * Carries gold into and out of a user's or a guild's bank; a request holds nothing but the amount,
 * and an answer only how it ended.
 */
#pragma once

#include "net/protocol/message_forms.hpp"

namespace Fenwyr {

struct RequestDepositUserGoldMessage {
    // The record checks no range, so zero or a negative amount arrives as it was sent.
    int gold = 0;

    FENWYR_WIRE_FORM(gold);
};

struct RequestWithdrawUserGoldMessage {
    int gold = 0;

    FENWYR_WIRE_FORM(gold);
};

struct RequestDepositGuildGoldMessage {
    int gold = 0;

    FENWYR_WIRE_FORM(gold);
};

struct RequestWithdrawGuildGoldMessage {
    int gold = 0;

    FENWYR_WIRE_FORM(gold);
};

struct ResponseDepositUserGoldMessage : ResultMessage {};
struct ResponseWithdrawUserGoldMessage : ResultMessage {};
struct ResponseDepositGuildGoldMessage : ResultMessage {};
struct ResponseWithdrawGuildGoldMessage : ResultMessage {};

} // namespace Fenwyr
