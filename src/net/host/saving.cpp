#include "characters/character_transfer.hpp"
#include "engine/base/guarded.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/client/hubs/client_storage_actions.hpp"
#include "net/host/handlers/lan_rpg_server_guild_message_handlers.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/base_game_save_system.hpp"

namespace Fenwyr {

BaseGameSaveSystem& LanRpgNetworkManager::SaveSystem() {
    return *GameInstance::Singleton()->saveSystem;
}

BasePlayerCharacterEntity* LanRpgNetworkManager::OwnCharacterEntity() const {
    for (const Engine::NetworkIdentity* object : Objects().Spawned()) {
        auto* player = object->IsOwnerClient() ? object->FindComponent<BasePlayerCharacterEntity>() : nullptr;
        // A host could name any id, and so have another of this device's characters overwritten.
        if (player && selectedCharacter && player->Id() == selectedCharacter->Id()) {
            return player;
        }
    }
    return nullptr;
}

void LanRpgNetworkManager::Save(const std::function<void(PlayerCharacterData&)>& onBeforeSaveCharacter) {
    const BasePlayerCharacterEntity* entity = OwnCharacterEntity();
    if (!entity || !GameInstance::Singleton()) {
        return;
    }
    PlayerCharacterData& character = *selectedCharacter;
    CopyToSelectedCharacter(*entity);
    // The host is listed at the level that it has reached since it began hosting.
    if (_discovery && _discovery->IsServer()) {
        Advertise();
    }
    if (onBeforeSaveCharacter) {
        onBeforeSaveCharacter(character);
    }
    // What the host's own client has heard of its storage may be a frame older than its inventory.
    const bool keepsWorld = IsServer() && ServerStorageHandlers && ServerBuildingHandlers;
    if (keepsWorld) {
        selectedCharacterStorageItems = ServerStorageHandlers->GetStorageItems({StorageType::Player, character.Id()});
    }

    BaseGameSaveSystem& saves = SaveSystem();
    saves.SaveTogether([&] {
        saves.SaveCharacter(character);
        saves.SaveSummonBuffs(character, entity->Summons());
        saves.SavePlayerStorage(character, selectedCharacterStorageItems);
        if (keepsWorld) {
            saves.SaveWorld(character, ServerBuildingHandlers->GetBuildings());
            saves.SaveStorage(character, ServerStorageHandlers->GetAllStorageItems());
        }
        // With the character that paid for a guild, so that neither the gold nor the guild is lost alone.
        if (IsServer() && ServerGuildHandlers) {
            saves.SaveGuilds(character, LanRpgServerGuildMessageHandlers::LastId(), ServerGuildHandlers->GetGuilds());
        }
    });
}

void LanRpgNetworkManager::CopyToSelectedCharacter(const BasePlayerCharacterEntity& entity) {
    PlayerCharacterData& character = *selectedCharacter;
    if (IsServer()) {
        CloneTo(entity, character);
        return;
    }
    // A guest's entity lacks whatever the host does not send.
    const int entityId = character.EntityId();
    const std::int64_t lastPkOnTime = character.LastPkOnTime();
    const int highestPkPoint = character.HighestPkPoint();
    const int highestConsecutivePkKills = character.HighestConsecutivePkKills();
    CloneTo(entity, character, ~CharacterParts::WithServerCustomData);
    character.SetEntityId(entityId);
    character.SetLastPkOnTime(lastPkOnTime);
    character.SetHighestPkPoint(highestPkPoint);
    character.SetHighestConsecutivePkKills(highestConsecutivePkKills);
}

void LanRpgNetworkManager::Update() {
    BaseGameNetworkManager::Update();
    // Until a request is answered, a guest may have heard of only one end of the move that it asked for.
    const bool isInBetween = !IsServer() && Client().PendingRequestCount() > 0;
    const double now = Engine::Time::PreciseUnscaledTime();
    if (now - _lastSaveTime > autoSaveDuration && !isInBetween) {
        _lastSaveTime = now;
        Save();
    }
}

void LanRpgNetworkManager::OnClientConnected() {
    BaseGameNetworkManager::OnClientConnected();
    ClientStorageActions::onNotifyStorageItemsUpdated.Add(this, &LanRpgNetworkManager::NotifyStorageItemsUpdated);
}

void LanRpgNetworkManager::OnStopClient() {
    Engine::Guarded("LanRpgNetworkManager", [this] { Save(); });
    BaseGameNetworkManager::OnStopClient();
    ClientStorageActions::onNotifyStorageItemsUpdated.RemoveAll(this);
}

void LanRpgNetworkManager::OnClientSceneChange(const std::string& scene) {
    BaseGameNetworkManager::OnClientSceneChange(scene);
    if (IsServer()) {
        return;
    }
    // The new map has been announced already.
    Save([](PlayerCharacterData& character) {
        if (const BaseMapInfo* map = CurrentMapInfo()) {
            character.SetCurrentMapName(map->Id());
            character.SetCurrentPosition(map->startPosition);
        }
    });
    SaveSystem().OnSceneChanging();
}

void LanRpgNetworkManager::NotifyStorageItemsUpdated(StorageType storageType, const std::string& storageOwnerId,
                                                     const std::vector<CharacterItem>& storageItems) {
    if (storageType == StorageType::Player && selectedCharacter && storageOwnerId == selectedCharacter->Id()) {
        selectedCharacterStorageItems = storageItems;
    }
}

} // namespace Fenwyr
