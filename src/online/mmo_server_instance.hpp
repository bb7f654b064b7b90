#pragma once

#include "core/assets/asset_components.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class BaseMapInfo;
class CentralNetworkManager;
class DatabaseNetworkManager;
class IDatabaseClient;
class LogGUI;
class MapNetworkManager;
class MapSpawnNetworkManager;

/// What the chat filter decided about one message.
struct ProfanityDetectResult {
    std::string message;
    bool shouldMutePlayer = false;
    bool shouldKickPlayer = false;
    int muteMinutes = 0;
};

/// Filters the chat of the server roles.
class IChatProfanityDetector {
public:
    virtual ~IChatProfanityDetector() = default;
    virtual Engine::Task<ProfanityDetectResult> Proceed(std::string message) = 0;
};

/// Lets every message through, a frame later.
class DisabledChatProfanityDetector final : public Engine::Component, public IChatProfanityDetector {
public:
    Engine::Task<ProfanityDetectResult> Proceed(std::string message) override;
};

/// What the server roles of one process share: it finds their managers and holds their transport settings.
class MMOServerInstance : public Engine::Component {
public:
    bool useWebSocket = false;
    bool webSocketSecure = false;
    std::string webSocketCertPath;
    /// Kept only in memory: it never reaches a log or a file from here.
    std::string webSocketCertPassword;
    std::string LogFileName;
    bool startCentralOnAwake = false;
    bool startMapSpawnOnAwake = false;
    bool startDatabaseOnAwake = false;
    bool startMapOnAwake = false;
    /// Held for the map role's start-up, like the switches above and the two below.
    BaseMapInfo* startingMap = nullptr;
    int databaseOptionIndex = 0;
    bool disableDatabaseCaching = false;
    /// With this set, game code reaches the database through the custom client instead of the database manager.
    bool useCustomDatabaseClient = false;
    /// The name of the scene object below this one that carries the custom client; this one's own when empty.
    std::string customDatabaseClientSource;

    static MMOServerInstance* Singleton() { return s_singleton.Get(); }

    void Describe(Engine::Fields& fields) override;

    /// Found on the instance's node or below it, then in the open scenes; null when there is none.
    CentralNetworkManager* GetCentralNetworkManager();
    MapSpawnNetworkManager* GetMapSpawnNetworkManager();
    MapNetworkManager* GetMapNetworkManager();
    DatabaseNetworkManager* GetDatabaseNetworkManager();
    /// The custom client when it is chosen, else the database manager; null when neither is there.
    IDatabaseClient* DatabaseClient();
    /// Lets the rules reach the database while there is a client, and only then; a database client calls it when it
    /// comes and goes.
    void RefreshPlayerDatabase();
    /// Found on the instance's node or below it at creation; a filter that lets everything through when none is.
    IChatProfanityDetector* ChatProfanityDetector() const { return _chatProfanityDetector.Get(); }
    /// The on-screen log on the instance's node, if any.
    LogGUI* CacheLogGUI();

    bool UseWebSocket() const { return useWebSocket; }
    bool WebSocketSecure() const { return webSocketSecure; }
    const std::string& WebSocketCertificateFilePath() const { return webSocketCertPath; }
    const std::string& WebSocketCertificatePassword() const { return webSocketCertPassword; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<MMOServerInstance> s_singleton;

    Engine::Ref<CentralNetworkManager> _centralNetworkManager;
    Engine::Ref<MapSpawnNetworkManager> _mapSpawnNetworkManager;
    Engine::Ref<MapNetworkManager> _mapNetworkManager;
    Engine::Ref<DatabaseNetworkManager> _databaseNetworkManager;
    Engine::Ref<IDatabaseClient> _customDatabaseClient;
    Engine::Ref<IChatProfanityDetector> _chatProfanityDetector;
    Engine::Ref<LogGUI> _logGui;
};

/// The start objects of online play: those configured, then the map network manager, the online client, the server
/// instance and the game instance.
class MMOAddressableAssetDownloadManagerSettings : public AddressableAssetDownloadManagerSettings {
public:
    AssetReference mapNetworkManager;
    AssetReference mmoClientInstance;
    AssetReference mmoServerInstance;
    AssetReference gameInstance;

    /// Built on the first call, and kept.
    std::vector<AssetReference> InitialObjects() const override;

    void Describe(Engine::Fields& fields) override;

private:
    mutable std::optional<std::vector<AssetReference>> _initialObjects;
};

} // namespace Fenwyr
