/*
 * Keeps the player's two connections in step: central for login, characters and channels, then a
 * map server for play. Requests go through the central manager, and answers that change the login
 * are wrapped so that GameInstance is updated after the caller's callback. MapNetworkManager later
 * sends those values when it enters a map. Connection events are passed on to listeners, and when
 * a map client stops outside a warp, central is connected again. A single instance holds the
 * singleton and lives across scene loads.
 */
#include "online/mmo_client_instance.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/client/client_generic_actions.hpp"
#include "online/map_network_manager.hpp"
#include "online/resolve_component.hpp"

namespace Fenwyr {
namespace {

/// Runs the caller's callback first, and then what the instance keeps of the answer.
template <typename Record, typename After>
ResponseCallback<Record> Then(ResponseCallback<Record> callback, After after) {
    // Both callables are moved into the result, which may outlive this call. The lambda is not
    // mutable, so `after` must be callable as a const object.
    return [callback = std::move(callback), after = std::move(after)](const ResponseContext& context,
                                                                      AckResponseCode code, const Record& record) {
        // An empty callback is allowed and skipped. Since it runs before `after`, a callback still
        // finds the old login in GameInstance and must take new values from the record.
        if (callback) {
            callback(context, code, record);
        }
        after(code, record);
    };
}

// Empties the three values that MapNetworkManager writes when it enters a map server.
void ClearLogin() {
    GameInstance::UserId.clear();
    GameInstance::AccessToken.clear();
    GameInstance::SelectedCharacterId.clear();
}

} // namespace

void MmoNetworkSetting::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("networkAddress", networkAddress);
    fields.Add("networkPort", networkPort);
}

void MMOClientInstance::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("centralNetworkManager", _centralNetworkManager);
    fields.Add("mapNetworkManager", _mapNetworkManager);
    fields.Add("useWebSocket", useWebSocket);
    fields.Add("webSocketSecure", webSocketSecure);
    fields.Add("networkSettings", networkSettings);
    // StartCentralClient has two overloads, so the cast is needed to pick the one without
    // arguments.
    fields.Action("StartCentralClient", this,
                  static_cast<void (MMOClientInstance::*)()>(&MMOClientInstance::StartCentralClient));
    fields.Action("StopCentralClient", this, &MMOClientInstance::StopCentralClient);
    fields.Action("StopMapClient", this, &MMOClientInstance::StopMapClient);
}

// The first instance wins. A later one, for example from loading its scene again, destroys its own
// node and leaves the singleton as it is.
void MMOClientInstance::OnCreate() {
    if (s_singleton && s_singleton.Get() != this) {
        Engine::Destroy(GetNode());
        return;
    }
    // The connections must outlast the scene changes between login, character selection and maps.
    Engine::Scenes::KeepAcrossLoads(GetNode());
    s_singleton = this;
}

// A duplicate is destroyed too, so the test keeps it from clearing the singleton that the first
// instance holds.
void MMOClientInstance::OnDestroy() {
    if (s_singleton.Get() == this) {
        s_singleton = nullptr;
    }
}

// A duplicate stops here and so adds no listeners. This relies on OnCreate having set the
// singleton before.
void MMOClientInstance::OnEnable() {
    if (s_singleton.Get() != this) {
        return;
    }
    // Follow names the manager whose events the Listen calls below refer to, so it has to come
    // first.
    _central.Follow(GetCentralNetworkManager());
    _central.Listen(&CentralNetworkManager::onClientConnected, this, &MMOClientInstance::OnCentralConnected);
    _central.Listen(&CentralNetworkManager::onClientDisconnected, this, &MMOClientInstance::OnCentralDisconnected);
    _central.Listen(&CentralNetworkManager::onClientStopped, this, &MMOClientInstance::OnCentralStopped);
    ListenToMapClient();
}

void MMOClientInstance::OnDisable() {
    StopListening();
}

// These events are static, so no map manager is needed to listen. OnEnable, StartMapClient and the
// warp in MapNetworkManager all call this, so it has to bear being called while already listening.
void MMOClientInstance::ListenToMapClient() {
    ClientGenericActions::onClientConnected.Add(this, &MMOClientInstance::OnMapConnected);
    ClientGenericActions::onClientDisconnected.Add(this, &MMOClientInstance::OnMapDisconnected);
    ClientGenericActions::onClientStopped.Add(this, &MMOClientInstance::OnMapStopped);
}

// Undoes both halves of OnEnable; a handler added in ListenToMapClient needs its Remove here.
void MMOClientInstance::StopListening() {
    _central.Stop();
    ClientGenericActions::onClientConnected.Remove(this, &MMOClientInstance::OnMapConnected);
    ClientGenericActions::onClientDisconnected.Remove(this, &MMOClientInstance::OnMapDisconnected);
    ClientGenericActions::onClientStopped.Remove(this, &MMOClientInstance::OnMapStopped);
}

// The result may be null, so the methods below test it before they use it.
CentralNetworkManager* MMOClientInstance::GetCentralNetworkManager() {
    return ResolveComponent(_centralNetworkManager, GetNode());
}

MapNetworkManager* MMOClientInstance::GetMapNetworkManager() {
    return ResolveComponent(_mapNetworkManager, GetNode());
}

// Connects to a chosen server and remembers the choice. Without a central manager it does nothing,
// and the remembered address stays as it was.
void MMOClientInstance::StartCentralClient(const std::string& address, int port) {
    CentralNetworkManager* central = GetCentralNetworkManager();
    if (!central) {
        return;
    }
    // Choosing a server again replaces the connection that there is.
    if (central->IsClient()) {
        central->StopClient();
    }
    // The socket settings are copied before the start, since the connection is opened with what
    // the manager holds then.
    central->useWebSocket = useWebSocket;
    central->webSocketSecure = webSocketSecure;
    // Stored after the stop above: a disconnect handled during it would run ClearClientData and
    // wipe the new address.
    SelectedCentralAddress = address;
    SelectedCentralPort = port;
    central->StartClient(address, port);
}

// Uses the address that the manager itself holds. Unlike the other overload it neither stops a
// running client nor changes the remembered address.
void MMOClientInstance::StartCentralClient() {
    CentralNetworkManager* central = GetCentralNetworkManager();
    if (!central) {
        return;
    }
    central->useWebSocket = useWebSocket;
    central->webSocketSecure = webSocketSecure;
    central->StartClient();
}

void MMOClientInstance::StopCentralClient() {
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->StopClient();
    }
}

// Having no central manager counts as not connected.
bool MMOClientInstance::IsConnectedToCentralServer() {
    const CentralNetworkManager* central = GetCentralNetworkManager();
    return central && central->IsClientConnected();
}

// Scene, socket settings and listeners are all in place before the client starts, so the map's
// scene is known and early events are heard.
void MMOClientInstance::StartMapClient(const BaseMapInfo& mapInfo, const std::string& address, int port) {
    MapNetworkManager* map = GetMapNetworkManager();
    if (!map) {
        return;
    }
    map->onlineScene = GetSceneInfo(&mapInfo);
    map->useWebSocket = useWebSocket;
    map->webSocketSecure = webSocketSecure;
    ListenToMapClient();
    map->StartClient(address, port);
}

// Central is not called from here; OnMapStopped decides about that when the stop is reported.
void MMOClientInstance::StopMapClient() {
    if (MapNetworkManager* map = GetMapNetworkManager()) {
        map->StopClient();
    }
}

void MMOClientInstance::RequestUserLogin(const std::string& username, const std::string& password,
                                         const std::string& ipAddress, const std::string& macAddress,
                                         ResponseCallback<ResponseUserLoginMessage> callback) {
    // The old login goes first, whatever the answer, so a failed login leaves the player logged
    // out. Success then fills the id and token, and the character stays empty until one is
    // selected.
    auto wrapped = Then(std::move(callback), [](AckResponseCode code, const ResponseUserLoginMessage& response) {
        ClearLogin();
        if (code == AckResponseCode::Success) {
            GameInstance::UserId = response.userId;
            GameInstance::AccessToken = response.accessToken;
        }
    });
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestUserLogin(username, password, ipAddress, macAddress, std::move(wrapped));
    } else {
        // Without a central manager the wrapped callback runs at once with Error, so the caller
        // still gets an answer and the old login is still cleared. `wrapped` is moved from in the
        // other branch alone, so it is intact here.
        wrapped({}, AckResponseCode::Error, {});
    }
}

// Registering does not log the player in, so nothing of the answer is kept. The callback goes on
// unwrapped and therefore has to be tested before the direct call.
void MMOClientInstance::RequestUserRegister(const std::string& username, const std::string& password,
                                            const std::string& email,
                                            ResponseCallback<ResponseUserRegisterMessage> callback) {
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestUserRegister(username, password, email, std::move(callback));
    } else if (callback) {
        callback({}, AckResponseCode::Error, {});
    }
}

void MMOClientInstance::RequestUserLogout(ResponseCallback<EmptyMessage> callback) {
    // The code is ignored: the login is cleared even when the request fails. The callback runs
    // before that and can still read who was logged in.
    auto wrapped = Then(std::move(callback), [](AckResponseCode, const EmptyMessage&) { ClearLogin(); });
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestUserLogout(std::move(wrapped));
    } else {
        wrapped({}, AckResponseCode::Error, {});
    }
}

// Replaces the id and token with those in the answer, which may differ from the ones passed in.
// Unlike a login it leaves SelectedCharacterId alone, and a failed check empties the id and token.
void MMOClientInstance::RequestValidateAccessToken(const std::string& userId, const std::string& accessToken,
                                                   ResponseCallback<ResponseValidateAccessTokenMessage> callback) {
    auto wrapped =
        Then(std::move(callback), [](AckResponseCode code, const ResponseValidateAccessTokenMessage& response) {
            GameInstance::UserId.clear();
            GameInstance::AccessToken.clear();
            if (code == AckResponseCode::Success) {
                GameInstance::UserId = response.userId;
                GameInstance::AccessToken = response.accessToken;
            }
        });
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestValidateAccessToken(userId, accessToken, std::move(wrapped));
    } else {
        wrapped({}, AckResponseCode::Error, {});
    }
}

// A plain pass-through, like the character list, create and delete requests below: the answer
// changes nothing here, and a missing manager is reported as Error.
void MMOClientInstance::RequestChannels(ResponseCallback<ResponseChannelsMessage> callback) {
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestChannels(std::move(callback));
    } else if (callback) {
        callback({}, AckResponseCode::Error, {});
    }
}

void MMOClientInstance::RequestCharacters(ResponseCallback<ResponseCharactersMessage> callback) {
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestCharacters(std::move(callback));
    } else if (callback) {
        callback({}, AckResponseCode::Error, {});
    }
}

void MMOClientInstance::RequestCreateCharacter(const IPlayerCharacterData& characterData,
                                               ResponseCallback<ResponseCreateCharacterMessage> callback) {
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestCreateCharacter(characterData, std::move(callback));
    } else if (callback) {
        callback({}, AckResponseCode::Error, {});
    }
}

// SelectedCharacterId is not touched, even if it names the deleted character.
void MMOClientInstance::RequestDeleteCharacter(const std::string& characterId,
                                               ResponseCallback<ResponseDeleteCharacterMessage> callback) {
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestDeleteCharacter(characterId, std::move(callback));
    } else if (callback) {
        callback({}, AckResponseCode::Error, {});
    }
}

void MMOClientInstance::RequestSelectCharacter(const std::string& channelId, const std::string& characterId,
                                               ResponseCallback<ResponseSelectCharacterMessage> callback) {
    auto wrapped =
        Then(std::move(callback), [characterId](AckResponseCode code, const ResponseSelectCharacterMessage&) {
            GameInstance::SelectedCharacterId.clear();
            if (code == AckResponseCode::Success) {
                GameInstance::SelectedCharacterId = characterId;
            }
        });
    if (CentralNetworkManager* central = GetCentralNetworkManager()) {
        central->RequestSelectCharacter(channelId, characterId, std::move(wrapped));
    } else {
        wrapped({}, AckResponseCode::Error, {});
    }
}

// Uses SelectedChannelId as it stands, so the channel has to be chosen first.
void MMOClientInstance::RequestSelectCharacter(const std::string& characterId,
                                               ResponseCallback<ResponseSelectCharacterMessage> callback) {
    RequestSelectCharacter(SelectedChannelId, characterId, std::move(callback));
}

// Forgets the server and the login, but leaves SelectedChannelId in place.
void MMOClientInstance::ClearClientData() {
    SelectedCentralAddress.clear();
    SelectedCentralPort = 0;
    ClearLogin();
}

void MMOClientInstance::OnCentralConnected() {
    OnCentralClientConnectedEvent.Raise();
}

// Listeners are told first, while the address and login can still be read; afterwards both are
// gone.
void MMOClientInstance::OnCentralDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message) {
    OnCentralClientDisconnectedEvent.Raise(reason, socketError, message);
    ClearClientData();
}

void MMOClientInstance::OnCentralStopped() {
    OnCentralClientStoppedEvent.Raise();
}

void MMOClientInstance::OnMapConnected() {
    OnMapClientConnectedEvent.Raise();
}

// Losing a map server does not clear the login, so it is still there for the return to central.
void MMOClientInstance::OnMapDisconnected(Engine::DisconnectReason reason, int socketError, UITextKeys message) {
    OnMapClientDisconnectedEvent.Raise(reason, socketError, message);
}

// Listeners hear of the stop in both cases, warp or not, and before central is contacted.
void MMOClientInstance::OnMapStopped() {
    OnMapClientStoppedEvent.Raise();
    // A warp only changes map servers; central stays out of it.
    const MapNetworkManager* map = GetMapNetworkManager();
    if (map && map->IsWarping()) {
        return;
    }
    // Entering a map closes central, so after normal play it has to be opened again. If the map
    // client stopped before it got in, central may still be connected and is left alone.
    if (!IsConnectedToCentralServer()) {
        StartCentralClient();
    }
}

} // namespace Fenwyr
