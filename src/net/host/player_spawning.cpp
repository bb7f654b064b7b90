#include "characters/character_transfer.hpp"
#include "characters/player_data.hpp"
#include "engine/base/guarded.hpp"
#include "engine/base/log.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "net/server/social/group_messages.hpp"
#include "records/character_data_extensions.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "LanRpgNetworkManager";

/// The hash that the character's entity is taken by; 0, with a logged error, when there is no such template.
int TemplateOf(const PlayerCharacterData& character, std::optional<int>& metaDataId) {
    const int hashAssetId = GameInstance::GetPlayerCharacterEntityHashAssetId(character.EntityId(), metaDataId);
    if (hashAssetId == 0) {
        Engine::Log::Error(kTag, "Cannot find player character with entity Id: {}", character.EntityId());
    }
    return hashAssetId;
}

/// A guest whom the host took along through a gate that sets the heading of its travellers faces that way, as the host
/// does.
void MoveToEnterPoint(PlayerCharacterData& character, const BaseMapInfo& map, const Vector3* crossingRotation) {
    // A position on another map means nothing here.
    if (character.CurrentMapName() != map.Id()) {
        character.SetCurrentPosition(map.startPosition);
    }
    if (crossingRotation) {
        character.SetCurrentRotation(*crossingRotation);
    }
    const MapPoint point = map.GetEnterMapPoint(character);
    character.SetCurrentMapName(point.mapName);
    character.SetCurrentPosition(point.position);
    character.SetCurrentRotation(point.rotation);
}

/// True when a quest that needed the player on his ride has failed with it.
bool RestoreMount(BasePlayerCharacterEntity& player, int mountDataId) {
    if (const auto* reference = GameInstance::AddressableVehicleEntities.Find(mountDataId)) {
        player.Mount(nullptr, *reference);
        return false;
    }
    const VehicleEntity* vehicle = GameInstance::VehicleEntities.ValueOr(mountDataId);
    if (!vehicle) {
        return false;
    }
    if (!vehicle->IsCaravan) {
        player.Mount(vehicle);
    }
    return player.AbandonRideOnlyQuests();
}

void RestoreSummons(BasePlayerCharacterEntity& player, std::span<const CharacterBuff> summonBuffs) {
    for (int index = 0; index < player.Summons().Count(); ++index) {
        CharacterSummon summon = player.Summons()[index];
        if (!summon.Summon(player, summon.level, summon.summonRemainsDuration, summon.exp, summon.currentHp,
                           summon.currentMp)) {
            continue;
        }
        const std::string prefix = std::to_string(index) + "_";
        for (const CharacterBuff& buff : summonBuffs) {
            if (buff.id.starts_with(prefix)) {
                // The saved id is only a place in this character's file.
                summon.CacheEntity()->Buffs().Add(buff.Clone(true));
            }
        }
        player.Summons().Set(index, std::move(summon));
    }
}

/// Only the registries say who belongs where: the ids that a character brings along are those of another host or run.
void RestoreGroups(BasePlayerCharacterEntity& player) {
    for (const GuildData* guild : GameInstance::ServerGuildHandlers->GetGuilds()) {
        if (guild->IsMember(player.Id())) {
            player.SetGuildId(guild->id);
            player.SetGuildRole(guild->GetMemberRole(player.Id()));
            SendSetFullGuildData(player.GetConnectionId(), *guild);
            break;
        }
    }
    for (const PartyData* party : GameInstance::ServerPartyHandlers->GetParties()) {
        if (party->IsMember(player.Id())) {
            player.SetPartyId(party->id);
            SendSetFullPartyData(player.GetConnectionId(), *party);
            break;
        }
    }
}

} // namespace

bool LanRpgNetworkManager::IsArrivingWithTheHost(const PlayerCharacterData& character, const BaseMapInfo& map) {
    if (!_lastCrossing || _lastCrossing->toMap != map.Id()) {
        return false;
    }
    // Once only: a guest who leaves and joins again comes as he left.
    return std::erase(_lastCrossing->travellers, character.Id()) > 0;
}

void LanRpgNetworkManager::SerializeClientReadyData(ByteWriter& writer) {
    if (!selectedCharacter) {
        return;
    }
    GameInstance::SelectedCharacterId = selectedCharacter->Id();
    GameInstance::SetPlayingCharacter(selectedCharacter.get());
    _announcedCharacter = selectedCharacter;
    // The host sends them again, unless the character has been removed from them on its way here.
    GameInstance::JoinedParty.reset();
    GameInstance::JoinedGuild.reset();
    selectedCharacterSummonBuffs = SaveSystem().LoadSummonBuffs(*selectedCharacter);
    selectedCharacterStorageItems = SaveSystem().LoadPlayerStorage(*selectedCharacter);
    writer.Write(*selectedCharacter, selectedCharacterSummonBuffs, selectedCharacterStorageItems);
}

bool LanRpgNetworkManager::DeserializeClientReadyData(ConnectionId connectionId, ByteReader& reader) {
    PendingCharacter arrival{std::make_shared<PlayerCharacterData>()};
    reader.Read(*arrival.character, arrival.summonBuffs, arrival.storageItems);
    if (_pendingSpawnPlayerCharacters.contains(connectionId)) {
        return true;
    }
    if (!MayEnter(connectionId, *arrival.character)) {
        return false;
    }
    if (IsServerReadyToInstantiatePlayers()) {
        return Admit(connectionId, arrival);
    }
    _pendingSpawnPlayerCharacters[connectionId] = std::move(arrival);
    return true;
}

bool LanRpgNetworkManager::MayEnter(ConnectionId connectionId, const PlayerCharacterData& character) const {
    const std::string& id = character.Id();
    const bool isQueued = std::ranges::any_of(
        _pendingSpawnPlayerCharacters, [&](const auto& pending) { return pending.second.character->Id() == id; });
    // The host's place is kept for it while it loads a map.
    const bool posesAsHost =
        selectedCharacter && id == selectedCharacter->Id() && connectionId != Server().LocalConnectionId();
    const bool isTaken = isQueued || posesAsHost || ServerUserHandlers->TryGetConnectionId(id);
    std::optional<int> metaDataId;
    return !id.empty() && !character.CharacterName().empty() && !isTaken &&
           !ServerUserHandlers->TryGetPlayerCharacter(connectionId) && TemplateOf(character, metaDataId) != 0;
}

bool LanRpgNetworkManager::Admit(ConnectionId connectionId, PendingCharacter& arrival) {
    RestoreServerOnlyRecord(*arrival.character);
    // Not any earlier, because loading a map replaces all storages.
    ServerStorageHandlers->SetStorageItems({StorageType::Player, arrival.character->Id()},
                                           std::move(arrival.storageItems));
    if (!SpawnPlayerCharacter(connectionId, *arrival.character, arrival.summonBuffs)) {
        return false;
    }
    // Everyone comes in again after the host has changed maps, and only the first coming is news.
    if (_arrivedConnections.insert(connectionId).second) {
        TellOthers(connectionId, UIFormatKeys::UI_FORMAT_PLAYER_JOINED_THE_GAME);
    }
    return true;
}

void LanRpgNetworkManager::KeepServerOnlyRecord(const BasePlayerCharacterEntity& guest) {
    if (IsServer() && guest.GetConnectionId() != Server().LocalConnectionId()) {
        _serverOnlyRecords[guest.Id()] = {guest.LastPkOnTime(), guest.HighestPkPoint(),
                                          guest.HighestConsecutivePkKills()};
    }
}

void LanRpgNetworkManager::RestoreServerOnlyRecord(PlayerCharacterData& character) const {
    const auto kept = _serverOnlyRecords.find(character.Id());
    if (kept == _serverOnlyRecords.end()) {
        return;
    }
    character.SetLastPkOnTime(std::max(character.LastPkOnTime(), kept->second.lastPkOnTime));
    character.SetHighestPkPoint(std::max(character.HighestPkPoint(), kept->second.highestPkPoint));
    character.SetHighestConsecutivePkKills(
        std::max(character.HighestConsecutivePkKills(), kept->second.highestConsecutivePkKills));
}

void LanRpgNetworkManager::OnServerTick(float deltaTime) {
    BaseGameNetworkManager::OnServerTick(deltaTime);
    if (IsServerReadyToInstantiatePlayers()) {
        SpawnPendingCharacters();
    }
}

void LanRpgNetworkManager::SpawnPendingCharacters() {
    auto arrivals = std::exchange(_pendingSpawnPlayerCharacters, {});
    for (auto& [connectionId, arrival] : arrivals.MutableEntries()) {
        if (Engine::NetworkPlayer* player = GetPlayer(connectionId)) {
            player->SetReady(true);
            Engine::Guarded(kTag, [&] { Admit(connectionId, arrival); });
        }
    }
}

void LanRpgNetworkManager::OnPeerDisconnected(ConnectionId connectionId) {
    TellOthers(connectionId, UIFormatKeys::UI_FORMAT_PLAYER_LEFT_THE_GAME);
    _arrivedConnections.erase(connectionId);
    BaseGameNetworkManager::OnPeerDisconnected(connectionId);
    _pendingSpawnPlayerCharacters.erase(connectionId);
    UnregisterPlayerCharacter(connectionId);
}

void LanRpgNetworkManager::TellOthers(ConnectionId connectionId, UIFormatKeys format) const {
    const IPlayerCharacterData* player = ServerUserHandlers->TryGetPlayerCharacter(connectionId);
    IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers;
    if (!player || !messages) {
        return;
    }
    for (const ConnectionId other : Server().ConnectionIds()) {
        if (other != connectionId && ServerUserHandlers->TryGetPlayerCharacter(other)) {
            messages->SendFormattedGameMessage(other, format, {player->CharacterName()});
        }
    }
}

BasePlayerCharacterEntity* LanRpgNetworkManager::SpawnPlayerCharacter(ConnectionId connectionId,
                                                                      PlayerCharacterData& character,
                                                                      std::span<const CharacterBuff> summonBuffs) {
    std::optional<int> metaDataId;
    const int hashAssetId = TemplateOf(character, metaDataId);
    if (hashAssetId == 0) {
        return nullptr;
    }
    if (const BaseMapInfo* map = CurrentMapInfo()) {
        MoveToEnterPoint(character, *map, IsArrivingWithTheHost(character, *map) ? &_lastCrossing->rotation : nullptr);
    }
    ClearParty(character);
    character.SetGuildId(0);
    character.SetGuildRole(0);

    const Quaternion rotation =
        GameInstance::Singleton()->Is2D() ? Quaternion() : Math::FromEuler(character.CurrentRotation());
    Engine::NetworkIdentity* instance = Templates().Take(hashAssetId, character.CurrentPosition(), rotation);
    auto* player = instance ? instance->FindComponent<BasePlayerCharacterEntity>() : nullptr;
    if (!player) {
        return nullptr;
    }
    GameInstance::SetupByMetaData(player, metaDataId);
    CloneTo(character, *player);
    // Without accounts, every character is its own user.
    player->SetUserId(player->Id());
    const bool isGameMaster =
        enableGmCommands == EnableGmCommandType::Everyone || connectionId == Server().LocalConnectionId();
    player->userLevel = isGameMaster ? 1 : 0;
    // Settled before the character shows, so that the first clock of a timed map that anyone sees is the true one.
    StartTimedRun(*player);
    Objects().Spawn(*instance, connectionId);

    player->ForceMakeCaches();
    FillEmptySlots(*player);
    bool hasFailedOffRide = false;
    if (player->IsDead()) {
        player->CallRpcOnDead();
    } else {
        player->CallRpcOnRespawn();
        hasFailedOffRide = RestoreMount(*player, character.MountDataId());
        RestoreSummons(*player, summonBuffs);
    }

    RegisterPlayerCharacter(connectionId, *player);
    // The quest's own failure notice went out before his screen showed the map; this says why, once it does.
    if (hasFailedOffRide) {
        TellOnceHere(*player, UITextKeys::UI_LABEL_QUEST_FAILED_AWAY_FROM_RIDE);
    }
    // A client can also lose its entity without disconnecting, by saying that it is no longer ready.
    instance->onNetworkDestroy.RemoveAll(this);
    instance->onNetworkDestroy.Add(this, [this, connectionId, entity = Engine::Ref<BasePlayerCharacterEntity>(player)] {
        if (entity) {
            KeepServerOnlyRecord(*entity);
        }
        if (IsServer()) {
            UnregisterPlayerCharacter(connectionId);
        }
    });
    RestoreGroups(*player);
    return player;
}

} // namespace Fenwyr
