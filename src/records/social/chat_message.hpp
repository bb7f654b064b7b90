#pragma once

#include "core/text/text_keys.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr {

FENWYR_ENUM(ChatChannel, std::uint8_t, Local, Global, Whisper, Party, Guild, System);

/// One line of chat. A server never trusts the sender fields of a line from a client.
struct ChatMessage {
    ChatChannel channel = ChatChannel::Local;
    std::string message;
    std::string senderUserId;
    std::string senderId;
    std::string senderName;
    std::string receiverUserId;
    std::string receiverId;
    std::string receiverName;
    /// The sender's guild; its name is sent only when there is one.
    int guildId = 0;
    std::string guildName;
    /// The party or guild that the line belongs to; sent only on those channels.
    int channelId = 0;
    bool sendByServer = false;
    std::int64_t timestamp = 0;
    int factionId = 0;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

/// A notice from the server, as the key of its text.
struct GameMessage {
    UITextKeys message = UITextKeys::NONE;

    void Serialize(ByteWriter& writer) const { writer.Write(message); }
    void Deserialize(ByteReader& reader) { reader.Read(message); }
};

/// A notice from the server, as the key of a format and the texts for its placeholders.
struct FormattedGameMessage {
    UIFormatKeys format = UIFormatKeys::UI_CUSTOM;
    std::vector<std::string> args;

    void Serialize(ByteWriter& writer) const { writer.Write(format, args); }
    void Deserialize(ByteReader& reader) { reader.Read(format, args); }
};

} // namespace Fenwyr
