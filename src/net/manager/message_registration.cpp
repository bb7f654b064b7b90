/*
 * Ties message and request ids to the functions that handle them, on both the client and the
 * server side of the manager. RegisterMessages is the entry: the base manager registers first,
 * then the handlers here, then dev extensions and add-ons. Optional handler sets are read from the
 * manager's members at that moment, and a null set leaves its ids without a handler from this
 * code. The request lists are macros that are expanded against one handler set at a time.
 */
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/protocol/request_types.hpp"

#include <type_traits>

namespace Fenwyr {

namespace Ids = GameNetworkingConsts;

// The handler set members must be assigned before this runs, since a set that is still null here
// is skipped and nothing in these functions comes back to it. Extensions and add-ons come last,
// when the built-in ids have already been through registration.
void BaseGameNetworkManager::RegisterMessages() {
    GameNetworkManager::RegisterMessages();
    RegisterHandlerMessages();
    // Served by the manager itself and outside any null check, so this request has a handler even
    // when every optional set is null.
    Server().RegisterRequest(Ids::SafeDisconnect, this, &BaseGameNetworkManager::HandleRequestSafeDisconnect);
    // Hooks are found by name, so the string must equal the one a method was added under.
    // InstallDevExtDemo adds to this very name, and a misspelling would not be caught by the
    // compiler.
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "RegisterClientMessages");
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "RegisterServerMessages");
    RunAddOns("RegisterMessages", &BaseGameNetworkManagerComponent::RegisterMessages);
}

void BaseGameNetworkManager::RegisterHandlerMessages() {
    // The manager handles these messages itself, so they need no null check, unlike the sets
    // below.
    Client().RegisterMessage(Ids::Warp, this, &BaseGameNetworkManager::HandleWarpAtClient);
    Client().RegisterMessage(Ids::Chat, this, &BaseGameNetworkManager::HandleChatAtClient);
    Client().RegisterMessage(Ids::UpdateTimeOfDay, this, &BaseGameNetworkManager::HandleUpdateDayNightTimeAtClient);
    Client().RegisterMessage(Ids::UpdateMapInfo, this, &BaseGameNetworkManager::HandleUpdateMapInfoAtClient);
    Client().RegisterMessage(Ids::EntityState, this, &BaseGameNetworkManager::HandleServerEntityStateAtClient);
    // The condition declares the pointer and tests it in one step, so the name `handlers` can be
    // used again with another type in the next block.
    if (IClientOnlineCharacterHandlers* handlers = ClientOnlineCharacterHandlers) {
        Client().RegisterMessage(Ids::NotifyOnlineCharacter, handlers,
                                 &IClientOnlineCharacterHandlers::HandleNotifyOnlineCharacter);
    }
    if (IClientGameMessageHandlers* handlers = ClientGameMessageHandlers) {
        using Handlers = IClientGameMessageHandlers;
        Client().RegisterMessage(Ids::GameMessage, handlers, &Handlers::HandleGameMessage);
        Client().RegisterMessage(Ids::FormattedGameMessage, handlers, &Handlers::HandleFormattedGameMessage);
        Client().RegisterMessage(Ids::UpdatePartyMember, handlers, &Handlers::HandleUpdatePartyMember);
        Client().RegisterMessage(Ids::UpdateParty, handlers, &Handlers::HandleUpdateParty);
        Client().RegisterMessage(Ids::UpdateGuildMember, handlers, &Handlers::HandleUpdateGuildMember);
        Client().RegisterMessage(Ids::UpdateGuild, handlers, &Handlers::HandleUpdateGuild);
        Client().RegisterMessage(Ids::NotifyRewardExp, handlers, &Handlers::HandleNotifyRewardExp);
        Client().RegisterMessage(Ids::NotifyRewardGold, handlers, &Handlers::HandleNotifyRewardGold);
        Client().RegisterMessage(Ids::NotifyRewardItem, handlers, &Handlers::HandleNotifyRewardItem);
        Client().RegisterMessage(Ids::NotifyRewardCurrency, handlers, &Handlers::HandleNotifyRewardCurrency);
        Client().RegisterMessage(Ids::NotifyStorageOpened, handlers, &Handlers::HandleNotifyStorageOpened);
        Client().RegisterMessage(Ids::NotifyStorageClosed, handlers, &Handlers::HandleNotifyStorageClosed);
        Client().RegisterMessage(Ids::NotifyStorageItemsUpdated, handlers, &Handlers::HandleNotifyStorageItems);
        Client().RegisterMessage(Ids::NotifyPartyInvitation, handlers, &Handlers::HandleNotifyPartyInvitation);
        Client().RegisterMessage(Ids::NotifyGuildInvitation, handlers, &Handlers::HandleNotifyGuildInvitation);
    }

    // Chat and EntityState are registered at the client as well, with other handlers: the
    // receiving side decides which function runs for the same id.
    Server().RegisterMessage(Ids::Chat, this, &BaseGameNetworkManager::HandleChatAtServer);
    Server().RegisterMessage(Ids::EntityState, this, &BaseGameNetworkManager::HandleClientEntityStateAtServer);
    if (IServerCharacterHandlers* handlers = ServerCharacterHandlers) {
        // The id is shared with the client's notification, but here it carries the question: the
        // server's handler is the Request method, the client's the Notify method.
        Server().RegisterMessage(Ids::NotifyOnlineCharacter, handlers,
                                 &IServerCharacterHandlers::HandleRequestOnlineCharacter);
    }
    RegisterRequests();
}

// Turns one list entry into one registration. An entry whose Name is Foo becomes
// RegisterRequest(Ids::Foo, handlers, &Interface::HandleRequestFoo), where Interface is whatever
// type the local variable `handlers` points to. The macro therefore works only where such a
// variable is in scope. The other three parameters are not used here, but the lists pass four
// arguments for each entry.
#define FENWYR_SERVE(id, Name, Asked, Answer)                                                                          \
    Server().RegisterRequest(Ids::Name, handlers, &std::remove_pointer_t<decltype(handlers)>::HandleRequest##Name);

// Each block declares `handlers` with its own interface type, and that is how the same macro
// reaches a different class each time. A new entry in a list needs an id of that name and a
// HandleRequest method of that name in the matching interface, or this function stops compiling.
void BaseGameNetworkManager::RegisterRequests() {
    if (IServerCashShopMessageHandlers* handlers = ServerCashShopMessageHandlers) {
        FENWYR_CASH_SHOP_REQUESTS(FENWYR_SERVE)
    }
    if (IServerMailMessageHandlers* handlers = ServerMailMessageHandlers) {
        FENWYR_MAIL_REQUESTS(FENWYR_SERVE)
    }
    if (IServerStorageMessageHandlers* handlers = ServerStorageMessageHandlers) {
        FENWYR_STORAGE_REQUESTS(FENWYR_SERVE)
    }
    if (IServerCharacterMessageHandlers* handlers = ServerCharacterMessageHandlers) {
        FENWYR_CHARACTER_REQUESTS(FENWYR_SERVE)
    }
    if (IServerInventoryMessageHandlers* handlers = ServerInventoryMessageHandlers) {
        FENWYR_INVENTORY_REQUESTS(FENWYR_SERVE)
    }
    if (IServerPartyMessageHandlers* handlers = ServerPartyMessageHandlers) {
        FENWYR_PARTY_REQUESTS(FENWYR_SERVE)
    }
    if (IServerGuildMessageHandlers* handlers = ServerGuildMessageHandlers) {
        FENWYR_GUILD_REQUESTS(FENWYR_SERVE)
    }
    if (IServerGachaMessageHandlers* handlers = ServerGachaMessageHandlers) {
        FENWYR_GACHA_REQUESTS(FENWYR_SERVE)
    }
    if (IServerFriendMessageHandlers* handlers = ServerFriendMessageHandlers) {
        FENWYR_FRIEND_REQUESTS(FENWYR_SERVE)
    }
    if (IServerBankMessageHandlers* handlers = ServerBankMessageHandlers) {
        FENWYR_BANK_REQUESTS(FENWYR_SERVE)
    }
    if (IServerUserContentMessageHandlers* handlers = ServerUserContentMessageHandlers) {
        FENWYR_USER_CONTENT_REQUESTS(FENWYR_SERVE)
    }
}

#undef FENWYR_SERVE

// Answers with success at once and reads neither the context nor the request. The reply itself is
// all that the asker gets, and no server state changes here.
void BaseGameNetworkManager::HandleRequestSafeDisconnect(const RequestContext& context, EmptyMessage request,
                                                         const Responder<EmptyMessage>& result) {
    result.Success();
}

} // namespace Fenwyr
