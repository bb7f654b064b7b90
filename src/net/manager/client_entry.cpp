/*
 * Carries a connection from entry to loss, mostly on the client's side, and brings the current map
 * and the time of day from the server to its clients. The server sends both to a connection once
 * the base class has accepted its request to enter. The client turns the map message back into
 * s_currentMapInfo, which the rest of the manager reads too. When the online scene has loaded, the
 * client polls its readiness in the task kept in _proceedingToReady. A refused or lost connection
 * ends in a dialog, and a host then stops itself as well.
 */
#include "engine/assets/content.hpp"
#include "engine/base/log.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/protocol/map_messages.hpp"
#include "world/time/day_night_time_updater.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "BaseGameNetworkManager";

void ShowDisconnectDialog(Engine::DisconnectReason reason, int socketError, UITextKeys message) {
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance) {
        dialogs->ShowDisconnectDialog(reason, socketError, message);
    }
}

// A payload that the reader rejects with MalformedBytes counts as no message, just as an empty one
// does. The caller therefore still reaches its dialog and, on a host, its StopHost.
UITextKeys ReadKickMessage(Engine::ByteSpan data) {
    try {
        return data.empty() ? UITextKeys::NONE : ByteReader(data).Read<UITextKeys>();
    } catch (const Engine::MalformedBytes&) {
        return UITextKeys::NONE;
    }
}

/// Takes the place of a map that this client's content lacks.
MapInfo& BareMap(const std::string& id) {
    // Made again after a shutdown, which ends it with the rest of the game data.
    static Engine::Ref<MapInfo> s_map;
    if (!s_map) {
        s_map = &Engine::Content::Create<MapInfo>();
    }
    // One object stands in for every map that is lacking, so a second such map renames it, and
    // whoever still points to it from before sees the new id.
    s_map->id = id;
    return *s_map;
}

} // namespace

void BaseGameNetworkManager::OnPeerConnected(ConnectionId connectionId) {
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnPeerConnected", connectionId);
    GameNetworkManager::OnPeerConnected(connectionId);
}

void BaseGameNetworkManager::OnClientConnected() {
    ClientGenericActions::ClientConnected();
    GameNetworkManager::OnClientConnected();
}

bool BaseGameNetworkManager::HandleEnterGameRequest(const RequestContext& context,
                                                    const Engine::Protocol::EnterGameRequest& request,
                                                    const Responder<Engine::Protocol::EnterGameResponse>& respond) {
    // The base class decides first; a connection that it turns down is sent neither the map nor
    // the time.
    if (!GameNetworkManager::HandleEnterGameRequest(context, request, respond)) {
        return false;
    }
    SendMapInfo(context.connectionId);
    SendTimeOfDay(context.connectionId);
    return true;
}

void BaseGameNetworkManager::OnClientSceneChange(const std::string& scene) {
    // A poll begun for the scene being left could otherwise still send the ready message while the
    // next scene loads.
    _proceedingToReady.Stop();
}

void BaseGameNetworkManager::OnClientOnlineSceneLoaded() {
    RunAddOns("OnClientOnlineSceneLoaded", &BaseGameNetworkManagerComponent::OnClientOnlineSceneLoaded);
    // Readiness::UpdateDelayState measures its delay from this moment, so it is set before the
    // poll below begins.
    _clientReadiness.sceneLoadedTime = Engine::Time::PreciseUnscaledTime();
    // A host leaves this to SpawnEntities, which registers the same scene's entities on the
    // server's side.
    if (!IsServer()) {
        RegisterEntities();
    }
    _proceedingToReady.Stop();
    _proceedingToReady = ProceedUntilClientReady();
}

void BaseGameNetworkManager::HandleClientReadyResponse(AckResponseCode code) {
    if (code != AckResponseCode::Success) {
        OnClientConnectionRefused();
    }
}

void BaseGameNetworkManager::OnClientConnectionRefused() {
    // A host that has turned its own player away would go on with nobody to stop it.
    if (IsServer()) {
        StopHost();
    } else {
        GameNetworkManager::OnClientConnectionRefused();
    }
    ShowDisconnectDialog(Engine::DisconnectReason::Rejected, 0, UITextKeys::NONE);
}

void BaseGameNetworkManager::OnClientDisconnected(const Engine::DisconnectInfo& info) {
    const UITextKeys message = ReadKickMessage(info.data);
    ShowDisconnectDialog(info.reason, info.socketError, message);
    ClientGenericActions::ClientDisconnected(info.reason, info.socketError, message);
    // A host whose own player has been sent away, as by a kick, would serve on with nobody playing it.
    if (IsServer()) {
        StopHost();
    }
}

void BaseGameNetworkManager::KickClient(ConnectionId connectionId, UITextKeys message) {
    if (IsServer()) {
        Kick(connectionId, [message](ByteWriter& writer) { writer.Write(message); });
    }
}

void BaseGameNetworkManager::HandleWarpAtClient(Engine::Message& message) {
    ClientGenericActions::ClientWarp();
}

void BaseGameNetworkManager::SetMapInfo(BaseMapInfo* mapInfo) {
    if (mapInfo) {
        s_currentMapInfo = mapInfo;
        ApplyRunningEventsToMap();
        SendMapInfo();
    }
}

// A name that MapInfos lacks makes the current map null, whereas the overload above ignores a
// null. HandleUpdateMapInfoAtClient relies on that null to notice a map that it has to replace.
void BaseGameNetworkManager::SetMapInfo(std::string_view mapName) {
    s_currentMapInfo = GameInstance::MapInfos.ValueOr(mapName);
    ApplyRunningEventsToMap();
    SendMapInfo();
}

void BaseGameNetworkManager::ApplyRunningEventsToMap() {
    // The events that run go on on the new map, also in a game hosted anew; a guest is told its map's mode instead.
    if (!_activatedEvents.empty() && (IsServer() || !IsClient())) {
        ApplyEventsToPvpMode();
    }
}

// A client comes through here too, by way of SetMapInfo; the check in the overload below keeps it
// from sending.
void BaseGameNetworkManager::SendMapInfo() {
    for (const ConnectionId connectionId : Server().ConnectionIds()) {
        SendMapInfo(connectionId);
    }
}

void BaseGameNetworkManager::SendMapInfo(ConnectionId connectionId) {
    if (!IsServer() || !s_currentMapInfo) {
        return;
    }
    // The order is the id and type name, the map's own data, then what the add-ons write.
    // HandleUpdateMapInfoAtClient reads in this same order, so a change here needs its match
    // there.
    ByteWriter writer;
    writer.Write(UpdateMapInfoMessage{s_currentMapInfo->Id(), s_currentMapInfo->TypeName()});
    s_currentMapInfo->Serialize(writer);
    RunAddOns("WriteMapInfoExtra", &BaseGameNetworkManagerComponent::WriteMapInfoExtra, writer);
    Server().Send(connectionId, GameNetworkingConsts::UpdateMapInfo, writer.Data());
}

void BaseGameNetworkManager::HandleUpdateMapInfoAtClient(Engine::Message& message) {
    // On a host, both sides share s_currentMapInfo, which already holds the server's map.
    if (IsServer()) {
        return;
    }
    const auto update = message.reader.Read<UpdateMapInfoMessage>();
    SetMapInfo(update.mapName);
    if (!s_currentMapInfo) {
        Engine::Log::Error(
            kTag, "Cannot find map info: {}, it will create new map info to use, it can affect players' experience.",
            update.mapName);
        s_currentMapInfo = &BareMap(update.mapName);
        return;
    }
    // The type decides how the bytes that follow are laid out, so they are read only when both
    // sides agree on it. On a mismatch, the map found by name stays current with its own values.
    if (s_currentMapInfo->TypeName() != update.className) {
        Engine::Log::Error(kTag, "Invalid map info expect: {}, found {}, it can affect players' experience.",
                           update.className, s_currentMapInfo->TypeName());
        return;
    }
    s_currentMapInfo->Deserialize(message.reader);
    RunAddOns("ReadMapInfoExtra", &BaseGameNetworkManagerComponent::ReadMapInfoExtra, message.reader);
}

void BaseGameNetworkManager::SendTimeOfDay() {
    for (const ConnectionId connectionId : Server().ConnectionIds()) {
        SendTimeOfDay(connectionId);
    }
}

void BaseGameNetworkManager::SendTimeOfDay(ConnectionId connectionId) {
    const UpdateTimeOfDayMessage update{GameInstance::Singleton()->dayNightTimeUpdater->TimeOfDay()};
    // Unreliable delivery will do, as UpdateServerTimers sends the time again at intervals and the
    // next message makes good a lost one.
    Server().Send(connectionId, GameNetworkingConsts::UpdateTimeOfDay, update, {0, Engine::Delivery::Unreliable});
}

void BaseGameNetworkManager::HandleUpdateDayNightTimeAtClient(Engine::Message& message) {
    const float timeOfDay = message.reader.Read<UpdateTimeOfDayMessage>().timeOfDay;
    // An infinity or NaN off the wire is dropped before it can reach the updater, and a host keeps
    // the time that it sends out itself.
    if (!IsServer() && std::isfinite(timeOfDay)) {
        GameInstance::Singleton()->dayNightTimeUpdater->SetTimeOfDay(timeOfDay);
    }
}

} // namespace Fenwyr
