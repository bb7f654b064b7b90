#pragma once

#include "game/handlers/request_table.hpp"

#define FENWYR_PARTY_REQUESTS(ROW)                                                                                     \
    ROW(117, CreateParty, RequestCreatePartyMessage, ResponseCreatePartyMessage)                                       \
    ROW(118, ChangePartyLeader, RequestChangePartyLeaderMessage, ResponseChangePartyLeaderMessage)                     \
    ROW(119, ChangePartySetting, RequestChangePartySettingMessage, ResponseChangePartySettingMessage)                  \
    ROW(120, SendPartyInvitation, RequestSendPartyInvitationMessage, ResponseSendPartyInvitationMessage)               \
    ROW(121, AcceptPartyInvitation, RequestAcceptPartyInvitationMessage, ResponseAcceptPartyInvitationMessage)         \
    ROW(122, DeclinePartyInvitation, RequestDeclinePartyInvitationMessage, ResponseDeclinePartyInvitationMessage)      \
    ROW(123, KickMemberFromParty, RequestKickMemberFromPartyMessage, ResponseKickMemberFromPartyMessage)               \
    ROW(124, LeaveParty, EmptyMessage, ResponseLeavePartyMessage)

namespace Fenwyr {

class PartyData;

/// Sends a client's requests about parties; each answers whether it was sent.
class IClientPartyHandlers {
public:
    virtual ~IClientPartyHandlers() = default;

    FENWYR_PARTY_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about parties.
class IServerPartyMessageHandlers {
public:
    virtual ~IServerPartyMessageHandlers() = default;

    FENWYR_PARTY_REQUESTS(FENWYR_DECLARE_HANDLER)
};

/// The parties that a server knows, and their open invitations.
class IServerPartyHandlers {
public:
    virtual ~IServerPartyHandlers() = default;

    virtual int PartiesCount() const = 0;
    virtual std::vector<PartyData*> GetParties() = 0;
    /// The registry's own record, so a change to it needs no `SetParty`. Good until that party is removed.
    virtual PartyData* TryGetParty(int partyId) = 0;
    virtual bool ContainsParty(int partyId) const = 0;
    virtual void SetParty(int partyId, PartyData party) = 0;
    virtual void RemoveParty(int partyId) = 0;
    virtual bool HasPartyInvitation(int partyId, const std::string& characterId) const = 0;
    virtual void AppendPartyInvitation(int partyId, const std::string& characterId) = 0;
    virtual void RemovePartyInvitation(int partyId, const std::string& characterId) = 0;
    virtual void ClearParty() = 0;
};

} // namespace Fenwyr
