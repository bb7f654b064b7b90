/*
 * Forwards a chat message unchanged to the server through the network service's client, under the
 * Chat message type, and keeps no copy here.
 */
#pragma once

#include "game/handlers/chat_handlers.hpp"
#include "net/network_service.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "records/social/chat_message.hpp"

namespace Fenwyr {

/// Sends chat lines to the server.
class DefaultClientChatHandlers : public NetworkService, public IClientChatHandlers {
public:
    void SendChatMessage(const ChatMessage& message) override { Client().Send(GameNetworkingConsts::Chat, message); }
};

} // namespace Fenwyr
