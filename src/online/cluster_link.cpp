/*
 * Sets up the two ends of a cluster link and the map-spawn role that uses it. The role forces its
 * transport settings when it is created, and keeps queues of ports, actions and scenes that one
 * mutex guards. Clean empties those queues when the client stops in a process that is not also a
 * server, and again on destruction. ClusterClient and ClusterServer start from the same connection
 * key and hold references to their owners, which must outlive them.
 */
#include "online/cluster_link.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/wait.hpp"
#include "online/central_network_manager.hpp"

#include <limits>

namespace Fenwyr {

void MapSpawnNetworkManager::Describe(Engine::Fields& fields) {
    NetworkManager::Describe(fields);
    fields.Add("clusterServerAddress", clusterServerAddress);
    fields.Add("clusterServerPort", clusterServerPort);
    fields.Add("publicAddress", publicAddress);
    fields.Add("spawnExePath", spawnExePath, Engine::Effect::None);
    fields.Add("notSpawnInBatchMode", notSpawnInBatchMode, Engine::Effect::None);
    fields.Add("startPort", startPort, Engine::Effect::None);
    fields.Add("batchModeArguments", batchModeArguments, Engine::Effect::None);
    fields.Add("spawningChannelIds", spawningChannelIds);
    fields.Add("isOverrideExePath", isOverrideExePath, Engine::Effect::None);
    fields.Add("overrideExePath", overrideExePath, Engine::Effect::None);
    fields.Add("editorNotSpawnInBatchMode", editorNotSpawnInBatchMode, Engine::Effect::None);
}

void MapSpawnNetworkManager::OnCreate() {
    // The base goes first, so that the values Initialize sets are the last ones written here.
    NetworkManager::OnCreate();
    Initialize();
}

// Overwrites the web socket and connection settings whatever they held, but keeps channels that
// are already named: an empty list becomes {"default"}, while {"a", "b"} stays as it is.
void MapSpawnNetworkManager::Initialize() {
    useWebSocket = false;
    maxConnections = std::numeric_limits<int>::max();
    if (spawningChannelIds.empty()) {
        spawningChannelIds = {std::string(DEFAULT_CHANNEL_ID)};
    }
}

void MapSpawnNetworkManager::Clean() {
    // The hooks run before the lock is taken. The mutex is not recursive, so a hook that called
    // FreePort under the lock would block on its own thread.
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Clean");
    const std::scoped_lock lock(_mutex);
    _freePorts.clear();
    _mainThreadActions.clear();
    _restartingScenes.clear();
}

// Puts the port at the back of the queue. A port freed twice is queued twice, as nothing looks for
// duplicates.
void MapSpawnNetworkManager::FreePort(int port) {
    const std::scoped_lock lock(_mutex);
    _freePorts.push_back(port);
}

void MapSpawnNetworkManager::OnResponseAppServerRegister(AckResponseCode, const ResponseAppServerRegisterMessage&) {}

void MapSpawnNetworkManager::OnStartClient() {
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnStartClient", Client());
    NetworkManager::OnStartClient();
}

void MapSpawnNetworkManager::OnStopClient() {
    // A process that is also a server keeps its queues when only its client stops; OnDestroy
    // empties them later.
    if (!IsServer()) {
        Clean();
    }
    NetworkManager::OnStopClient();
}

void MapSpawnNetworkManager::OnDestroy() {
    // Clean may already have run in OnStopClient. Clearing empty queues does nothing, but the
    // "Clean" hooks run again and must bear it.
    Clean();
    NetworkManager::OnDestroy();
}

ClusterClient::ClusterClient(IAppServer& appServer) : _appServer(appServer) {
    connectionKey = std::string(kDefaultClusterConnectionKey);
}

std::string ClusterClient::LogTag() const {
    // The peer type is asked for on each call, so the tag follows the owner: a map-spawn server
    // gives "ClusterClient:MapSpawnServer".
    return "ClusterClient:" + std::string(Engine::EnumName(_appServer.PeerType()));
}

Engine::Task<> ClusterClient::DelayOneSec() {
    co_await Engine::RealSeconds(1.0f);
}

ClusterServer::ClusterServer(CentralNetworkManager& centralNetworkManager) : _central(centralNetworkManager) {
    connectionKey = std::string(kDefaultClusterConnectionKey);
}

bool ClusterServer::MapContainsUser(const std::string&) const {
    return false;
}

std::vector<ChannelEntry> ClusterServer::GetChannels() const {
    return {};
}

int ClusterServer::GetChannelConnections(const std::string&) const {
    return 0;
}

Engine::Task<bool> ClusterServer::ConfirmDespawnCharacter(std::string) {
    co_await Engine::NextFrame();
    co_return false;
}

Engine::Task<> ClusterServer::RequestSpawnMap(ConnectionId, RequestSpawnMapMessage, std::string,
                                              Responder<ResponseSpawnMapMessage>) {
    co_await Engine::NextFrame();
}

Engine::Task<> ClusterServer::HandleRequestSpawnMap(RequestContext, RequestSpawnMapMessage,
                                                    Responder<ResponseSpawnMapMessage>) {
    co_await Engine::NextFrame();
}

void ClusterServer::HandleRequestUserCount(const RequestContext&, const EmptyMessage&,
                                           const Responder<ResponseUserCountMessage>&) {}

} // namespace Fenwyr
