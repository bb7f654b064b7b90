/*
 * Creates quest log entries, counts kills for them and works out how far a character has got with
 * the tasks. GetProgress picks a measure by task type; IsAllTasksDone runs it over the task set
 * chosen by randomTasksIndex, and IsAllTasksDoneAndIsCompletingTarget adds a check on the NPC
 * being talked to. Kill counts and finished talk tasks live in the record itself, whereas items,
 * skill levels and the delivery countdown are read from the character.
 */
#include "characters/player_data.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/character_data_extensions.hpp"
#include "world/npcs/npc_entity.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// The private value that counts down the items still to be handed in one by one.
constexpr int kItemsLeftToDeliverKey = 100;

/// A task that names nothing has no title and makes no progress.
template <typename Subject, typename Measure>
QuestTaskProgress Towards(const Subject* subject, int target, Measure measure) {
    // The measure is not clamped: 7 kills towards 5 give progress 7 and complete. A null subject
    // scores 0, so it is complete only if the target is 0 or less.
    const int progress = subject ? measure(*subject) : 0;
    return {progress, subject ? subject->Title() : std::string(), target, progress >= target};
}

QuestTaskProgress ItemsHeld(const IPlayerCharacterData& character, const ItemAmount& wanted) {
    return Towards(wanted.item, wanted.amount,
                   [&](const BaseItem& item) { return CountNonEquipItems(character, item.DataId()); });
}

// This measure counts down: for an amount of 5, a stored value of 2 is reported as 2 and
// unfinished, and 0 means done. wanted.item must not be null, which GetProgress checks before
// coming here.
QuestTaskProgress ItemsLeftToDeliver(const IPlayerCharacterData& character, const ItemAmount& wanted) {
    const int left = GetPrivateInt32(character, kItemsLeftToDeliverKey);
    return {left, wanted.item->Title(), wanted.amount, left == 0};
}

QuestTaskProgress ItemLevel(const IPlayerCharacterData& character, const ItemAmount& wanted) {
    return Towards(wanted.item, wanted.level, [&](const BaseItem& item) {
        const CharacterItem held = GetNonEquipItemsByLevel(character, item.DataId(), wanted.level);
        return IsEmptySlot(held) ? 1 : held.level;
    });
}

// GetProgress reports such a task as done even before the talk, so the NPC has to be checked
// separately.
bool IsHandedInByTalking(const QuestTask& task) {
    return task.taskType == QuestTaskType::TalkToNpc && task.completeAfterTalked;
}

} // namespace

CharacterQuest CharacterQuest::Create(const Quest& quest) {
    // The index of the chosen task set is kept in a uint8_t, so no more than 256 sets take part in
    // the draw; with 300 sets, setCount is 256.
    const int setCount = static_cast<int>(std::min<std::size_t>(quest.randomTasks.size(), UINT8_MAX + 1));
    CharacterQuest entry = Create(quest.DataId(), static_cast<std::uint8_t>(GenericUtils::RandomInt(0, setCount)));
    // A quest that its author marks for tracking is tracked from the start, so that the journal's Track box and the
    // heads-up tracker agree about it.
    entry.isTracking = quest.autoTrackQuest;
    return entry;
}

Quest* CharacterQuest::GetQuest() const {
    return GameInstance::Quests.ValueOr(dataId);
}

bool CharacterQuest::AddKillMonster(int monsterDataId, int killCount) {
    const Quest* quest = GetQuest();
    // Kills of monsters the quest does not ask for are not recorded; false also covers a dataId
    // with no quest.
    if (!quest || !quest->CacheKillMonsterIds().contains(monsterDataId)) {
        return false;
    }
    int& kills = killedMonsters[monsterDataId];
    kills = GenericUtils::Increase(kills, killCount);
    return true;
}

bool CharacterQuest::AddKillMonster(const BaseMonsterCharacterEntity& monsterEntity, int killCount) {
    return AddKillMonster(monsterEntity.DataId(), killCount);
}

QuestTaskProgress CharacterQuest::GetProgress(const IPlayerCharacterData& character, int taskIndex) const {
    const Quest* quest = GetQuest();
    // An unknown quest or an index outside the chosen task set yields an empty result instead of
    // an out-of-range read.
    if (!quest || taskIndex < 0 || taskIndex >= std::ssize(quest->GetTasks(randomTasksIndex))) {
        return {};
    }
    const QuestTask& task = quest->GetTasks(randomTasksIndex)[taskIndex];
    switch (task.taskType) {
    case QuestTaskType::KillMonster:
        return Towards(task.monsterCharacterAmount.monster, task.monsterCharacterAmount.amount,
                       [this](const MonsterCharacter& monster) { return CountKillMonster(monster.DataId()); });
    case QuestTaskType::CollectItem:
        return quest->deliveryOneByOne && task.itemAmount.item ? ItemsLeftToDeliver(character, task.itemAmount)
                                                               : ItemsHeld(character, task.itemAmount);
    case QuestTaskType::TalkToNpc: {
        // A talk task is all or nothing, 0 or 1 out of 1. It is finished once its index is in
        // completedTasks, or from the outset when completeAfterTalked is set.
        const bool isDone = task.completeAfterTalked || std::ranges::count(completedTasks, taskIndex) > 0;
        return {isDone ? 1 : 0, task.NpcEntityTitle(), 1, isDone};
    }
    case QuestTaskType::UpgradeItem:
        return ItemLevel(character, task.upgradeItem);
    case QuestTaskType::IncreaseSkill:
        return Towards(task.increaseSkill.skill, task.increaseSkill.level,
                       [&](const BaseSkill& skill) { return LearntSkillLevel(character, skill.DataId()); });
    case QuestTaskType::CraftItem:
        return ItemsHeld(character, task.craftItem);
    case QuestTaskType::HarvestItem:
        return ItemsHeld(character, task.harvestItem);
    case QuestTaskType::UseItem:
        return ItemsHeld(character, task.useItem);
    case QuestTaskType::Custom:
        if (QuestTaskProgress custom; task.customQuestTask) {
            custom.progress = task.customQuestTask->GetTaskProgress(character, *quest, taskIndex, custom.targetTitle,
                                                                    custom.targetProgress, custom.isComplete);
            return custom;
        }
        break;
    }
    return {};
}

bool CharacterQuest::IsAllTasksDone(const IPlayerCharacterData& character) const {
    bool hasCompleteAfterTalkedTask = false;
    return IsAllTasksDone(character, hasCompleteAfterTalkedTask);
}

bool CharacterQuest::IsAllTasksDone(const IPlayerCharacterData& character, bool& hasCompleteAfterTalkedTask) const {
    // The loop stops at the first unfinished task, so on a false result the flag reflects just the
    // tasks before it. A quest with an empty task set counts as done.
    hasCompleteAfterTalkedTask = false;
    const Quest* quest = GetQuest();
    if (!quest) {
        return false;
    }
    const std::vector<QuestTask>& tasks = quest->GetTasks(randomTasksIndex);
    for (int taskIndex = 0; taskIndex < std::ssize(tasks); ++taskIndex) {
        if (!GetProgress(character, taskIndex).isComplete) {
            return false;
        }
        hasCompleteAfterTalkedTask |= IsHandedInByTalking(tasks[taskIndex]);
    }
    return true;
}

bool CharacterQuest::IsAllTasksDoneAndIsCompletingTarget(const IPlayerCharacterData& character,
                                                         const NpcEntity* npcEntity) const {
    // The wanted NPC may be given as an entity or as a bare id, and the entity takes precedence.
    // With a null npcEntity, a task handed in by talking blocks completion.
    const auto needsAnotherNpc = [npcEntity](const QuestTask& task) {
        const int wantedId = task.npcEntity ? task.npcEntity->EntityId() : task.npcEntityId;
        return IsHandedInByTalking(task) && (!npcEntity || npcEntity->EntityId() != wantedId);
    };
    // IsAllTasksDone must come first: it returns false for a missing quest, which the dereference
    // of GetQuest relies on. If no task is handed in by talking, the NPC does not matter.
    return IsAllTasksDone(character) && std::ranges::none_of(GetQuest()->GetTasks(randomTasksIndex), needsAnotherNpc);
}

} // namespace Fenwyr
