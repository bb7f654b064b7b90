/*
 * Implements the client's request interfaces by expanding each feature's request table into
 * methods that send over the network. A request goes from such a method to `SendRequest`, and its
 * answer comes back later through the callback. Most classes hold nothing of their own; the one
 * for characters also keeps an index of the characters seen.
 */
#pragma once

#include "engine/base/ordered_map.hpp"
#include "net/network_service.hpp"
#include "net/player_character_handle.hpp"
#include "net/protocol/request_types.hpp"

#include <string>

namespace Fenwyr {

// Made for each table row: a row named `X` becomes `RequestX`, sent under
// `GameNetworkingConsts::X`. The row's `id` is not used here. `override` makes the build fail when
// the interface has no method of that signature. The result is that of `SendRequest`, and tells
// nothing about the server's answer.
#define FENWYR_SEND_REQUEST(id, Name, Asked, Answer)                                                                   \
    bool Request##Name(const Asked& request, ResponseCallback<Answer> callback) override {                             \
        return Client().SendRequest(GameNetworkingConsts::Name, request, std::move(callback));                         \
    }

// Each of these sends the requests of one feature to the server, with the usual time-out.

class DefaultClientCashShopHandlers : public NetworkService, public IClientCashShopHandlers {
public:
    // A new row in the table adds its method here without further code.
    FENWYR_CASH_SHOP_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientMailHandlers : public NetworkService, public IClientMailHandlers {
public:
    FENWYR_MAIL_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientStorageHandlers : public NetworkService, public IClientStorageHandlers {
public:
    FENWYR_STORAGE_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientInventoryHandlers : public NetworkService, public IClientInventoryHandlers {
public:
    FENWYR_INVENTORY_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientPartyHandlers : public NetworkService, public IClientPartyHandlers {
public:
    FENWYR_PARTY_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientGuildHandlers : public NetworkService, public IClientGuildHandlers {
public:
    FENWYR_GUILD_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientGachaHandlers : public NetworkService, public IClientGachaHandlers {
public:
    FENWYR_GACHA_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientFriendHandlers : public NetworkService, public IClientFriendHandlers {
public:
    FENWYR_FRIEND_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientBankHandlers : public NetworkService, public IClientBankHandlers {
public:
    FENWYR_BANK_REQUESTS(FENWYR_SEND_REQUEST)
};

class DefaultClientUserContentHandlers : public NetworkService, public IClientUserContentHandlers {
public:
    FENWYR_USER_CONTENT_REQUESTS(FENWYR_SEND_REQUEST)
};

/// Also knows the player characters that this client sees.
class DefaultClientCharacterHandlers : public NetworkService, public IClientCharacterHandlers {
public:
    FENWYR_CHARACTER_REQUESTS(FENWYR_SEND_REQUEST)

    void SubscribePlayerCharacter(IPlayerCharacterData& character) override;
    // Must be given the same character that was subscribed, as entries are matched by character
    // and not by key.
    void UnsubscribePlayerCharacter(IPlayerCharacterData& character) override;
    IPlayerCharacterData* TryGetSubscribedPlayerCharacterById(std::string_view characterId) const override;
    IPlayerCharacterData* TryGetSubscribedPlayerCharacterByName(std::string_view characterName) const override;
    void ClearSubscribedPlayerCharacters() override;

private:
    // Holds the same characters as the map by name; a change to one must be made to the other.
    Engine::OrderedMap<std::string, PlayerCharacterHandle> _subscribedPlayerCharactersById;
    Engine::OrderedMap<std::string, PlayerCharacterHandle> _subscribedPlayerCharactersByName;
};

#undef FENWYR_SEND_REQUEST

} // namespace Fenwyr
