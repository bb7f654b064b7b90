#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/base/result.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class BaseMonsterCharacterEntity;
class IPlayerCharacterData;
class NpcEntity;
class Quest;

/// How far a character has come with one task of a quest.
struct QuestTaskProgress {
    int progress = 0;
    std::string targetTitle;
    int targetProgress = 0;
    bool isComplete = false;
};

/// A quest that a player has taken. Only kills and talks are stored; other progress is read from the character.
struct CharacterQuest {
    static const CharacterQuest Empty;

    int dataId = 0;
    /// Which of the quest's alternative task sets was drawn.
    std::uint8_t randomTasksIndex = 0;
    bool isComplete = false;
    /// Unix seconds.
    std::int64_t completeTime = 0;
    bool isTracking = false;
    /// Kills by monster data id. At most 255 entries can be sent.
    Engine::OrderedMap<int, int> killedMonsters;
    /// Indexes of the talk tasks that are done. At most 255 can be sent.
    std::vector<int> completedTasks;

    /// Draws one of the quest's task sets.
    static CharacterQuest Create(const Quest& quest);
    static CharacterQuest Create(int dataId, std::uint8_t randomTasksIndex);
    CharacterQuest Clone() const { return *this; }

    Quest* GetQuest() const;
    int CountKillMonster(int monsterDataId) const;
    /// False, and nothing is counted, when no task of the quest names the monster.
    bool AddKillMonster(int monsterDataId, int killCount);
    bool AddKillMonster(const BaseMonsterCharacterEntity& monsterEntity, int killCount);

    /// All zero for a missing quest or task.
    QuestTaskProgress GetProgress(const IPlayerCharacterData& character, int taskIndex) const;
    bool IsAllTasksDone(const IPlayerCharacterData& character) const;
    /// `hasCompleteAfterTalkedTask` tells whether the quest is handed in at an NPC that one of its tasks names.
    bool IsAllTasksDone(const IPlayerCharacterData& character, bool& hasCompleteAfterTalkedTask) const;
    /// Whether all tasks are done and the quest may be handed in at this NPC.
    bool IsAllTasksDoneAndIsCompletingTarget(const IPlayerCharacterData& character, const NpcEntity* npcEntity) const;

    /// "1001:5;1002:3;"
    std::string WriteKilledMonsters() const;
    /// Replaces the kills. Parts of another shape are skipped; a part that is not two numbers fails the read.
    Engine::Result<> ReadKilledMonsters(std::string_view killedMonstersString);
    /// "0;2;"
    std::string WriteCompletedTasks() const;
    Engine::Result<> ReadCompletedTasks(std::string_view completedTasksString);

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool operator==(const CharacterQuest&) const = default;
};

} // namespace Fenwyr
