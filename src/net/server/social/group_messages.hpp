#pragma once

#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/replication/connection.hpp"
#include "records/social/guild_data.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class IServerGameMessageHandlers;

/// Keeps the members' copies of a party or guild in step, through the game instance's message sender. Change the group
/// first and send afterwards. Nothing is kept for a member who is offline.
inline namespace ServerGameMessageHandlersExtensions {

IServerGameMessageHandlers& GameMessages();
void SendGameMessageByCharacterId(std::string_view characterId, UITextKeys message);
void SendFormattedGameMessageByCharacterId(std::string_view characterId, UIFormatKeys format,
                                           const std::vector<std::string>& arguments);
/// A notice to each member who is online, but those named.
void SendFormattedGameMessageToMembers(const SocialGroupData& group,
                                       std::initializer_list<std::string_view> exceptCharacterIds, UIFormatKeys format,
                                       const std::vector<std::string>& arguments);

/// The connections of the members who are online, in member order.
std::vector<ConnectionId> OnlineMembers(const SocialGroupData& group, std::string_view exceptCharacterId = {});

/// Takes one of the functions below: `SendToMembers(guild, SendSetGuildGold)`.
template <typename Group>
void SendToMembers(const Group& group, void (*send)(ConnectionId, const Group&)) {
    for (const ConnectionId connectionId : OnlineMembers(group)) {
        send(connectionId, group);
    }
}

// One change, to each member who is online. A new or removed member is not told of itself.
void SendAddPartyMemberToMembers(const PartyData& party, const SocialCharacterData& member);
void SendRemovePartyMemberToMembers(const PartyData& party, std::string_view characterId);
void SendAddGuildMemberToMembers(const GuildData& guild, const SocialCharacterData& member);
void SendRemoveGuildMemberToMembers(const GuildData& guild, std::string_view characterId);
void SendSetGuildRoleToMembers(const GuildData& guild, std::uint8_t guildRole, const GuildRoleData& role);
/// With the member's present role.
void SendSetGuildMemberRoleToMembers(const GuildData& guild, const std::string& characterId);
/// With the guild's present level of that skill.
void SendSetGuildSkillLevelToMembers(const GuildData& guild, int dataId);

// The whole group, for someone who joins or returns.
void SendSetFullPartyData(ConnectionId connectionId, const PartyData& party);
void SendSetFullGuildData(ConnectionId connectionId, const GuildData& guild);

// The present state of every member.
void SendUpdatePartyMembersToOne(ConnectionId connectionId, const PartyData& party);
void SendUpdateGuildMembersToOne(ConnectionId connectionId, const GuildData& guild);

// One present value each.
void SendSetPartyData(ConnectionId connectionId, const PartyData& party);
void SendSetPartyLeader(ConnectionId connectionId, const PartyData& party);
void SendSetPartySetting(ConnectionId connectionId, const PartyData& party);
void SendSetGuildData(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildLeader(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildMessage(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildMessage2(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildRank(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildScore(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildOptions(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildGold(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildLevelExpSkillPoint(ConnectionId connectionId, const GuildData& guild);
void SendSetGuildAutoAcceptRequests(ConnectionId connectionId, const GuildData& guild);

} // namespace ServerGameMessageHandlersExtensions

} // namespace Fenwyr
