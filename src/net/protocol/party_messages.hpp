/*
 * Carries the requests that create, run and join a party, with their answers. Changes to a party
 * do not name it, while the replies to an invitation give its id and the inviter. Apart from
 * ResponseGetPartyMessage the answers are bare results.
 */
#pragma once

#include "net/protocol/message_forms.hpp"
#include "records/social/social_group_data.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

struct RequestCreatePartyMessage {
    bool shareExp = false;
    bool shareItem = false;

    FENWYR_WIRE_FORM(shareExp, shareItem);
};

struct RequestChangePartyLeaderMessage {
    std::string memberId;

    FENWYR_WIRE_FORM(memberId);
};

// Both settings are sent each time, so to change one the caller must repeat the other; a flag left
// alone goes out as false.
struct RequestChangePartySettingMessage {
    bool shareExp = false;
    bool shareItem = false;

    FENWYR_WIRE_FORM(shareExp, shareItem);
};

struct RequestSendPartyInvitationMessage {
    std::string inviteeId;

    FENWYR_WIRE_FORM(inviteeId);
};

struct RequestAcceptPartyInvitationMessage {
    int partyId = 0;
    std::string inviterId;

    FENWYR_WIRE_FORM(partyId, inviterId);
};

struct RequestDeclinePartyInvitationMessage {
    int partyId = 0;
    std::string inviterId;

    FENWYR_WIRE_FORM(partyId, inviterId);
};

struct RequestKickMemberFromPartyMessage {
    std::string memberId;

    FENWYR_WIRE_FORM(memberId);
};

struct ResponseGetPartyMessage {
    // With no result key beside it, an empty value is the only sign that there is no party to
    // give.
    std::optional<PartyData> party;

    FENWYR_WIRE_FORM(party);
};

struct ResponseCreatePartyMessage : ResultMessage {};
struct ResponseChangePartyLeaderMessage : ResultMessage {};
struct ResponseChangePartySettingMessage : ResultMessage {};
struct ResponseSendPartyInvitationMessage : ResultMessage {};
struct ResponseAcceptPartyInvitationMessage : ResultMessage {};
struct ResponseDeclinePartyInvitationMessage : ResultMessage {};
struct ResponseKickMemberFromPartyMessage : ResultMessage {};
struct ResponseLeavePartyMessage : ResultMessage {};

} // namespace Fenwyr
