#pragma once

#include "engine/assets/asset.hpp"
#include "engine/base/tasks/task.hpp"
#include "game/definitions/storage.hpp"
#include "net/saves/guild_save_data.hpp"
#include "records/character/player_character_data.hpp"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Fenwyr {

class IBuildingSaveData;

/// Keeps the characters of this device and the worlds that they host.
class BaseGameSaveSystem : public Engine::Asset {
public:
    /// After these two neither the world nor the buffs of summons are saved until `PreSpawnEntities` has loaded it.
    virtual void OnServerStart() = 0;
    virtual void OnSceneChanging() = 0;
    /// Puts up the current map's buildings, and replaces `storageItems` with the storages of the host's world.
    virtual Engine::Task<> PreSpawnEntities(const IPlayerCharacterData* hostCharacter,
                                            StorageContents& storageItems) = 0;

    /// Whatever `saves` saves is kept as a whole or not at all, so that an item on its way from one file to another is
    /// in exactly one.
    virtual void SaveTogether(const std::function<void()>& saves) = 0;
    virtual void SaveWorld(const IPlayerCharacterData& hostCharacter,
                           std::span<IBuildingSaveData* const> buildings) = 0;
    /// Leaves the players' own storages out.
    virtual void SaveStorage(const IPlayerCharacterData& hostCharacter, const StorageContents& storageItems) = 0;
    virtual void SavePlayerStorage(const IPlayerCharacterData& character,
                                   const std::vector<CharacterItem>& storageItems) = 0;
    /// The guilds of the host's world, and the latest guild id given out in it.
    virtual void SaveGuilds(const IPlayerCharacterData& hostCharacter, int lastGuildId,
                            std::span<GuildData* const> guilds) = 0;
    virtual void SaveCharacter(const PlayerCharacterData& character) = 0;
    /// The id of each saved buff is its summon's index, "_" and its own index.
    virtual void SaveSummonBuffs(const IPlayerCharacterData& character, std::span<const CharacterSummon> summons) = 0;

    virtual std::vector<std::unique_ptr<PlayerCharacterData>> LoadCharacters() = 0;
    virtual std::vector<CharacterBuff> LoadSummonBuffs(const IPlayerCharacterData& character) = 0;
    virtual std::vector<CharacterItem> LoadPlayerStorage(const IPlayerCharacterData& character) = 0;
    /// None for a world without a guild file.
    virtual GuildSaveData LoadGuilds(const IPlayerCharacterData& hostCharacter) = 0;
};

} // namespace Fenwyr
