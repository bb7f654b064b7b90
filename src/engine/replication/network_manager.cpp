/*
 * Runs a server, a client or both from the frame, and takes them down in a fixed order. Each start
 * goes through `PrepareToStart`, which completes any unfinished stop, registers the messages and
 * hands the key to both transports. Each frame then receives, ticks whichever role is due and
 * flushes. Stops do not act directly: they put steps in `_stopSteps`, and `TakeStopSteps` works
 * through them, so a callback can stop or start the network while a stop is in progress.
 */
#include "engine/replication/network_manager.hpp"

#include "engine/base/guarded.hpp"
#include "engine/base/memory.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "NetworkManager";
/// Keeps rounding from putting a tick off by a whole frame.
constexpr double kTimeTolerance = 0.0001;

} // namespace

// Makes the first poll due at once, and measures its elapsed time from this start and not from the
// previous run.
void NetworkManager::Ticker::Restart() {
    _lastTime = Time::PreciseUnscaledTime();
    _nextTime = _lastTime;
}

std::optional<float> NetworkManager::Ticker::Poll(int ticksPerSecond) {
    const double now = Time::PreciseUnscaledTime();
    if (now + kTimeTolerance < _nextTime) {
        return std::nullopt;
    }
    // The rate holds over uneven frames, but ticks that a stall has missed are not made up.
    _nextTime = std::max(_nextTime + 1.0 / std::max(ticksPerSecond, 1), now);
    return static_cast<float>(now - std::exchange(_lastTime, now));
}

NetworkManager::NetworkManager() {
    _server.onPeerConnected.Add(this, &NetworkManager::OnPeerConnected);
    _server.onPeerDisconnected.Add(this, &NetworkManager::OnPeerDisconnected);
    _client.onConnected.Add(this, &NetworkManager::OnClientConnected);
    // Goes through `HandleClientDisconnected` and not straight to the virtual method, so that the
    // stop follows whatever an override does.
    _client.onDisconnected.Add(this, &NetworkManager::HandleClientDisconnected);
}

void NetworkManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("networkAddress", networkAddress);
    fields.Add("networkPort", networkPort);
    fields.Add("maxConnections", maxConnections);
    fields.Add("connectionKey", connectionKey);
    fields.Add("useWebSocket", useWebSocket);
    fields.Add("webSocketSecure", webSocketSecure);
    fields.Add("ticksPerSecond", ticksPerSecond);
    fields.Add("survivesSceneLoads", survivesSceneLoads);
    fields.Action("StopHost", this, &NetworkManager::StopHost);
}

void NetworkManager::OnCreate() {
    if (survivesSceneLoads) {
        Scenes::KeepAcrossLoads(GetNode());
    }
}

void NetworkManager::OnStart() {
    EnsureRegistered();
}

void NetworkManager::EnsureRegistered() {
    // The flag is set before the call, so a start made from inside `RegisterMessages` does not
    // register everything twice.
    if (!std::exchange(_isRegistered, true)) {
        RegisterMessages();
    }
}

void NetworkManager::Update() {
    _server.Update();
    _client.Update();
    if (const auto elapsed = IsServer() ? _serverTicker.Poll(ticksPerSecond) : std::nullopt) {
        Guarded(kTag, [&] { OnServerTick(*elapsed); });
        _server.Flush();
    }
    // Asked anew after the server's tick, because `OnServerTick` may have stopped the client.
    if (const auto elapsed = IsClientConnected() ? _clientTicker.Poll(ticksPerSecond) : std::nullopt) {
        Guarded(kTag, [&] { OnClientTick(*elapsed); });
        _client.Flush();
    }
}

void NetworkManager::LateUpdate() {
    _server.Flush();
    _client.Flush();
}

void NetworkManager::OnDestroy() {
    Stop(true, false);
}

// Called inside a stop's callback, this takes the remaining steps before the new run begins. If
// `OnStopClient` starts a server during `StopHost`, the old server is closed and released here
// first, and the outer loop then finds no old steps left.
bool NetworkManager::PrepareToStart(bool needsSocket) {
    if (_client.HasDropped()) {
        _stopSteps.insert({StopStep::CloseClient, StopStep::TellClient});
        // While a server runs, its world is still in use, so the dropped client must not release
        // it.
        if (!IsServer()) {
            _stopSteps.insert(StopStep::Release);
        }
    }
    _stopSteps.erase(StopStep::Finish);
    TakeStopSteps();

    if (needsSocket && useWebSocket) {
        Log::Error(kTag, "Cannot start: web sockets are not supported");
        return false;
    }
    EnsureRegistered();
    _server.connectionKey = connectionKey;
    _client.connectionKey = connectionKey;
    return true;
}

bool NetworkManager::StartServer() {
    // `StartHost` passes this through a field because the virtual `StartServer` takes no
    // parameters. It is cleared on reading, so that a start made by a callback within
    // `PrepareToStart` does not turn offline as well.
    const bool isOffline = std::exchange(_startsOffline, false);
    if (!PrepareToStart(!isOffline)) {
        return false;
    }
    if (IsClient()) {
        Log::Error(kTag, "Cannot start a server while the client is running");
        return false;
    }
    if (!(isOffline ? _server.StartOffline() : _server.Start(networkPort, maxConnections))) {
        return false;
    }
    _isOffline = isOffline;
    _serverTicker.Restart();
    // A server that shows nothing is a host that runs for long, with all of its world in memory.
    if (!Application::HasGraphicsDevice()) {
        Memory::PreferLargePages();
    }
    OnStartServer();
    return true;
}

bool NetworkManager::StartClient(std::string address, int port) {
    if (!PrepareToStart(!IsServer())) {
        return false;
    }
    // A manager has one set of objects, so the client of one that serves can only be that server's own.
    if (!(IsServer() ? _client.StartLocal(_server) : _client.Start(address, port))) {
        return false;
    }
    // Stored after the start has worked, so a failed attempt leaves the previous address and port
    // in place.
    networkAddress = std::move(address);
    networkPort = port;
    _clientTicker.Restart();
    OnStartClient();
    return true;
}

bool NetworkManager::StartHost(bool isOffline) {
    _startsOffline = isOffline;
    // `OnStartServer` may have stopped the server although the start returned true. Without the
    // second check, the client would then connect to `networkAddress` instead of linking to its
    // own server.
    const bool isServing = StartServer() && IsServer();
    // An override of `StartServer` may return before it reaches the base, which would leave the
    // flag set for a later start.
    _startsOffline = false;
    return isServing && StartClient();
}

void NetworkManager::StopClient() {
    Stop(false, false);
}

void NetworkManager::StopServer() {
    Stop(true, false);
}

void NetworkManager::StopHost() {
    Stop(true, true);
}

// What is added depends on what keeps running. `StopClient` on a host adds just the client's two
// steps; on a lone client it adds `Release` and `Finish` too. When nothing runs, nothing is added
// and no callback comes.
void NetworkManager::Stop(bool includesServer, bool tellsHost) {
    const bool stopsServer = includesServer && IsServer();
    if (!IsClient() && !stopsServer) {
        return;
    }
    if (IsClient()) {
        _stopSteps.insert({StopStep::CloseClient, StopStep::TellClient});
    }
    if (stopsServer) {
        _stopSteps.insert({StopStep::CloseServer, StopStep::TellServer});
    }
    if (stopsServer || !IsServer()) {
        _stopSteps.insert({StopStep::Release, StopStep::Finish});
    }
    if (tellsHost) {
        _stopSteps.insert(StopStep::TellHost);
    }
    // A stop from inside a stop's callback only adds its steps, so that the callback finishes before objects go.
    if (!_isStopping) {
        TakeStopSteps();
    }
}

void NetworkManager::TakeStopSteps() {
    const bool wasStopping = std::exchange(_isStopping, true);
    while (!_stopSteps.empty()) {
        // The set is sorted by the enum, so the earliest step comes out first whatever the order
        // of insertion. It is removed before it is taken, so a nested call cannot take it again.
        const StopStep step = _stopSteps.extract(_stopSteps.begin()).value();
        Guarded(kTag, [&] { Take(step); });
    }
    // A nested call puts back true, which leaves the outer loop in charge of steps added later.
    _isStopping = wasStopping;
}

void NetworkManager::Take(StopStep step) {
    switch (step) {
    case StopStep::CloseClient:
        return _client.Stop();
    case StopStep::TellClient:
        return OnStopClient();
    case StopStep::CloseServer:
        _isOffline = false;
        return _server.Stop();
    case StopStep::TellServer:
        return OnStopServer();
    case StopStep::Release:
        return ReleaseRun();
    case StopStep::TellHost:
        return OnStopHost();
    case StopStep::Finish:
        return OnNetworkStopped();
    }
}

void NetworkManager::HandleClientDisconnected(const DisconnectInfo& info) {
    Guarded(kTag, [&] { OnClientDisconnected(info); });
    // Asked after the callback: a restart there has already completed the old client's stop, and
    // stopping without this check would end the new run.
    if (_client.HasDropped()) {
        StopClient();
    }
}

} // namespace Fenwyr::Engine
