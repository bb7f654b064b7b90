#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "gamedata/quests/quest_task.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

#include <string>

namespace Fenwyr {

/// One task of a quest with the character's progress in it.
struct UIQuestTaskData {
    QuestTask questTask;
    int progress = 0;
};

/// One line of a quest's task list.
class UIQuestTask final : public UISelectionEntry<UIQuestTaskData> {
public:
    UILocaleKeySetting formatKeyTaskKillMonster = UIFormatKeys::UI_FORMAT_QUEST_TASK_KILL_MONSTER;
    UILocaleKeySetting formatKeyTaskKillMonsterComplete = UIFormatKeys::UI_FORMAT_QUEST_TASK_KILL_MONSTER_COMPLETE;
    UILocaleKeySetting formatKeyTaskCollectItem = UIFormatKeys::UI_FORMAT_QUEST_TASK_COLLECT_ITEM;
    UILocaleKeySetting formatKeyTaskCollectItemComplete = UIFormatKeys::UI_FORMAT_QUEST_TASK_COLLECT_ITEM_COMPLETE;
    UILocaleKeySetting formatKeyTaskTalkToNpc = UIFormatKeys::UI_FORMAT_QUEST_TASK_TALK_TO_NPC;
    UILocaleKeySetting formatKeyTaskTalkToNpcComplete = UIFormatKeys::UI_FORMAT_QUEST_TASK_TALK_TO_NPC_COMPLETE;
    TextRef uiTextTaskDescription;

    void Describe(Engine::Fields& fields) override;

    const QuestTask& GetQuestTask() const { return Data().questTask; }
    int Progress() const { return Data().progress; }

    /// Puts the task's own text in place of the line, when the task has one for this state.
    void UpdateCustomDescription(bool isComplete, const std::string& targetTitle, int progress, int target);

protected:
    void OnDestroy() override;

private:
    void UpdateData() override;
};

} // namespace Fenwyr
