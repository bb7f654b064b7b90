#pragma once

#include "game/handlers/party_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/party_messages.hpp"
#include "records/social/social_lists.hpp"
#include "records/social/social_messages.hpp"

namespace Fenwyr {

/// Receives the answers about parties, and the changes of the joined one.
namespace ClientPartyActions {

FENWYR_PARTY_REQUESTS(FENWYR_DECLARE_RESPONSE)

inline Engine::Event<const PartyInvitationData&> onNotifyPartyInvitation;
/// The party is null when the player has none.
inline Engine::Event<UpdatePartyMessage::UpdateType, const PartyData*> onNotifyPartyUpdated;
/// What happened, the party's id, and to whom.
inline Engine::Event<UpdateSocialMemberMessage::UpdateType, int, const SocialCharacterData&> onNotifyPartyMemberUpdated;

void NotifyPartyInvitation(const PartyInvitationData& invitation);
void NotifyPartyUpdated(UpdatePartyMessage::UpdateType updateType, const PartyData* party);
void NotifyPartyMemberUpdated(UpdateSocialMemberMessage::UpdateType updateType, int socialId,
                              const SocialCharacterData& character);

void Clean();

} // namespace ClientPartyActions

} // namespace Fenwyr
