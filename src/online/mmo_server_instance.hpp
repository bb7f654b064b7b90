#pragma once

#include "core/assets/asset_components.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class CentralNetworkManager;
class MapNetworkManager;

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
    int databaseOptionIndex = 0;
    bool disableDatabaseCaching = false;

    static MMOServerInstance* Singleton() { return s_singleton.Get(); }

    void Describe(Engine::Fields& fields) override;

    /// Found on the instance's node or below it, then in the open scenes; null when there is none.
    CentralNetworkManager* GetCentralNetworkManager();
    MapNetworkManager* GetMapNetworkManager();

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
    Engine::Ref<MapNetworkManager> _mapNetworkManager;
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
