/*
 * Times an interest update of the grid manager on a running server with up to 32 clients, at 1000
 * and at 4000 objects. PopulatedMap starts the server, connects the clients over loopback and only
 * then spawns the objects, because the first 32 objects are handed to the joined players in order.
 * The timed loop calls the update directly and steps no frames, so the rest of the server's work
 * stays out of the figure.
 */
#include "core/grid/grid_manager.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/scene/frame.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace Fenwyr {
namespace {

constexpr int kPlayers = 32;
constexpr float kSquareMetresPerObject = 400.0f;
constexpr float kFrameSeconds = 0.1f;

/// A server whose objects are spread evenly over a square, the first of them owned by ready players.
class PopulatedMap {
public:
    explicit PopulatedMap(int objectCount) {
        Engine::Clock::Simulate(1'700'000'000'000);
        // Port 0 lets the system pick a free port; the clients ask the server for the real one.
        _server.networkPort = 0;
        _server.maxConnections = kPlayers;
        _server.StartServer();
        Connect();
        Populate(objectCount);
    }

    ~PopulatedMap() {
        // The frames that follow run while the clients still exist, since members are destroyed
        // after this body.
        Engine::Destroy(_server.GetNode());
        Settle();
    }

    // Passing a whole interval as the elapsed time makes the update due at each call.
    void UpdateInterest() { _grid.UpdateInterestManagement(_grid.updateInterval); }
    std::size_t ObjectsSeenByOnePlayer() { return _server.Players().front()->SubscribedIds().size(); }

private:
    void Settle() {
        for (int frame = 0; frame < 20; ++frame) {
            Engine::Frame::Step(kFrameSeconds);
        }
    }

    void Connect() {
        for (Engine::ClientTransportHandler& client : _clients) {
            client.RegisterMessage(Engine::Protocol::kSceneChange, [](Engine::Message&) {});
            client.EnableRequests(Engine::Protocol::kRequest, Engine::Protocol::kResponse);
            // The handler is added before the start so that it cannot miss the connection. It
            // keeps a reference to the client, which stays valid because the array never moves its
            // elements.
            client.onConnected.Add(
                [&] { client.SendRequest(Engine::Protocol::kEnterGame, {_server.packetVersion}, nullptr); });
            client.Start("127.0.0.1", _server.Server().Port());
        }
        // Waits until all players have joined, but for no more than 100 frames, which is 10
        // seconds of frame time.
        for (int frame = 0; frame < 100 && _server.Players().size() < kPlayers; ++frame) {
            for (Engine::ClientTransportHandler& client : _clients) {
                client.Update();
            }
            Engine::Frame::Step(kFrameSeconds);
        }
    }

    void Populate(int objectCount) {
        const auto& source = Engine::Node::CreateTemplate("Walker").AddComponent<Engine::NetworkIdentity>();
        _server.Templates().Register(source);
        // The square grows with the count to keep the density equal: about 632 m a side for 1000
        // objects and 1265 m for 4000.
        const float side = std::sqrt(static_cast<float>(objectCount) * kSquareMetresPerObject);
        const std::vector<Engine::NetworkPlayer*> players = _server.Players();
        // The fixed seed gives the same places in every run.
        Engine::SeededRandom random(1);
        for (int index = 0; index < objectCount; ++index) {
            const Vector3 position = Vector3{random.NextDouble(), 0.0, random.NextDouble()} * side;
            Engine::NetworkIdentity& object = *_server.Objects().Spawn(source.HashAssetId(), position, {});
            if (index < kPlayers) {
                // With fewer players than expected, at() throws here before the unchecked index
                // below is reached.
                object.SetOwner(players.at(index)->GetConnectionId());
                players[index]->SetReady(true);
            }
        }
    }

    // The server must be declared before the grid, whose initializer adds it to the server's node.
    Engine::GameNetworkManager& _server = Engine::Node::Create("Server").AddComponent<Engine::GameNetworkManager>();
    GridManager& _grid = _server.GetNode().AddComponent<GridManager>();
    std::array<Engine::ClientTransportHandler, kPlayers> _clients;
};

/// One whole interest update. Four times the objects must cost at most five times as much.
void Interest(benchmark::State& state) {
    PopulatedMap map(static_cast<int>(state.range(0)));
    for (auto iteration : state) {
        map.UpdateInterest();
    }
    state.counters["seen"] = static_cast<double>(map.ObjectsSeenByOnePlayer());
}

BENCHMARK(Interest)->Name("Grid/Interest")->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr
