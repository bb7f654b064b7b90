#pragma once

#include "engine/replication/network_discovery.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/player_character_data.hpp"
#include "records/storage/storage_id.hpp"

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Fenwyr {

class BaseGameSaveSystem;

/// The manager of games without accounts: alone, as the host of a local network, or as a guest of such a host.
///
/// Every player keeps its character in its own save files, and brings it along whenever it enters a map. The host also
/// keeps the world: the buildings, all storages but the players' own, and the guilds founded there.
class LanRpgNetworkManager : public BaseGameNetworkManager {
public:
    FENWYR_MEMBER_ENUM(GameStartType, std::uint8_t, Client, Host, SinglePlayer);
    /// Who becomes a game master.
    FENWYR_MEMBER_ENUM(EnableGmCommandType, std::uint8_t, Everyone, HostOnly);

    /// Unscaled seconds.
    float autoSaveDuration = 2.0f;
    GameStartType startType = GameStartType::Client;
    EnableGmCommandType enableGmCommands = EnableGmCommandType::Everyone;
    /// Makes the example add-on hooks log.
    bool writeAddonLog = false;

    /// Set before `StartGame`. Every save overwrites it with the state of its entity.
    std::shared_ptr<PlayerCharacterData> selectedCharacter;
    std::vector<CharacterBuff> selectedCharacterSummonBuffs;
    /// The character's own storage, as this client last heard of it.
    std::vector<CharacterItem> selectedCharacterStorageItems;

    static BaseGameSaveSystem& SaveSystem();

    void Describe(Engine::Fields& fields) override;
    Engine::NetworkDiscovery& CacheDiscovery() const { return *_discovery; }

    /// The name that the game at `networkAddress` was listed under on the local network; empty when its address was
    /// typed.
    std::string networkHostName;

    /// Starts what `startType` names. A guest joins `networkAddress`.
    void StartGame();
    /// Whether this hosts for others while the port where the local network looks for games could not be had, so that
    /// only those who type its address can join.
    bool HostsUnlisted() const;
    /// The entity of this process's own player; null while it is not in a map.
    BasePlayerCharacterEntity* OwnCharacterEntity() const;
    /// Saves the character, the storages and, on the host, the world and its guilds, all as one. Without
    /// `OwnCharacterEntity` it does nothing. `onBeforeSaveCharacter` may change what is written of the character.
    void Save(const std::function<void(PlayerCharacterData&)>& onBeforeSaveCharacter = {});
    /// Null when the character's template is unknown.
    BasePlayerCharacterEntity* SpawnPlayerCharacter(ConnectionId connectionId, PlayerCharacterData& character,
                                                    std::span<const CharacterBuff> summonBuffs);

    /// Only the host's own character leaves the map, and only for a map that has a scene.
    UITextKeys WarpToMapRefusal(const BasePlayerCharacterEntity& player, const std::string& mapName) const override;
    using BaseGameNetworkManager::WarpCharacter;
    /// Only the host's own character can leave the map, and it takes everyone along.
    void WarpCharacter(BasePlayerCharacterEntity& player, const std::string& mapName, const Vector3& position,
                       bool overrideRotation, const Vector3& rotation) override;
    /// There are no instances: this is a plain warp.
    void WarpCharacterToInstance(BasePlayerCharacterEntity& player, const std::string& mapName, const Vector3& position,
                                 bool overrideRotation, const Vector3& rotation) override;
    bool IsInstanceMap() const override { return false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void Clean() override;

    void OnStartServer() override;
    void OnStopServer() override;
    void OnStopHost() override;
    void OnServerTick(float deltaTime) override;
    void OnPeerDisconnected(ConnectionId connectionId) override;
    Engine::Task<> PreSpawnEntities() override;
    bool DeserializeClientReadyData(ConnectionId connectionId, ByteReader& reader) override;

    void OnClientConnected() override;
    void OnStopClient() override;
    void OnClientSceneChange(const std::string& scene) override;
    void SerializeClientReadyData(ByteWriter& writer) override;

private:
    /// Tells everyone else still playing, in one of the formats "{name} …", of the player on that connection.
    void TellOthers(ConnectionId connectionId, UIFormatKeys format) const;

    /// What the host keeps of a guest's character that the guest is never sent, and so cannot bring along again.
    struct ServerOnlyRecord {
        std::int64_t lastPkOnTime = 0;
        int highestPkPoint = 0;
        int highestConsecutivePkKills = 0;
    };

    /// What a player brings along, which may have to wait until the map is ready for it.
    struct PendingCharacter {
        std::shared_ptr<PlayerCharacterData> character;
        std::vector<CharacterBuff> summonBuffs;
        std::vector<CharacterItem> storageItems;
    };

    void PrepareLanRpgHandlers();
    /// The guilds of the world that the selected character hosts, as its last save left them.
    void RestoreGuilds();
    bool StartHostWithSelectedCharacter(bool isOffline);
    bool MayEnter(ConnectionId connectionId, const PlayerCharacterData& character) const;
    bool Admit(ConnectionId connectionId, PendingCharacter& arrival);
    void SpawnPendingCharacters();
    /// Whether the character is a guest whom the host's last crossing took along and who now arrives on its map.
    bool IsArrivingWithTheHost(const PlayerCharacterData& character, const BaseMapInfo& map);
    void ChangeMap(BasePlayerCharacterEntity& host, BaseMapInfo& map, const Vector3& position,
                   const std::optional<Vector3>& rotation);
    void CopyToSelectedCharacter(const BasePlayerCharacterEntity& entity);
    /// Gives the local network the host's character as it is now.
    void Advertise();
    void KeepServerOnlyRecord(const BasePlayerCharacterEntity& guest);
    /// The later of what the guest brought and what the host kept for it.
    void RestoreServerOnlyRecord(PlayerCharacterData& character) const;
    void NotifyStorageItemsUpdated(StorageType storageType, const std::string& storageOwnerId,
                                   const std::vector<CharacterItem>& storageItems);

    Engine::Ref<Engine::NetworkDiscovery> _discovery;
    Engine::OrderedMap<ConnectionId, PendingCharacter> _pendingSpawnPlayerCharacters;
    /// The connections whose players have come into the game, until they leave it.
    std::unordered_set<ConnectionId> _arrivedConnections;
    /// The record that the game instance was given as its playing character, kept alive for as long as it may be that.
    std::shared_ptr<PlayerCharacterData> _announcedCharacter;
    /// By character id, for as long as this host runs.
    std::unordered_map<std::string, ServerOnlyRecord> _serverOnlyRecords;
    double _lastSaveTime = 0;
    /// The host's last going to another map by a way that sets the heading of its travellers, such as a gate: the map
    /// arrived on, the guests taken along who have yet to arrive, and the heading that they take there as the host
    /// does.
    struct Crossing {
        std::string toMap;
        std::vector<std::string> travellers;
        Vector3 rotation;
    };
    std::optional<Crossing> _lastCrossing;
};

} // namespace Fenwyr
