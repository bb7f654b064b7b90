#pragma once

#include "game/handlers/chat_handlers.hpp"
#include "net/network_service.hpp"

namespace Fenwyr {

class IPlayerCharacterData;

/// Who wrote a line, if that character plays here. Names are not unique, so only the server's own lines go by name.
IPlayerCharacterData* FindChatSender(const ChatMessage& message);

/// Delivers each chat line to those whom its channel reaches, and runs the game masters' commands.
class DefaultServerChatHandlers : public NetworkService, public IServerChatHandlers {
public:
    void OnChatMessage(const ChatMessage& message) override;
    bool CanSendSystemAnnounce(const ChatMessage& message) const override;

private:
    void DeliverLocally(const ChatMessage& line);
    void DeliverWhisper(const ChatMessage& line);
};

} // namespace Fenwyr
