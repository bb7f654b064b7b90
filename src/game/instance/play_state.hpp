#pragma once

#include "engine/base/event.hpp"
#include "game/definitions/storage.hpp"
#include "records/social/guild_data.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class IClientBankHandlers;
class IClientCashShopHandlers;
class IClientCharacterHandlers;
class IClientChatHandlers;
class IClientFriendHandlers;
class IClientGachaHandlers;
class IClientGuildHandlers;
class IClientInventoryHandlers;
class IClientMailHandlers;
class IClientOnlineCharacterHandlers;
class IClientPartyHandlers;
class IClientStorageHandlers;
class IClientUserContentHandlers;
class ICustomSummonManager;
class IItemUIVisibilityManager;
class IItemsContainerUIVisibilityManager;
class IPlayerCharacterData;
class IServerBuildingHandlers;
class IServerCharacterHandlers;
class IServerChatHandlers;
class IServerGameMessageHandlers;
class IServerGuildHandlers;
class IServerMailHandlers;
class IServerPartyHandlers;
class IServerStorageHandlers;
class IServerUserHandlers;

/// Who plays in this process, and the services of its roles; reached through `GameInstance`.
class PlayState {
public:
    static inline std::string UserId;
    static inline std::string AccessToken;
    static inline std::string SelectedCharacterId;
    static inline std::optional<PartyData> JoinedParty;
    static inline std::optional<GuildData> JoinedGuild;
    static inline StorageContents OpenedStorages;

    /// Raised on every write, even of the same character.
    static inline Engine::Event<IPlayerCharacterData*> OnSetPlayingCharacterEvent;

    // Filled while the process is a client. The interfaces are in game/handlers/.
    static inline Engine::Ref<IClientCashShopHandlers> ClientCashShopHandlers;
    static inline Engine::Ref<IClientMailHandlers> ClientMailHandlers;
    static inline Engine::Ref<IClientCharacterHandlers> ClientCharacterHandlers;
    static inline Engine::Ref<IClientInventoryHandlers> ClientInventoryHandlers;
    static inline Engine::Ref<IClientStorageHandlers> ClientStorageHandlers;
    static inline Engine::Ref<IClientPartyHandlers> ClientPartyHandlers;
    static inline Engine::Ref<IClientGuildHandlers> ClientGuildHandlers;
    static inline Engine::Ref<IClientGachaHandlers> ClientGachaHandlers;
    static inline Engine::Ref<IClientFriendHandlers> ClientFriendHandlers;
    static inline Engine::Ref<IClientBankHandlers> ClientBankHandlers;
    static inline Engine::Ref<IClientUserContentHandlers> ClientUserContentHandlers;
    static inline Engine::Ref<IClientOnlineCharacterHandlers> ClientOnlineCharacterHandlers;
    static inline Engine::Ref<IClientChatHandlers> ClientChatHandlers;

    // Filled while the process is a server.
    static inline Engine::Ref<IServerMailHandlers> ServerMailHandlers;
    static inline Engine::Ref<IServerUserHandlers> ServerUserHandlers;
    static inline Engine::Ref<IServerBuildingHandlers> ServerBuildingHandlers;
    static inline Engine::Ref<IServerGameMessageHandlers> ServerGameMessageHandlers;
    static inline Engine::Ref<IServerCharacterHandlers> ServerCharacterHandlers;
    static inline Engine::Ref<IServerStorageHandlers> ServerStorageHandlers;
    static inline Engine::Ref<IServerPartyHandlers> ServerPartyHandlers;
    static inline Engine::Ref<IServerGuildHandlers> ServerGuildHandlers;
    static inline Engine::Ref<IServerChatHandlers> ServerChatHandlers;

    // Filled while the gameplay screen is shown.
    static inline Engine::Ref<IItemUIVisibilityManager> ItemUIVisibilityManager;
    static inline Engine::Ref<IItemsContainerUIVisibilityManager> ItemsContainerUIVisibilityManager;

    static inline Engine::Ref<ICustomSummonManager> CustomSummonManager;

    /// Kept in the system's keyring; empty when there is none.
    static std::string RefreshToken();
    static void SetRefreshToken(const std::string& token);

    /// An entity reads as null once it is destroyed; a plain record must be taken back by its owner.
    static IPlayerCharacterData* PlayingCharacter();
    static void SetPlayingCharacter(IPlayerCharacterData* character);
    /// Null while the playing character is a plain record.
    static BasePlayerCharacterEntity* PlayingCharacterEntity() { return s_playingEntity; }

protected:
    /// Forgets the character, party, guild and storages without raising anything.
    static void ResetPlayState();

private:
    static inline IPlayerCharacterData* s_playingRecord = nullptr;
    static inline Engine::Ref<BasePlayerCharacterEntity> s_playingEntity;
};

} // namespace Fenwyr
