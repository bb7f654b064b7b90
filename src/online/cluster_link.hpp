#pragma once

#include "engine/replication/messaging/client_transport_handler.hpp"
#include "engine/replication/messaging/server_transport_handler.hpp"
#include "engine/replication/network_manager.hpp"
#include "online/map_network_manager.hpp"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Fenwyr {

class CentralNetworkManager;

/// The key that every server of a cluster presents on the cluster link, unless its settings name another.
inline constexpr std::string_view kDefaultClusterConnectionKey = "FenwyrCluster";

/// A map-spawn server: it starts map servers for the central server. Starting them is the role's own logic, which
/// does not run in this program; it keeps only the processes that it started, so that it can end them.
class MapSpawnNetworkManager : public Engine::NetworkManager, public IAppServer {
public:
    static constexpr std::string_view DEFAULT_CHANNEL_ID = "default";
    static constexpr std::string_view ALLOCATE_CHANNEL_ID = "__ALLOC__";

    /// A map server to start again.
    struct StartingSceneData {
        std::string channelId;
        std::string mapName;
        bool isAllocate = false;
        std::string instanceId;
    };

    std::string clusterServerAddress = "127.0.0.1";
    int clusterServerPort = 6010;
    std::string publicAddress = "127.0.0.1";
    std::string spawnExePath = "./Build.exe";
    bool notSpawnInBatchMode = false;
    int startPort = 8000;
    std::string batchModeArguments = "-batchmode -nographics";
    std::vector<std::string> spawningChannelIds;
    bool isOverrideExePath = false;
    std::string overrideExePath = "./Build.exe";
    bool editorNotSpawnInBatchMode = false;

    void Describe(Engine::Fields& fields) override;

    std::string ClusterServerAddress() const override { return clusterServerAddress; }
    int ClusterServerPort() const override { return clusterServerPort; }
    std::string AppAddress() const override { return publicAddress; }
    int AppPort() const override { return networkPort; }
    std::string ChannelId() const override { return {}; }
    std::string RefId() const override { return {}; }
    CentralServerPeerType PeerType() const override { return CentralServerPeerType::MapSpawnServer; }

    /// Web sockets off, no limit of connections, and the default channel when none is named.
    void Initialize();
    /// Forgets its queues.
    void Clean();
    void FreePort(int port);
    void OnResponseAppServerRegister(AckResponseCode code, const ResponseAppServerRegisterMessage& response);

protected:
    void OnCreate() override;
    void OnStartClient() override;
    void OnStopClient() override;
    void OnDestroy() override;

private:
    std::mutex _mutex;
    std::deque<int> _freePorts;
    std::deque<std::function<void()>> _mainThreadActions;
    std::deque<StartingSceneData> _restartingScenes;
};

/// The cluster link's connecting end, in each map-spawn and map server.
class ClusterClient final : public Engine::ClientTransportHandler {
public:
    explicit ClusterClient(IAppServer& appServer);

    /// "ClusterClient:" and the name of its process's peer type.
    std::string LogTag() const;
    Engine::Task<> DelayOneSec();

private:
    IAppServer& _appServer;
};

/// The cluster link's listening end, in the central server. Its answers are the central server's own logic.
class ClusterServer final : public Engine::ServerTransportHandler {
public:
    explicit ClusterServer(CentralNetworkManager& centralNetworkManager);

    static std::string LogTag() { return "ClusterServer"; }
    static std::string GetAppServerRegisterHash(CentralServerPeerType peerType, std::int64_t time) {
        return Fenwyr::GetAppServerRegisterHash(peerType, time);
    }

    bool MapContainsUser(const std::string& userId) const;
    std::vector<ChannelEntry> GetChannels() const;
    int GetChannelConnections(const std::string& channelId) const;
    Engine::Task<bool> ConfirmDespawnCharacter(std::string characterId);
    Engine::Task<> RequestSpawnMap(ConnectionId mapSpawnConnectionId, RequestSpawnMapMessage request, std::string key,
                                   Responder<ResponseSpawnMapMessage> result);
    Engine::Task<> HandleRequestSpawnMap(RequestContext context, RequestSpawnMapMessage request,
                                         Responder<ResponseSpawnMapMessage> result);
    void HandleRequestUserCount(const RequestContext& context, const EmptyMessage& request,
                                const Responder<ResponseUserCountMessage>& result);

    CentralNetworkManager& Central() const { return _central; }

private:
    CentralNetworkManager& _central;
};

} // namespace Fenwyr
