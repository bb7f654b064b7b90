/*
 * Turns changes to the playing character's quests and carried items into on-screen messages by
 * comparing them with a remembered snapshot. Setup takes the snapshot and then listens to the
 * quest list and the inventory. Quest events insert, drop or compare a record, while inventory
 * events go over the item-collecting tasks of unfinished quests. Records are matched to quests by
 * position, so the snapshot has to follow the quest list's order, with an empty record for a quest
 * that has no definition. Records move on even when a message is held back, so what was missed is
 * not told later.
 */
#include "ui/story/ui_quest_notification_manager.hpp"

#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "records/character/character_quest.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/ui_game_message_handler.hpp"

namespace Fenwyr {

void UIQuestNotificationManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyQuestAccept, formatKeyQuestTaskUpdateKillMonster,
                  formatKeyQuestTaskUpdateKillMonsterComplete, formatKeyQuestTaskUpdateCollectItem,
                  formatKeyQuestTaskUpdateCollectItemComplete, formatKeyQuestTaskUpdateTalkToNpc,
                  formatKeyQuestTaskUpdateTalkToNpcComplete, formatKeyQuestComplete, questAcceptMessagePrefab,
                  questTaskUpdateMessagePrefab, questCompleteMessagePrefab, messageHandler, delayBeforeShowingMessages);
    // The quoted names stand apart from the C++ identifiers: renaming a method leaves its action's
    // name as it was, and whatever refers to the action by name still needs that string.
    fields.Action("Setup", this, &UIQuestNotificationManager::Setup);
    fields.Action("Desetup", this, &UIQuestNotificationManager::Desetup);
    fields.Action("MakeComparingQuests", this, &UIQuestNotificationManager::MakeComparingQuests);
}

void UIQuestNotificationManager::OnCreate() {
    // The start-up delay counts from here. Setup leaves this time alone, so enabling the component
    // or running Setup again does not start another quiet spell.
    _awakenTime = Engine::Time::UnscaledTime();
}

void UIQuestNotificationManager::OnEnable() {
    Setup();
}

void UIQuestNotificationManager::Setup() {
    // The snapshot comes before the listening, so quests the character already has count as known
    // and are not announced as newly accepted.
    MakeComparingQuests();
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onQuestsOperation, this,
                     &UIQuestNotificationManager::OnQuestsOperation);
    _follower.Listen(&BasePlayerCharacterEntity::onNonEquipItemsOperation, this,
                     &UIQuestNotificationManager::OnNonEquipItemsOperation);
}

void UIQuestNotificationManager::Desetup() {
    _follower.Stop();
}

// Rebuilds the snapshot from the current list without any message. With no playing character it
// stays empty.
void UIQuestNotificationManager::MakeComparingQuests() {
    comparingQuests.clear();
    if (const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        for (const CharacterQuest& characterQuest : player->Quests().Items()) {
            // A quest without a definition still takes a place, as an empty record. Leaving it out
            // would shift every later record onto the wrong quest.
            comparingQuests.push_back(MakeRecord(characterQuest));
        }
    }
}

std::optional<UIQuestNotificationManager::QuestRecord>
UIQuestNotificationManager::MakeRecord(const CharacterQuest& characterQuest) const {
    // Yields an empty record when the quest has no definition. Without a playing character the
    // record is still made, with default progress for each task.
    const Quest* quest = characterQuest.GetQuest();
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!quest) {
        return std::nullopt;
    }
    QuestRecord record{characterQuest.dataId, characterQuest.isComplete, {}};
    // The quest's own random index picks the task list, so the same index must be used here and in
    // the comparisons for task positions to agree.
    const std::vector<QuestTask>& tasks = quest->GetTasks(characterQuest.randomTasksIndex);
    for (int index = 0; index < std::ssize(tasks); ++index) {
        const QuestTaskProgress progress = player ? characterQuest.GetProgress(*player, index) : QuestTaskProgress{};
        record.tasks.push_back({progress.progress, progress.isComplete});
    }
    return record;
}

// Decides whether a task's change deserves a message. Going from 3 to 4 is news, as is a change of
// the completion flag in either direction; going from 5 to 6 with the task complete both times is
// not.
bool UIQuestNotificationManager::IsNews(const QuestTaskProgress& progress, const QuestTaskRecord& task) {
    // A task already done that stays done has nothing new to tell, however far its count goes past the target: the
    // note would only repeat its completion at every further kill or pick-up.
    if (task.isComplete && progress.isComplete) {
        return false;
    }
    return progress.progress != task.progress || progress.isComplete != task.isComplete;
}

bool UIQuestNotificationManager::IsShowingMessages() const {
    // Unscaled time keeps the delay in real seconds whatever the game's time scale. With a delay
    // of 2 and a start at 10, messages show from 12 on.
    return Engine::Time::UnscaledTime() - _awakenTime >= delayBeforeShowingMessages;
}

void UIQuestNotificationManager::ShowMessage(const Engine::Node* prefab, const std::string& text) const {
    // A message that comes too early, or lacks a handler or prefab, is dropped and not queued.
    // Callers update their records regardless.
    if (!IsShowingMessages() || !messageHandler || !prefab) {
        return;
    }
    UI::SetText(messageHandler->AddMessage(*prefab), text);
}

void UIQuestNotificationManager::OnQuestsOperation(ListOperation operation, int index) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // This comes before the switch, so without a playing character even a clear or a removal
    // leaves the snapshot as it is.
    if (!player) {
        return;
    }
    const IList<CharacterQuest>& quests = player->Quests();
    const auto isInList = [&](int at) { return at >= 0 && at < quests.Count(); };
    switch (operation) {
    case ListOperation::Add:
    case ListOperation::Insert: {
        // The new quest is read from the list at this index, so the list must already hold it when
        // the event arrives.
        if (!isInList(index)) {
            return;
        }
        const CharacterQuest& characterQuest = quests[index];
        if (const Quest* quest = characterQuest.GetQuest()) {
            ShowMessage(questAcceptMessagePrefab, UI::Format(formatKeyQuestAccept, quest->Title()));
        }
        // Inserting shifts the later records just as the list shifted its quests. If the snapshot
        // is shorter, the record goes to its end: index 5 with 3 records lands at position 3.
        const auto at = comparingQuests.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(comparingQuests));
        comparingQuests.insert(at, MakeRecord(characterQuest));
        break;
    }
    case ListOperation::Clear:
        comparingQuests.clear();
        break;
    case ListOperation::RemoveAt:
        // The quest has already left the list or is about to, so the index is checked against the
        // snapshot and not against the list.
        if (index >= 0 && index < std::ssize(comparingQuests)) {
            comparingQuests.erase(comparingQuests.begin() + index);
        }
        break;
    case ListOperation::RemoveFirst:
        if (!comparingQuests.empty()) {
            comparingQuests.erase(comparingQuests.begin());
        }
        break;
    case ListOperation::RemoveLast:
        if (!comparingQuests.empty()) {
            comparingQuests.pop_back();
        }
        break;
    case ListOperation::Set:
    case ListOperation::Dirty:
        CompareRecord(index);
        break;
    default:
        break;
    }
}

// Compares one quest with its record and tells of at most one change of the quest as a whole; only
// a quest unfinished both before and now has its tasks compared.
void UIQuestNotificationManager::CompareRecord(int index) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!player || index < 0 || index >= player->Quests().Count()) {
        return;
    }
    // A snapshot that fell behind the list is brought level rather than read out of range.
    if (index >= std::ssize(comparingQuests)) {
        // The added records are empty. With 2 records and index 4 the size becomes 5, and the
        // empty record at 4 is then filled below without a message.
        comparingQuests.resize(index + 1);
    }
    const CharacterQuest& characterQuest = player->Quests()[index];
    const Quest* quest = characterQuest.GetQuest();
    std::optional<QuestRecord>& record = comparingQuests[index];
    if (!quest) {
        record.reset();
        return;
    }
    // A different data id means that another quest now stands at this position. Comparing its
    // tasks with the old quest's counts would give false news, so the record is simply replaced.
    if (!record || record->dataId != characterQuest.dataId) {
        record = MakeRecord(characterQuest);
        return;
    }
    // A completed quest that is open again has been taken up anew, so it is announced like a fresh
    // one and its task counts start from the present state.
    if (record->isComplete && !characterQuest.isComplete) {
        ShowMessage(questAcceptMessagePrefab, UI::Format(formatKeyQuestAccept, quest->Title()));
        record = MakeRecord(characterQuest);
    } else if (!record->isComplete && characterQuest.isComplete) {
        ShowMessage(questCompleteMessagePrefab, UI::Format(formatKeyQuestComplete, quest->Title()));
        record = MakeRecord(characterQuest);
    } else if (!record->isComplete) {
        CompareTasks(characterQuest, *record);
    }
}

void UIQuestNotificationManager::CompareTasks(const CharacterQuest& characterQuest, QuestRecord& record) {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const Quest* quest = characterQuest.GetQuest();
    if (!player || !quest) {
        return;
    }
    const std::vector<QuestTask>& tasks = quest->GetTasks(characterQuest.randomTasksIndex);
    // The record must have one entry for each task before it is indexed below, since the task list
    // may differ in length from the recorded one.
    record.tasks.resize(tasks.size());
    for (int index = 0; index < std::ssize(tasks); ++index) {
        const QuestTaskProgress progress = characterQuest.GetProgress(*player, index);
        QuestTaskRecord& task = record.tasks[index];
        if (!IsNews(progress, task)) {
            // Even without news the count is stored, so a finished task going from 5 to 6 is
            // remembered as 6.
            task = {progress.progress, progress.isComplete};
            continue;
        }
        // The wording follows the counts and not the completion flag: 5 of 5 takes the completed
        // text, 4 of 5 the ordinary one.
        const bool isDone = progress.progress >= progress.targetProgress;
        if (tasks[index].taskType == QuestTaskType::TalkToNpc) {
            ShowMessage(
                questTaskUpdateMessagePrefab,
                UI::Format(isDone ? formatKeyQuestTaskUpdateTalkToNpcComplete : formatKeyQuestTaskUpdateTalkToNpc,
                           progress.targetTitle, progress.progress, progress.targetProgress));
        } else if (tasks[index].taskType == QuestTaskType::KillMonster) {
            ShowMessage(
                questTaskUpdateMessagePrefab,
                UI::Format(isDone ? formatKeyQuestTaskUpdateKillMonsterComplete : formatKeyQuestTaskUpdateKillMonster,
                           progress.targetTitle, progress.progress, progress.targetProgress));
        }
        task = {progress.progress, progress.isComplete};
    }
}

// The kind of operation alone decides whether changes may be announced. The slot index is ignored,
// because the pass goes over the quests whichever slot changed.
void UIQuestNotificationManager::OnNonEquipItemsOperation(ListOperation operation, int) {
    switch (operation) {
    case ListOperation::Add:
    case ListOperation::Insert:
    case ListOperation::Set:
    case ListOperation::Dirty:
        CompareCollectTasks(true);
        break;
    case ListOperation::Clear:
    case ListOperation::RemoveAt:
    case ListOperation::RemoveFirst:
    case ListOperation::RemoveLast:
        CompareCollectTasks(false);
        break;
    default:
        break;
    }
}

void UIQuestNotificationManager::CompareCollectTasks(bool announces) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!player) {
        return;
    }
    const IList<CharacterQuest>& quests = player->Quests();
    // Both bounds are needed, as the snapshot can be shorter than the quest list; quests beyond it
    // are left for a quest event to record.
    for (int questIndex = 0; questIndex < quests.Count() && questIndex < std::ssize(comparingQuests); ++questIndex) {
        const CharacterQuest& characterQuest = quests[questIndex];
        const Quest* quest = characterQuest.GetQuest();
        std::optional<QuestRecord>& record = comparingQuests[questIndex];
        // Finished quests have no collecting left to tell of, and an empty record gives nothing to
        // compare with.
        if (characterQuest.isComplete || !quest || !record) {
            continue;
        }
        const std::vector<QuestTask>& tasks = quest->GetTasks(characterQuest.randomTasksIndex);
        record->tasks.resize(tasks.size());
        for (int index = 0; index < std::ssize(tasks); ++index) {
            const QuestTask& task = tasks[index];
            // The item is dereferenced for its data id below, so a collecting task with no item
            // set is passed over.
            if (task.taskType != QuestTaskType::CollectItem || !task.itemAmount.item) {
                continue;
            }
            QuestTaskRecord& taskRecord = record->tasks[index];
            if (!announces) {
                // Losing items is not news: the count is only brought up to date.
                const int count = CountNonEquipItems(*player, task.itemAmount.item->DataId());
                // The record is built straight from the inventory count: holding 3 where 5 are
                // wanted stores 3 and not complete, holding 5 stores 5 and complete.
                taskRecord = {count, count >= task.itemAmount.amount};
                break;
            }
            const QuestTaskProgress progress = characterQuest.GetProgress(*player, index);
            if (!IsNews(progress, taskRecord)) {
                taskRecord = {progress.progress, progress.isComplete};
                continue;
            }
            ShowMessage(questCompleteMessagePrefab,
                        UI::Format(progress.progress >= progress.targetProgress
                                       ? formatKeyQuestTaskUpdateCollectItemComplete
                                       : formatKeyQuestTaskUpdateCollectItem,
                                   progress.targetTitle, progress.progress, progress.targetProgress));
            // Stored after the message, so that the next inventory event compares with what was
            // just told and does not repeat it.
            taskRecord = {progress.progress, progress.isComplete};
        }
    }
}

} // namespace Fenwyr
