#pragma once

#include "game/handlers/guild_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/guild_messages.hpp"
#include "records/social/social_lists.hpp"
#include "records/social/social_messages.hpp"

namespace Fenwyr {

/// Receives the answers about guilds, and the changes of the joined one.
namespace ClientGuildActions {

FENWYR_GUILD_REQUESTS(FENWYR_DECLARE_RESPONSE)

inline Engine::Event<const GuildInvitationData&> onNotifyGuildInvitation;
/// The guild is null when the player has none.
inline Engine::Event<UpdateGuildMessage::UpdateType, const GuildData*> onNotifyGuildUpdated;
/// What happened, the guild's id, and to whom.
inline Engine::Event<UpdateSocialMemberMessage::UpdateType, int, const SocialCharacterData&> onNotifyGuildMemberUpdated;

void NotifyGuildInvitation(const GuildInvitationData& invitation);
void NotifyGuildUpdated(UpdateGuildMessage::UpdateType updateType, const GuildData* guild);
void NotifyGuildMemberUpdated(UpdateSocialMemberMessage::UpdateType updateType, int socialId,
                              const SocialCharacterData& character);

void Clean();

} // namespace ClientGuildActions

} // namespace Fenwyr
