/*
 * Takes a client from its connection into play, and moves everyone from scene to scene. The
 * enter-game request creates the player and is followed by a scene message; the client loads that
 * scene, keeps its serial and returns it in the ready request. The server makes a player ready
 * only if that serial still equals `_serverSceneSerial`, which tells an outdated ready from a
 * current one. A host loads each scene once, for both its sides, and `FinishHostClientScene`
 * brings the two together.
 */
#include "engine/base/guarded.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/network_scene_loader.hpp"

namespace Fenwyr::Engine {

using Protocol::EnterGameRequest;
using Protocol::EnterGameResponse;

void GameNetworkManager::OnClientConnected() {
    if (!IsServer()) {
        // The offline scene of an earlier stop must not open in the middle of this run.
        SceneLoader().Cancel();
    }
    // `HandleEnterGameResponse` uses this as the asking time of the first clock sample.
    _enterGameSentAt = Clock::SteadyMilliseconds();
    const auto onResponse = [this](const ResponseContext&, AckResponseCode code, const EnterGameResponse& response) {
        // A response that arrives once the client has stopped is dropped; otherwise an error code
        // would count as a refusal and stop the client again.
        if (IsClientConnected()) {
            HandleEnterGameResponse(code, response);
        }
    };
    Client().SendRequest(Protocol::kEnterGame, {packetVersion}, onResponse, kDefaultRequestTimeoutMilliseconds,
                         [this](ByteWriter& writer) { SerializeEnterGameData(writer); });
}

void GameNetworkManager::ServeEnterGame(const RequestContext& context, const EnterGameRequest& request,
                                        const Responder<EnterGameResponse>& respond) {
    // The response goes out inside this call, so the scene message is sent after it, and only to a
    // client that was let in.
    if (HandleEnterGameRequest(context, request, respond)) {
        SendScene(context.connectionId, false);
    }
}

bool GameNetworkManager::HandleEnterGameRequest(const RequestContext& context, const EnterGameRequest& request,
                                                const Responder<EnterGameResponse>& respond) {
    const ConnectionId connectionId = context.connectionId;
    ByteReader data(context.extra);
    // The order matters. The version is compared before the game's bytes are read, as another
    // version may lay them out differently. The connection is tested last because the override may
    // have kicked the client, and a player added after that would outlive its connection. A second
    // request from a player already in is refused, and the player stays.
    if (request.packetVersion != packetVersion || _players.contains(connectionId) ||
        !DeserializeEnterGameData(connectionId, data) || !Server().HasConnection(connectionId)) {
        respond.Error();
        return false;
    }
    _players.try_emplace(connectionId, *this, connectionId);
    respond.Success({connectionId, ServerTimestamp()});
    return true;
}

void GameNetworkManager::HandleEnterGameResponse(AckResponseCode code, const EnterGameResponse& response) {
    if (code != AckResponseCode::Success) {
        OnClientConnectionRefused();
        return;
    }
    _clientConnectionId = response.connectionId;
    // Gives the client a server time as soon as it has entered. If a pong has already set the
    // clock, its sample stands.
    if (_serverClock.Now() == 0) {
        _serverClock.AddSample(response.serverTimestamp, _enterGameSentAt);
    }
}

void GameNetworkManager::OnClientConnectionRefused() {
    StopClient();
}

bool GameNetworkManager::SendClientReady() {
    if (!IsClientConnected()) {
        return false;
    }
    const auto onResponse = [this](const ResponseContext&, AckResponseCode code, EmptyMessage) {
        if (IsClientConnected()) {
            HandleClientReadyResponse(code);
        }
    };
    // Before the first scene is finished the serial is 0. The server counts from 1, so a ready
    // sent that early changes nothing there.
    return Client().SendRequest(Protocol::kClientReady, {_clientSceneSerial}, onResponse,
                                kDefaultRequestTimeoutMilliseconds,
                                [this](ByteWriter& writer) { SerializeClientReadyData(writer); });
}

void GameNetworkManager::ServeClientReady(const RequestContext& context, const Protocol::ClientReadyRequest& request,
                                          const Responder<EmptyMessage>& respond) {
    NetworkPlayer* player = GetPlayer(context.connectionId);
    if (player == nullptr) {
        respond.Error();
        return;
    }
    // If the server moves from scene 3 to 4 while a ready for 3 is on its way, 3 does not match
    // and the player stays not ready until it sends 4. The answer is still success, so success
    // alone does not prove that the player became ready.
    if (player->IsReady() || request.sceneSerial != _serverSceneSerial) {
        respond.Success();
        return;
    }
    // Set before the game's code runs, because `InterestManager` skips players who are not ready:
    // a character spawned in there would see nothing until a later update.
    player->SetReady(true);
    bool isAccepted = false;
    try {
        ByteReader data(context.extra);
        isAccepted = DeserializeClientReadyData(context.connectionId, data);
    } catch (const std::exception&) {
        // Undoes the ready state before the exception goes on, so that no player stays ready after
        // a failed request. The lookup by id is deliberate: the override may have removed the
        // player, so `player` must not be used after that call.
        MakeNotReady(context.connectionId);
        throw;
    }
    if (!isAccepted) {
        MakeNotReady(context.connectionId);
    }
    respond(isAccepted ? AckResponseCode::Success : AckResponseCode::Error);
}

bool GameNetworkManager::SendClientNotReady() {
    return Client().SendRequest(Protocol::kClientNotReady, {}, nullptr);
}

void GameNetworkManager::ServeClientNotReady(const RequestContext& context, EmptyMessage,
                                             const Responder<EmptyMessage>& respond) {
    MakeNotReady(context.connectionId);
    respond.Success();
}

// Does nothing for a connection without a player. The flag is cleared before the objects are
// released, so that nothing the release sets off can subscribe the player again.
void GameNetworkManager::MakeNotReady(ConnectionId connectionId) {
    if (NetworkPlayer* player = GetPlayer(connectionId)) {
        player->SetReady(false);
        _objects.ReleaseObjectsOf(*player);
    }
}

void GameNetworkManager::ServerSceneChange(std::string scene) {
    if (!IsServer()) {
        return;
    }
    _serverScene = std::move(scene);
    const std::uint32_t serial = ++_serverSceneSerial;
    _objects.DespawnAll();
    // Destroy hooks may stop the server or change the scene themselves. If this call made the
    // serial 5 and a hook made it 6, the inner call has already told the clients and begun its
    // load, so this one ends here.
    if (!IsServer() || serial != _serverSceneSerial) {
        return;
    }
    for (NetworkPlayer* player : Players()) {
        player->SetReady(false);
        SendScene(player->GetConnectionId(), true);
    }
    LoadServerScene();
}

// An empty name finishes inside this call, a named scene when its load ends, so callers must be
// ready for both. Either way the scene objects are claimed for `onLoaded` to use. A failed load
// stops the host, whichever side asked for it.
void GameNetworkManager::LoadOnlineScene(std::string scene, std::function<void()> onLoaded) {
    if (scene.empty()) {
        SceneLoader().Cancel();
        _objects.ClaimSceneObjects();
        onLoaded();
        return;
    }
    const auto onDone = [this, onLoaded = std::move(onLoaded)](bool hasSucceeded) {
        if (hasSucceeded) {
            onLoaded();
        } else {
            StopHost();
        }
    };
    SceneLoader().Load(std::move(scene), true, {[this] { _objects.ClaimSceneObjects(); }, onDone});
}

void GameNetworkManager::LoadServerScene() {
    _isServerSceneLoaded = false;
    LoadOnlineScene(_serverScene, [this, serial = _serverSceneSerial] {
        _objects.SpawnSceneObjects();
        // Tested after the spawning, whose hooks may have stopped the server or begun another
        // scene. The serial was captured when the load began, so an outdated load does not mark
        // the newer scene as loaded.
        if (IsServer() && serial == _serverSceneSerial) {
            _isServerSceneLoaded = true;
            Guarded("NetworkManager", [this] { OnServerOnlineSceneLoaded(); });
            // Checks all its conditions afresh, as the hook before it may have changed the scene
            // again.
            FinishHostClientScene();
        }
    });
}

void GameNetworkManager::SendScene(ConnectionId connectionId, bool isChange) {
    // `HandleScene` reads these three in the same order. An entering client gets false for
    // `isChange`, so it loads the scene without `OnClientSceneChange`.
    Server().Send(connectionId, Protocol::kSceneChange,
                  [&](ByteWriter& writer) { writer.Write(_serverSceneSerial, isChange, _serverScene); });
}

void GameNetworkManager::HandleScene(Message& message) {
    const auto serial = message.reader.Read<std::uint32_t>();
    const bool isChange = message.reader.ReadBool();
    const std::string scene = message.reader.ReadString();
    if (isChange) {
        Guarded("NetworkManager", [&] { OnClientSceneChange(scene); });
    }
    // On a host the server side loads the scene and owns the objects, so the client side only
    // notes the serial. Going on to the despawn below would destroy the server's objects.
    if (IsServer()) {
        _awaitedSceneSerial = serial;
        FinishHostClientScene();
        return;
    }
    _objects.DespawnAll();
    // Destroy hooks in the despawn may have stopped the client, and then nothing should load.
    if (IsClientConnected()) {
        LoadOnlineScene(scene.empty() ? onlineScene : scene, [this, serial] { FinishClientScene(serial); });
    }
}

// Called when the server's load ends and when the scene message arrives; whichever comes last does
// the work. If the load of serial 2 ends first, the awaited serial is still 0 and nothing happens
// until the message sets it to 2. Putting it back to 0 keeps the scene from being finished twice.
void GameNetworkManager::FinishHostClientScene() {
    if (_isServerSceneLoaded && IsClientConnected() && _awaitedSceneSerial == _serverSceneSerial) {
        FinishClientScene(std::exchange(_awaitedSceneSerial, 0));
    }
}

void GameNetworkManager::FinishClientScene(std::uint32_t serial) {
    // Stored before the hook, which may call `SendClientReady` and so send this serial.
    _clientSceneSerial = serial;
    OnClientOnlineSceneLoaded();
}

} // namespace Fenwyr::Engine
