/*
 * Fills the manager's client handlers, publishes the handlers of both sides in GameInstance, and
 * clears the state that they gather. The manager's fields are the source and the slots in
 * GameInstance are copies, so a field changed later shows there only after it has been published
 * again. For the same reason PrepareClientHandlers has to run before SetClientHandlersRef. The
 * server's handlers are not made here but are expected from elsewhere, and may be empty.
 */
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/default_client_chat_handlers.hpp"
#include "net/client/default_client_game_message_handlers.hpp"
#include "net/client/default_client_online_character_handlers.hpp"
#include "net/client/request_senders.hpp"

namespace Fenwyr {

// The first template argument is the interface looked for on the manager's node, the second the
// class added when nothing there provides it. A handler put on the node beforehand thus takes the
// place of the default, and a second call finds the components of the first. Every field is
// assigned anew, whatever it held before.
void BaseGameNetworkManager::PrepareClientHandlers() {
    Engine::Node& node = GetNode();
    ClientCashShopHandlers = node.GetOrAddComponent<IClientCashShopHandlers, DefaultClientCashShopHandlers>();
    ClientMailHandlers = node.GetOrAddComponent<IClientMailHandlers, DefaultClientMailHandlers>();
    ClientStorageHandlers = node.GetOrAddComponent<IClientStorageHandlers, DefaultClientStorageHandlers>();
    ClientCharacterHandlers = node.GetOrAddComponent<IClientCharacterHandlers, DefaultClientCharacterHandlers>();
    ClientInventoryHandlers = node.GetOrAddComponent<IClientInventoryHandlers, DefaultClientInventoryHandlers>();
    ClientPartyHandlers = node.GetOrAddComponent<IClientPartyHandlers, DefaultClientPartyHandlers>();
    ClientGuildHandlers = node.GetOrAddComponent<IClientGuildHandlers, DefaultClientGuildHandlers>();
    ClientGachaHandlers = node.GetOrAddComponent<IClientGachaHandlers, DefaultClientGachaHandlers>();
    ClientFriendHandlers = node.GetOrAddComponent<IClientFriendHandlers, DefaultClientFriendHandlers>();
    ClientBankHandlers = node.GetOrAddComponent<IClientBankHandlers, DefaultClientBankHandlers>();
    ClientUserContentHandlers = node.GetOrAddComponent<IClientUserContentHandlers, DefaultClientUserContentHandlers>();
    ClientOnlineCharacterHandlers =
        node.GetOrAddComponent<IClientOnlineCharacterHandlers, DefaultClientOnlineCharacterHandlers>();
    ClientChatHandlers = node.GetOrAddComponent<IClientChatHandlers, DefaultClientChatHandlers>();
    ClientGameMessageHandlers = node.GetOrAddComponent<IClientGameMessageHandlers, DefaultClientGameMessageHandlers>();
}

// One list serves both to publish and to withdraw, so a handler added to it cannot be left behind
// in GameInstance at the withdrawal. With isShared false, every slot listed is emptied, whatever
// it held.
void BaseGameNetworkManager::ShareServerHandlers(bool isShared) {
    const auto share = [isShared](auto& slot, const auto& handlers) {
        // Both arms must yield the same type. For the mail handlers, decltype gives a const
        // reference to Ref<IServerMailHandlers>; stripped of both, it is the plain Ref, whose
        // default value is empty.
        slot = isShared ? handlers : std::remove_cvref_t<decltype(handlers)>();
    };
    share(GameInstance::ServerMailHandlers, ServerMailHandlers);
    share(GameInstance::ServerUserHandlers, ServerUserHandlers);
    share(GameInstance::ServerBuildingHandlers, ServerBuildingHandlers);
    share(GameInstance::ServerCharacterHandlers, ServerCharacterHandlers);
    share(GameInstance::ServerGameMessageHandlers, ServerGameMessageHandlers);
    share(GameInstance::ServerStorageHandlers, ServerStorageHandlers);
    share(GameInstance::ServerPartyHandlers, ServerPartyHandlers);
    share(GameInstance::ServerGuildHandlers, ServerGuildHandlers);
    share(GameInstance::ServerChatHandlers, ServerChatHandlers);
}

void BaseGameNetworkManager::SetServerHandlersRef() {
    ShareServerHandlers(true);
}

// An empty field is copied like any other and so empties its slot, even if that slot was filled
// earlier.
void BaseGameNetworkManager::SetClientHandlersRef() {
    GameInstance::ClientCashShopHandlers = ClientCashShopHandlers;
    GameInstance::ClientMailHandlers = ClientMailHandlers;
    GameInstance::ClientStorageHandlers = ClientStorageHandlers;
    GameInstance::ClientCharacterHandlers = ClientCharacterHandlers;
    GameInstance::ClientInventoryHandlers = ClientInventoryHandlers;
    GameInstance::ClientPartyHandlers = ClientPartyHandlers;
    GameInstance::ClientGuildHandlers = ClientGuildHandlers;
    GameInstance::ClientGachaHandlers = ClientGachaHandlers;
    GameInstance::ClientFriendHandlers = ClientFriendHandlers;
    GameInstance::ClientBankHandlers = ClientBankHandlers;
    GameInstance::ClientUserContentHandlers = ClientUserContentHandlers;
    GameInstance::ClientOnlineCharacterHandlers = ClientOnlineCharacterHandlers;
    GameInstance::ClientChatHandlers = ClientChatHandlers;
}

// Clears what the handlers have gathered but keeps both the handlers and the references to them,
// so they can serve again without being prepared anew. Server and client are cleared in one call,
// whichever role was running, and each check lets a manager go without that service.
void BaseGameNetworkManager::CleanHandlers() {
    if (ServerUserHandlers) {
        ServerUserHandlers->ClearUsersAndPlayerCharacters();
    }
    if (ServerBuildingHandlers) {
        ServerBuildingHandlers->ClearBuildings();
    }
    if (ServerCharacterHandlers) {
        ServerCharacterHandlers->ClearOnlineCharacters();
    }
    if (ServerStorageHandlers) {
        ServerStorageHandlers->ClearStorage();
    }
    if (ServerPartyHandlers) {
        ServerPartyHandlers->ClearParty();
    }
    if (ServerGuildHandlers) {
        ServerGuildHandlers->ClearGuild();
    }
    if (ClientCharacterHandlers) {
        ClientCharacterHandlers->ClearSubscribedPlayerCharacters();
    }
    if (ClientOnlineCharacterHandlers) {
        ClientOnlineCharacterHandlers->ClearOnlineCharacters();
    }
}

} // namespace Fenwyr
