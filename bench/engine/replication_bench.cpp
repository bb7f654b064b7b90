/*
 * Measures a server tick that replicates a thousand objects to 32 clients, and sets it against
 * sending the same number of bytes through ENet alone. CrowdedServer starts a real server, joins
 * its clients over the loopback and gives each a fixed set of objects to watch. Ticks are timed
 * with every object changed and with none changed. The byte count of one changed tick then sizes
 * the load that BareHosts sends. Work on the server's side runs inside TimeOnly, and the clients
 * are drained after it.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/interest_manager.hpp"
#include "engine/replication/objects/network_behaviour.hpp"
#include "engine/scene/frame.hpp"

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <array>
#include <chrono>

// Each benchmark times the server alone. Its clients read their sockets between the timed spans.

namespace Fenwyr::Engine {
namespace {

constexpr int kConnections = 32;
constexpr int kObjects = 1000;
// Makes 32 * 120 = 3840 subscriptions in all, so an object is watched by nearly four clients on
// average.
constexpr int kObjectsSeen = 120;
/// One frame holds one tick, and every field is due in each.
constexpr float kFrameSeconds = 0.1f;

/// Leaves the subscriptions as they were set.
class FixedInterest final : public InterestManager {
    // Must do nothing: Populate sets the subscriptions by hand, and a rebuild by distance would
    // replace them.
    void UpdateInterestManagement(float) override {}
    void OnObjectSpawned(NetworkIdentity&) override {}
};

/// An object with a character's worth of fields.
class Walker final : public NetworkBehaviour {
public:
    // This is the one field that the benchmarks write. The others keep their first values and add
    // only what an unchanged field costs.
    SyncField<int> stamina{*this};
    SyncField<int> health{*this};
    SyncField<std::string> title{*this};
    SyncField<Vector3> aim{*this};
    SyncList<int> items{*this};
};

/// A server with its objects, and bare clients that only count what they get.
class CrowdedServer {
public:
    // The order matters. The clients must have joined before Populate can hand each player its
    // objects, and the last Settle lets the first burst of spawn messages pass before anything is
    // measured.
    CrowdedServer() {
        Clock::Simulate(1'700'000'000'000);
        _server.GetNode().AddComponent<FixedInterest>();
        // Port zero lets the system choose a free one. Connect asks the running server which it
        // got.
        _server.networkPort = 0;
        _server.maxConnections = kConnections;
        _server.StartServer();
        Connect();
        Populate();
        Settle();
    }

    ~CrowdedServer() {
        // The node belongs to the scene, so it is destroyed through the engine. The steps after it
        // let the removal run its course while the clients still exist.
        Destroy(_server.GetNode());
        Frame::Step(kFrameSeconds);
        Frame::Step(kFrameSeconds);
    }

    void ChangeEveryObject() {
        for (Walker* walker : _walkers) {
            // Counts up and wraps from 99 to 0, so the new value differs from the old one and the
            // field has something to send.
            walker->stamina.SetValue((walker->stamina.Value() + 1) % 100);
        }
    }

    void DrainClients() {
        for (ClientTransportHandler& client : _clients) {
            client.Update();
        }
    }

    /// What one tick with every object changed sends to each client, framing included.
    std::size_t BytesPerClient() {
        // Counts from zero over one frame, so earlier traffic must already have been drained. The
        // sum over all clients is shared out by whole division.
        _receivedBytes = 0;
        ChangeEveryObject();
        Frame::Step(kFrameSeconds);
        DrainClients();
        return _receivedBytes / kConnections;
    }

private:
    void Settle() {
        // Twenty frames of 0.1 s give two simulated seconds for messages to go back and forth
        // between both sides.
        for (int frame = 0; frame < 20; ++frame) {
            DrainClients();
            Frame::Step(kFrameSeconds);
        }
    }

    void Connect() {
        constexpr std::size_t kLengthAndId = 2;
        for (ClientTransportHandler& client : _clients) {
            for (const MessageId id :
                 {Protocol::kSceneChange, Protocol::kSpawnObject, Protocol::kOwnerChange, Protocol::kFieldUpdate}) {
                // The payload is counted but not read. The two bytes in front of it are added by
                // hand, because the reader no longer holds them. The handler keeps a pointer to
                // this object, which therefore must stay where it is.
                client.RegisterMessage(
                    id, [this](Message& message) { _receivedBytes += kLengthAndId + message.reader.Remaining(); });
            }
            client.EnableRequests(Protocol::kRequest, Protocol::kResponse);
            // The request can go out only once the connection stands, so it waits for the event.
            // The captured client is an element of the member array, so the reference outlives the
            // loop.
            client.onConnected.Add([&] { client.SendRequest(Protocol::kEnterGame, {_server.packetVersion}, nullptr); });
            client.Start("127.0.0.1", _server.Server().Port());
        }
        Settle();
    }

    void Populate() {
        Node& source = Node::CreateTemplate("Walker");
        const NetworkIdentity& identity = source.AddComponent<NetworkIdentity>();
        source.AddComponent<Walker>();
        _server.Templates().Register(identity);
        for (int index = 0; index < kObjects; ++index) {
            _walkers.push_back(_server.Objects().Spawn(identity.HashAssetId(), {}, {})->FindComponent<Walker>());
        }
        const std::vector<NetworkPlayer*> players = _server.Players();
        for (int index = 0; index < kConnections; ++index) {
            // Spreads the windows evenly over the ring of objects. Client 1 starts at 31 and
            // client 31 at 968, from where its 120 objects run to 999 and on from 0 to 87.
            // Neighbouring windows overlap by about 89 objects.
            const int first = index * kObjects / kConnections;
            std::vector<ObjectId> seen;
            for (int offset = 0; offset < kObjectsSeen; ++offset) {
                seen.push_back(_walkers[(first + offset) % kObjects]->GetObjectId());
            }
            // Throws if fewer players have joined than expected, so a failed connection ends the
            // run here instead of giving figures for a smaller crowd.
            NetworkPlayer& player = *players.at(index);
            // The first object of the window becomes the player's own, and the subscriptions are
            // then set with it as the watcher.
            NetworkIdentity& watcher = *_walkers[first]->Identity();
            watcher.SetOwner(player.GetConnectionId());
            player.SetReady(true);
            player.ReplaceSubscriptions(watcher, std::move(seen));
        }
    }

    GameNetworkManager& _server = Node::Create("Server").AddComponent<GameNetworkManager>();
    std::array<ClientTransportHandler, kConnections> _clients;
    std::vector<Walker*> _walkers;
    std::size_t _receivedBytes = 0;
};

/// The same server and clients in the transport library alone.
class BareHosts {
public:
    BareHosts() {
        // The zeroed address leaves the port to the system. The clients connect to the address
        // that the created host holds.
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        _server = enet_host_create(&address, kConnections, 1, 0, 0);
        for (ENetHost*& client : _clients) {
            client = enet_host_create(nullptr, 1, 1, 0, 0);
            enet_host_connect(client, &_server->address, 1, 0);
        }
        // ENet moves a handshake forward only when a host is serviced, so both ends are pumped in
        // turn until every client counts as connected.
        while (_server->connectedPeers < kConnections) {
            DrainClients();
            Drain(_server);
        }
    }

    ~BareHosts() {
        std::ranges::for_each(_clients, &enet_host_destroy);
        enet_host_destroy(_server);
    }

    void SendToEach(ByteSpan bytes) {
        constexpr std::size_t kFullPacket = 1300;
        Drain(_server);
        for (ENetPeer& peer : std::span(_server->peers, _server->peerCount)) {
            // ENet drops unreliable packets by chance when the throttle is below full scale.
            // Setting it before each send makes sure that the whole load goes out.
            peer.packetThrottle = ENET_PEER_PACKET_THROTTLE_SCALE;
            // Cuts the load into packets of at most 1300 bytes: 3000 bytes go as 1300, 1300 and
            // 400. The flag of zero makes them unreliable, and ENet copies the bytes into each
            // packet.
            for (std::size_t sent = 0; sent < bytes.size(); sent += kFullPacket) {
                enet_peer_send(&peer, 0,
                               enet_packet_create(&bytes[sent], std::min(kFullPacket, bytes.size() - sent), 0));
            }
        }
        // Sending only queues the packets. The flush puts them on the socket now, within the timed
        // span.
        enet_host_flush(_server);
    }

    void DrainClients() { std::ranges::for_each(_clients, &Drain); }

private:
    static void Drain(ENetHost* host) {
        ENetEvent event;
        // A timeout of zero returns at once when nothing is waiting. Connection events carry a
        // null packet, which ENet's destroy accepts.
        while (enet_host_service(host, &event, 0) > 0) {
            enet_packet_destroy(event.packet);
        }
    }

    ENetHost* _server = nullptr;
    std::array<ENetHost*, kConnections> _clients{};
};

template <typename Work>
void TimeOnly(benchmark::State& state, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // Reports wall time as the iteration's time, which counts only for benchmarks registered with
    // UseManualTime.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Tick(benchmark::State& state) {
    CrowdedServer server;
    for (auto _ : state) {
        TimeOnly(state, [&] {
            server.ChangeEveryObject();
            Frame::Step(kFrameSeconds);
        });
        server.DrainClients();
    }
    // Runs one more changed tick after the loop, so the counting does not touch the times.
    state.counters["bytesPerClient"] = static_cast<double>(server.BytesPerClient());
}

void QuietTick(benchmark::State& state) {
    CrowdedServer server;
    for (auto _ : state) {
        TimeOnly(state, [] { Frame::Step(kFrameSeconds); });
        server.DrainClients();
    }
}

void TransportFloor(benchmark::State& state) {
    // The temporary server is gone by the end of this line, before the bare hosts start. Only the
    // size of the buffer matters, not what is in it.
    const Bytes bytes(CrowdedServer().BytesPerClient());
    BareHosts hosts;
    for (auto _ : state) {
        TimeOnly(state, [&] { hosts.SendToEach(bytes); });
        hosts.DrainClients();
    }
    state.counters["bytesPerClient"] = static_cast<double>(bytes.size());
}

BENCHMARK(Tick)->Name("Replication/Tick")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(QuietTick)->Name("Replication/QuietTick")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TransportFloor)->Name("Replication/TransportFloor")->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Engine
