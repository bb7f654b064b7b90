/*
 * Serves remote peers over UDP and at most one client in the same process, which gets its messages
 * as packets posted to its queue. Both kinds draw their ids from one growing counter and share
 * `_connections`, so they are treated alike until `Transmit` parts them. A connection joins the
 * list when `Update` handles its `Connected` event; it leaves at once in `Disconnect`, or when its
 * `Disconnected` event is handled.
 */
#include "engine/replication/messaging/server_transport_handler.hpp"

#include "engine/base/log.hpp"
#include "engine/replication/transport/udp_transport.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "Network";

} // namespace

ServerTransportHandler::~ServerTransportHandler() {
    // The local client gets the news in its own queue, so it still learns of the end after this
    // object has gone.
    Disconnect(_localConnection);
}

bool ServerTransportHandler::Start(int port, int maxConnections) {
    if (!StartOffline()) {
        return false;
    }
    // Remote ids come from the counter that `AttachLocalClient` uses too. A stop does not set it
    // back, so a later session goes on with the numbering.
    auto listener =
        UdpTransport::Listen(port, maxConnections, connectionKey, [this] { return ++_lastConnectionId; }, _events);
    if (!listener) {
        Log::Error(kTag, "Cannot listen on port {}: {}", port, listener.Reason());
        _isRunning = false;
        return false;
    }
    _udp = std::move(*listener);
    return true;
}

bool ServerTransportHandler::StartOffline() {
    if (_isRunning) {
        Log::Error(kTag, "The server is running already");
        return false;
    }
    _isRunning = true;
    return true;
}

void ServerTransportHandler::Stop() {
    // This also posts a `Disconnected` to the server itself, which `EndSession` clears below
    // before any update can raise `onPeerDisconnected` for it.
    Disconnect(_localConnection);
    _isRunning = false;
    _connections.clear();
    EndSession();
}

int ServerTransportHandler::Port() const {
    return _udp ? _udp->Port() : 0;
}

bool ServerTransportHandler::HasConnection(ConnectionId connection) const {
    // Works only while the list stays ascending; an id inserted out of order could make an open
    // connection look closed.
    return std::ranges::binary_search(_connections, connection);
}

bool ServerTransportHandler::HasRemotePeer() const {
    return std::ranges::any_of(_connections,
                               [this](ConnectionId connection) { return connection != _localConnection; });
}

int ServerTransportHandler::Rtt(ConnectionId connection) const {
    return _udp ? _udp->Rtt(connection) : 0;
}

bool ServerTransportHandler::Send(ConnectionId connection, MessageId id, Payload payload, Route route) {
    return SendMessage(connection, id, payload, route);
}

void ServerTransportHandler::SendToAll(MessageId id, Payload payload, Route route) {
    SendToEach(_connections, id, payload, route);
}

void ServerTransportHandler::SendToEach(std::span<const ConnectionId> connections, MessageId id, Payload payload,
                                        Route route) {
    if (!connections.empty()) {
        SendMessage(connections, id, payload, route);
    }
}

void ServerTransportHandler::Inject(MessageId id, Payload payload) {
    ByteWriter message;
    message.WritePackedUInt16(id);
    payload.WriteTo(message);
    Dispatch(kNoConnection, message.Data());
}

void ServerTransportHandler::Disconnect(ConnectionId connection) {
    // Leaving the list at once makes `IsOpen` false, so `HandlePacket` ignores packets of this
    // peer that are still queued.
    std::erase(_connections, connection);
    if (connection == _localConnection && _localClient) {
        // Posted before the detaching, which clears `_localClient`.
        Post(*_localClient,
             {TransportEvent::Kind::Disconnected, kServerConnection, {}, DisconnectReason::RemoteClosed});
        DetachLocalClient();
    } else if (_udp) {
        _udp->Disconnect(connection);
    }
}

bool ServerTransportHandler::AttachLocalClient(TransportHandler& client) {
    if (!_isRunning || _localClient) {
        return false;
    }
    _localClient = client;
    _localConnection = ++_lastConnectionId;
    // Queued right away, so it stands ahead of any packet from the client, and the id is in
    // `_connections` by the time those are handled.
    Post(*this, {TransportEvent::Kind::Connected, _localConnection});
    Post(client, {TransportEvent::Kind::Connected, kServerConnection});
    return true;
}

void ServerTransportHandler::DetachLocalClient() {
    _localClient = nullptr;
    Post(*this, {TransportEvent::Kind::Disconnected, std::exchange(_localConnection, kNoConnection)});
}

bool ServerTransportHandler::Transmit(std::span<const ConnectionId> connections, Route route, ByteSpan message) {
    // With connections 4, 7 and 9 and the local client at 7, the client gets a posted packet and
    // UDP gets the spans {4} and {9}. One failure does not keep the rest from being tried, but the
    // result is true only if all succeeded.
    const auto local = std::ranges::find(connections, _localConnection);
    if (local == connections.end() || !_localClient) {
        return TransmitVia(nullptr, kServerConnection, connections, route, message);
    }
    const std::span<const ConnectionId> before(connections.begin(), local);
    const std::span<const ConnectionId> after(std::next(local), connections.end());
    bool wasSent = TransmitVia(_localClient.Get(), kServerConnection, {local, 1}, route, message);
    for (const std::span<const ConnectionId> remote : {before, after}) {
        if (!remote.empty()) {
            wasSent &= TransmitVia(nullptr, kServerConnection, remote, route, message);
        }
    }
    return wasSent;
}

void ServerTransportHandler::HandleConnected(ConnectionId connection) {
    _connections.push_back(connection);
    onPeerConnected.Raise(connection);
}

void ServerTransportHandler::HandleDisconnected(const TransportEvent& event) {
    std::erase(_connections, event.connection);
    _offences.erase(event.connection);
    onPeerDisconnected.Raise(event.connection);
    // Requests to this peer complete with `Timeout` now instead of waiting for their deadlines.
    EndRequestsOf(event.connection);
}

} // namespace Fenwyr::Engine
