#pragma once

#include "net/saves/base_game_save_system.hpp"
#include "net/saves/save_folder.hpp"
#include "records/buildings/building_save_data.hpp"
#include "records/storage/storage_id.hpp"

namespace Fenwyr {

/// Keeps everything in files of the data folder, named after the character's id:
///
///     <id>.sav                 the character
///     <id>_summon_buffs.sav    the buffs of its summons
///     <id>_storage.sav         its own storage
///     <id>_world_storage.sav   the other storages of the world that it hosts
///     <id>_world_guilds.sav    the guilds founded in that world
///     <id>_world_<map>.sav     the buildings of one map of that world
class DefaultGameSaveSystem : public BaseGameSaveSystem {
public:
    void OnServerStart() override { _isReadyToSave = false; }
    void OnSceneChanging() override { _isReadyToSave = false; }
    Engine::Task<> PreSpawnEntities(const IPlayerCharacterData* hostCharacter, StorageContents& storageItems) override;

    void SaveTogether(const std::function<void()>& saves) override;
    void SaveWorld(const IPlayerCharacterData& hostCharacter, std::span<IBuildingSaveData* const> buildings) override;
    void SaveStorage(const IPlayerCharacterData& hostCharacter, const StorageContents& storageItems) override;
    void SavePlayerStorage(const IPlayerCharacterData& character,
                           const std::vector<CharacterItem>& storageItems) override;
    void SaveGuilds(const IPlayerCharacterData& hostCharacter, int lastGuildId,
                    std::span<GuildData* const> guilds) override;
    void SaveCharacter(const PlayerCharacterData& character) override;
    void SaveSummonBuffs(const IPlayerCharacterData& character, std::span<const CharacterSummon> summons) override;

    std::vector<std::unique_ptr<PlayerCharacterData>> LoadCharacters() override;
    std::vector<CharacterBuff> LoadSummonBuffs(const IPlayerCharacterData& character) override;
    std::vector<CharacterItem> LoadPlayerStorage(const IPlayerCharacterData& character) override;
    GuildSaveData LoadGuilds(const IPlayerCharacterData& hostCharacter) override;

private:
    void CommitUnlessGrouped();
    void LoadBuildings(const std::string& hostId);
    std::vector<StorageCharacterItem> LoadStorageFile(const std::string& name);

    SaveFolder _folder;
    /// The saved buildings of this map that could not be put up, which a save must keep.
    std::vector<BuildingSaveData> _unknownBuildings;
    /// By character id: the entries of its storage file that are not its own, which a save must keep.
    std::unordered_map<std::string, std::vector<StorageCharacterItem>> _foreignStorageItems;
    /// Whether the world in memory is the loaded one, and so may replace the saved one.
    bool _isReadyToSave = false;
    bool _isGrouping = false;
};

} // namespace Fenwyr
