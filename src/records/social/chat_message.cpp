/*
 * Sends and receives chat lines through one shared field list, so that writing and reading cannot
 * drift apart in order.
 */
#include "records/social/chat_message.hpp"

#include "records/wire.hpp"

namespace Fenwyr {
namespace {

template <typename Line, typename Transfer>
void TransferLine(Line& line, Transfer transfer) {
    transfer(line.channel, line.message, line.senderUserId, line.senderId, line.senderName);
    transfer(line.receiverUserId, line.receiverId, line.receiverName, line.guildId);
    // The guildId has been transferred just before, so a reader already knows whether a name
    // follows. Without one, guildName keeps its earlier value.
    if (line.guildId > 0) {
        transfer(line.guildName);
    }
    if (line.channel == ChatChannel::Party || line.channel == ChatChannel::Guild) {
        transfer(line.channelId);
    }
    transfer(line.sendByServer, line.timestamp, line.factionId);
}

} // namespace

void ChatMessage::Serialize(ByteWriter& writer) const {
    TransferLine(*this, Wire::WritingTo(writer));
}

void ChatMessage::Deserialize(ByteReader& reader) {
    TransferLine(*this, Wire::ReadingFrom(reader));
}

} // namespace Fenwyr
