#pragma once

#include "engine/replication/messaging/client_transport_handler.hpp"
#include "engine/replication/messaging/server_transport_handler.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <set>
#include <string>

namespace Fenwyr::Engine {

/// A server, a client or both, driven by the frame, with no scenes or objects and no reserved messages.
///
/// Messages and requests go through `Server()` and `Client()`. Stopping and starting are safe inside any handler,
/// callback or update. Every override calls its base.
class NetworkManager : public Component {
public:
    /// Where `StartClient()` connects to. Kept from the last start.
    std::string networkAddress = "127.0.0.1";
    /// Also where a server listens. 0 takes any free port, which `Server().Port()` then tells.
    int networkPort = 7770;
    int maxConnections = 4;
    std::string connectionKey = "Fenwyr";
    /// Web sockets are not supported: with this set, a start that needs a socket fails.
    bool useWebSocket = false;
    bool webSocketSecure = false;
    int ticksPerSecond = 20;
    bool survivesSceneLoads = false;

    NetworkManager();

    void Describe(Fields& fields) override;

    ServerTransportHandler& Server() { return _server; }
    const ServerTransportHandler& Server() const { return _server; }
    ClientTransportHandler& Client() { return _client; }
    const ClientTransportHandler& Client() const { return _client; }

    bool IsServer() const { return _server.IsRunning(); }
    /// From the client's start to its stop, connected or not.
    bool IsClient() const { return _client.IsRunning(); }
    bool IsClientConnected() const { return _client.IsConnected(); }
    bool IsNetworkActive() const { return IsServer() || IsClient(); }
    /// Whether this is a host without a socket.
    bool IsOffline() const { return _isOffline; }
    /// The client's round-trip time in milliseconds; 0 on a host.
    virtual int Rtt() const { return _client.Rtt(); }

    /// These are false, with a logged error, when the role runs already or cannot start.
    virtual bool StartServer();
    virtual bool StartClient(std::string address, int port);
    bool StartClient() { return StartClient(networkAddress, networkPort); }
    /// Calls `StartServer`, then starts a client that is linked to it within the process.
    bool StartHost(bool isOffline = false);

    void StopClient();
    /// A host's client stops with it.
    void StopServer();
    /// Stops whatever runs, in this order: `OnStopClient` (still a server), `OnStopServer`, objects, `OnStopHost`.
    void StopHost();

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Receives, ticks, and sends.
    void Update() override;
    /// Sends what the rest of the frame has queued.
    void LateUpdate() override;
    void OnDestroy() override;

    /// Called once: when the component starts, or before the network does if that comes first.
    virtual void RegisterMessages() {}

    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnPeerConnected(ConnectionId connectionId) {}
    virtual void OnPeerDisconnected(ConnectionId connectionId) {}
    virtual void OnStartClient() {}
    virtual void OnClientConnected() {}
    /// The connection dropped or could not be made. The client stops afterwards, unless it is restarted here.
    virtual void OnClientDisconnected(const DisconnectInfo& info) {}
    /// Spawned objects still exist.
    virtual void OnStopClient() {}
    virtual void OnStopHost() {}

    /// Each comes at most once a frame, with the unscaled seconds since the last.
    virtual void OnServerTick(float deltaTime) {}
    virtual void OnClientTick(float deltaTime) {}

    /// Nothing runs any more: lets go of what the run has left. Comes before `OnStopHost`.
    virtual void ReleaseRun() {}
    /// The very end of a stop, unless a callback has started the network again.
    virtual void OnNetworkStopped() {}

private:
    /// In the order in which they are taken.
    enum class StopStep : std::uint8_t { CloseClient, TellClient, CloseServer, TellServer, Release, TellHost, Finish };

    /// Tells when a tick is due.
    class Ticker {
    public:
        void Restart();
        /// The seconds since the last tick if one is due.
        std::optional<float> Poll(int ticksPerSecond);

    private:
        double _lastTime = 0;
        double _nextTime = 0;
    };

    void EnsureRegistered();
    bool PrepareToStart(bool needsSocket);
    void Stop(bool includesServer, bool tellsHost);
    void TakeStopSteps();
    void Take(StopStep step);
    void HandleClientDisconnected(const DisconnectInfo& info);

    ServerTransportHandler _server;
    ClientTransportHandler _client;
    Ticker _serverTicker;
    Ticker _clientTicker;
    /// What is left of the stop in progress. A start from one of its callbacks takes the rest first.
    std::set<StopStep> _stopSteps;
    bool _isStopping = false;
    bool _isRegistered = false;
    bool _isOffline = false;
    bool _startsOffline = false;
};

} // namespace Fenwyr::Engine
