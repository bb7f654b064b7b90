#pragma once

#include "engine/base/objects/event.hpp"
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
    static std::string UserId;
    static std::string AccessToken;
    static std::string SelectedCharacterId;
    static std::optional<PartyData> JoinedParty;
    static std::optional<GuildData> JoinedGuild;
    static StorageContents OpenedStorages;

    /// Raised on every write, even of the same character.
    static Engine::Event<IPlayerCharacterData*> OnSetPlayingCharacterEvent;

    // Filled while the process is a client. The interfaces are in game/handlers/.
    static Engine::Ref<IClientCashShopHandlers> ClientCashShopHandlers;
    static Engine::Ref<IClientMailHandlers> ClientMailHandlers;
    static Engine::Ref<IClientCharacterHandlers> ClientCharacterHandlers;
    static Engine::Ref<IClientInventoryHandlers> ClientInventoryHandlers;
    static Engine::Ref<IClientStorageHandlers> ClientStorageHandlers;
    static Engine::Ref<IClientPartyHandlers> ClientPartyHandlers;
    static Engine::Ref<IClientGuildHandlers> ClientGuildHandlers;
    static Engine::Ref<IClientGachaHandlers> ClientGachaHandlers;
    static Engine::Ref<IClientFriendHandlers> ClientFriendHandlers;
    static Engine::Ref<IClientBankHandlers> ClientBankHandlers;
    static Engine::Ref<IClientUserContentHandlers> ClientUserContentHandlers;
    static Engine::Ref<IClientOnlineCharacterHandlers> ClientOnlineCharacterHandlers;
    static Engine::Ref<IClientChatHandlers> ClientChatHandlers;

    // Filled while the process is a server.
    static Engine::Ref<IServerMailHandlers> ServerMailHandlers;
    static Engine::Ref<IServerUserHandlers> ServerUserHandlers;
    static Engine::Ref<IServerBuildingHandlers> ServerBuildingHandlers;
    static Engine::Ref<IServerGameMessageHandlers> ServerGameMessageHandlers;
    static Engine::Ref<IServerCharacterHandlers> ServerCharacterHandlers;
    static Engine::Ref<IServerStorageHandlers> ServerStorageHandlers;
    static Engine::Ref<IServerPartyHandlers> ServerPartyHandlers;
    static Engine::Ref<IServerGuildHandlers> ServerGuildHandlers;
    static Engine::Ref<IServerChatHandlers> ServerChatHandlers;

    // Filled while the gameplay screen is shown.
    static Engine::Ref<IItemUIVisibilityManager> ItemUIVisibilityManager;
    static Engine::Ref<IItemsContainerUIVisibilityManager> ItemsContainerUIVisibilityManager;

    static Engine::Ref<ICustomSummonManager> CustomSummonManager;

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
    static IPlayerCharacterData* s_playingRecord;
    static Engine::Ref<BasePlayerCharacterEntity> s_playingEntity;
};

} // namespace Fenwyr
