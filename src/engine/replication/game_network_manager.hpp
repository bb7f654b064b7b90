#pragma once

#include "engine/replication/network_manager.hpp"
#include "engine/replication/objects/network_objects.hpp"
#include "engine/replication/objects/network_player.hpp"
#include "engine/replication/protocol.hpp"
#include "engine/replication/server_clock.hpp"

#include <deque>

namespace Fenwyr::Engine {

class InterestManager;
class NetworkSceneLoader;

/// A network manager with scenes, players and objects. It survives scene loads, and keeps the ids of `Protocol`.
///
/// A client enters like this: it connects and sends the enter-game request; the server answers, sends whatever
/// `HandleEnterGameRequest` adds, and names its scene; the client loads that; the game calls `SendClientReady`; the
/// server spawns what the player owns, and only then does the client see objects. Every override calls its base.
class GameNetworkManager : public NetworkManager {
public:
    /// Whether an object (first) is hidden from a watcher (second), however near.
    using ForceHideTest = std::function<bool(NetworkIdentity&, NetworkIdentity&)>;

    /// A client with another version is refused.
    int packetVersion = 1;
    /// By name or key: what a server loads when it starts, and a client if its server names none. Without one, play
    /// goes on in the open scenes.
    std::string onlineScene;
    std::string offlineScene;
    /// Read inside the call that stops the network.
    bool loadsOfflineSceneOnStop = true;
    std::vector<ForceHideTest> forceHideTests;

    GameNetworkManager();

    void Describe(Fields& fields) override;

    NetworkObjects& Objects() { return _objects; }
    const NetworkObjects& Objects() const { return _objects; }
    NetworkTemplates& Templates() { return _objects.Templates(); }
    /// These two are components of this node, added if it has none.
    NetworkSceneLoader& SceneLoader();
    InterestManager& Interest();
    bool IsForceHidden(NetworkIdentity& object, NetworkIdentity& watcher) const;

    /// The server's Unix time in milliseconds, on any peer; 0 until a client has entered.
    std::int64_t ServerTimestamp() const;
    /// How long the latest ping took to be answered. A stall at either end, as while a map loads, shows in that one
    /// answer: the transport's average would keep it for many seconds after the line is well again.
    int Rtt() const override;
    /// How long pings usually take to be answered: unlike `Rtt`, one stall at either end does not change it. For
    /// timing a player's answer to what the server sent.
    int UsualRtt() const;
    /// On a client, how long it has been waiting for the server to answer, in milliseconds; 0 while no answer is
    /// overdue. Unlike `Rtt` it grows for as long as the server says nothing. A ping may be lost on the way, so the
    /// wait runs from the ping sent after the oldest one unanswered: only when that one goes unanswered too is the
    /// server silent.
    int AnswerWait() const;

    // On the server

    /// Null for a connection that has not entered the game.
    NetworkPlayer* GetPlayer(ConnectionId connectionId);
    std::vector<NetworkPlayer*> Players();
    /// Despawns everything and takes everyone to another scene, where each sends ready again.
    virtual void ServerSceneChange(std::string scene);
    /// Disconnects a client, which finds the data in its `DisconnectInfo`.
    void Kick(ConnectionId connectionId, Payload data = {});

    // On a client

    /// What the server calls this client; `kNoConnection` until that is known.
    ConnectionId ClientConnectionId() const;
    /// The server ignores one that is repeated, or that a scene change has crossed.
    bool SendClientReady();
    /// The server despawns what the player owns and shows it nothing more.
    bool SendClientNotReady();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void RegisterMessages() override;
    /// Begins to load the online scene.
    void OnStartServer() override;
    /// Destroys the player's objects, or passes on those that survive, and forgets the player.
    void OnPeerDisconnected(ConnectionId connectionId) override;
    /// Sends the enter-game request.
    void OnClientConnected() override;
    void OnServerTick(float deltaTime) override;
    void OnClientTick(float deltaTime) override;

    /// The game's own bytes in the two requests. A reader refuses the client by returning false.
    virtual void SerializeEnterGameData(ByteWriter& writer) {}
    virtual bool DeserializeEnterGameData(ConnectionId connectionId, ByteReader& reader) { return true; }
    virtual void SerializeClientReadyData(ByteWriter& writer) {}
    /// The player is ready by now, so its character can be spawned here, or at any later time.
    virtual bool DeserializeClientReadyData(ConnectionId connectionId, ByteReader& reader) { return true; }

    /// Answers, and tells whether the client was let in. What an override sends next arrives before the scene loads.
    virtual bool HandleEnterGameRequest(const RequestContext& context, const Protocol::EnterGameRequest& request,
                                        const Responder<Protocol::EnterGameResponse>& respond);
    /// Any code but success leads to `OnClientConnectionRefused`. Like the next, it is not called for a request that
    /// ends because the connection does.
    virtual void HandleEnterGameResponse(AckResponseCode code, const Protocol::EnterGameResponse& response);
    virtual void HandleClientReadyResponse(AckResponseCode code) {}
    /// Stops the client.
    virtual void OnClientConnectionRefused();

    /// The server has changed scene. A client that is not the host still has its objects.
    virtual void OnClientSceneChange(const std::string& scene) {}
    /// The scene objects have been spawned.
    virtual void OnServerOnlineSceneLoaded() {}
    /// On a host it follows the server's.
    virtual void OnClientOnlineSceneLoaded() {}

private:
    void ReleaseRun() final;
    void OnNetworkStopped() final;

    void ServeEnterGame(const RequestContext& context, const Protocol::EnterGameRequest& request,
                        const Responder<Protocol::EnterGameResponse>& respond);
    void ServeClientReady(const RequestContext& context, const Protocol::ClientReadyRequest& request,
                          const Responder<EmptyMessage>& respond);
    void ServeClientNotReady(const RequestContext& context, EmptyMessage, const Responder<EmptyMessage>& respond);
    void MakeNotReady(ConnectionId connectionId);

    void LoadOnlineScene(std::string scene, std::function<void()> onLoaded);
    void LoadServerScene();
    void SendScene(ConnectionId connectionId, bool isChange);
    void HandleScene(Message& message);
    void FinishHostClientScene();
    void FinishClientScene(std::uint32_t serial);

    void HandlePing(Message& message);
    void HandlePong(Message& message);

    NetworkObjects _objects;
    Ref<InterestManager> _interest;
    std::map<ConnectionId, NetworkPlayer> _players;
    std::string _serverScene;
    /// Counts the server's scene loads.
    std::uint32_t _serverSceneSerial = 0;
    bool _isServerSceneLoaded = false;

    ConnectionId _clientConnectionId = kNoConnection;
    /// The load that the client has finished, and the one that a host's client waits for.
    std::uint32_t _clientSceneSerial = 0;
    std::uint32_t _awaitedSceneSerial = 0;
    ServerClock _serverClock;
    std::int64_t _enterGameSentAt = 0;
    float _secondsToPing = 0;
    /// When the pings that no answer has yet overtaken were sent, on the steady clock, oldest first.
    std::deque<std::int64_t> _unansweredPings;
};

} // namespace Fenwyr::Engine
