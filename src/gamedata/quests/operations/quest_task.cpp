/*
 * Picks a quest task's texts by language and lists the fields of tasks and task sets. Each text
 * getter passes the translations along with a default text to Language. The field list is the same
 * for every task type, so it holds the targets of all types at once.
 */
#include "gamedata/quests/quest_task.hpp"

#include "core/text/language.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "world/npcs/npc_entity.hpp"

namespace Fenwyr {
namespace {

/// An upgrade names the item and the level that it is to reach; its amount counts for nothing, and may be left out.
constexpr Engine::FieldType kUpgradeItemType = [] {
    // The change is made on a copy, so other ItemAmount fields keep their required fields.
    Engine::FieldType type = Engine::kFieldType<ItemAmount>;
    type.requiredFields = {};
    return type;
}();

} // namespace

std::string QuestTask::NpcEntityTitle() const {
    return Language::GetText(npcEntityTitles, npcEntityTitle);
}

// This does not look at useCustomDescription, so the caller has to test that flag before using the
// text.
std::string QuestTask::CustomDescription() const {
    return Language::GetText(languageSpecificDescriptions, defaultDescription);
}

// As above, useCustomCompletedDescription is left for the caller to test.
std::string QuestTask::CustomCompletedDescription() const {
    return Language::GetText(languageSpecificCompletedDescriptions, defaultCompletedDescription);
}

void QuestTask::Describe(Engine::Fields& fields) {
    fields.Add("taskType", taskType);
    fields.Add("monsterCharacterAmount", monsterCharacterAmount);
    // Added with an explicit type in place of the usual one for ItemAmount, so that an entry
    // without an amount is accepted. The type is passed by address, which holds because the
    // constant lives as long as the program.
    fields.Add({"upgradeItem", &upgradeItem, &kUpgradeItemType});
    fields.Add("increaseSkill", increaseSkill);
    fields.Add("craftItem", craftItem);
    fields.Add("harvestItem", harvestItem);
    fields.Add("useItem", useItem);
    fields.Add("itemAmount", itemAmount);
    fields.Add("doNotDecreaseItemsOnQuestComplete", doNotDecreaseItemsOnQuestComplete);
    fields.Add("npcEntity", npcEntity);
    fields.Add("npcEntityId", npcEntityId);
    fields.Add("npcEntityTitle", npcEntityTitle);
    fields.Add("npcEntityTitles", npcEntityTitles);
    fields.Add("talkToNpcDialog", talkToNpcDialog);
    fields.Add("completeAfterTalked", completeAfterTalked);
    fields.Add("customQuestTask", customQuestTask);
    fields.Add("useCustomDescription", useCustomDescription);
    fields.Add("defaultDescription", defaultDescription);
    fields.Add("languageSpecificDescriptions", languageSpecificDescriptions);
    fields.Add("useCustomCompletedDescription", useCustomCompletedDescription);
    fields.Add("defaultCompletedDescription", defaultCompletedDescription);
    fields.Add("languageSpecificCompletedDescriptions", languageSpecificCompletedDescriptions);
}

void QuestTasks::Describe(Engine::Fields& fields) {
    fields.Add("tasks", tasks);
}

} // namespace Fenwyr
