#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/replication/messaging/transport_handler.hpp"

#include <vector>

namespace Fenwyr::Engine {

class ClientTransportHandler;

/// The listening end: it stands alone, or inside a network manager.
class ServerTransportHandler : public TransportHandler {
public:
    Event<ConnectionId> onPeerConnected;
    /// Not raised for the connections that a stop closes.
    Event<ConnectionId> onPeerDisconnected;

    ~ServerTransportHandler() override;

    /// Port 0 takes any free port. False, with a logged error, when it runs already or cannot have the port.
    bool Start(int port, int maxConnections);
    /// Runs without a socket, for a client in this process alone.
    bool StartOffline();
    void Stop();

    bool IsRunning() const { return _isRunning; }
    /// The port that it listens on, or 0.
    int Port() const;

    /// In the order in which they connected.
    std::vector<ConnectionId> ConnectionIds() const { return _connections; }
    bool HasConnection(ConnectionId connection) const;
    /// The connection of the client in this process, or `kNoConnection`.
    ConnectionId LocalConnectionId() const { return _localConnection; }
    /// Whether a client of another process is connected.
    bool HasRemotePeer() const;
    /// The round-trip time in milliseconds; 0 for the client in this process.
    int Rtt(ConnectionId connection) const;

    /// False, and otherwise harmless, without such a connection.
    bool Send(ConnectionId connection, MessageId id, Payload payload = {}, Route route = {});
    void SendToAll(MessageId id, Payload payload = {}, Route route = {});
    void SendToEach(std::span<const ConnectionId> connections, MessageId id, Payload payload = {}, Route route = {});
    /// Runs this server's own handler inside the call, with `kNoConnection` as the sender.
    void Inject(MessageId id, Payload payload = {});

    /// What was sent before still arrives; what the peer sends is ignored from now on. `onPeerDisconnected` follows
    /// in the next update.
    void Disconnect(ConnectionId connection);

    /// Asks a client. An unsent request returns false and completes with `Error` inside the call.
    template <typename Request, typename Reply>
    bool SendRequest(ConnectionId connection, RequestType<Request, Reply> type,
                     const std::type_identity_t<Request>& request,
                     std::type_identity_t<ResponseCallback<Reply>> callback,
                     int timeoutMilliseconds = kDefaultRequestTimeoutMilliseconds, Payload extra = {}) {
        return StartRequest(connection, type.id, request, extra, timeoutMilliseconds,
                            Completing<Reply>(std::move(callback)));
    }

    template <typename Request, typename Reply>
    Task<Response<Reply>> SendRequestAsync(ConnectionId connection, RequestType<Request, Reply> type,
                                           const std::type_identity_t<Request>& request,
                                           int timeoutMilliseconds = kDefaultRequestTimeoutMilliseconds,
                                           Payload extra = {}) {
        const TaskSource<Response<Reply>> source;
        StartRequest(connection, type.id, request, extra, timeoutMilliseconds, Completing<Reply>(source));
        return source.GetTask();
    }

private:
    friend class ClientTransportHandler;

    bool AttachLocalClient(TransportHandler& client);
    void DetachLocalClient();

    bool Transmit(std::span<const ConnectionId> connections, Route route, ByteSpan message) final;
    bool IsOpen(ConnectionId connection) const final { return HasConnection(connection); }
    void HandleConnected(ConnectionId connection) final;
    void HandleDisconnected(const TransportEvent& event) final;

    bool _isRunning = false;
    ConnectionId _lastConnectionId = kServerConnection;
    /// Ascending, because ids only grow.
    std::vector<ConnectionId> _connections;
    Ref<TransportHandler> _localClient;
    ConnectionId _localConnection = kNoConnection;
};

} // namespace Fenwyr::Engine
