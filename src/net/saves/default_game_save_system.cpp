/*
 * Turns requests to save into named files staged in one SaveFolder, and rebuilds a map's state
 * from such files. PreSpawnEntities blocks saving, restores the buildings and the world's
 * storages, then opens saving again; OnServerStart and OnSceneChanging close it. Each save encodes
 * its data, stages it and ends in CommitUnlessGrouped, which lets SaveTogether gather several
 * saves into one commit. Buildings that could not be created and storage entries of other owners
 * are remembered by the loads, so that the next save of their file writes them back.
 */
#include "net/saves/default_game_save_system.hpp"

#include "characters/saves/character_files.hpp"
#include "characters/saves/character_surrogates.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/saves/storage_save_data.hpp"
#include "records/buildings/world_save_data.hpp"
#include "world/buildings/building_entity.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "SaveSystem";

std::string PlayerStorageFile(const IPlayerCharacterData& character) {
    return character.Id() + "_storage.sav";
}

std::string WorldStorageFile(const IPlayerCharacterData& hostCharacter) {
    return hostCharacter.Id() + "_world_storage.sav";
}

// The building already stands in the scene, so its record only adjusts it: with 250 saved hit
// points it gets 250, with 0 or less it is removed. Its id is registered in both cases, once with
// the building and once with the record.
void RestoreSceneBuilding(BuildingEntity& building, BuildingSaveData& saved) {
    if (saved.CurrentHp() > 0) {
        building.SetCurrentHp(saved.CurrentHp());
        GameInstance::ServerBuildingHandlers->AddBuilding(saved.Id(), building);
    } else {
        // The record stands in for it, so that it stays destroyed in later saves.
        building.NetworkDestroy();
        GameInstance::ServerBuildingHandlers->AddBuilding(saved.Id(), saved);
    }
}

} // namespace

// Needs the scene to be loaded, since LoadBuildings searches it. Without a host, or with an empty
// host id, nothing is read, yet the leftovers of the previous map are cleared and saving is
// opened.
Engine::Task<> DefaultGameSaveSystem::PreSpawnEntities(const IPlayerCharacterData* hostCharacter,
                                                       StorageContents& storageItems) {
    // SaveWorld and SaveStorage return early on this flag. Without it, a save asked for during the
    // restore could replace a full file with the part loaded so far.
    _isReadyToSave = false;
    _unknownBuildings.clear();
    storageItems.clear();
    if (hostCharacter && !hostCharacter->Id().empty()) {
        LoadBuildings(hostCharacter->Id());
        // This file is named after the host alone, while the buildings' file also carries the
        // map's id. Entries with the same type and owner gather in one list, in file order.
        for (StorageCharacterItem& entry : LoadStorageFile(WorldStorageFile(*hostCharacter))) {
            storageItems[{entry.storageType, entry.storageOwnerId}].push_back(std::move(entry.characterItem));
        }
    }
    _isReadyToSave = true;
    return {};
}

// Records are applied first, and each match leaves the lookup, so what remains has no record and
// is set up fresh. With scene buildings A, B and C and records for A and C, only B reaches
// InitSceneObject.
void DefaultGameSaveSystem::LoadBuildings(const std::string& hostId) {
    Engine::OrderedMap<std::string, BuildingEntity*> sceneBuildings;
    for (BuildingEntity* building : Engine::Scenes::FindAll<BuildingEntity>()) {
        sceneBuildings[building->Id()] = building;
    }

    // Stays empty without a current map, or when the file is missing or unreadable, because the
    // assignment happens only once the whole file has been converted.
    WorldSaveData world;
    if (const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo()) {
        _folder.Load(WorldSaveData::FileName(hostId, map->Id()), WorldSaveData::kRootType,
                     [&](const Engine::SaveObject& root) { world = WorldSaveData::FromSaveObject(root); });
    }
    for (BuildingSaveData& saved : world.buildings) {
        if (!saved.IsSceneObject()) {
            if (!BaseGameNetworkManager::Singleton()->CreateBuildingEntity(saved, true)) {
                // SaveWorld encodes these beside the buildings it is given, so the record is still
                // in the file after the next save.
                _unknownBuildings.push_back(saved);
            }
        } else if (BuildingEntity* building = sceneBuildings.ValueOr(saved.Id())) {
            RestoreSceneBuilding(*building, saved);
            sceneBuildings.erase(saved.Id());
        }
    }

    for (const auto& [id, building] : sceneBuildings) {
        building->InitSceneObject();
        GameInstance::ServerBuildingHandlers->AddBuilding(id, *building);
    }
}

// Calls may nest: an inner one finds the flag set, leaves it set and commits nothing, so the
// outermost call writes all that was staged. After an exception nothing is committed here, but
// what was already staged goes out with the next commit.
void DefaultGameSaveSystem::SaveTogether(const std::function<void()>& saves) {
    const bool wasGrouping = std::exchange(_isGrouping, true);
    try {
        saves();
    } catch (...) {
        _isGrouping = wasGrouping;
        throw;
    }
    _isGrouping = wasGrouping;
    CommitUnlessGrouped();
}

void DefaultGameSaveSystem::CommitUnlessGrouped() {
    if (!_isGrouping) {
        _folder.Commit();
    }
}

// Skipped without a current map, because the map's id is part of the file name.
void DefaultGameSaveSystem::SaveWorld(const IPlayerCharacterData& hostCharacter,
                                      std::span<IBuildingSaveData* const> buildings) {
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    if (!_isReadyToSave || !map) {
        return;
    }
    _folder.Stage(WorldSaveData::FileName(hostCharacter.Id(), map->Id()),
                  WorldSaveData::Encode(buildings, _unknownBuildings));
    CommitUnlessGrouped();
}

void DefaultGameSaveSystem::SaveStorage(const IPlayerCharacterData& hostCharacter,
                                        const StorageContents& storageItems) {
    if (!_isReadyToSave) {
        return;
    }
    StorageSaveData file;
    for (const auto& [storageId, items] : storageItems) {
        // Player storages go through SavePlayerStorage into a file per character.
        if (storageId.storageType != StorageType::Player) {
            file.Append(storageId, items);
        }
    }
    _folder.Stage(WorldStorageFile(hostCharacter), file.ToSaveObject().Encode());
    CommitUnlessGrouped();
}

void DefaultGameSaveSystem::SavePlayerStorage(const IPlayerCharacterData& character,
                                              const std::vector<CharacterItem>& storageItems) {
    // Works on a copy, so the remembered entries survive repeated saves. Only LoadPlayerStorage
    // fills them, so it has to run before the first save of a character, or the new file lacks
    // them.
    StorageSaveData file{_foreignStorageItems[character.Id()]};
    file.Append({StorageType::Player, character.Id()}, storageItems);
    _folder.Stage(PlayerStorageFile(character), file.ToSaveObject().Encode());
    CommitUnlessGrouped();
}

// A last id of 4 with no guilds left is still written, because LoadGuilds has to bring the 4 back
// for the ids to go on from there.
void DefaultGameSaveSystem::SaveGuilds(const IPlayerCharacterData& hostCharacter, int lastGuildId,
                                       std::span<GuildData* const> guilds) {
    // A world where no guild was ever founded has nothing to keep.
    if (hostCharacter.Id().empty() || (lastGuildId == 0 && guilds.empty())) {
        return;
    }
    _folder.Stage(GuildSaveData::FileName(hostCharacter.Id()),
                  GuildSaveData::ToSaveObject(lastGuildId, guilds).Encode());
    CommitUnlessGrouped();
}

void DefaultGameSaveSystem::SaveCharacter(const PlayerCharacterData& character) {
    if (character.Id().empty()) {
        return;
    }
    // When encoding fails nothing is staged, and the file on disk stays as it was.
    Engine::Result<SaveFile> file = EncodePersistentCharacterData(character);
    if (!file) {
        Engine::Log::Error(kTag, file.Reason());
        return;
    }
    // The file is stamped with the time, which alone is no reason to write it.
    _folder.Stage(file->name, std::move(file->bytes), CharacterSurrogates::WriteCharacter(character).Encode());
    CommitUnlessGrouped();
}

void DefaultGameSaveSystem::SaveSummonBuffs(const IPlayerCharacterData& character,
                                            std::span<const CharacterSummon> summons) {
    // Before the map's entities are in place, or once it is being left, the summons may be gone: what was saved of
    // their buffs stays. A guest never prepares a map, and so keeps no buffs of its own.
    if (!_isReadyToSave) {
        return;
    }
    SummonBuffsSaveData data;
    for (std::size_t summonIndex = 0; summonIndex < summons.size(); ++summonIndex) {
        const BaseMonsterCharacterEntity* creature = summons[summonIndex].CacheEntity();
        for (int buffIndex = 0; creature && buffIndex < creature->Buffs().Count(); ++buffIndex) {
            CharacterBuff& buff = data.summonBuffs.emplace_back(creature->Buffs()[buffIndex]);
            // The index counts summons without an entity too: if the second of three has none, the
            // first buff of the third is still "2_0".
            buff.id = fmt::format("{}_{}", summonIndex, buffIndex);
        }
    }
    Engine::Result<SaveFile> file = data.Encode(character.Id());
    if (!file) {
        Engine::Log::Error(kTag, file.Reason());
        return;
    }
    _folder.Stage(file->name, std::move(file->bytes));
    CommitUnlessGrouped();
}

// The character files are read directly from disk, not through the folder, so staged changes have
// to be written first. Recovery comes before that, so that an interrupted commit is settled before
// a new one starts.
std::vector<std::unique_ptr<PlayerCharacterData>> DefaultGameSaveSystem::LoadCharacters() {
    SaveFolder::Recover();
    _folder.Commit();
    return LoadAllPersistentCharacterData();
}

std::vector<CharacterBuff> DefaultGameSaveSystem::LoadSummonBuffs(const IPlayerCharacterData& character) {
    SaveFolder::Recover();
    SummonBuffsSaveData data;
    if (const Engine::Result<> loaded = data.LoadPersistentData(character.Id()); !loaded) {
        // The file was not read through the folder, which has to be told of the failure to copy
        // the file before a later commit replaces it.
        _folder.ReportUnreadable(character.Id() + "_summon_buffs.sav", loaded.Reason());
    }
    return std::move(data.summonBuffs);
}

std::vector<CharacterItem> DefaultGameSaveSystem::LoadPlayerStorage(const IPlayerCharacterData& character) {
    std::vector<CharacterItem> items;
    if (character.Id().empty()) {
        return items;
    }
    std::vector<StorageCharacterItem>& foreignItems = _foreignStorageItems[character.Id()];
    // Without this, loading the same character twice would double the foreign entries in its next
    // save.
    foreignItems.clear();
    for (StorageCharacterItem& entry : LoadStorageFile(PlayerStorageFile(character))) {
        if (entry.storageType == StorageType::Player && entry.storageOwnerId == character.Id()) {
            items.push_back(std::move(entry.characterItem));
        } else {
            foreignItems.push_back(std::move(entry));
        }
    }
    return items;
}

GuildSaveData DefaultGameSaveSystem::LoadGuilds(const IPlayerCharacterData& hostCharacter) {
    GuildSaveData guilds;
    if (!hostCharacter.Id().empty()) {
        _folder.Load(GuildSaveData::FileName(hostCharacter.Id()), GuildSaveData::kRootType,
                     [&](const Engine::SaveObject& root) { guilds = GuildSaveData::FromSaveObject(root); });
    }
    return guilds;
}

// A missing or unreadable file gives an empty list. The move is spelled out because a member of a
// local object is not moved implicitly on return.
std::vector<StorageCharacterItem> DefaultGameSaveSystem::LoadStorageFile(const std::string& name) {
    StorageSaveData file;
    _folder.Load(name, StorageSaveData::kRootType,
                 [&](const Engine::SaveObject& root) { file = StorageSaveData::FromSaveObject(root); });
    return std::move(file.storageItems);
}

} // namespace Fenwyr
