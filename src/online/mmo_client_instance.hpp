#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/base/objects/follower.hpp"
#include "engine/scene/component.hpp"
#include "gamedata/base_game_data.hpp"
#include "online/central_network_manager.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class BaseMapInfo;
class MapNetworkManager;

/// One central server that the server list offers.
class MmoNetworkSetting : public BaseGameData {
public:
    std::string networkAddress = "127.0.0.1";
    int networkPort = 6000;

    void Describe(Engine::Fields& fields) override;
};

/// The online client: it owns the connections to the central server and to a map server, sends the central requests
/// of the screens, and keeps what their answers establish in the game instance.
class MMOClientInstance : public Engine::Component {
public:
    using DisconnectEvent = Engine::Event<Engine::DisconnectReason, int, UITextKeys>;

    bool useWebSocket = false;
    bool webSocketSecure = false;
    std::vector<MmoNetworkSetting*> networkSettings;
    /// Sent with every selection of a character.
    std::string SelectedChannelId;

    static MMOClientInstance* Singleton() { return s_singleton.Get(); }
    /// Emptied when the central connection drops.
    static inline std::string SelectedCentralAddress;
    static inline int SelectedCentralPort = 0;

    static inline Engine::Event<> OnCentralClientConnectedEvent;
    static inline DisconnectEvent OnCentralClientDisconnectedEvent;
    static inline Engine::Event<> OnCentralClientStoppedEvent;
    static inline Engine::Event<> OnMapClientConnectedEvent;
    static inline DisconnectEvent OnMapClientDisconnectedEvent;
    static inline Engine::Event<> OnMapClientStoppedEvent;

    void Describe(Engine::Fields& fields) override;

    bool UseWebSocket() const { return useWebSocket; }
    bool WebSocketSecure() const { return webSocketSecure; }
    const std::vector<MmoNetworkSetting*>& NetworkSettings() const { return networkSettings; }

    /// Found among the children, then in the open scenes, when not set; null when there is none.
    CentralNetworkManager* GetCentralNetworkManager();
    MapNetworkManager* GetMapNetworkManager();

    void StartCentralClient(const std::string& address, int port);
    /// Where it was started last.
    void StartCentralClient();
    void StopCentralClient();
    bool IsConnectedToCentralServer();
    void StartMapClient(const BaseMapInfo& mapInfo, const std::string& address, int port);
    void StopMapClient();

    // Each is answered through its callback first; then what the answer establishes is kept.
    void RequestUserLogin(const std::string& username, const std::string& password, const std::string& ipAddress,
                          const std::string& macAddress, ResponseCallback<ResponseUserLoginMessage> callback);
    void RequestUserRegister(const std::string& username, const std::string& password, const std::string& email,
                             ResponseCallback<ResponseUserRegisterMessage> callback);
    void RequestUserLogout(ResponseCallback<EmptyMessage> callback);
    void RequestValidateAccessToken(const std::string& userId, const std::string& accessToken,
                                    ResponseCallback<ResponseValidateAccessTokenMessage> callback);
    void RequestChannels(ResponseCallback<ResponseChannelsMessage> callback);
    void RequestCharacters(ResponseCallback<ResponseCharactersMessage> callback);
    void RequestCreateCharacter(const IPlayerCharacterData& characterData,
                                ResponseCallback<ResponseCreateCharacterMessage> callback);
    void RequestDeleteCharacter(const std::string& characterId,
                                ResponseCallback<ResponseDeleteCharacterMessage> callback);
    void RequestSelectCharacter(const std::string& channelId, const std::string& characterId,
                                ResponseCallback<ResponseSelectCharacterMessage> callback);
    void RequestSelectCharacter(const std::string& characterId,
                                ResponseCallback<ResponseSelectCharacterMessage> callback);

    static void ClearClientData();
    /// The game client's events are emptied whenever it stops, so they are listened to again at each start.
    void ListenToMapClient();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();

    void OnCentralConnected();
    void OnCentralDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message);
    void OnCentralStopped();
    void OnMapConnected();
    void OnMapDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message);
    void OnMapStopped();

    static inline Engine::Ref<MMOClientInstance> s_singleton;

    Engine::Ref<CentralNetworkManager> _centralNetworkManager;
    Engine::Ref<MapNetworkManager> _mapNetworkManager;
    Engine::Follower<CentralNetworkManager> _central;
};

} // namespace Fenwyr
