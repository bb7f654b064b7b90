/*
 * Runs a LAN game in which one player's program is also the server, and the world is saved from
 * there. On creation it fills the handler slots; `StartGame` then joins a host, hosts with an
 * announcement on the network, or plays offline. As the server starts, guilds are restored from
 * the save, and the stored world is loaded before entities spawn. A warp within the open map is a
 * teleport, while one to another map saves, clears the world and changes the scene for the whole
 * server, which is why only the host's own character may cause it.
 */
#include "net/host/lan_rpg_network_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/host/discovery_data.hpp"
#include "net/host/handlers/lan_rpg_client_user_content_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_bank_message_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_cash_shop_message_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_gacha_message_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_guild_message_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_party_message_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_storage_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_storage_message_handlers.hpp"
#include "net/host/handlers/lan_rpg_server_user_content_message_handlers.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "net/server/default_server_character_handlers.hpp"
#include "net/server/default_server_game_message_handlers.hpp"
#include "net/server/registries/default_server_building_handlers.hpp"
#include "net/server/registries/default_server_guild_handlers.hpp"
#include "net/server/registries/default_server_party_handlers.hpp"
#include "net/server/registries/default_server_user_handlers.hpp"
#include "net/server/requests/default_server_character_message_handlers.hpp"
#include "net/server/requests/default_server_inventory_message_handlers.hpp"
#include "net/server/social/default_server_chat_handlers.hpp"

namespace Fenwyr {
namespace {

/// An empty name stands for the map that is open.
bool IsCurrentMap(const std::string& mapName) {
    const BaseMapInfo* current = BaseGameNetworkManager::CurrentMapInfo();
    return mapName.empty() || (current && mapName == current->Id());
}

} // namespace

void LanRpgNetworkManager::Describe(Engine::Fields& fields) {
    BaseGameNetworkManager::Describe(fields);
    fields.Add("autoSaveDuration", autoSaveDuration);
    fields.Add("startType", startType);
    fields.Add("enableGmCommands", enableGmCommands);
    fields.Add("writeAddonLog", writeAddonLog);
}

// The handlers are put in place before the base class's creation step, so that they are already
// set when it runs.
void LanRpgNetworkManager::OnCreate() {
    _discovery = GetNode().GetOrAddComponent<Engine::NetworkDiscovery>();
    PrepareLanRpgHandlers();
    BaseGameNetworkManager::OnCreate();
}

void LanRpgNetworkManager::OnDestroy() {
    BaseGameNetworkManager::OnDestroy();
    // Clears the global playing character only if it is still the one announced here; another may
    // have taken its place since.
    if (_announcedCharacter && GameInstance::PlayingCharacter() == _announcedCharacter.get()) {
        GameInstance::SetPlayingCharacter(nullptr);
    }
}

// For each interface, a component already on the node is used, and the default named here is added
// only where there is none. A scene can thus bring its own handler.
void LanRpgNetworkManager::PrepareLanRpgHandlers() {
    // There is no mail and there are no friend lists without accounts.
    Engine::Node& node = GetNode();
    ServerUserHandlers = node.GetOrAddComponent<IServerUserHandlers, DefaultServerUserHandlers>();
    ServerBuildingHandlers = node.GetOrAddComponent<IServerBuildingHandlers, DefaultServerBuildingHandlers>();
    ServerCharacterHandlers = node.GetOrAddComponent<IServerCharacterHandlers, DefaultServerCharacterHandlers>();
    ServerGameMessageHandlers = node.GetOrAddComponent<IServerGameMessageHandlers, DefaultServerGameMessageHandlers>();
    ServerStorageHandlers = node.GetOrAddComponent<IServerStorageHandlers, LanRpgServerStorageHandlers>();
    ServerPartyHandlers = node.GetOrAddComponent<IServerPartyHandlers, DefaultServerPartyHandlers>();
    ServerGuildHandlers = node.GetOrAddComponent<IServerGuildHandlers, DefaultServerGuildHandlers>();
    ServerChatHandlers = node.GetOrAddComponent<IServerChatHandlers, DefaultServerChatHandlers>();
    ServerCashShopMessageHandlers =
        node.GetOrAddComponent<IServerCashShopMessageHandlers, LanRpgServerCashShopMessageHandlers>();
    ServerStorageMessageHandlers =
        node.GetOrAddComponent<IServerStorageMessageHandlers, LanRpgServerStorageMessageHandlers>();
    ServerPartyMessageHandlers =
        node.GetOrAddComponent<IServerPartyMessageHandlers, LanRpgServerPartyMessageHandlers>();
    ServerGuildMessageHandlers =
        node.GetOrAddComponent<IServerGuildMessageHandlers, LanRpgServerGuildMessageHandlers>();
    ServerGachaMessageHandlers =
        node.GetOrAddComponent<IServerGachaMessageHandlers, LanRpgServerGachaMessageHandlers>();
    ServerBankMessageHandlers = node.GetOrAddComponent<IServerBankMessageHandlers, LanRpgServerBankMessageHandlers>();
    ServerCharacterMessageHandlers =
        node.GetOrAddComponent<IServerCharacterMessageHandlers, DefaultServerCharacterMessageHandlers>();
    ServerInventoryMessageHandlers =
        node.GetOrAddComponent<IServerInventoryMessageHandlers, DefaultServerInventoryMessageHandlers>();
    ServerUserContentMessageHandlers =
        node.GetOrAddComponent<IServerUserContentMessageHandlers, LanRpgServerUserContentMessageHandlers>();
    node.GetOrAddComponent<IClientUserContentHandlers, LanRpgClientUserContentHandlers>();
    PrepareClientHandlers();
}

void LanRpgNetworkManager::StartGame() {
    const NetworkSetting& setting = *GameInstance::Singleton()->networkSetting;
    // The search for hosts ends whichever way the game starts.
    _discovery->StopClient();
    switch (startType) {
    case GameStartType::Client:
        StartClient(networkAddress, setting.networkPort);
        break;
    case GameStartType::Host:
        networkPort = setting.networkPort;
        maxConnections = setting.maxConnections;
        // The game is announced only once the host has really started, and the data is set before
        // the announcing begins. A single-player game is never announced.
        if (StartHostWithSelectedCharacter(false)) {
            Advertise();
            _discovery->StartServer();
        }
        break;
    case GameStartType::SinglePlayer:
        StartHostWithSelectedCharacter(true);
        break;
    }
}

// True when the game was started for others to join and is running, yet the discovery is not
// announcing it, so guests cannot find it in their list.
bool LanRpgNetworkManager::HostsUnlisted() const {
    return startType == GameStartType::Host && IsServer() && !_discovery->IsServer();
}

// Fills in what searching clients are shown. Without a selected character the earlier data stays
// as it is.
void LanRpgNetworkManager::Advertise() {
    if (selectedCharacter) {
        _discovery->data =
            DiscoveryData{selectedCharacter->Id(), selectedCharacter->CharacterName(), selectedCharacter->Level()}
                .ToJson();
    }
}

// The selected character's saved map decides which scene the host opens. Without a character the
// map name is empty, and an unknown map ends the start here with an error before anything is
// running.
bool LanRpgNetworkManager::StartHostWithSelectedCharacter(bool isOffline) {
    const std::string mapName = selectedCharacter ? selectedCharacter->CurrentMapName() : "";
    SetMapInfo(mapName);
    if (!CurrentMapInfo()) {
        Engine::Log::Error("LanRpgNetworkManager", "Cannot start: the character's map \"{}\" is unknown", mapName);
        return false;
    }
    // Must be set before `StartHost`, as it is the scene that the host goes online with.
    onlineScene = GetSceneInfo(CurrentMapInfo());
    return StartHost(isOffline);
}

void LanRpgNetworkManager::OnStartServer() {
    BaseGameNetworkManager::OnStartServer();
    SaveSystem().OnServerStart();
    RestoreGuilds();
}

void LanRpgNetworkManager::RestoreGuilds() {
    if (!selectedCharacter) {
        return;
    }
    GuildSaveData saved = SaveSystem().LoadGuilds(*selectedCharacter);
    for (GuildData& guild : saved.guilds) {
        // Read before the guild is moved from, so that the id does not depend on the order in
        // which the arguments are handled.
        const int id = guild.id;
        ServerGuildHandlers->SetGuild(id, std::move(guild));
    }
    // The last id is saved apart from the guilds, since it can be higher than that of any guild
    // that still exists.
    LanRpgServerGuildMessageHandlers::ContinueFrom(saved.lastGuildId);
}

void LanRpgNetworkManager::OnStopServer() {
    BaseGameNetworkManager::OnStopServer();
    // Its own client has saved by now. The world is left, and a game joined next as a guest has none to save.
    SaveSystem().OnSceneChanging();
}

// Passes the storage handlers' own map by reference, so stored items that the save system puts
// into it are there for the players without a further step.
Engine::Task<> LanRpgNetworkManager::PreSpawnEntities() {
    return SaveSystem().PreSpawnEntities(selectedCharacter.get(), ServerStorageHandlers->GetAllStorageItems());
}

void LanRpgNetworkManager::OnStopHost() {
    if (_discovery) {
        _discovery->StopServer();
        _discovery->StopClient();
    }
    BaseGameNetworkManager::OnStopHost();
}

void LanRpgNetworkManager::Clean() {
    _pendingSpawnPlayerCharacters.clear();
    _arrivedConnections.clear();
    BaseGameNetworkManager::Clean();
}

// Either teleports within the open map or takes the whole server to another one. An empty map name
// means the open map, so it always ends in a teleport.
void LanRpgNetworkManager::WarpCharacter(BasePlayerCharacterEntity& player, const std::string& mapName,
                                         const Vector3& position, bool overrideRotation, const Vector3& rotation) {
    if (!CanWarpCharacter(&player)) {
        return;
    }
    if (IsCurrentMap(mapName)) {
        if (overrideRotation) {
            player.SetCurrentRotation(rotation);
        }
        // The rotation is read back after the possible override above, so one call serves both
        // cases: an override of (0, 90, 0) is what gets converted here, and without one the player
        // keeps facing the same way.
        player.Teleport(position, Math::FromEuler(player.CurrentRotation()), false);
        return;
    }
    // `ChangeMap` takes a reference to the map, so names without a map have to be turned down by
    // this condition.
    if (CanWarpToMap(player, mapName)) {
        ChangeMap(player, *GameInstance::MapInfos.ValueOr(mapName), position,
                  overrideRotation ? std::optional(rotation) : std::nullopt);
    }
}

// The open map is accepted for everyone. Any other map needs the server and its own character, and
// after that a scene to load; a map without one is refused as unavailable.
UITextKeys LanRpgNetworkManager::WarpToMapRefusal(const BasePlayerCharacterEntity& player,
                                                  const std::string& mapName) const {
    if (IsCurrentMap(mapName)) {
        return UITextKeys::NONE;
    }
    // A guest asks on its own side too, where it is no server, and the answer is the same.
    if (!IsServer() || &player != OwnCharacterEntity()) {
        return UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP;
    }
    return GetSceneInfo(GameInstance::MapInfos.ValueOr(mapName)).empty() ? UITextKeys::UI_ERROR_CONTENT_NOT_AVAILABLE
                                                                         : UITextKeys::NONE;
}

// There are no separate instances here: the warp leads to the same shared map as an ordinary one.
void LanRpgNetworkManager::WarpCharacterToInstance(BasePlayerCharacterEntity& player, const std::string& mapName,
                                                   const Vector3& position, bool overrideRotation,
                                                   const Vector3& rotation) {
    WarpCharacter(player, mapName, position, overrideRotation, rotation);
}

// The order is what keeps the world intact: save first, then take the characters out, then clear
// buildings and storages, and load the new scene last. Clearing before the save would write an
// empty world.
void LanRpgNetworkManager::ChangeMap(BasePlayerCharacterEntity& host, BaseMapInfo& map, const Vector3& position,
                                     const std::optional<Vector3>& rotation) {
    // One save holds the world that is left and the character that has arrived.
    Save([&](PlayerCharacterData& character) {
        character.SetCurrentMapName(map.Id());
        character.SetCurrentPosition(position);
        // Without a given rotation the character is saved with the one it has.
        character.SetCurrentRotation(rotation.value_or(character.CurrentRotation()));
    });
    SaveSystem().OnSceneChanging();

    std::vector<std::string> travellers = UnregisterAllAlongWith(host);
    // Gone at once, so that no later save puts its old position in place of the new one.
    host.NetworkDestroy();
    ServerBuildingHandlers->ClearBuildings();
    ServerStorageHandlers->ClearStorage();
    // Remembers who travelled and which way they should face, but only when a rotation was given;
    // otherwise it wipes what an earlier crossing left, so that an old rotation is not used on
    // this map.
    _lastCrossing = rotation ? std::optional(Crossing{map.Id(), std::move(travellers), *rotation}) : std::nullopt;
    // Set before the scene change, so that the new map already counts as the current one while its
    // scene loads.
    SetMapInfo(&map);
    ServerSceneChange(GetSceneInfo(&map));
}

} // namespace Fenwyr
