/*
 * Declares the sender that tells a single client about messages, rewards, storages, parties and
 * guilds. The class adds no fields of its own, so its methods depend on no earlier call and share
 * only the server reached through NetworkService. Telling a whole group means one call for each
 * member's connection. The three private helpers at the end carry the party, guild and member
 * updates.
 */
#pragma once

#include "game/handlers/game_message_handlers.hpp"
#include "net/network_service.hpp"
#include "records/social/social_messages.hpp"

namespace Fenwyr {

/// Turns each notice into exactly one message. A reward of less than 1 is not worth one.
class DefaultServerGameMessageHandlers : public NetworkService, public IServerGameMessageHandlers {
public:
    void SendGameMessage(Engine::ConnectionId connectionId, UITextKeys message) override;
    // An empty args is passed on as it is, for a format that takes none.
    void SendFormattedGameMessage(Engine::ConnectionId connectionId, UIFormatKeys format,
                                  const std::vector<std::string>& args) override;
    // Returns nothing when the amount is too small to send, so the caller cannot tell from here
    // whether a notice went out.
    void NotifyRewardExp(Engine::ConnectionId connectionId, RewardGivenType givenType, int exp) override;
    void NotifyRewardGold(Engine::ConnectionId connectionId, RewardGivenType givenType, int gold) override;
    void NotifyRewardItem(Engine::ConnectionId connectionId, RewardGivenType givenType, int dataId,
                          int amount) override;
    void NotifyRewardCurrency(Engine::ConnectionId connectionId, RewardGivenType givenType, int dataId,
                              int amount) override;
    // Pass the complete contents of the storage, since the notice has no way to mark a list as
    // partial.
    void NotifyStorageItems(Engine::ConnectionId connectionId, StorageType storageType,
                            const std::string& storageOwnerId, const std::vector<CharacterItem>& items) override;
    // The items are not part of this notice; they travel through NotifyStorageItems.
    void NotifyStorageOpened(Engine::ConnectionId connectionId, StorageType storageType,
                             const std::string& storageOwnerId, std::uint32_t objectId, int weightLimit,
                             int slotLimit) override;
    void NotifyStorageClosed(Engine::ConnectionId connectionId, StorageType storageType,
                             const std::string& storageOwnerId) override;
    // Starts a party on the client with its settings and leader, but without any members.
    void SendSetPartyData(Engine::ConnectionId connectionId, int id, bool shareExp, bool shareItem,
                          const std::string& leaderId) override;
    void SendSetPartyLeader(Engine::ConnectionId connectionId, int id, const std::string& leaderId) override;
    void SendSetPartySetting(Engine::ConnectionId connectionId, int id, bool shareExp, bool shareItem) override;
    void SendClearPartyData(Engine::ConnectionId connectionId, int id) override;
    void SendAddPartyMember(Engine::ConnectionId connectionId, int id, const SocialCharacterData& member) override;
    // The member is identified by the id inside the record, so that must be filled in along with
    // the new values.
    void SendUpdatePartyMember(Engine::ConnectionId connectionId, int id, const SocialCharacterData& member) override;
    // Takes just the id, so it also works when the full record of the character is no longer at
    // hand.
    void SendRemovePartyMember(Engine::ConnectionId connectionId, int id, const std::string& characterId) override;
    void SendNotifyPartyInvitation(Engine::ConnectionId connectionId, const PartyInvitationData& invitation) override;
    void SendSetGuildData(Engine::ConnectionId connectionId, int id, const std::string& guildName,
                          const std::string& leaderId) override;
    void SendSetGuildLeader(Engine::ConnectionId connectionId, int id, const std::string& leaderId) override;
    void SendSetGuildMessage(Engine::ConnectionId connectionId, int id, const std::string& message) override;
    void SendSetGuildMessage2(Engine::ConnectionId connectionId, int id, const std::string& message) override;
    // The string replaces the options as a whole; there is no send for a single option.
    void SendSetGuildOptions(Engine::ConnectionId connectionId, int id, const std::string& options) override;
    void SendSetGuildAutoAcceptRequests(Engine::ConnectionId connectionId, int id, bool autoAcceptRequests) override;
    void SendSetGuildScore(Engine::ConnectionId connectionId, int id, int score) override;
    void SendSetGuildRank(Engine::ConnectionId connectionId, int id, int rank) override;
    // The role number is a std::uint8_t, so a larger int passed here would be cut down to 0 to
    // 255: 256 would become 0.
    void SendSetGuildRole(Engine::ConnectionId connectionId, int id, std::uint8_t guildRole,
                          const GuildRoleData& role) override;
    void SendSetGuildMemberRole(Engine::ConnectionId connectionId, int id, const std::string& characterId,
                                std::uint8_t guildRole) override;
    // Takes the guild id alone and is the counterpart of SendSetGuildData.
    void SendClearGuildData(Engine::ConnectionId connectionId, int id) override;
    void SendAddGuildMember(Engine::ConnectionId connectionId, int id, const SocialCharacterData& member) override;
    void SendUpdateGuildMember(Engine::ConnectionId connectionId, int id, const SocialCharacterData& member) override;
    void SendRemoveGuildMember(Engine::ConnectionId connectionId, int id, const std::string& characterId) override;
    // Both values are plain ints, with dataId first and level second; the compiler will not notice
    // them swapped.
    void SendSetGuildSkillLevel(Engine::ConnectionId connectionId, int id, int dataId, int level) override;
    void SendSetGuildGold(Engine::ConnectionId connectionId, int id, int gold) override;
    void SendSetGuildLevelExpSkillPoint(Engine::ConnectionId connectionId, int id, int level, int exp,
                                        int skillPoint) override;
    void SendNotifyGuildInvitation(Engine::ConnectionId connectionId, const GuildInvitationData& invitation) override;

private:
    // The update is taken by const reference, so the temporary built in each caller lives until
    // the send call returns.
    void SendParty(ConnectionId connectionId, const UpdatePartyMessage& update);
    void SendGuild(ConnectionId connectionId, const UpdateGuildMessage& update);
    // Serves both kinds of group, which is why it alone among the helpers asks for a message id.
    void SendMember(ConnectionId connectionId, Engine::MessageId messageId, const UpdateSocialMemberMessage& update);
};

} // namespace Fenwyr
