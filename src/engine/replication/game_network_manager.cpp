/*
 * Runs the server's and the client's ticks, keeps the client's view of server time and latency,
 * and clears a run's state when it ends. On a client that is not the host, each ping carries the
 * steady time of its sending; the server echoes that with its own time, and `HandlePong` feeds
 * both to `_serverClock`, which the timestamp and round-trip getters read. `_unansweredPings`
 * holds the send times that `AnswerWait` measures from. On a server the getters bypass the clock,
 * and the tick updates interest and then runs the object schedule.
 */
#include "engine/replication/game_network_manager.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/interest_manager.hpp"
#include "engine/replication/network_scene_loader.hpp"

#include <algorithm>
#include <limits>

namespace Fenwyr::Engine {
namespace {

constexpr float kPingInterval = 1.0f;
// A lost ping needs no resend, since another follows a second later, and a resend's delay would
// count in the measured round trip.
constexpr Route kPingRoute{0, Delivery::Unreliable};
/// Enough to read the wait by, however long a server stays silent; it reads the oldest two.
constexpr std::size_t kMostUnansweredPings = 64;

} // namespace

GameNetworkManager::GameNetworkManager() : _objects(*this) {
    survivesSceneLoads = true;
}

void GameNetworkManager::Describe(Fields& fields) {
    NetworkManager::Describe(fields);
    fields.Add("packetVersion", packetVersion);
    fields.Add("onlineScene", onlineScene);
    fields.Add("offlineScene", offlineScene);
    fields.Add("loadsOfflineSceneOnStop", loadsOfflineSceneOnStop);
}

NetworkSceneLoader& GameNetworkManager::SceneLoader() {
    return GetNode().GetOrAddComponent<NetworkSceneLoader>();
}

InterestManager& GameNetworkManager::Interest() {
    // `Setup` runs only while the reference is empty, so `OnStartServer` clears it to have each
    // server start set the component up again.
    if (!_interest) {
        _interest = GetNode().GetOrAddComponent<InterestManager>();
        _interest->Setup(*this);
    }
    return *_interest;
}

bool GameNetworkManager::IsForceHidden(NetworkIdentity& object, NetworkIdentity& watcher) const {
    return std::ranges::any_of(forceHideTests,
                               [&](const ForceHideTest& isHidden) { return isHidden(object, watcher); });
}

std::int64_t GameNetworkManager::ServerTimestamp() const {
    return IsServer() ? Clock::UnixMilliseconds() : _serverClock.Now();
}

// Until the clock has a sample, and on a server, the transport's own figure is given. The cap
// keeps a huge round trip from overflowing `int`.
int GameNetworkManager::Rtt() const {
    const std::optional<std::int64_t> roundTrip = _serverClock.LastRoundTrip();
    if (IsServer() || !roundTrip) {
        return NetworkManager::Rtt();
    }
    return static_cast<int>(std::min<std::int64_t>(*roundTrip, std::numeric_limits<int>::max()));
}

int GameNetworkManager::UsualRtt() const {
    const std::optional<std::int64_t> roundTrip = _serverClock.UsualRoundTrip();
    if (IsServer() || !roundTrip) {
        return NetworkManager::Rtt();
    }
    return static_cast<int>(std::min<std::int64_t>(*roundTrip, std::numeric_limits<int>::max()));
}

// With pings sent at 1000, 2000 and 3000 all unanswered and the clock at 3500, the wait is 1500,
// counted from the second. A single unanswered ping gives 0.
int GameNetworkManager::AnswerWait() const {
    if (IsServer() || _unansweredPings.size() < 2) {
        return 0;
    }
    const std::int64_t wait = Clock::SteadyMilliseconds() - _unansweredPings[1];
    return static_cast<int>(std::clamp<std::int64_t>(wait, 0, std::numeric_limits<int>::max()));
}

// The pointer leads into the map, so it stays good while other players come and go, but not after
// this player is erased or the run ends.
NetworkPlayer* GameNetworkManager::GetPlayer(ConnectionId connectionId) {
    const auto found = _players.find(connectionId);
    return found == _players.end() ? nullptr : &found->second;
}

std::vector<NetworkPlayer*> GameNetworkManager::Players() {
    std::vector<NetworkPlayer*> players;
    players.reserve(_players.size());
    for (auto& [connectionId, player] : _players) {
        players.push_back(&player);
    }
    return players;
}

void GameNetworkManager::Kick(ConnectionId connectionId, Payload data) {
    ByteWriter bytes;
    data.WriteTo(bytes);
    // The data has to be sent before `Disconnect`, while there is still a connection to carry it.
    // The client's `kDisconnect` handler stores the block for its `DisconnectInfo`.
    Server().Send(connectionId, Protocol::kDisconnect, [&](ByteWriter& writer) { writer.WriteBlock(bytes.Data()); });
    Server().Disconnect(connectionId);
}

ConnectionId GameNetworkManager::ClientConnectionId() const {
    return IsServer() ? Server().LocalConnectionId() : _clientConnectionId;
}

void GameNetworkManager::OnCreate() {
    NetworkManager::OnCreate();
    // Loading screens look for it on this node.
    SceneLoader();
}

void GameNetworkManager::OnDestroy() {
    // Cleared before the base call, so that a stop inside it does not make `OnNetworkStopped` load
    // the offline scene while this node is being destroyed.
    loadsOfflineSceneOnStop = false;
    NetworkManager::OnDestroy();
}

void GameNetworkManager::RegisterMessages() {
    Server().EnableRequests(Protocol::kRequest, Protocol::kResponse);
    Server().RegisterRequest(Protocol::kEnterGame, this, &GameNetworkManager::ServeEnterGame);
    Server().RegisterRequest(Protocol::kClientReady, this, &GameNetworkManager::ServeClientReady);
    Server().RegisterRequest(Protocol::kClientNotReady, this, &GameNetworkManager::ServeClientNotReady);
    Server().RegisterMessage(Protocol::kPing, this, &GameNetworkManager::HandlePing);

    Client().EnableRequests(Protocol::kRequest, Protocol::kResponse);
    Client().RegisterMessage(Protocol::kSceneChange, this, &GameNetworkManager::HandleScene);
    Client().RegisterMessage(Protocol::kPong, this, &GameNetworkManager::HandlePong);
    Client().RegisterMessage(Protocol::kDisconnect,
                             [this](Message& message) { Client().SetDisconnectData(message.reader.ReadBlock()); });
    _objects.RegisterMessages();
}

void GameNetworkManager::OnStartServer() {
    if (!IsServer()) {
        return;
    }
    _interest = nullptr;
    Interest();
    _serverScene = onlineScene;
    // `ReleaseRun` does not reset this count, so a load begun in an earlier run cannot be taken
    // for one of this run.
    ++_serverSceneSerial;
    LoadServerScene();
}

void GameNetworkManager::OnPeerDisconnected(ConnectionId connectionId) {
    // This finds the player through `_players`, so the erase must come after it, or the player's
    // objects would not be released.
    MakeNotReady(connectionId);
    _players.erase(connectionId);
}

void GameNetworkManager::OnServerTick(float deltaTime) {
    // Interest goes first, so that what the schedule runs finds this tick's subscriptions.
    Interest().UpdateInterestManagement(deltaTime);
    _objects.Schedule().Run();
}

void GameNetworkManager::OnClientTick(float deltaTime) {
    // On a host the server tick has the schedule to run, so running it here too would run it
    // twice. A host needs no pings either, as it reads the server's clock directly.
    if (IsServer()) {
        return;
    }
    _secondsToPing -= deltaTime;
    if (_secondsToPing <= 0) {
        _secondsToPing = kPingInterval;
        const std::int64_t now = Clock::SteadyMilliseconds();
        Client().Send(Protocol::kPing, [now](ByteWriter& writer) { writer.Write(now); }, kPingRoute);
        // At the limit pings are still sent but no longer noted. `AnswerWait` reads only the
        // second entry, so its result keeps growing correctly.
        if (_unansweredPings.size() < kMostUnansweredPings) {
            _unansweredPings.push_back(now);
        }
    }
    _objects.Schedule().Run();
}

// Echoing `askedAt` spares the server any record of pings, and lets the client take the round trip
// from its own steady clock alone.
void GameNetworkManager::HandlePing(Message& message) {
    const auto askedAt = message.reader.Read<std::int64_t>();
    const auto write = [&](ByteWriter& writer) { writer.Write(askedAt, ServerTimestamp()); };
    Server().Send(message.connectionId, Protocol::kPong, write, kPingRoute);
}

// The reads must follow the order in which `HandlePing` writes. An answer to the ping of 2000
// drops the entries 1000 and 2000 and keeps 3000; a late answer to 1000 then drops nothing.
void GameNetworkManager::HandlePong(Message& message) {
    const auto askedAt = message.reader.Read<std::int64_t>();
    _serverClock.AddSample(message.reader.Read<std::int64_t>(), askedAt);
    // The pings before the one answered were lost, or their answers come late; the server is heard either way.
    while (!_unansweredPings.empty() && _unansweredPings.front() <= askedAt) {
        _unansweredPings.pop_front();
    }
}

void GameNetworkManager::ReleaseRun() {
    // `FindComponent` is used because `SceneLoader()` would add a loader where there is none. The
    // load is cancelled before the state goes, so that it does not finish into a run that has
    // ended.
    if (auto* loader = FindComponent<NetworkSceneLoader>()) {
        loader->Cancel();
    }
    _players.clear();
    _isServerSceneLoaded = false;
    _clientConnectionId = kNoConnection;
    _clientSceneSerial = 0;
    _awaitedSceneSerial = 0;
    _serverClock = {};
    _unansweredPings.clear();
    // Last, because a destroy hook may start the next run.
    _objects.DespawnAll();
}

void GameNetworkManager::OnNetworkStopped() {
    // Should a client connect again while this load is under way, `OnClientConnected` cancels it.
    if (loadsOfflineSceneOnStop && !offlineScene.empty()) {
        SceneLoader().Load(offlineScene, false);
    }
}

} // namespace Fenwyr::Engine
