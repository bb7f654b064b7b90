/*
 * Drives the connecting end through its states, over UDP or straight to a server object in the
 * same process. A start only sets `Connecting`; the later changes come from events that the base
 * class takes off its queue in `Update`. With a local server both ends refer to each other, and
 * `LocalServer` honours the link only while the server still points back at this client.
 */
#include "engine/replication/messaging/client_transport_handler.hpp"

#include "engine/base/log.hpp"
#include "engine/replication/messaging/server_transport_handler.hpp"
#include "engine/replication/transport/udp_transport.hpp"

namespace Fenwyr::Engine {

ClientTransportHandler::~ClientTransportHandler() {
    if (ServerTransportHandler* server = LocalServer()) {
        server->DetachLocalClient();
    }
}

bool ClientTransportHandler::Start(const std::string& address, int port) {
    if (!PrepareToStart()) {
        return false;
    }
    _udp = UdpTransport::Connect(address, port, connectionKey, _events);
    _state = State::Connecting;
    return true;
}

bool ClientTransportHandler::StartLocal(ServerTransportHandler& server) {
    // `PrepareToStart` has to run first: it may stop a dropped session, which empties the event
    // queue, and attaching posts `Connected` to that same queue.
    if (!PrepareToStart() || !server.AttachLocalClient(*this)) {
        return false;
    }
    _localServer = server;
    _state = State::Connecting;
    return true;
}

bool ClientTransportHandler::PrepareToStart() {
    // A handler of `onDisconnected` may start again at once; the dropped session is then closed
    // here first.
    if (HasDropped()) {
        Stop();
    }
    if (IsRunning()) {
        Log::Error("Network", "The client is running already");
    }
    return !IsRunning();
}

void ClientTransportHandler::Stop() {
    if (!IsRunning()) {
        return;
    }
    // Has to come before `_localServer` is cleared, because `LocalServer` finds the server through
    // it.
    if (ServerTransportHandler* server = LocalServer()) {
        server->DetachLocalClient();
    }
    _state = State::Stopped;
    _localServer = nullptr;
    _disconnectData.clear();
    EndSession();
    onStopped.Raise();
}

int ClientTransportHandler::Rtt() const {
    return _udp ? _udp->Rtt(kServerConnection) : 0;
}

bool ClientTransportHandler::Send(MessageId id, Payload payload, Route route) {
    return SendMessage(kServerConnection, id, payload, route);
}

ServerTransportHandler* ClientTransportHandler::LocalServer() const {
    return _localServer && _localServer->_localClient.Address() == this ? _localServer.Get() : nullptr;
}

bool ClientTransportHandler::Transmit(std::span<const ConnectionId> connections, Route route, ByteSpan message) {
    ServerTransportHandler* server = LocalServer();
    const ConnectionId idAtServer = server != nullptr ? server->LocalConnectionId() : kNoConnection;
    return IsConnected() && TransmitVia(server, idAtServer, connections, route, message);
}

void ClientTransportHandler::HandleConnected(ConnectionId connection) {
    _state = State::Connected;
    onConnected.Raise();
}

void ClientTransportHandler::HandleDisconnected(const TransportEvent& event) {
    _state = State::Dropped;
    onDisconnected.Raise({event.reason, event.socketError, std::move(_disconnectData)});
    // False when a handler has already stopped or restarted the client; a new session must not be
    // stopped here.
    if (HasDropped()) {
        Stop();
    }
}

} // namespace Fenwyr::Engine
