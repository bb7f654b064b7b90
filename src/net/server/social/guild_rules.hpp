/*
 * Declares the checks that server code runs before it changes a guild, and the result type they
 * share. A caller passes the guild registry and the acting character, tests IsSuccess, and then
 * either changes the guild it was handed or shows the player the message. An answer holds only for
 * the moment it is given, so check and change belong together.
 */
#pragma once

#include "core/text/ui_text_keys.hpp"
#include "records/social/guild_data.hpp"

#include <string_view>

namespace Fenwyr {

class IPlayerCharacterData;
class IServerGuildHandlers;

/// What a check says: the guild that may be changed, or why not.
struct ValidateGuildRequestResult {
    // This is the field to test. A null Guild does not prove a refusal, since CanCreateGuild
    // succeeds without one.
    bool IsSuccess = false;
    // The reason for a refusal, ready to be shown to the player; it stays NONE after a success.
    UITextKeys GameMessage = UITextKeys::NONE;
    // Filled in together with Guild, and 0 whenever that is null.
    int GuildId = 0;
    /// The registry's own record; null after a refusal, and when one is yet to be created.
    GuildData* Guild = nullptr;
};

/// Who may do what in a guild. No check changes anything.
inline namespace ServerGuildHandlersExtensions {

// Takes no registry, so it cannot tell whether another guild already bears the name.
ValidateGuildRequestResult CanCreateGuild(const IPlayerCharacterData& character, std::string_view guildName);
// Here memberId is the intended new leader, who must already be in the guild.
ValidateGuildRequestResult CanChangeGuildLeader(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                std::string_view memberId);
ValidateGuildRequestResult CanChangeGuildMessage(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                 std::string_view guildMessage);
ValidateGuildRequestResult CanChangeGuildMessage2(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                  std::string_view guildMessage);
/// Also for switching the automatic acceptance of requests.
ValidateGuildRequestResult CanChangeGuildOptions(IServerGuildHandlers& guilds, const IPlayerCharacterData& character);
// Concerns a role's definition, meaning its number and name. Giving a role to a member is the next
// check.
ValidateGuildRequestResult CanChangeGuildRole(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                              std::uint8_t guildRole, std::string_view roleName);
ValidateGuildRequestResult CanChangeGuildMemberRole(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                    std::string_view memberId);
ValidateGuildRequestResult CanSendGuildRequest(IServerGuildHandlers& guilds, const IPlayerCharacterData& requester,
                                               int guildId);
// The guild is the manager's own, so no guild id is passed. The same holds for declining.
ValidateGuildRequestResult CanAcceptGuildRequest(IServerGuildHandlers& guilds, const IPlayerCharacterData& manager);
ValidateGuildRequestResult CanDeclineGuildRequest(IServerGuildHandlers& guilds, const IPlayerCharacterData& manager);
ValidateGuildRequestResult CanSendGuildInvitation(IServerGuildHandlers& guilds, const IPlayerCharacterData& inviter,
                                                  const IPlayerCharacterData& invitee);
// Here the guild id comes from the caller, because the invitee is not in the guild yet; it counts
// only if a matching invitation exists.
ValidateGuildRequestResult CanAcceptGuildInvitation(IServerGuildHandlers& guilds, int guildId,
                                                    const IPlayerCharacterData& invitee);
ValidateGuildRequestResult CanDeclineGuildInvitation(IServerGuildHandlers& guilds, int guildId,
                                                     const IPlayerCharacterData& invitee);
// Needs the right to kick, and a target who is not the leader, not the kicker and not of a higher
// role.
ValidateGuildRequestResult CanKickMemberFromGuild(IServerGuildHandlers& guilds, const IPlayerCharacterData& kicker,
                                                  std::string_view memberId);
ValidateGuildRequestResult CanLeaveGuild(IServerGuildHandlers& guilds, const IPlayerCharacterData& character);
ValidateGuildRequestResult CanIncreaseGuildSkillLevel(IServerGuildHandlers& guilds, IPlayerCharacterData& character,
                                                      int dataId);
ValidateGuildRequestResult CanIncreaseGuildExp(IServerGuildHandlers& guilds, const IPlayerCharacterData& character);
// The amount is what would be added, not the new total.
ValidateGuildRequestResult CanIncreaseGuildGold(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                int gold);

} // namespace ServerGuildHandlersExtensions

} // namespace Fenwyr
