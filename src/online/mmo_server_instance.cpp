/*
 * Keeps one server instance alive across scene loads and decides which player database the process
 * uses. On creation it claims the singleton, makes sure a chat profanity detector exists and
 * publishes the server database if a database client can be found; on destruction it withdraws
 * both singleton and database. The network managers are resolved when first asked for. The asset
 * download settings at the end build their list of initial objects once.
 */
#include "online/mmo_server_instance.hpp"

#include "core/tools/log_gui.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "online/central_network_manager.hpp"
#include "online/cluster_link.hpp"
#include "online/map_network_manager.hpp"
#include "online/resolve_component.hpp"
#include "services/database/database_network_manager.hpp"
#include "services/database/player_database.hpp"

namespace Fenwyr {
void MMOServerInstance::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("centralNetworkManager", _centralNetworkManager);
    fields.Add("mapSpawnNetworkManager", _mapSpawnNetworkManager);
    fields.Add("mapNetworkManager", _mapNetworkManager);
    fields.Add("databaseNetworkManager", _databaseNetworkManager);
    fields.Add("useWebSocket", useWebSocket, Engine::Effect::None);
    fields.Add("webSocketSecure", webSocketSecure, Engine::Effect::None);
    fields.Add("webSocketCertPath", webSocketCertPath, Engine::Effect::None);
    fields.Add("webSocketCertPassword", webSocketCertPassword, Engine::Effect::None);
    fields.Add("startCentralOnAwake", startCentralOnAwake, Engine::Effect::None);
    fields.Add("startMapSpawnOnAwake", startMapSpawnOnAwake, Engine::Effect::None);
    fields.Add("startDatabaseOnAwake", startDatabaseOnAwake, Engine::Effect::None);
    fields.Add("startMapOnAwake", startMapOnAwake, Engine::Effect::None);
    fields.Add("startingMap", startingMap, Engine::Effect::None);
    fields.Add("databaseOptionIndex", databaseOptionIndex, Engine::Effect::None);
    fields.Add("disableDatabaseCaching", disableDatabaseCaching, Engine::Effect::None);
    fields.Add("useCustomDatabaseClient", useCustomDatabaseClient);
    fields.Add("customDatabaseClientSource", customDatabaseClientSource);
    fields.Add("LogFileName", LogFileName, Engine::Effect::None);
}

void MMOServerInstance::OnCreate() {
    // A second instance destroys its whole node and returns before it touches the singleton or the
    // player database.
    if (s_singleton && s_singleton.Get() != this) {
        Engine::Destroy(GetNode());
        return;
    }
    Engine::Scenes::KeepAcrossLoads(GetNode());
    s_singleton = this;
    // Inactive children count too. If none has a detector, the pass-through one is added, so chat
    // code has one to call either way.
    _chatProfanityDetector = GetNode().FindInChildren<IChatProfanityDetector>(Engine::Inactive::Include);
    if (!_chatProfanityDetector) {
        _chatProfanityDetector = &GetNode().AddComponent<DisabledChatProfanityDetector>();
    }
    RefreshPlayerDatabase();
    // The roles' servers write their own logs; the screen's copy would only grow.
    if (LogGUI* logGui = CacheLogGUI()) {
        logGui->SetEnabled(false);
    }
}

void MMOServerInstance::OnDestroy() {
    // A duplicate destroyed by OnCreate also ends up here and must not clear the singleton of the
    // surviving instance.
    if (s_singleton.Get() == this) {
        s_singleton = nullptr;
        // Another implementation may have been published since, and that one is left in place.
        if (IPlayerDatabase::Instance == &ServerPlayerDatabase::Get()) {
            IPlayerDatabase::Instance = nullptr;
        }
    }
}

CentralNetworkManager* MMOServerInstance::GetCentralNetworkManager() {
    return ResolveComponent(_centralNetworkManager, GetNode());
}

MapSpawnNetworkManager* MMOServerInstance::GetMapSpawnNetworkManager() {
    return ResolveComponent(_mapSpawnNetworkManager, GetNode());
}

// Only a found log is cached; while there is none, each call searches again.
LogGUI* MMOServerInstance::CacheLogGUI() {
    if (!_logGui) {
        _logGui = GetNode().FindComponent<LogGUI>();
    }
    return _logGui.Get();
}

// Hands the message back unchanged after one frame, so callers always see an asynchronous answer.
// The message is taken by value so that it survives the wait and can be moved into the result.
Engine::Task<ProfanityDetectResult> DisabledChatProfanityDetector::Proceed(std::string message) {
    co_await Engine::NextFrame();
    co_return ProfanityDetectResult{std::move(message)};
}

MapNetworkManager* MMOServerInstance::GetMapNetworkManager() {
    return ResolveComponent(_mapNetworkManager, GetNode());
}

DatabaseNetworkManager* MMOServerInstance::GetDatabaseNetworkManager() {
    return ResolveComponent(_databaseNetworkManager, GetNode());
}

// With the custom client switched on there is no fallback to the database manager: a path that
// matches no descendant, or a node without a suitable client, gives null. A client once found is
// kept, so a later change of the source path has no effect while it exists.
IDatabaseClient* MMOServerInstance::DatabaseClient() {
    if (useCustomDatabaseClient) {
        if (!_customDatabaseClient) {
            const Engine::Node* source =
                customDatabaseClientSource.empty() ? &GetNode() : GetNode().FindDescendant(customDatabaseClientSource);
            // The database manager is the client without a custom one, also when it shares the scene object.
            for (IDatabaseClient* client :
                 source ? source->FindComponents<IDatabaseClient>() : std::vector<IDatabaseClient*>()) {
                if (!dynamic_cast<DatabaseNetworkManager*>(client)) {
                    _customDatabaseClient = client;
                    break;
                }
            }
        }
        return _customDatabaseClient.Get();
    }
    return GetDatabaseNetworkManager();
}

// Must run again after a change that makes a database client appear or vanish, since the published
// instance does not follow by itself. Without a client, only the server database is withdrawn, not
// another implementation.
void MMOServerInstance::RefreshPlayerDatabase() {
    if (DatabaseClient()) {
        IPlayerDatabase::Instance = &ServerPlayerDatabase::Get();
    } else if (IPlayerDatabase::Instance == &ServerPlayerDatabase::Get()) {
        IPlayerDatabase::Instance = nullptr;
    }
}

std::vector<AssetReference> MMOAddressableAssetDownloadManagerSettings::InitialObjects() const {
    // Built on the first call and then reused, so later changes to the references do not show. Two
    // configured objects give six entries, with the game instance last.
    if (!_initialObjects) {
        _initialObjects = initialObjects;
        _initialObjects->insert(_initialObjects->end(),
                                {mapNetworkManager, mmoClientInstance, mmoServerInstance, gameInstance});
    }
    return *_initialObjects;
}

void MMOAddressableAssetDownloadManagerSettings::Describe(Engine::Fields& fields) {
    AddressableAssetDownloadManagerSettings::Describe(fields);
    fields.Add("mapNetworkManager", mapNetworkManager);
    fields.Add("mmoClientInstance", mmoClientInstance);
    fields.Add("mmoServerInstance", mmoServerInstance);
    fields.Add("gameInstance", gameInstance);
}

} // namespace Fenwyr
