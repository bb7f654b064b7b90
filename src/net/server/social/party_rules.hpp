#pragma once

#include "core/text/ui_text_keys.hpp"
#include "records/social/social_group_data.hpp"

#include <string_view>

namespace Fenwyr {

class IPlayerCharacterData;
class IServerPartyHandlers;

/// What a check says: the party that may be changed, or why not.
struct ValidatePartyRequestResult {
    bool IsSuccess = false;
    UITextKeys GameMessage = UITextKeys::NONE;
    int PartyId = 0;
    /// The registry's own record; null after a refusal, and when one is yet to be created.
    PartyData* Party = nullptr;
};

/// Who may do what in a party. No check changes anything.
inline namespace ServerPartyHandlersExtensions {

ValidatePartyRequestResult CanCreateParty(const IPlayerCharacterData& character);
ValidatePartyRequestResult CanChangePartyLeader(IServerPartyHandlers& parties, const IPlayerCharacterData& character,
                                                std::string_view memberId);
ValidatePartyRequestResult CanChangePartySetting(IServerPartyHandlers& parties, const IPlayerCharacterData& character);
/// A full party may still invite; it is the acceptance that fails.
ValidatePartyRequestResult CanSendPartyInvitation(IServerPartyHandlers& parties, const IPlayerCharacterData& inviter,
                                                  const IPlayerCharacterData& invitee);
ValidatePartyRequestResult CanAcceptPartyInvitation(IServerPartyHandlers& parties, int partyId,
                                                    const IPlayerCharacterData& invitee);
ValidatePartyRequestResult CanDeclinePartyInvitation(IServerPartyHandlers& parties, int partyId,
                                                     const IPlayerCharacterData& invitee);
ValidatePartyRequestResult CanKickMemberFromParty(IServerPartyHandlers& parties, const IPlayerCharacterData& kicker,
                                                  std::string_view memberId);
ValidatePartyRequestResult CanLeaveParty(IServerPartyHandlers& parties, const IPlayerCharacterData& character);

} // namespace ServerPartyHandlersExtensions

} // namespace Fenwyr
