/*
 * Raises the guild events for their listeners and keeps the cached guild summary in step with the
 * joined guild. The responses come from the shared request list, while invitations and changes of
 * the guild or its members have events of their own.
 */
#include "net/client/hubs/client_guild_actions.hpp"

#include "net/client/guild_info_cache_manager.hpp"

namespace Fenwyr::ClientGuildActions {
namespace {

GuildListEntry SummaryOf(const GuildData& guild) {
    // FieldOptions is All because the full guild data fills all the fields below.
    return {.Id = guild.id,
            .GuildName = guild.guildName,
            .Level = guild.level,
            .FieldOptions = GuildListFieldOptions::All,
            .GuildMessage = guild.guildMessage,
            .GuildMessage2 = guild.guildMessage2,
            .Score = guild.score,
            .Options = guild.options,
            .AutoAcceptRequests = guild.autoAcceptRequests,
            .Rank = guild.rank,
            .CurrentMembers = guild.CountMember(),
            .MaxMembers = guild.MaxMember()};
}

} // namespace

FENWYR_GUILD_REQUESTS(FENWYR_DEFINE_RESPONSE)

void NotifyGuildInvitation(const GuildInvitationData& invitation) {
    onNotifyGuildInvitation.Raise(invitation);
}

void NotifyGuildUpdated(UpdateGuildMessage::UpdateType updateType, const GuildData* guild) {
    // Taken first, because a listener may leave the game, and the guild with it.
    const std::optional<GuildListEntry> summary = guild ? std::optional(SummaryOf(*guild)) : std::nullopt;
    onNotifyGuildUpdated.Raise(updateType, guild);
    // The guild pointer may no longer be valid here, so only the copied summary is used. Without a
    // guild the listeners are still told, but nothing is cached.
    if (summary) {
        GuildInfoCacheManager::SetCache(*summary);
    }
}

void NotifyGuildMemberUpdated(UpdateSocialMemberMessage::UpdateType updateType, int socialId,
                              const SocialCharacterData& character) {
    onNotifyGuildMemberUpdated.Raise(updateType, socialId, character);
}

// The request list does not cover the three events declared by hand, so each needs its own line
// here.
void Clean() {
    FENWYR_GUILD_REQUESTS(FENWYR_CLEAN_RESPONSE)
    onNotifyGuildInvitation.Clear();
    onNotifyGuildUpdated.Clear();
    onNotifyGuildMemberUpdated.Clear();
}

} // namespace Fenwyr::ClientGuildActions
