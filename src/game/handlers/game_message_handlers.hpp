#pragma once

#include "core/combat_types.hpp"
#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/replication/messaging/message.hpp"
#include "records/storage/storage_id.hpp"

namespace Fenwyr {

struct GuildInvitationData;
struct GuildRoleData;
struct PartyInvitationData;
struct SocialCharacterData;

/// Reads what `IServerGameMessageHandlers` sends.
class IClientGameMessageHandlers {
public:
    virtual ~IClientGameMessageHandlers() = default;

    virtual void HandleGameMessage(Engine::Message& message) = 0;
    virtual void HandleFormattedGameMessage(Engine::Message& message) = 0;
    virtual void HandleUpdatePartyMember(Engine::Message& message) = 0;
    virtual void HandleUpdateParty(Engine::Message& message) = 0;
    virtual void HandleUpdateGuildMember(Engine::Message& message) = 0;
    virtual void HandleUpdateGuild(Engine::Message& message) = 0;
    virtual void HandleNotifyRewardExp(Engine::Message& message) = 0;
    virtual void HandleNotifyRewardGold(Engine::Message& message) = 0;
    virtual void HandleNotifyRewardItem(Engine::Message& message) = 0;
    virtual void HandleNotifyRewardCurrency(Engine::Message& message) = 0;
    virtual void HandleNotifyStorageOpened(Engine::Message& message) = 0;
    virtual void HandleNotifyStorageClosed(Engine::Message& message) = 0;
    virtual void HandleNotifyStorageItems(Engine::Message& message) = 0;
    virtual void HandleNotifyPartyInvitation(Engine::Message& message) = 0;
    virtual void HandleNotifyGuildInvitation(Engine::Message& message) = 0;
};

/// Sends one client whatever is not the answer to a request.
class IServerGameMessageHandlers {
public:
    virtual ~IServerGameMessageHandlers() = default;

    virtual void SendGameMessage(Engine::ConnectionId connectionId, UITextKeys message) = 0;
    virtual void SendFormattedGameMessage(Engine::ConnectionId connectionId, UIFormatKeys format,
                                          const std::vector<std::string>& args) = 0;
    virtual void NotifyRewardExp(Engine::ConnectionId connectionId, RewardGivenType givenType, int exp) = 0;
    virtual void NotifyRewardGold(Engine::ConnectionId connectionId, RewardGivenType givenType, int gold) = 0;
    virtual void NotifyRewardItem(Engine::ConnectionId connectionId, RewardGivenType givenType, int dataId,
                                  int amount) = 0;
    virtual void NotifyRewardCurrency(Engine::ConnectionId connectionId, RewardGivenType givenType, int dataId,
                                      int amount) = 0;

    virtual void NotifyStorageItems(Engine::ConnectionId connectionId, StorageType storageType,
                                    const std::string& storageOwnerId, const std::vector<CharacterItem>& items) = 0;
    virtual void NotifyStorageOpened(Engine::ConnectionId connectionId, StorageType storageType,
                                     const std::string& storageOwnerId, std::uint32_t objectId, int weightLimit,
                                     int slotLimit) = 0;
    virtual void NotifyStorageClosed(Engine::ConnectionId connectionId, StorageType storageType,
                                     const std::string& storageOwnerId) = 0;

    virtual void SendSetPartyData(Engine::ConnectionId connectionId, int id, bool shareExp, bool shareItem,
                                  const std::string& leaderId) = 0;
    virtual void SendSetPartyLeader(Engine::ConnectionId connectionId, int id, const std::string& leaderId) = 0;
    virtual void SendSetPartySetting(Engine::ConnectionId connectionId, int id, bool shareExp, bool shareItem) = 0;
    virtual void SendClearPartyData(Engine::ConnectionId connectionId, int id) = 0;
    virtual void SendAddPartyMember(Engine::ConnectionId connectionId, int id, const SocialCharacterData& member) = 0;
    virtual void SendUpdatePartyMember(Engine::ConnectionId connectionId, int id,
                                       const SocialCharacterData& member) = 0;
    virtual void SendRemovePartyMember(Engine::ConnectionId connectionId, int id, const std::string& characterId) = 0;
    virtual void SendNotifyPartyInvitation(Engine::ConnectionId connectionId,
                                           const PartyInvitationData& invitation) = 0;

    virtual void SendSetGuildData(Engine::ConnectionId connectionId, int id, const std::string& guildName,
                                  const std::string& leaderId) = 0;
    virtual void SendSetGuildLeader(Engine::ConnectionId connectionId, int id, const std::string& leaderId) = 0;
    virtual void SendSetGuildMessage(Engine::ConnectionId connectionId, int id, const std::string& message) = 0;
    virtual void SendSetGuildMessage2(Engine::ConnectionId connectionId, int id, const std::string& message) = 0;
    virtual void SendSetGuildOptions(Engine::ConnectionId connectionId, int id, const std::string& options) = 0;
    virtual void SendSetGuildAutoAcceptRequests(Engine::ConnectionId connectionId, int id, bool autoAcceptRequests) = 0;
    virtual void SendSetGuildScore(Engine::ConnectionId connectionId, int id, int score) = 0;
    virtual void SendSetGuildRank(Engine::ConnectionId connectionId, int id, int rank) = 0;
    virtual void SendSetGuildRole(Engine::ConnectionId connectionId, int id, std::uint8_t guildRole,
                                  const GuildRoleData& role) = 0;
    virtual void SendSetGuildMemberRole(Engine::ConnectionId connectionId, int id, const std::string& characterId,
                                        std::uint8_t guildRole) = 0;
    virtual void SendClearGuildData(Engine::ConnectionId connectionId, int id) = 0;
    virtual void SendAddGuildMember(Engine::ConnectionId connectionId, int id, const SocialCharacterData& member) = 0;
    virtual void SendUpdateGuildMember(Engine::ConnectionId connectionId, int id,
                                       const SocialCharacterData& member) = 0;
    virtual void SendRemoveGuildMember(Engine::ConnectionId connectionId, int id, const std::string& characterId) = 0;
    virtual void SendSetGuildSkillLevel(Engine::ConnectionId connectionId, int id, int dataId, int level) = 0;
    virtual void SendSetGuildGold(Engine::ConnectionId connectionId, int id, int gold) = 0;
    virtual void SendSetGuildLevelExpSkillPoint(Engine::ConnectionId connectionId, int id, int level, int exp,
                                                int skillPoint) = 0;
    virtual void SendNotifyGuildInvitation(Engine::ConnectionId connectionId,
                                           const GuildInvitationData& invitation) = 0;
};

} // namespace Fenwyr
