#pragma once

#include <string_view>

namespace Fenwyr {

struct ChatMessage;

/// Sends a client's chat lines.
class IClientChatHandlers {
public:
    virtual ~IClientChatHandlers() = default;

    virtual void SendChatMessage(const ChatMessage& message) = 0;
};

/// Sees every chat line that reaches the server.
class IServerChatHandlers {
public:
    virtual ~IServerChatHandlers() = default;

    virtual void OnChatMessage(const ChatMessage& message) = 0;
    /// Whether the sender of this line may use the system channel.
    virtual bool CanSendSystemAnnounce(const ChatMessage& message) const = 0;
};

} // namespace Fenwyr
