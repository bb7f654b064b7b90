/*
 * Passes answers about parties, and the server's unasked notices, on to listeners through events.
 * It keeps no party state, so a listener that needs the data later must keep it.
 */
#include "net/client/hubs/client_party_actions.hpp"

namespace Fenwyr::ClientPartyActions {

FENWYR_PARTY_REQUESTS(FENWYR_DEFINE_RESPONSE)

void NotifyPartyInvitation(const PartyInvitationData& invitation) {
    onNotifyPartyInvitation.Raise(invitation);
}

void NotifyPartyUpdated(UpdatePartyMessage::UpdateType updateType, const PartyData* party) {
    onNotifyPartyUpdated.Raise(updateType, party);
}

void NotifyPartyMemberUpdated(UpdateSocialMemberMessage::UpdateType updateType, int socialId,
                              const SocialCharacterData& character) {
    onNotifyPartyMemberUpdated.Raise(updateType, socialId, character);
}

// The three notice events are no rows of the request table, so they are cleared by name.
void Clean() {
    FENWYR_PARTY_REQUESTS(FENWYR_CLEAN_RESPONSE)
    onNotifyPartyInvitation.Clear();
    onNotifyPartyUpdated.Clear();
    onNotifyPartyMemberUpdated.Clear();
}

} // namespace Fenwyr::ClientPartyActions
