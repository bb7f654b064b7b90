#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/bank_handlers.hpp"
#include "game/handlers/cash_shop_handlers.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "game/handlers/gacha_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "net/protocol/bank_messages.hpp"
#include "net/protocol/cash_shop_messages.hpp"
#include "net/protocol/friend_messages.hpp"
#include "net/protocol/gacha_messages.hpp"
#include "net/protocol/guild_messages.hpp"
#include "net/protocol/mail_messages.hpp"
#include "net/protocol/party_messages.hpp"
#include "net/protocol/storage_messages.hpp"
#include "net/server/registries/default_server_user_handlers.hpp"

#include <map>
#include <mutex>

// The handler sets of a map server. Its own request logic runs elsewhere, so each request handler here takes its
// request and answers nothing: the requester's time-out ends it.

namespace Fenwyr {

namespace Engine {
class NetworkManager;
}

/// Keeps the guilds of every map server in this process, and their pending invitations.
class MMOServerGuildHandlers : public Engine::Component, public IServerGuildHandlers {
public:
    /// Milliseconds of game time that an invitation stays pending after each time it is made.
    static constexpr int GuildInvitationDuration = 10'000;

    static std::string InvitationId(int guildId, std::string_view characterId);

    int GuildsCount() const override;
    std::vector<GuildData*> GetGuilds() override;
    GuildData* TryGetGuild(int guildId) override;
    bool ContainsGuild(int guildId) const override;
    void SetGuild(int guildId, GuildData guild) override;
    void RemoveGuild(int guildId) override;
    bool HasGuildInvitation(int guildId, const std::string& characterId) const override;
    /// A renewed invitation lives its full time again; the timer of an earlier one then does nothing.
    void AppendGuildInvitation(int guildId, const std::string& characterId) override;
    void RemoveGuildInvitation(int guildId, const std::string& characterId) override;
    void ClearGuild() override;
    Engine::Task<> IncreaseGuildExp(IPlayerCharacterData& character, int exp) override;
    Engine::Task<> IncreaseGuildGold(IPlayerCharacterData& character, int gold) override;

private:
    struct Registry {
        std::mutex mutex;
        std::map<int, std::unique_ptr<GuildData>> guilds;
        /// Each invitation with the number of its latest append.
        std::map<std::string, std::uint64_t, std::less<>> invitations;
        std::uint64_t lastAppend = 0;
    };

    static Registry& Shared();
    Engine::Task<> ExpireInvitation(std::string invitationId, std::uint64_t append);
};

/// Holds no storage, but knows each storage's limits and who may use it.
class MMOServerStorageHandlers : public Engine::Component, public IServerStorageHandlers {
public:
    StorageContents& GetAllStorageItems() override;
    Engine::Task<UITextKeys> OpenStorage(Engine::ConnectionId connectionId, IPlayerCharacterData& character,
                                         IActivatableEntity* storageEntity, StorageId storageId) override;
    Engine::Task<> CloseStorage(Engine::ConnectionId connectionId) override;
    Engine::Task<> SaveStorage(Engine::ConnectionId connectionId, std::vector<CharacterItem> items) override;
    std::optional<StorageId> TryGetOpenedStorageId(Engine::ConnectionId connectionId) const override;
    Engine::Task<std::vector<CharacterItem>>
    ConvertStorageItems(StorageId storageId, std::vector<StorageConvertItemsEntry> convertItems) override;
    std::vector<CharacterItem> GetStorageItems(const StorageId& storageId) override;
    void SetStorageItems(const StorageId& storageId, std::vector<CharacterItem> items) override;
    bool IsStorageEntityOpen(const StorageEntity* storageEntity) const override;
    std::vector<CharacterItem> GetStorageEntityItems(const StorageEntity* storageEntity) override;
    Storage GetStorage(const StorageId& storageId, std::uint32_t& objectId) const override;
    bool CanAccessStorage(const IPlayerCharacterData& character, const StorageId& storageId) const override;
    void ClearStorage() override;
    void NotifyStorageItemsUpdated(StorageType storageType, const std::string& storageOwnerId) override;
    void SetStorageSavePending(const StorageId& storageId, bool isSavePending);

private:
    /// Handed out fresh on every call.
    StorageContents _emptyContents;
};

/// The default user registry, with the network manager beside it.
class MMOServerUserHandlers : public DefaultServerUserHandlers {
public:
    Engine::Ref<Engine::NetworkManager> Manager;

protected:
    void OnCreate() override;
};

/// Sends no mail.
class MMOServerMailHandlers : public Engine::Component, public IServerMailHandlers {
public:
    Engine::Task<bool> SendMail(Mail mail) override;
};

class MMOServerBankMessageHandlers : public Engine::Component, public IServerBankMessageHandlers {
public:
    FENWYR_BANK_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

class MMOServerCashShopMessageHandlers : public Engine::Component, public IServerCashShopMessageHandlers {
public:
    FENWYR_CASH_SHOP_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

class MMOServerFriendMessageHandlers : public Engine::Component, public IServerFriendMessageHandlers {
public:
    FENWYR_FRIEND_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

class MMOServerGachaMessageHandlers : public Engine::Component, public IServerGachaMessageHandlers {
public:
    FENWYR_GACHA_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

class MMOServerGuildMessageHandlers : public Engine::Component, public IServerGuildMessageHandlers {
public:
    FENWYR_GUILD_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

class MMOServerMailMessageHandlers : public Engine::Component, public IServerMailMessageHandlers {
public:
    FENWYR_MAIL_REQUESTS(FENWYR_OVERRIDE_HANDLER)

    /// The mail service is not reached from here, so both answer `UI_ERROR_SERVICE_NOT_AVAILABLE`.
    Engine::Task<UITextKeys> ClaimMailItems(std::string mailId, IPlayerCharacterData& character);
    Engine::Task<UITextKeys> DeleteMail(std::string mailId, std::string userId);
};

class MMOServerPartyMessageHandlers : public Engine::Component, public IServerPartyMessageHandlers {
public:
    FENWYR_PARTY_REQUESTS(FENWYR_OVERRIDE_HANDLER)
};

class MMOServerStorageMessageHandlers : public Engine::Component, public IServerStorageMessageHandlers {
public:
    FENWYR_STORAGE_REQUESTS(FENWYR_OVERRIDE_HANDLER)

    void SetStorageSavePending(const StorageId& storageId, bool isSavePending);
};

} // namespace Fenwyr
