/*
 * Decides whether a character may carry out a guild action and answers with either the guild or a
 * refusal text. Most checks start from a small shared step, AsMember or AsLeader, that finds the
 * character's guild and tests their standing, then add conditions of their own. The first
 * condition that fails decides which text the player sees, so the order of the tests matters.
 * Limits on names and notices come from the social system settings, and guilds from the registry
 * passed in. The caller makes the change itself after a success.
 */
#include "net/server/social/guild_rules.hpp"

#include "engine/base/text/text.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {
namespace {

// Only the text is set. The other fields keep their defaults, so a refusal has IsSuccess false,
// guild id 0 and a null guild.
ValidateGuildRequestResult Refuse(UITextKeys message) {
    return {.GameMessage = message};
}

ValidateGuildRequestResult Allow(GuildData& guild) {
    // The values are matched to fields by position, so reordering ValidateGuildRequestResult means
    // changing this line too.
    return {true, UITextKeys::NONE, guild.id, &guild};
}

GuildData* Find(IServerGuildHandlers& guilds, int guildId) {
    // Ids of 0 and below mean no guild and never reach the registry.
    return guildId > 0 ? guilds.TryGetGuild(guildId) : nullptr;
}

ValidateGuildRequestResult AsMember(IServerGuildHandlers& guilds, const IPlayerCharacterData& character) {
    GuildData* guild = Find(guilds, character.GuildId());
    // A character whose guild id is set but unknown to the registry is answered like one without a
    // guild.
    return guild ? Allow(*guild) : Refuse(UITextKeys::UI_ERROR_NOT_JOINED_GUILD);
}

ValidateGuildRequestResult AsLeader(IServerGuildHandlers& guilds, const IPlayerCharacterData& character) {
    const ValidateGuildRequestResult joined = AsMember(guilds, character);
    // A failed membership check is passed on as it is, so an outsider reads that they are in no
    // guild and not that they are not its leader.
    return joined.Guild && !joined.Guild->IsLeader(character.Id()) ? Refuse(UITextKeys::UI_ERROR_NOT_GUILD_LEADER)
                                                                   : joined;
}

// The limit fits in an int, but a sum of two amounts below it may not: 2,000,000,000 plus
// 2,000,000,000 is 4,000,000,000. Hence the 64-bit type.
constexpr std::int64_t kMaxGuildGold = 2'000'000'000;

// Needs a running game instance with its settings assigned, as neither pointer is tested.
const SocialSystemSetting& Settings() {
    return *GameInstance::Singleton()->socialSystemSetting;
}

ValidateGuildRequestResult CanWriteNotice(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                          std::string_view notice, int maxLength) {
    const ValidateGuildRequestResult led = AsLeader(guilds, character);
    // Length is looked at only for a leader, so others get the refusal about their standing. A
    // notice of exactly the maximum length passes: with a limit of 100, 100 is accepted and 101
    // refused.
    return led.IsSuccess && Engine::Text::Length(notice) > maxLength
               ? Refuse(UITextKeys::UI_ERROR_GUILD_MESSAGE_TOO_LONG)
               : led;
}

ValidateGuildRequestResult UnlessFull(GuildData& guild) {
    // Equality already counts as full, as one more member would exceed the limit: 49 of 50 passes,
    // 50 of 50 does not.
    return guild.CountMember() >= guild.MaxMember() ? Refuse(UITextKeys::UI_ERROR_GUILD_MEMBER_REACHED_LIMIT)
                                                    : Allow(guild);
}

} // namespace

inline namespace ServerGuildHandlersExtensions {

ValidateGuildRequestResult CanCreateGuild(const IPlayerCharacterData& character, std::string_view guildName) {
    const int length = Engine::Text::Length(guildName);
    // The separate test for 0 refuses an empty name even if the configured minimum is 0.
    if (length == 0 || length < Settings().minGuildNameLength) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_NAME_TOO_SHORT);
    }
    if (length > Settings().maxGuildNameLength) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_NAME_TOO_LONG);
    }
    if (character.GuildId() > 0) {
        return Refuse(UITextKeys::UI_ERROR_JOINED_ANOTHER_GUILD);
    }
    // The settings add requirements of their own and write the reason into refusal, which is
    // passed to the player unchanged.
    if (UITextKeys refusal = UITextKeys::NONE; !Settings().CanCreateGuild(character, refusal)) {
        return Refuse(refusal);
    }
    // Success without a guild, because the guild does not exist yet. Callers must not use the
    // Guild pointer after this check.
    return {.IsSuccess = true};
}

ValidateGuildRequestResult CanChangeGuildLeader(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                std::string_view memberId) {
    const ValidateGuildRequestResult led = AsLeader(guilds, character);
    if (!led.IsSuccess) {
        return led;
    }
    // Tested before membership, so naming the present leader gives its own answer. Since the
    // caller has to be the leader, this is also what they get for naming themselves.
    if (led.Guild->IsLeader(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_ALREADY_IS_GUILD_LEADER);
    }
    if (!led.Guild->IsMember(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CHARACTER_NOT_JOINED_GUILD);
    }
    return led;
}

ValidateGuildRequestResult CanChangeGuildMessage(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                 std::string_view guildMessage) {
    // The two notices differ only in their length limit.
    return CanWriteNotice(guilds, character, guildMessage, Settings().maxGuildMessageLength);
}

ValidateGuildRequestResult CanChangeGuildMessage2(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                  std::string_view guildMessage) {
    return CanWriteNotice(guilds, character, guildMessage, Settings().maxGuildMessage2Length);
}

ValidateGuildRequestResult CanChangeGuildOptions(IServerGuildHandlers& guilds, const IPlayerCharacterData& character) {
    // Leadership is the sole condition. The options themselves are not passed in, so their content
    // is not judged here.
    return AsLeader(guilds, character);
}

ValidateGuildRequestResult CanChangeGuildRole(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                              std::uint8_t guildRole, std::string_view roleName) {
    const ValidateGuildRequestResult led = AsLeader(guilds, character);
    if (!led.IsSuccess) {
        return led;
    }
    // The role number is checked before the name, so a bad number is reported even when the name
    // is wrong too.
    if (!led.Guild->IsRoleAvailable(guildRole)) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_ROLE_NOT_AVAILABLE);
    }
    const int length = Engine::Text::Length(roleName);
    // Follows the same pattern as guild names: an empty role name is refused whatever the minimum
    // is, and both limits are themselves allowed lengths.
    if (length == 0 || length < Settings().minGuildRoleNameLength) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_ROLE_NAME_TOO_SHORT);
    }
    if (length > Settings().maxGuildRoleNameLength) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_ROLE_NAME_TOO_LONG);
    }
    return led;
}

ValidateGuildRequestResult CanChangeGuildMemberRole(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                    std::string_view memberId) {
    const ValidateGuildRequestResult led = AsLeader(guilds, character);
    if (!led.IsSuccess) {
        return led;
    }
    // The leader's role cannot be changed this way, not even by the leader.
    if (led.Guild->IsLeader(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_CHANGE_GUILD_LEADER_ROLE);
    }
    if (!led.Guild->IsMember(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CHARACTER_NOT_JOINED_GUILD);
    }
    return led;
}

ValidateGuildRequestResult CanSendGuildRequest(IServerGuildHandlers& guilds, const IPlayerCharacterData& requester,
                                               int guildId) {
    // Being in any guild bars a request, including one to the guild the requester already belongs
    // to.
    if (requester.GuildId() > 0) {
        return Refuse(UITextKeys::UI_ERROR_JOINED_ANOTHER_GUILD);
    }
    GuildData* guild = Find(guilds, guildId);
    // Room for another member is not considered at this stage; CanAcceptGuildRequest tests it.
    return guild ? Allow(*guild) : Refuse(UITextKeys::UI_ERROR_GUILD_NOT_FOUND);
}

ValidateGuildRequestResult CanAcceptGuildRequest(IServerGuildHandlers& guilds, const IPlayerCharacterData& manager) {
    GuildData* guild = Find(guilds, manager.GuildId());
    if (!guild) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_NOT_FOUND);
    }
    // The right to invite also covers answering requests, so a manager need not be the leader.
    if (!guild->CanInvite(manager.Id())) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_ACCEPT_GUILD_REQUEST);
    }
    // Room is checked last, so only someone entitled to accept learns that the guild is full.
    return UnlessFull(*guild);
}

ValidateGuildRequestResult CanDeclineGuildRequest(IServerGuildHandlers& guilds, const IPlayerCharacterData& manager) {
    GuildData* guild = Find(guilds, manager.GuildId());
    if (!guild) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_NOT_FOUND);
    }
    if (!guild->CanInvite(manager.Id())) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_DECLINE_GUILD_REQUEST);
    }
    // Declining adds nobody, so a full guild does not stand in the way.
    return Allow(*guild);
}

ValidateGuildRequestResult CanSendGuildInvitation(IServerGuildHandlers& guilds, const IPlayerCharacterData& inviter,
                                                  const IPlayerCharacterData& invitee) {
    GuildData* guild = Find(guilds, inviter.GuildId());
    if (!guild) {
        return Refuse(UITextKeys::UI_ERROR_NOT_JOINED_GUILD);
    }
    if (!guild->CanInvite(inviter.Id())) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_SEND_GUILD_INVITATION);
    }
    // An invitee who is already in the inviter's own guild gets this refusal as well, since only
    // the presence of a guild id is tested.
    if (invitee.GuildId() > 0) {
        return Refuse(UITextKeys::UI_ERROR_CHARACTER_JOINED_ANOTHER_GUILD);
    }
    return Allow(*guild);
}

ValidateGuildRequestResult CanAcceptGuildInvitation(IServerGuildHandlers& guilds, int guildId,
                                                    const IPlayerCharacterData& invitee) {
    // The invitation is looked up first, so a guild id supplied without one is refused before
    // anything else is examined.
    if (!guilds.HasGuildInvitation(guildId, invitee.Id())) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_INVITATION_NOT_FOUND);
    }
    if (invitee.GuildId() > 0) {
        return Refuse(UITextKeys::UI_ERROR_JOINED_ANOTHER_GUILD);
    }
    GuildData* guild = Find(guilds, guildId);
    // Room is tested now because the guild may have filled up since the invitation was sent.
    return guild ? UnlessFull(*guild) : Refuse(UITextKeys::UI_ERROR_GUILD_NOT_FOUND);
}

ValidateGuildRequestResult CanDeclineGuildInvitation(IServerGuildHandlers& guilds, int guildId,
                                                     const IPlayerCharacterData& invitee) {
    // Unlike acceptance, this ignores the invitee's own guild, so a player who has since joined
    // another one can still decline.
    if (!guilds.HasGuildInvitation(guildId, invitee.Id())) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_INVITATION_NOT_FOUND);
    }
    GuildData* guild = Find(guilds, guildId);
    return guild ? Allow(*guild) : Refuse(UITextKeys::UI_ERROR_GUILD_NOT_FOUND);
}

ValidateGuildRequestResult CanKickMemberFromGuild(IServerGuildHandlers& guilds, const IPlayerCharacterData& kicker,
                                                  std::string_view memberId) {
    GuildData* guild = Find(guilds, kicker.GuildId());
    if (!guild) {
        return Refuse(UITextKeys::UI_ERROR_NOT_JOINED_GUILD);
    }
    // Comes before the test of the kicker's rights, so anybody in the guild who names the leader
    // gets this answer, including the leader naming themselves.
    if (guild->IsLeader(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_KICK_GUILD_LEADER);
    }
    if (!guild->CanKick(kicker.Id())) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_KICK_GUILD_MEMBER);
    }
    if (memberId == kicker.Id()) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_KICK_YOURSELF_FROM_GUILD);
    }
    if (const std::optional<std::uint8_t> role = guild->TryGetMemberRole(memberId);
        role && *role < kicker.GuildRole()) {
        return Refuse(UITextKeys::UI_ERROR_CANNOT_KICK_HIGHER_GUILD_MEMBER);
    }
    // An id without a role gets past the comparison above, so outsiders are caught here.
    if (!guild->IsMember(memberId)) {
        return Refuse(UITextKeys::UI_ERROR_CHARACTER_NOT_JOINED_GUILD);
    }
    return Allow(*guild);
}

ValidateGuildRequestResult CanLeaveGuild(IServerGuildHandlers& guilds, const IPlayerCharacterData& character) {
    // Membership is enough, and the leader passes as well.
    return AsMember(guilds, character);
}

ValidateGuildRequestResult CanIncreaseGuildSkillLevel(IServerGuildHandlers& guilds, IPlayerCharacterData& character,
                                                      int dataId) {
    const GuildSkill* skill = GameInstance::GuildSkills.ValueOr(dataId);
    // An unknown skill id is refused before the character's guild is looked at, so the pointer can
    // be used freely below.
    if (!skill) {
        return Refuse(UITextKeys::UI_ERROR_INVALID_GUILD_SKILL_DATA);
    }
    const ValidateGuildRequestResult led = AsLeader(guilds, character);
    if (!led.IsSuccess) {
        return led;
    }
    if (led.Guild->IsSkillReachedMaxLevel(dataId)) {
        return Refuse(UITextKeys::UI_ERROR_GUILD_SKILL_REACHED_MAX_LEVEL);
    }
    // The skill is given the guild's present level, not the one it would reach.
    if (!skill->CanLevelUp(&character, led.Guild->GetSkillLevel(dataId))) {
        return Refuse(UITextKeys::UI_ERROR_NOT_ENOUGH_SKILL_LEVELS);
    }
    return led;
}

ValidateGuildRequestResult CanIncreaseGuildExp(IServerGuildHandlers& guilds, const IPlayerCharacterData& character) {
    // Any member may add experience, whatever their role.
    return AsMember(guilds, character);
}

ValidateGuildRequestResult CanIncreaseGuildGold(IServerGuildHandlers& guilds, const IPlayerCharacterData& character,
                                                int gold) {
    const ValidateGuildRequestResult joined = AsMember(guilds, character);
    // The stored gold is widened before the addition, so the sum cannot overflow an int. With
    // 1,999,999,990 in store, adding 10 reaches the limit exactly and passes, while adding 20 is
    // refused. Without a guild the test is skipped and the membership refusal is returned.
    if (joined.Guild && std::int64_t{joined.Guild->gold} + gold > kMaxGuildGold) {
        return Refuse(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
    }
    return joined;
}

} // namespace ServerGuildHandlersExtensions

} // namespace Fenwyr
