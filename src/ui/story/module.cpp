/*
 * Hands the dialog and quest UI types to the engine's type registry from one function, which keeps
 * no state of its own.
 */
#include "ui/story/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/story/ui_character_quests.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "ui/story/ui_quest_notification_manager.hpp"
#include "ui/story/ui_quest_reward_item_selection.hpp"
#include "ui/story/ui_quest_task.hpp"

namespace Fenwyr {

void InstallStory() {
    Engine::RegisterTypes<UINpcDialog, UINpcDialogMenu, UINpcDialogConfirmRequirement>();
    Engine::RegisterTypes<UICharacterQuest, UICharacterQuests, UIQuestTask, UIQuestNotificationManager,
                          UIQuestRewardItemSelection>();
    // The name is given here as a literal, so renaming the class leaves this string unchanged.
    Engine::RegisterType<UICharacterQuestSelectionManager>("UICharacterQuestSelectionManager");
}

} // namespace Fenwyr
