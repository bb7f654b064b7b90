/*
 * Writes one quest task as a line of text that depends on the task's kind and on whether it is
 * done. UpdateData builds a TaskLine with target, goal, state and text, writes that text, lets
 * UpdateCustomDescription replace it, and last may replace it again with a note about a worn item.
 * These steps write to the same text element, so their order decides what the player reads. Custom
 * tasks supply their own text and leave before the later steps.
 */
#include "ui/story/ui_quest_task.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

namespace {

/// How one kind of task reads: the target that it names, what it must reach and how it is written.
struct TaskLine {
    // Stays null for talk tasks, whose title comes from the task itself.
    const BaseGameData* target = nullptr;
    int goal = 0;
    bool isComplete = false;
    std::string text;
};

/// The fixed labels of the kinds that have no format of their own: they read only once the task is done.
TaskLine LabelledLine(const BaseGameData* target, int goal, bool isComplete, int progress, std::string_view label) {
    TaskLine line{target, goal, isComplete};
    // An unfinished task gives an empty text: 3 of 5 leaves the line blank unless the task has a
    // custom description.
    line.text =
        line.isComplete ? Engine::Text::Format(label, UI::TitleOf(target), Shown::N0(progress), Shown::N0(goal)) : "";
    return line;
}

/// The highest level at which the character wears the item, in any weapon set or armour slot; 0 when not worn.
int WornLevel(const IPlayerCharacterData& character, int dataId) {
    int level = 0;
    const auto consider = [&](const CharacterItem& item) {
        // The id alone is not enough: the slot must also be filled.
        if (item.dataId == dataId && NotEmptySlot(item)) {
            level = std::max(level, item.level);
        }
    };
    for (const CharacterItem& item : character.EquipItems()) {
        consider(item);
    }
    // Every selectable set is searched, with both hands of each; an item found at levels 3 and 5
    // gives 5.
    for (const EquipWeapons& weapons : character.SelectableWeaponSets()) {
        consider(weapons.rightHand);
        consider(weapons.leftHand);
    }
    return level;
}

} // namespace

void UIQuestTask::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTaskKillMonster, formatKeyTaskKillMonsterComplete, formatKeyTaskCollectItem,
                  formatKeyTaskCollectItemComplete, formatKeyTaskTalkToNpc, formatKeyTaskTalkToNpcComplete,
                  uiTextTaskDescription);
}

void UIQuestTask::OnDestroy() {
    // With the reference gone, UpdateData and UpdateCustomDescription return at their first check.
    uiTextTaskDescription = nullptr;
}

void UIQuestTask::UpdateData() {
    if (!uiTextTaskDescription) {
        return;
    }
    const QuestTask& task = GetQuestTask();
    const int progress = Progress();
    // Progress is compared and shown as it is, without a cap: at goal 5, progress 3 takes the
    // ongoing format, while 7 takes the done format and is still passed on as 7.
    const auto counted = [&](const BaseGameData* target, int goal, const UILocaleKeySetting& ongoing,
                             const UILocaleKeySetting& done) {
        TaskLine line{target, goal, progress >= goal};
        line.text =
            UI::Format(line.isComplete ? done : ongoing, UI::TitleOf(target), Shown::N0(progress), Shown::N0(goal));
        return line;
    };

    TaskLine line;
    switch (task.taskType) {
    case QuestTaskType::KillMonster:
        line = counted(task.monsterCharacterAmount.monster, task.monsterCharacterAmount.amount,
                       formatKeyTaskKillMonster, formatKeyTaskKillMonsterComplete);
        break;
    case QuestTaskType::CollectItem:
        line = counted(task.itemAmount.item, task.itemAmount.amount, formatKeyTaskCollectItem,
                       formatKeyTaskCollectItemComplete);
        break;
    case QuestTaskType::TalkToNpc: {
        line.goal = 1;
        // A task with completeAfterTalked set keeps the ongoing wording whatever its progress;
        // with the flag off, progress 1 is enough.
        line.isComplete = progress >= 1 && !task.completeAfterTalked;
        line.text = UI::Format(line.isComplete ? formatKeyTaskTalkToNpcComplete : formatKeyTaskTalkToNpc,
                               task.NpcEntityTitle());
        break;
    }
    case QuestTaskType::UpgradeItem:
        line = LabelledLine(task.upgradeItem.item, 1, progress >= task.upgradeItem.level, progress, "Yükselt ");
        break;
    case QuestTaskType::IncreaseSkill:
        line = LabelledLine(task.increaseSkill.skill, task.increaseSkill.level, progress >= task.increaseSkill.level,
                            progress, "Yükselt ");
        break;
    case QuestTaskType::CraftItem:
        line = LabelledLine(task.craftItem.item, task.craftItem.amount, progress >= task.craftItem.amount, progress,
                            "Üret : ");
        break;
    case QuestTaskType::HarvestItem:
        line = LabelledLine(task.harvestItem.item, task.harvestItem.amount, progress >= task.harvestItem.amount,
                            progress, "Topla: ");
        break;
    case QuestTaskType::UseItem:
        line = LabelledLine(task.useItem.item, task.useItem.amount, progress >= task.useItem.amount, progress,
                            "Kullan : ");
        break;
    case QuestTaskType::Custom: {
        const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
        // Needs both the custom task and a playing character; lacking either, the line is cleared
        // rather than left with the text of an earlier task.
        UI::SetText(uiTextTaskDescription, task.customQuestTask && player
                                               ? task.customQuestTask->GetTaskDescription(*player, progress)
                                               : std::string());
        return;
    }
    }
    // Must come before UpdateCustomDescription, which writes only when the task has its own text
    // for this state and otherwise leaves this line standing.
    UI::SetText(uiTextTaskDescription, line.text);
    const std::string targetTitle =
        task.taskType == QuestTaskType::TalkToNpc ? task.NpcEntityTitle() : UI::TitleOf(line.target);
    UpdateCustomDescription(line.isComplete, targetTitle, progress, line.goal);

    // An item to refine counts only in the bag, so one worn at the level asked for leaves the task open, and the quest
    // cannot be handed in: the line says why.
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (task.taskType == QuestTaskType::UpgradeItem && !line.isComplete && player && task.upgradeItem.item) {
        if (const int worn = WornLevel(*player, task.upgradeItem.item->DataId()); worn >= task.upgradeItem.level) {
            // The level is written one below the stored one: an item worn at stored level 5 reads
            // as 4. This overwrites a custom description too.
            UI::SetText(uiTextTaskDescription,
                        UI::Format(UIFormatKeys::UI_FORMAT_QUEST_ITEM_WORN, targetTitle, Shown::N0(worn - 1)));
        }
    }
}

void UIQuestTask::UpdateCustomDescription(bool isComplete, const std::string& targetTitle, int progress, int target) {
    if (!uiTextTaskDescription) {
        return;
    }
    const QuestTask& task = GetQuestTask();
    // Each state has its own switch, so a task may replace the done line and keep the standard
    // ongoing one. Both texts are given title, progress and goal, in that order.
    if (isComplete && task.useCustomCompletedDescription) {
        UI::SetText(uiTextTaskDescription, Engine::Text::Format(task.CustomCompletedDescription(), targetTitle,
                                                                Shown::N0(progress), Shown::N0(target)));
    } else if (!isComplete && task.useCustomDescription) {
        UI::SetText(uiTextTaskDescription, Engine::Text::Format(task.CustomDescription(), targetTitle,
                                                                Shown::N0(progress), Shown::N0(target)));
    }
}

} // namespace Fenwyr
