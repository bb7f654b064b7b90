/*
 * Runs the online side of a game connection: it installs the handler components when created,
 * sends the login that GameInstance holds when entering a map server, and moves the client from
 * one map server to the next. After a successful entry it closes the central connection through
 * MMOClientInstance. During a warp it raises a flag that MMOClientInstance reads, so that the stop
 * in between is not taken for the end of play. RefId and PeerType tell the cluster what this
 * process runs, and must agree with each other.
 */
#include "online/map_network_manager.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/node.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/server/default_server_character_handlers.hpp"
#include "net/server/default_server_game_message_handlers.hpp"
#include "net/server/registries/default_server_party_handlers.hpp"
#include "net/server/requests/default_server_character_message_handlers.hpp"
#include "net/server/requests/default_server_inventory_message_handlers.hpp"
#include "net/server/social/default_server_chat_handlers.hpp"
#include "online/mmo_client_instance.hpp"
#include "online/mmo_server_handlers.hpp"

namespace Fenwyr {

// The base's fields are listed first, then those added here. Units differ between neighbours:
// autoSaveDuration is in seconds, the two after it in milliseconds.
void MapNetworkManager::Describe(Engine::Fields& fields) {
    BaseGameNetworkManager::Describe(fields);
    fields.Add("clusterServerAddress", clusterServerAddress);
    fields.Add("clusterServerPort", clusterServerPort);
    fields.Add("publicAddress", publicAddress);
    fields.Add("autoSaveDuration", autoSaveDuration, Engine::Effect::None);
    fields.Add("mapSpawnMillisecondsTimeout", mapSpawnMillisecondsTimeout, Engine::Effect::None);
    fields.Add("playerCharacterDespawnMillisecondsDelay", playerCharacterDespawnMillisecondsDelay,
               Engine::Effect::None);
}

// With IsAllocate false and MapInstanceId "abc" the result is "abc". With IsAllocate true the
// map's own id is used, even if MapInstanceId is filled.
std::string MapNetworkManager::RefId() const {
    if (IsAllocate || !IsInstanceMap()) {
        // Without map info the id is empty text, so callers must allow for that.
        const BaseMapInfo* map = CurrentMapInfo();
        return map ? map->Id() : std::string();
    }
    return MapInstanceId;
}

// The allocate test has to come first: IsInstanceMap is false whenever IsAllocate is true, so
// without it an allocating server would be reported as a plain MapServer.
CentralServerPeerType MapNetworkManager::PeerType() const {
    if (IsAllocate) {
        return CentralServerPeerType::AllocateMapServer;
    }
    return IsInstanceMap() ? CentralServerPeerType::InstanceMapServer : CentralServerPeerType::MapServer;
}

// The handlers come before the base's own creation, so that the base runs with these fields
// already filled.
void MapNetworkManager::OnCreate() {
    PrepareMapHandlers();
    BaseGameNetworkManager::OnCreate();
}

// Each call asks the node for an interface and names the class to add when the node has none, so a
// component placed there beforehand is kept. MMO classes stand in where online play needs its own
// handling, and the Default ones serve the rest.
void MapNetworkManager::PrepareMapHandlers() {
    Engine::Node& node = GetNode();
    ServerMailHandlers = node.GetOrAddComponent<IServerMailHandlers, MMOServerMailHandlers>();
    ServerUserHandlers = node.GetOrAddComponent<IServerUserHandlers, MMOServerUserHandlers>();
    ServerCharacterHandlers = node.GetOrAddComponent<IServerCharacterHandlers, DefaultServerCharacterHandlers>();
    ServerGameMessageHandlers = node.GetOrAddComponent<IServerGameMessageHandlers, DefaultServerGameMessageHandlers>();
    ServerStorageHandlers = node.GetOrAddComponent<IServerStorageHandlers, MMOServerStorageHandlers>();
    ServerPartyHandlers = node.GetOrAddComponent<IServerPartyHandlers, DefaultServerPartyHandlers>();
    ServerGuildHandlers = node.GetOrAddComponent<IServerGuildHandlers, MMOServerGuildHandlers>();
    ServerChatHandlers = node.GetOrAddComponent<IServerChatHandlers, DefaultServerChatHandlers>();
    ServerCashShopMessageHandlers =
        node.GetOrAddComponent<IServerCashShopMessageHandlers, MMOServerCashShopMessageHandlers>();
    ServerMailMessageHandlers = node.GetOrAddComponent<IServerMailMessageHandlers, MMOServerMailMessageHandlers>();
    ServerStorageMessageHandlers =
        node.GetOrAddComponent<IServerStorageMessageHandlers, MMOServerStorageMessageHandlers>();
    ServerCharacterMessageHandlers =
        node.GetOrAddComponent<IServerCharacterMessageHandlers, DefaultServerCharacterMessageHandlers>();
    ServerInventoryMessageHandlers =
        node.GetOrAddComponent<IServerInventoryMessageHandlers, DefaultServerInventoryMessageHandlers>();
    ServerPartyMessageHandlers = node.GetOrAddComponent<IServerPartyMessageHandlers, MMOServerPartyMessageHandlers>();
    ServerGuildMessageHandlers = node.GetOrAddComponent<IServerGuildMessageHandlers, MMOServerGuildMessageHandlers>();
    ServerGachaMessageHandlers = node.GetOrAddComponent<IServerGachaMessageHandlers, MMOServerGachaMessageHandlers>();
    ServerFriendMessageHandlers =
        node.GetOrAddComponent<IServerFriendMessageHandlers, MMOServerFriendMessageHandlers>();
    ServerBankMessageHandlers = node.GetOrAddComponent<IServerBankMessageHandlers, MMOServerBankMessageHandlers>();
    // There is no test for client or server here, so both sides are prepared wherever the manager
    // is created.
    PrepareClientHandlers();
}

// Sends the three values as one struct, straight from GameInstance and without a check. Login and
// character selection must have filled them first, or empty text is sent.
void MapNetworkManager::SerializeEnterGameData(ByteWriter& writer) {
    writer.Write(
        MapEntryCredentials{GameInstance::UserId, GameInstance::AccessToken, GameInstance::SelectedCharacterId});
}

// The ready step repeats the entry credentials in the same layout, so a change to one changes
// both.
void MapNetworkManager::SerializeClientReadyData(ByteWriter& writer) {
    SerializeEnterGameData(writer);
}

// Central is left only once the map server has accepted the player. After a refusal the central
// connection stays as it was.
void MapNetworkManager::HandleEnterGameResponse(AckResponseCode code,
                                                const Engine::Protocol::EnterGameResponse& response) {
    BaseGameNetworkManager::HandleEnterGameResponse(code, response);
    if (code == AckResponseCode::Success) {
        if (MMOClientInstance* client = MMOClientInstance::Singleton()) {
            client->StopCentralClient();
        }
    }
}

// Reads the target, stops the present client without the usual return to the offline scene, then
// connects to the new address. The steps depend on their order.
void MapNetworkManager::HandleWarpAtClient(Engine::Message& message) {
    // The target is copied out first, because stopping the client ends the connection that the
    // message came over.
    const auto warp = message.reader.Read<MMOWarpMessage>();
    // The offline scene setting is kept aside and switched off, so that the stop does not load
    // that scene between two maps. It is put back at the end for a later, ordinary stop.
    const bool loadedOfflineScene = loadsOfflineSceneOnStop;
    loadsOfflineSceneOnStop = false;
    // While this is up, MMOClientInstance::OnMapStopped returns early and does not connect to
    // central again. It covers the stop alone.
    _isChangingServer = true;
    StopClient();
    _isChangingServer = false;
    if (MMOClientInstance* client = MMOClientInstance::Singleton()) {
        // Listening is set up again before the new connection starts, so that its events are
        // heard.
        client->ListenToMapClient();
    }
    BaseGameNetworkManager::StartClient(warp.networkAddress, warp.networkPort);
    loadsOfflineSceneOnStop = loadedOfflineScene;
}

void MapNetworkManager::WarpCharacter(BasePlayerCharacterEntity&, const std::string&, const Vector3&, bool,
                                      const Vector3&) {}

void MapNetworkManager::WarpCharacterToInstance(BasePlayerCharacterEntity&, const std::string&, const Vector3&, bool,
                                                const Vector3&) {}

std::string MapNetworkManager::GetCurrentMapId(const BasePlayerCharacterEntity&) const {
    return {};
}

Vector3 MapNetworkManager::GetCurrentPosition(const BasePlayerCharacterEntity&) const {
    return {};
}

void MapNetworkManager::HandleRequestSafeDisconnect(const RequestContext&, EmptyMessage,
                                                    const Responder<EmptyMessage>&) {}

// Both flags stay set once raised; nothing here lowers them.
Engine::Task<> MapNetworkManager::ProceedBeforeQuit() {
    if (ProceedingBeforeQuit) {
        co_return;
    }
    // Set before the wait, so that a second call made during that frame returns at once.
    ProceedingBeforeQuit = true;
    co_await Engine::NextFrame();
    // Raised before Quit, so code that runs as the application closes already sees it.
    ReadyToQuit = true;
    Engine::Application::Quit();
}

Engine::Task<> MapNetworkManager::LeaderboardReward() {
    return {};
}

void MapNetworkManager::HandleRequestForceDespawnCharacter(const RequestContext&,
                                                           const RequestForceDespawnCharacterMessage&,
                                                           const Responder<EmptyMessage>&) {}

void MapNetworkManager::HandleRequestRunMap(const RequestContext&, const RequestSpawnMapMessage&,
                                            const Responder<ResponseSpawnMapMessage>&) {}

void MapNetworkManager::HandleChat(Engine::Message&) {}
void MapNetworkManager::HandleUpdateMapUser(Engine::Message&) {}
void MapNetworkManager::HandleUpdatePartyMember(Engine::Message&) {}
void MapNetworkManager::HandleUpdateParty(Engine::Message&) {}
void MapNetworkManager::HandleUpdateGuildMember(Engine::Message&) {}
void MapNetworkManager::HandleUpdateGuild(Engine::Message&) {}
void MapNetworkManager::UpdateMapUsers(Engine::TransportHandler&, UpdateUserCharacterMessage::UpdateType) {}
void MapNetworkManager::UpdateMapUser(Engine::TransportHandler&, UpdateUserCharacterMessage::UpdateType,
                                      const SocialCharacterData&) {}
void MapNetworkManager::KickUser(const std::string&, UITextKeys) {}

} // namespace Fenwyr
