#pragma once

#include "engine/replication/connection.hpp"

#include <cstddef>
#include <deque>

namespace Fenwyr::Engine {

/// The largest message that a peer sends or accepts.
inline constexpr std::size_t kMaxMessageSize = 1024 * 1024;

/// Something that happened on a connection.
struct TransportEvent {
    enum class Kind : std::uint8_t { Connected, Packet, Disconnected };

    Kind kind = Kind::Packet;
    ConnectionId connection = kNoConnection;
    /// One or more messages, each behind its packed length.
    Bytes packet;
    DisconnectReason reason = DisconnectReason::ConnectionFailed;
    int socketError = 0;
};

using TransportEvents = std::deque<TransportEvent>;

inline void AppendToPacket(ByteWriter& packet, ByteSpan message) {
    packet.WritePackedUInt64(message.size());
    packet.WriteRaw(message);
}

inline ByteSpan TakeFromPacket(ByteReader& packet) {
    return packet.ReadRaw(packet.ReadPackedUInt32());
}

} // namespace Fenwyr::Engine
