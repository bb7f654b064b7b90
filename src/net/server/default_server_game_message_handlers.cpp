/*
 * Wraps each server notice in a message struct and sends it to the one connection the caller
 * names. Chat-style messages, rewards, storage notices and invitations go straight to
 * Server().Send, while party, guild and member updates pass through SendParty, SendGuild and
 * SendMember, which add the social route. A group update is one wide struct whose type field says
 * which change it carries, and only the fields for that change are filled in. Nothing is stored
 * between calls and no group is looked up or changed here, so what goes out is exactly what the
 * caller passes in.
 */
#include "net/server/default_server_game_message_handlers.hpp"

#include "net/protocol/game_networking_consts.hpp"
#include "net/protocol/notice_messages.hpp"
#include "records/social/chat_message.hpp"
#include "records/social/social_lists.hpp"

namespace Fenwyr {
namespace {

using PartyUpdate = UpdatePartyMessage::UpdateType;
using GuildUpdate = UpdateGuildMessage::UpdateType;
using MemberUpdate = UpdateSocialMemberMessage::UpdateType;

} // namespace

// The text travels as a key, not as a string, so no wording or language is fixed here.
void DefaultServerGameMessageHandlers::SendGameMessage(Engine::ConnectionId connectionId, UITextKeys message) {
    Server().Send(connectionId, GameNetworkingConsts::GameMessage, GameMessage{message});
}

// The format key and its arguments are sent apart and are not joined or checked here, so args has
// to come in the number and order that the format expects.
void DefaultServerGameMessageHandlers::SendFormattedGameMessage(Engine::ConnectionId connectionId, UIFormatKeys format,
                                                                const std::vector<std::string>& args) {
    Server().Send(connectionId, GameNetworkingConsts::FormattedGameMessage, FormattedGameMessage{format, args});
}

// Callers may pass a computed amount without testing it first: 0 and -5 send nothing, 1 is sent.
void DefaultServerGameMessageHandlers::NotifyRewardExp(Engine::ConnectionId connectionId, RewardGivenType givenType,
                                                       int exp) {
    if (exp > 0) {
        Server().Send(connectionId, GameNetworkingConsts::NotifyRewardExp, RewardAmountNotice{givenType, exp});
    }
}

// Exp and gold share RewardAmountNotice, so only the message id tells them apart. Gold sent under
// the exp id would still compile.
void DefaultServerGameMessageHandlers::NotifyRewardGold(Engine::ConnectionId connectionId, RewardGivenType givenType,
                                                        int gold) {
    if (gold > 0) {
        Server().Send(connectionId, GameNetworkingConsts::NotifyRewardGold, RewardAmountNotice{givenType, gold});
    }
}

// Only amount decides whether the notice goes out; dataId is passed on whatever its value.
void DefaultServerGameMessageHandlers::NotifyRewardItem(Engine::ConnectionId connectionId, RewardGivenType givenType,
                                                        int dataId, int amount) {
    if (amount > 0) {
        Server().Send(connectionId, GameNetworkingConsts::NotifyRewardItem,
                      RewardDataNotice{givenType, dataId, amount});
    }
}

// Uses the same struct as items, so the message id alone decides whether dataId is read as a
// currency or as an item.
void DefaultServerGameMessageHandlers::NotifyRewardCurrency(Engine::ConnectionId connectionId,
                                                            RewardGivenType givenType, int dataId, int amount) {
    if (amount > 0) {
        Server().Send(connectionId, GameNetworkingConsts::NotifyRewardCurrency,
                      RewardDataNotice{givenType, dataId, amount});
    }
}

// Sends the full list it is given, not a difference. An empty list is sent too, unlike an empty
// reward, because an emptied storage is also news.
void DefaultServerGameMessageHandlers::NotifyStorageItems(Engine::ConnectionId connectionId, StorageType storageType,
                                                          const std::string& storageOwnerId,
                                                          const std::vector<CharacterItem>& items) {
    Server().Send(connectionId, GameNetworkingConsts::NotifyStorageItemsUpdated,
                  StorageItemsNotice{storageType, storageOwnerId, items});
}

// The notice is filled by position, and weightLimit and slotLimit are both int, so swapping them
// would compile and send each limit as the other.
void DefaultServerGameMessageHandlers::NotifyStorageOpened(Engine::ConnectionId connectionId, StorageType storageType,
                                                           const std::string& storageOwnerId, std::uint32_t objectId,
                                                           int weightLimit, int slotLimit) {
    Server().Send(connectionId, GameNetworkingConsts::NotifyStorageOpened,
                  StorageOpenedNotice{storageType, storageOwnerId, objectId, weightLimit, slotLimit});
}

// Names the storage by the same type and owner pair as the opened notice, without the object id or
// the limits.
void DefaultServerGameMessageHandlers::NotifyStorageClosed(Engine::ConnectionId connectionId, StorageType storageType,
                                                           const std::string& storageOwnerId) {
    Server().Send(connectionId, GameNetworkingConsts::NotifyStorageClosed,
                  StorageClosedNotice{storageType, storageOwnerId});
}

// The leader travels in characterId, as UpdatePartyMessage is given no separate leader field here.
// The members are not included; each one needs its own SendAddPartyMember.
void DefaultServerGameMessageHandlers::SendSetPartyData(Engine::ConnectionId connectionId, int id, bool shareExp,
                                                        bool shareItem, const std::string& leaderId) {
    SendParty(
        connectionId,
        {.type = PartyUpdate::Create, .id = id, .shareExp = shareExp, .shareItem = shareItem, .characterId = leaderId});
}

// The sharing flags are left at the defaults of the struct, so the receiver has to go by type and
// must not read them from this update.
void DefaultServerGameMessageHandlers::SendSetPartyLeader(Engine::ConnectionId connectionId, int id,
                                                          const std::string& leaderId) {
    SendParty(connectionId, {.type = PartyUpdate::ChangeLeader, .id = id, .characterId = leaderId});
}

// Both flags travel together, so a caller that changes one must also pass the current value of the
// other.
void DefaultServerGameMessageHandlers::SendSetPartySetting(Engine::ConnectionId connectionId, int id, bool shareExp,
                                                           bool shareItem) {
    SendParty(connectionId, {.type = PartyUpdate::Setting, .id = id, .shareExp = shareExp, .shareItem = shareItem});
}

// The id is enough to end the party on the receiving side; no removal is sent for the single
// members.
void DefaultServerGameMessageHandlers::SendClearPartyData(Engine::ConnectionId connectionId, int id) {
    SendParty(connectionId, {.type = PartyUpdate::Terminate, .id = id});
}

// The braces fill the member message by position: kind of change, group id, member data.
void DefaultServerGameMessageHandlers::SendAddPartyMember(Engine::ConnectionId connectionId, int id,
                                                          const SocialCharacterData& member) {
    SendMember(connectionId, GameNetworkingConsts::UpdatePartyMember, {MemberUpdate::Add, id, member});
}

// Carries the whole member record, not only the fields that changed, and differs from adding in
// nothing but the type.
void DefaultServerGameMessageHandlers::SendUpdatePartyMember(Engine::ConnectionId connectionId, int id,
                                                             const SocialCharacterData& member) {
    SendMember(connectionId, GameNetworkingConsts::UpdatePartyMember, {MemberUpdate::Update, id, member});
}

// Only the id inside the member record is set. The other fields keep their defaults and say
// nothing about the character who left.
void DefaultServerGameMessageHandlers::SendRemovePartyMember(Engine::ConnectionId connectionId, int id,
                                                             const std::string& characterId) {
    SendMember(connectionId, GameNetworkingConsts::UpdatePartyMember, {MemberUpdate::Remove, id, {.id = characterId}});
}

// The invitation struct is itself the message, and it goes out without the social route that the
// party updates use.
void DefaultServerGameMessageHandlers::SendNotifyPartyInvitation(Engine::ConnectionId connectionId,
                                                                 const PartyInvitationData& invitation) {
    Server().Send(connectionId, GameNetworkingConsts::NotifyPartyInvitation, invitation);
}

// Covers only the name and the leader. Values such as gold, score, roles and members have sends of
// their own.
void DefaultServerGameMessageHandlers::SendSetGuildData(Engine::ConnectionId connectionId, int id,
                                                        const std::string& guildName, const std::string& leaderId) {
    SendGuild(connectionId, {.type = GuildUpdate::Create, .id = id, .guildName = guildName, .characterId = leaderId});
}

// Reuses characterId for the new leader, just as SendSetGuildData does.
void DefaultServerGameMessageHandlers::SendSetGuildLeader(Engine::ConnectionId connectionId, int id,
                                                          const std::string& leaderId) {
    SendGuild(connectionId, {.type = GuildUpdate::ChangeLeader, .id = id, .characterId = leaderId});
}

void DefaultServerGameMessageHandlers::SendSetGuildMessage(Engine::ConnectionId connectionId, int id,
                                                           const std::string& message) {
    SendGuild(connectionId, {.type = GuildUpdate::SetGuildMessage, .id = id, .guildMessage = message});
}

// Shares the guildMessage field with SendSetGuildMessage. Only the type keeps the two texts apart,
// so a wrong type here would replace the other text.
void DefaultServerGameMessageHandlers::SendSetGuildMessage2(Engine::ConnectionId connectionId, int id,
                                                            const std::string& message) {
    SendGuild(connectionId, {.type = GuildUpdate::SetGuildMessage2, .id = id, .guildMessage = message});
}

// The options string is passed on unparsed, so its format is a matter between the caller and the
// receiver.
void DefaultServerGameMessageHandlers::SendSetGuildOptions(Engine::ConnectionId connectionId, int id,
                                                           const std::string& options) {
    SendGuild(connectionId, {.type = GuildUpdate::SetOptions, .id = id, .options = options});
}

// False is sent just like true, since turning the setting off has to reach the client as well.
void DefaultServerGameMessageHandlers::SendSetGuildAutoAcceptRequests(Engine::ConnectionId connectionId, int id,
                                                                      bool autoAcceptRequests) {
    SendGuild(connectionId,
              {.type = GuildUpdate::SetAutoAcceptRequests, .id = id, .autoAcceptRequests = autoAcceptRequests});
}

// Unlike the reward notices this has no lower limit, so a score of 0 is sent too.
void DefaultServerGameMessageHandlers::SendSetGuildScore(Engine::ConnectionId connectionId, int id, int score) {
    SendGuild(connectionId, {.type = GuildUpdate::SetScore, .id = id, .score = score});
}

void DefaultServerGameMessageHandlers::SendSetGuildRank(Engine::ConnectionId connectionId, int id, int rank) {
    SendGuild(connectionId, {.type = GuildUpdate::SetRank, .id = id, .rank = rank});
}

// Describes the role itself: guildRole says which one and role holds its data. No characterId is
// set, so no member is meant.
void DefaultServerGameMessageHandlers::SendSetGuildRole(Engine::ConnectionId connectionId, int id,
                                                        std::uint8_t guildRole, const GuildRoleData& role) {
    SendGuild(connectionId,
              {.type = GuildUpdate::SetGuildRole, .id = id, .guildRole = guildRole, .guildRoleData = role});
}

// Here characterId is the member whose role is set, not the leader. Only the number of the role is
// sent; its data goes out through SendSetGuildRole.
void DefaultServerGameMessageHandlers::SendSetGuildMemberRole(Engine::ConnectionId connectionId, int id,
                                                              const std::string& characterId, std::uint8_t guildRole) {
    SendGuild(connectionId,
              {.type = GuildUpdate::SetGuildMemberRole, .id = id, .characterId = characterId, .guildRole = guildRole});
}

void DefaultServerGameMessageHandlers::SendClearGuildData(Engine::ConnectionId connectionId, int id) {
    SendGuild(connectionId, {.type = GuildUpdate::Terminate, .id = id});
}

// Designated initializers must follow the order in which the struct declares its fields, so level
// stands before dataId although the parameters come the other way round. The names keep the two
// ints from being mixed up.
void DefaultServerGameMessageHandlers::SendSetGuildSkillLevel(Engine::ConnectionId connectionId, int id, int dataId,
                                                              int level) {
    SendGuild(connectionId, {.type = GuildUpdate::SetSkillLevel, .id = id, .level = level, .dataId = dataId});
}

void DefaultServerGameMessageHandlers::SendSetGuildGold(Engine::ConnectionId connectionId, int id, int gold) {
    SendGuild(connectionId, {.type = GuildUpdate::SetGold, .id = id, .gold = gold});
}

// The three values share one message so that a new level arrives together with the exp and skill
// points that belong to it.
void DefaultServerGameMessageHandlers::SendSetGuildLevelExpSkillPoint(Engine::ConnectionId connectionId, int id,
                                                                      int level, int exp, int skillPoint) {
    SendGuild(
        connectionId,
        {.type = GuildUpdate::LevelExpSkillPoint, .id = id, .level = level, .exp = exp, .skillPoint = skillPoint});
}

// Party and guild members use the same struct, so a guild 7 and a party 7 would look alike in it.
// The UpdateGuildMember id is what makes this a guild.
void DefaultServerGameMessageHandlers::SendAddGuildMember(Engine::ConnectionId connectionId, int id,
                                                          const SocialCharacterData& member) {
    SendMember(connectionId, GameNetworkingConsts::UpdateGuildMember, {MemberUpdate::Add, id, member});
}

void DefaultServerGameMessageHandlers::SendUpdateGuildMember(Engine::ConnectionId connectionId, int id,
                                                             const SocialCharacterData& member) {
    SendMember(connectionId, GameNetworkingConsts::UpdateGuildMember, {MemberUpdate::Update, id, member});
}

void DefaultServerGameMessageHandlers::SendRemoveGuildMember(Engine::ConnectionId connectionId, int id,
                                                             const std::string& characterId) {
    SendMember(connectionId, GameNetworkingConsts::UpdateGuildMember, {MemberUpdate::Remove, id, {.id = characterId}});
}

void DefaultServerGameMessageHandlers::SendNotifyGuildInvitation(Engine::ConnectionId connectionId,
                                                                 const GuildInvitationData& invitation) {
    Server().Send(connectionId, GameNetworkingConsts::NotifyGuildInvitation, invitation);
}

// Party updates go through here so that they all use the same route. One sent by a direct
// Server().Send would leave it out.
void DefaultServerGameMessageHandlers::SendParty(ConnectionId connectionId, const UpdatePartyMessage& update) {
    Server().Send(connectionId, GameNetworkingConsts::UpdateParty, update, GameNetworkingConsts::kSocialRoute);
}

void DefaultServerGameMessageHandlers::SendGuild(ConnectionId connectionId, const UpdateGuildMessage& update) {
    Server().Send(connectionId, GameNetworkingConsts::UpdateGuild, update, GameNetworkingConsts::kSocialRoute);
}

// The caller passes messageId because the struct does not say whether it is about a party or a
// guild.
void DefaultServerGameMessageHandlers::SendMember(ConnectionId connectionId, Engine::MessageId messageId,
                                                  const UpdateSocialMemberMessage& update) {
    Server().Send(connectionId, messageId, update, GameNetworkingConsts::kSocialRoute);
}

} // namespace Fenwyr
