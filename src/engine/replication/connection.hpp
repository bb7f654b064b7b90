#pragma once

#include "engine/base/saving/bytes.hpp"

#include <cstdint>

namespace Fenwyr::Engine {

/// Names a client on its server. Ids are never reused.
using ConnectionId = std::int64_t;
/// No connection; as an owner, the server.
inline constexpr ConnectionId kNoConnection = -1;
/// What a client calls its one connection.
inline constexpr ConnectionId kServerConnection = 0;

/// Names a spawned object on every peer; 0 is none.
using ObjectId = std::uint32_t;

inline constexpr int kChannelCount = 16;

enum class Delivery : std::uint8_t {
    /// Arrives once, in the order of its channel.
    ReliableOrdered,
    /// May be lost, but never arrives after something newer on its channel.
    Sequenced,
    /// May be lost or overtaken.
    Unreliable,
};

/// How a message travels. Channels do not wait for each other.
struct Route {
    std::uint8_t channel = 0;
    Delivery delivery = Delivery::ReliableOrdered;
};

enum class DisconnectReason : std::uint8_t {
    ConnectionFailed = 0,
    Timeout = 1,
    HostUnreachable = 2,
    NetworkUnreachable = 3,
    RemoteClosed = 4,
    ClosedByThisPeer = 5,
    Rejected = 6,
    InvalidProtocol = 7,
    NameUnresolved = 8,
    Reconnect = 9,
    PeerToPeer = 10,
    PeerNotFound = 11,
};

/// Why a connection ended.
struct DisconnectInfo {
    DisconnectReason reason = DisconnectReason::ConnectionFailed;
    /// The system's error number, or 0.
    int socketError = 0;
    /// What the server sent with a kick, if anything.
    Bytes data;
};

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::ConnectionId;
using Engine::kNoConnection;
using Engine::ObjectId;
} // namespace Fenwyr
