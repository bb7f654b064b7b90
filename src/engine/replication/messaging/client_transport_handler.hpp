#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/replication/messaging/transport_handler.hpp"

namespace Fenwyr::Engine {

class ServerTransportHandler;

/// The connecting end: it stands alone, or inside a network manager.
class ClientTransportHandler : public TransportHandler {
public:
    Event<> onConnected;
    /// The connection dropped or could not be made; the client stops afterwards. `Stop` does not raise it.
    Event<const DisconnectInfo&> onDisconnected;
    Event<> onStopped;

    ~ClientTransportHandler() override;

    /// Begins to connect; the outcome is `onConnected` or `onDisconnected`. False when it runs already.
    bool Start(const std::string& address, int port);
    /// The same for a server in this process. Messages still travel as bytes and wait for the receiver's update.
    bool StartLocal(ServerTransportHandler& server);
    void Stop();

    /// From the start until the stop.
    bool IsRunning() const { return _state != State::Stopped; }
    bool IsConnected() const { return _state == State::Connected; }
    /// Only while `onDisconnected` is being raised.
    bool HasDropped() const { return _state == State::Dropped; }
    /// The round-trip time in milliseconds; 0 to a server in this process.
    int Rtt() const;

    /// Keeps the bytes for the `DisconnectInfo` of this connection's end.
    void SetDisconnectData(ByteSpan data) { _disconnectData.assign(data.begin(), data.end()); }

    /// False, and otherwise harmless, when not connected.
    bool Send(MessageId id, Payload payload = {}, Route route = {});

    /// An unsent request returns false and completes with `Error` inside the call. `extra` goes behind the record.
    template <typename Request, typename Reply>
    bool SendRequest(RequestType<Request, Reply> type, const std::type_identity_t<Request>& request,
                     std::type_identity_t<ResponseCallback<Reply>> callback,
                     int timeoutMilliseconds = kDefaultRequestTimeoutMilliseconds, Payload extra = {}) {
        return StartRequest(kServerConnection, type.id, request, extra, timeoutMilliseconds,
                            Completing<Reply>(std::move(callback)));
    }

    template <typename Request, typename Reply>
    Task<Response<Reply>>
    SendRequestAsync(RequestType<Request, Reply> type, const std::type_identity_t<Request>& request,
                     int timeoutMilliseconds = kDefaultRequestTimeoutMilliseconds, Payload extra = {}) {
        const TaskSource<Response<Reply>> source;
        StartRequest(kServerConnection, type.id, request, extra, timeoutMilliseconds, Completing<Reply>(source));
        return source.GetTask();
    }

private:
    enum class State : std::uint8_t { Stopped, Connecting, Connected, Dropped };

    bool PrepareToStart();
    /// The server in this process, for as long as it keeps this client.
    ServerTransportHandler* LocalServer() const;

    bool Transmit(std::span<const ConnectionId> connections, Route route, ByteSpan message) final;
    bool IsOpen(ConnectionId connection) const final { return IsConnected(); }
    void HandleConnected(ConnectionId connection) final;
    void HandleDisconnected(const TransportEvent& event) final;

    State _state = State::Stopped;
    Ref<ServerTransportHandler> _localServer;
    Bytes _disconnectData;
};

} // namespace Fenwyr::Engine
