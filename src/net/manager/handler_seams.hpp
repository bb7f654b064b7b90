/*
 * Gathers the references through which a network manager reaches its handlers. The struct has no
 * logic of its own: the manager's methods fill, publish and clear what it holds.
 * ShareServerHandlers and SetClientHandlersRef copy the server's and the client's services into
 * GameInstance, but not the group that answers requests. An empty Ref means that the service is
 * absent, so code either checks a field or runs where it must have been filled.
 */
#pragma once

#include "engine/base/objects/object.hpp"

namespace Fenwyr {

// Declarations are enough here, as the struct only names these interfaces as arguments of
// Engine::Ref. A source file that calls through one of them must include that interface's own
// header.
class IClientBankHandlers;
class IClientCashShopHandlers;
class IClientCharacterHandlers;
class IClientChatHandlers;
class IClientFriendHandlers;
class IClientGachaHandlers;
class IClientGameMessageHandlers;
class IClientGuildHandlers;
class IClientInventoryHandlers;
class IClientMailHandlers;
class IClientOnlineCharacterHandlers;
class IClientPartyHandlers;
class IClientStorageHandlers;
class IClientUserContentHandlers;
class IServerBankMessageHandlers;
class IServerBuildingHandlers;
class IServerCashShopMessageHandlers;
class IServerCharacterHandlers;
class IServerCharacterMessageHandlers;
class IServerChatHandlers;
class IServerFriendMessageHandlers;
class IServerGachaMessageHandlers;
class IServerGameMessageHandlers;
class IServerGuildHandlers;
class IServerGuildMessageHandlers;
class IServerInventoryMessageHandlers;
class IServerMailHandlers;
class IServerMailMessageHandlers;
class IServerPartyHandlers;
class IServerPartyMessageHandlers;
class IServerStorageHandlers;
class IServerStorageMessageHandlers;
class IServerUserContentMessageHandlers;
class IServerUserHandlers;

/// The services that a network manager is made of. A derived manager fills them when it is created, before the
/// messages are registered; the requests of one that stays empty are answered as unimplemented.
struct HandlerSeams {
    // Published in the game instance when the server starts.
    Engine::Ref<IServerMailHandlers> ServerMailHandlers;
    // UpdateServerTimers dereferences this without a check, so a server needs it before its first
    // Update.
    Engine::Ref<IServerUserHandlers> ServerUserHandlers;
    Engine::Ref<IServerBuildingHandlers> ServerBuildingHandlers;
    Engine::Ref<IServerCharacterHandlers> ServerCharacterHandlers;
    Engine::Ref<IServerGameMessageHandlers> ServerGameMessageHandlers;
    Engine::Ref<IServerStorageHandlers> ServerStorageHandlers;
    // UpdateOnlineCharacters goes through the players twice with this and the guild handlers. It
    // first updates every member's entry and only then sends the lists, so that nobody receives
    // one that is half updated.
    Engine::Ref<IServerPartyHandlers> ServerPartyHandlers;
    Engine::Ref<IServerGuildHandlers> ServerGuildHandlers;
    Engine::Ref<IServerChatHandlers> ServerChatHandlers;

    // These answer the requests.
    Engine::Ref<IServerCashShopMessageHandlers> ServerCashShopMessageHandlers;
    Engine::Ref<IServerMailMessageHandlers> ServerMailMessageHandlers;
    Engine::Ref<IServerStorageMessageHandlers> ServerStorageMessageHandlers;
    Engine::Ref<IServerCharacterMessageHandlers> ServerCharacterMessageHandlers;
    Engine::Ref<IServerInventoryMessageHandlers> ServerInventoryMessageHandlers;
    Engine::Ref<IServerPartyMessageHandlers> ServerPartyMessageHandlers;
    Engine::Ref<IServerGuildMessageHandlers> ServerGuildMessageHandlers;
    Engine::Ref<IServerGachaMessageHandlers> ServerGachaMessageHandlers;
    Engine::Ref<IServerFriendMessageHandlers> ServerFriendMessageHandlers;
    Engine::Ref<IServerBankMessageHandlers> ServerBankMessageHandlers;
    Engine::Ref<IServerUserContentMessageHandlers> ServerUserContentMessageHandlers;

    // Published in the game instance when the client starts.
    Engine::Ref<IClientCashShopHandlers> ClientCashShopHandlers;
    Engine::Ref<IClientMailHandlers> ClientMailHandlers;
    Engine::Ref<IClientStorageHandlers> ClientStorageHandlers;
    // This and ClientOnlineCharacterHandlers are the client services whose state CleanHandlers
    // clears.
    Engine::Ref<IClientCharacterHandlers> ClientCharacterHandlers;
    Engine::Ref<IClientInventoryHandlers> ClientInventoryHandlers;
    Engine::Ref<IClientPartyHandlers> ClientPartyHandlers;
    Engine::Ref<IClientGuildHandlers> ClientGuildHandlers;
    Engine::Ref<IClientGachaHandlers> ClientGachaHandlers;
    Engine::Ref<IClientFriendHandlers> ClientFriendHandlers;
    Engine::Ref<IClientBankHandlers> ClientBankHandlers;
    Engine::Ref<IClientUserContentHandlers> ClientUserContentHandlers;
    Engine::Ref<IClientOnlineCharacterHandlers> ClientOnlineCharacterHandlers;
    Engine::Ref<IClientChatHandlers> ClientChatHandlers;

    // PrepareClientHandlers fills this one like those above, but SetClientHandlersRef does not
    // copy it into the game instance.
    Engine::Ref<IClientGameMessageHandlers> ClientGameMessageHandlers;
};

} // namespace Fenwyr
