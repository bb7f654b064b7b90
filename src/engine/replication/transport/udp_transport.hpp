#pragma once

#include "engine/base/result.hpp"
#include "engine/replication/transport/transport_event.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Fenwyr::Engine {

/// Connections over reliable UDP, as a listener or as one client. Small messages share packets.
///
/// It calls nobody back: what happens is appended to the event queue that it was given. Its resends and time-outs
/// follow the engine's clock.
class UdpTransport {
public:
    /// Port 0 takes any free port. `newConnectionId` names each peer that is let in.
    static Result<std::unique_ptr<UdpTransport>> Listen(int port, int maxConnections, std::string_view connectionKey,
                                                        std::function<ConnectionId()> newConnectionId,
                                                        TransportEvents& events);

    /// Begins to connect as `kServerConnection`. Every failure to do so comes as a disconnection.
    static std::unique_ptr<UdpTransport> Connect(const std::string& address, int port, std::string_view connectionKey,
                                                 TransportEvents& events);

    /// Says goodbye to every peer, without waiting for an answer.
    virtual ~UdpTransport() = default;

    /// Queues a message for each connection until the next `Flush` or `Poll`. False when one of them is not there.
    virtual bool SendToEach(std::span<const ConnectionId> connections, Route route, ByteSpan message) = 0;
    bool Send(ConnectionId connection, Route route, ByteSpan message) {
        return SendToEach({&connection, 1}, route, message);
    }
    virtual void Flush() = 0;
    /// Sends, resends and receives.
    virtual void Poll() = 0;
    /// Reports the disconnection at once, and closes when the peer has all that was sent to it.
    virtual void Disconnect(ConnectionId connection) = 0;

    /// In milliseconds; 0 without such a connection.
    virtual int Rtt(ConnectionId connection) const = 0;
    virtual int Port() const = 0;
};

} // namespace Fenwyr::Engine
