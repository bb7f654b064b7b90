/*
 * Turns party and guild records into messages for clients. The functions that take a connection
 * write to one client, while those ending in ToMembers look up who is online and repeat the
 * message for each. Both kinds end in the one handler that GameMessages returns, and character ids
 * become connections through the server's user handlers. Nothing here changes a group: values are
 * read from the record at the moment of sending, so the record must be up to date before the call.
 */
#include "net/server/social/group_messages.hpp"

#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/user_handlers.hpp"

#include <algorithm>

namespace Fenwyr {

namespace {

// Sends one message per member and filters nobody, so a receiver who is in the member list gets
// their own entry as well.
void SendAddPartyMembersToOne(ConnectionId connectionId, const PartyData& party) {
    for (const SocialCharacterData& member : party.GetMembers()) {
        GameMessages().SendAddPartyMember(connectionId, party.id, member);
    }
}

void SendSetGuildRolesToOne(ConnectionId connectionId, const GuildData& guild) {
    // A role's number is its position in GetRoles: the first is sent as 0, the second as 1, the
    // third as 2. Member roles refer to these numbers, so the order of the list must be kept.
    std::uint8_t roleIndex = 0;
    for (const GuildRoleData& role : guild.GetRoles()) {
        GameMessages().SendSetGuildRole(connectionId, guild.id, roleIndex++, role);
    }
}

// Carries the members' character data only. Their roles follow separately in
// SendSetGuildMemberRolesToOne.
void SendAddGuildMembersToOne(ConnectionId connectionId, const GuildData& guild) {
    for (const SocialCharacterData& member : guild.GetMembers()) {
        GameMessages().SendAddGuildMember(connectionId, guild.id, member);
    }
}

/// A member without a role of its own is left to the client's default.
void SendSetGuildMemberRolesToOne(ConnectionId connectionId, const GuildData& guild) {
    for (const std::string& memberId : guild.GetMemberIds()) {
        if (const std::optional<std::uint8_t> role = guild.TryGetMemberRole(memberId)) {
            GameMessages().SendSetGuildMemberRole(connectionId, guild.id, memberId, *role);
        }
    }
}

void SendSetGuildSkillLevelsToOne(ConnectionId connectionId, const GuildData& guild) {
    // Only the skills present in the guild's level table are sent, and a guild with an empty table
    // sends nothing.
    for (const auto& [dataId, level] : guild.GetSkillLevels()) {
        GameMessages().SendSetGuildSkillLevel(connectionId, guild.id, dataId, level);
    }
}

} // namespace

// Being inline, this namespace lets callers in Fenwyr use the functions without naming it.
inline namespace ServerGameMessageHandlersExtensions {

// Dereferences the pointer without a test, so the message handlers must be installed before any
// function here sends.
IServerGameMessageHandlers& GameMessages() {
    return *GameInstance::ServerGameMessageHandlers;
}

void SendGameMessageByCharacterId(std::string_view characterId, UITextKeys message) {
    // A character without a connection is passed over silently, and the caller is not told that
    // the message went nowhere.
    if (const std::optional<ConnectionId> connectionId =
            GameInstance::ServerUserHandlers->TryGetConnectionId(characterId)) {
        GameMessages().SendGameMessage(*connectionId, message);
    }
}

void SendFormattedGameMessageByCharacterId(std::string_view characterId, UIFormatKeys format,
                                           const std::vector<std::string>& arguments) {
    // The lookup is made anew for each call, so a character who has reconnected is reached on the
    // present connection.
    if (const std::optional<ConnectionId> connectionId =
            GameInstance::ServerUserHandlers->TryGetConnectionId(characterId)) {
        GameMessages().SendFormattedGameMessage(*connectionId, format, arguments);
    }
}

void SendFormattedGameMessageToMembers(const SocialGroupData& group,
                                       std::initializer_list<std::string_view> exceptCharacterIds, UIFormatKeys format,
                                       const std::vector<std::string>& arguments) {
    for (const std::string& memberId : group.GetMemberIds()) {
        // Ids are compared by their text. With members a, b and c and b in the list of exceptions,
        // a and c get the notice; an empty list excludes nobody.
        if (std::ranges::find(exceptCharacterIds, memberId) == exceptCharacterIds.end()) {
            SendFormattedGameMessageByCharacterId(memberId, format, arguments);
        }
    }
}

// Builds a fresh list on each call, which shows who is online at that moment and should not be
// kept for later sends.
std::vector<ConnectionId> OnlineMembers(const SocialGroupData& group, std::string_view exceptCharacterId) {
    std::vector<ConnectionId> connections;
    for (const std::string& memberId : group.GetMemberIds()) {
        const std::optional<ConnectionId> connectionId = GameInstance::ServerUserHandlers->TryGetConnectionId(memberId);
        // Both conditions must hold. With members a, b and c, where b is offline and a is the
        // exception, the result holds only the connection of c.
        if (connectionId && memberId != exceptCharacterId) {
            connections.push_back(*connectionId);
        }
    }
    return connections;
}

// The newcomer is left out by id, so it makes no difference that the party already lists them.
// They get the whole party through SendSetFullPartyData instead.
void SendAddPartyMemberToMembers(const PartyData& party, const SocialCharacterData& member) {
    for (const ConnectionId connectionId : OnlineMembers(party, member.id)) {
        GameMessages().SendAddPartyMember(connectionId, party.id, member);
    }
}

// Gives the same result whether the member is still in the list or already gone: a listed one is
// skipped by id, and a removed one is not visited at all.
void SendRemovePartyMemberToMembers(const PartyData& party, std::string_view characterId) {
    for (const ConnectionId connectionId : OnlineMembers(party, characterId)) {
        // A string_view does not turn into a std::string by itself, so the copy is spelled out.
        GameMessages().SendRemovePartyMember(connectionId, party.id, std::string(characterId));
    }
}

// Sends the member's data without a guild role. A role has its own message,
// SendSetGuildMemberRoleToMembers.
void SendAddGuildMemberToMembers(const GuildData& guild, const SocialCharacterData& member) {
    for (const ConnectionId connectionId : OnlineMembers(guild, member.id)) {
        GameMessages().SendAddGuildMember(connectionId, guild.id, member);
    }
}

// As with a party, the one who leaves is skipped by id, so any notice to that character has to be
// sent separately.
void SendRemoveGuildMemberToMembers(const GuildData& guild, std::string_view characterId) {
    for (const ConnectionId connectionId : OnlineMembers(guild, characterId)) {
        GameMessages().SendRemoveGuildMember(connectionId, guild.id, std::string(characterId));
    }
}

// The role's content comes from the caller and is not read back from the guild, so it has to match
// what was stored under that number.
void SendSetGuildRoleToMembers(const GuildData& guild, std::uint8_t guildRole, const GuildRoleData& role) {
    for (const ConnectionId connectionId : OnlineMembers(guild)) {
        GameMessages().SendSetGuildRole(connectionId, guild.id, guildRole, role);
    }
}

void SendSetGuildMemberRoleToMembers(const GuildData& guild, const std::string& characterId) {
    // Read once before the loop, so all receivers get the same value. The member concerned is
    // among them, as no exception is passed.
    const std::uint8_t guildRole = guild.GetMemberRole(characterId);
    for (const ConnectionId connectionId : OnlineMembers(guild)) {
        GameMessages().SendSetGuildMemberRole(connectionId, guild.id, characterId, guildRole);
    }
}

void SendSetGuildSkillLevelToMembers(const GuildData& guild, int dataId) {
    // The level is taken from the guild and not from the caller, so raise it first; otherwise the
    // old level goes out.
    const int level = guild.GetSkillLevel(dataId);
    for (const ConnectionId connectionId : OnlineMembers(guild)) {
        GameMessages().SendSetGuildSkillLevel(connectionId, guild.id, dataId, level);
    }
}

// The party's own record goes first and its members after it, the same order as for a guild.
void SendSetFullPartyData(ConnectionId connectionId, const PartyData& party) {
    SendSetPartyData(connectionId, party);
    SendAddPartyMembersToOne(connectionId, party);
}

void SendSetFullGuildData(ConnectionId connectionId, const GuildData& guild) {
    // A client ignores updates of a guild that it does not hold, so this one comes first.
    SendSetGuildData(connectionId, guild);
    SendSetGuildMessage(connectionId, guild);
    SendSetGuildMessage2(connectionId, guild);
    SendSetGuildRank(connectionId, guild);
    SendSetGuildScore(connectionId, guild);
    SendSetGuildOptions(connectionId, guild);
    // Role definitions and members both go before the member roles, which refer to a role by
    // number and to a member by id.
    SendSetGuildRolesToOne(connectionId, guild);
    SendAddGuildMembersToOne(connectionId, guild);
    SendSetGuildMemberRolesToOne(connectionId, guild);
    SendSetGuildSkillLevelsToOne(connectionId, guild);
    SendSetGuildGold(connectionId, guild);
    SendSetGuildLevelExpSkillPoint(connectionId, guild);
    SendSetGuildAutoAcceptRequests(connectionId, guild);
}

// Sends update messages where SendSetFullPartyData sends add messages, and does not repeat the
// party's settings or leader.
void SendUpdatePartyMembersToOne(ConnectionId connectionId, const PartyData& party) {
    for (const SocialCharacterData& member : party.GetMembers()) {
        GameMessages().SendUpdatePartyMember(connectionId, party.id, member);
    }
}

// Covers character data only; roles, skill levels and the guild's other values are not sent again.
void SendUpdateGuildMembersToOne(ConnectionId connectionId, const GuildData& guild) {
    for (const SocialCharacterData& member : guild.GetMembers()) {
        GameMessages().SendUpdateGuildMember(connectionId, guild.id, member);
    }
}

// This and the functions below take a connection and a group, the shape SendToMembers expects, so
// each can serve one client or the whole group. Keep that signature when adding another.
void SendSetPartyData(ConnectionId connectionId, const PartyData& party) {
    GameMessages().SendSetPartyData(connectionId, party.id, party.shareExp, party.shareItem, party.leaderId);
}

// Leaves out the sharing settings, which makes it enough when only the leader has changed.
void SendSetPartyLeader(ConnectionId connectionId, const PartyData& party) {
    GameMessages().SendSetPartyLeader(connectionId, party.id, party.leaderId);
}

// Both sharing flags travel together, so changing one sends the present value of the other too.
void SendSetPartySetting(ConnectionId connectionId, const PartyData& party) {
    GameMessages().SendSetPartySetting(connectionId, party.id, party.shareExp, party.shareItem);
}

// Carries only the id, name and leader. The guild's other values have senders of their own, and
// SendSetFullGuildData has to call each of them.
void SendSetGuildData(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildData(connectionId, guild.id, guild.guildName, guild.leaderId);
}

void SendSetGuildLeader(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildLeader(connectionId, guild.id, guild.leaderId);
}

void SendSetGuildMessage(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildMessage(connectionId, guild.id, guild.guildMessage);
}

// The second notice is independent of the first, and changing one does not resend the other.
void SendSetGuildMessage2(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildMessage2(connectionId, guild.id, guild.guildMessage2);
}

void SendSetGuildRank(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildRank(connectionId, guild.id, guild.rank);
}

// Rank and score are separate messages, so a change to both takes two sends.
void SendSetGuildScore(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildScore(connectionId, guild.id, guild.score);
}

void SendSetGuildOptions(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildOptions(connectionId, guild.id, guild.options);
}

void SendSetGuildGold(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildGold(connectionId, guild.id, guild.gold);
}

// Level, experience and skill points share one message, so a change that touches several of them
// needs a single send.
void SendSetGuildLevelExpSkillPoint(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildLevelExpSkillPoint(connectionId, guild.id, guild.level, guild.exp, guild.skillPoint);
}

// This flag is not part of the options message and must be sent on its own after it changes.
void SendSetGuildAutoAcceptRequests(ConnectionId connectionId, const GuildData& guild) {
    GameMessages().SendSetGuildAutoAcceptRequests(connectionId, guild.id, guild.autoAcceptRequests);
}

} // namespace ServerGameMessageHandlersExtensions

} // namespace Fenwyr
