/*
 * Decides whether a party request may go ahead, answering with either a refusal message or the
 * party record the caller may then work on. Apart from creation, a check resolves the party from
 * the character's own party id or from an id in the request, then tests its conditions in order,
 * so the first one that fails picks the message. Accepting an invitation builds on the test for
 * declining it, and the leader checks build on membership. Nothing is kept between calls, so an
 * answer holds only while the registry and the characters stay as they were.
 */
#include "net/server/social/party_rules.hpp"

#include "game/handlers/party_handlers.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {
namespace {

ValidatePartyRequestResult Refuse(UITextKeys message) {
    // The other fields keep their defaults, so a refusal has PartyId 0 and a null Party.
    return {.GameMessage = message};
}

ValidatePartyRequestResult Allow(PartyData& party) {
    return {true, UITextKeys::NONE, party.id, &party};
}

PartyData* Find(IServerPartyHandlers& parties, int partyId) {
    // Ids of 0 or below mean no party and are not looked up. A positive id can still give null, so
    // callers must test the result.
    return partyId > 0 ? parties.TryGetParty(partyId) : nullptr;
}

ValidatePartyRequestResult AsMember(IServerPartyHandlers& parties, const IPlayerCharacterData& character) {
    PartyData* party = Find(parties, character.PartyId());
    return party ? Allow(*party) : Refuse(UITextKeys::UI_ERROR_NOT_JOINED_PARTY);
}

ValidatePartyRequestResult AsLeader(IServerPartyHandlers& parties, const IPlayerCharacterData& character) {
    const ValidatePartyRequestResult joined = AsMember(parties, character);
    // A failed membership check has a null Party and is passed on as it is, so an outsider is told
    // they are in no party, not that they are no leader. The null test must stay ahead of
    // IsLeader.
    return joined.Party && !joined.Party->IsLeader(character.Id()) ? Refuse(UITextKeys::UI_ERROR_NOT_PARTY_LEADER)
                                                                   : joined;
}

} // namespace

inline namespace ServerPartyHandlersExtensions {

ValidatePartyRequestResult CanCreateParty(const IPlayerCharacterData& character) {
    // Goes by the id alone, without a registry lookup.
    if (character.PartyId() > 0) {
        return Refuse(UITextKeys::UI_ERROR_JOINED_ANOTHER_PARTY);
    }
    // The one success without a party: callers must not dereference Party here.
    return {.IsSuccess = true};
}

ValidatePartyRequestResult CanChangePartyLeader(IServerPartyHandlers& parties, const IPlayerCharacterData& character,
                                                std::string_view memberId) {
    const ValidatePartyRequestResult led = AsLeader(parties, character);
    if (!led.IsSuccess) {
        return led;
    }
    // The caller is known to lead by now, so this catches a leader who names themselves.
    if (led.Party->IsLeader(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_ALREADY_IS_PARTY_LEADER);
    }
    if (!led.Party->IsMember(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CHARACTER_NOT_JOINED_PARTY);
    }
    return led;
}

ValidatePartyRequestResult CanChangePartySetting(IServerPartyHandlers& parties, const IPlayerCharacterData& character) {
    return AsLeader(parties, character);
}

ValidatePartyRequestResult CanSendPartyInvitation(IServerPartyHandlers& parties, const IPlayerCharacterData& inviter,
                                                  const IPlayerCharacterData& invitee) {
    PartyData* party = Find(parties, inviter.PartyId());
    if (!party) {
        return Refuse(UITextKeys::UI_ERROR_NOT_JOINED_PARTY);
    }
    if (!party->CanInvite(inviter.Id())) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_SEND_PARTY_INVITATION);
    }
    // Any positive party id blocks the invitation, even that of the inviter's own party.
    if (invitee.PartyId() > 0) {
        return Refuse(UITextKeys::UI_ERROR_CHARACTER_JOINED_ANOTHER_PARTY);
    }
    return Allow(*party);
}

ValidatePartyRequestResult CanAcceptPartyInvitation(IServerPartyHandlers& parties, int partyId,
                                                    const IPlayerCharacterData& invitee) {
    // Success here guarantees a non-null Party, which the member count below relies on.
    const ValidatePartyRequestResult invited = CanDeclinePartyInvitation(parties, partyId, invitee);
    if (!invited.IsSuccess) {
        return invited;
    }
    if (invitee.PartyId() > 0) {
        return Refuse(UITextKeys::UI_ERROR_JOINED_ANOTHER_PARTY);
    }
    // With a maximum of 5, a party of 4 takes one more, while 5 >= 5 refuses.
    if (invited.Party->CountMember() >= invited.Party->MaxMember()) {
        return Refuse(UITextKeys::UI_ERROR_PARTY_MEMBER_REACHED_LIMIT);
    }
    return invited;
}

ValidatePartyRequestResult CanDeclinePartyInvitation(IServerPartyHandlers& parties, int partyId,
                                                     const IPlayerCharacterData& invitee) {
    PartyData* party = Find(parties, partyId);
    if (!party) {
        return Refuse(UITextKeys::UI_ERROR_PARTY_NOT_FOUND);
    }
    if (!parties.HasPartyInvitation(partyId, invitee.Id())) {
        return Refuse(UITextKeys::UI_ERROR_PARTY_INVITATION_NOT_FOUND);
    }
    return Allow(*party);
}

ValidatePartyRequestResult CanKickMemberFromParty(IServerPartyHandlers& parties, const IPlayerCharacterData& kicker,
                                                  std::string_view memberId) {
    PartyData* party = Find(parties, kicker.PartyId());
    if (!party) {
        return Refuse(UITextKeys::UI_ERROR_NOT_JOINED_PARTY);
    }
    // Tested before the right to kick, so naming the leader gives this message whoever asks. A
    // leader who names themselves also stops here and does not reach the message about kicking
    // yourself.
    if (party->IsLeader(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_KICK_PARTY_LEADER);
    }
    if (!party->CanKick(kicker.Id())) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_KICK_PARTY_MEMBER);
    }
    if (memberId == kicker.Id()) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_KICK_YOURSELF_FROM_PARTY);
    }
    if (!party->IsMember(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CHARACTER_NOT_JOINED_PARTY);
    }
    return Allow(*party);
}

ValidatePartyRequestResult CanLeaveParty(IServerPartyHandlers& parties, const IPlayerCharacterData& character) {
    return AsMember(parties, character);
}

} // namespace ServerPartyHandlersExtensions

} // namespace Fenwyr
