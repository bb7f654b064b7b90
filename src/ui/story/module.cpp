#include "ui/story/module.hpp"

#include "ui/story/ui_character_quests.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "ui/story/ui_quest_reward_item_selection.hpp"
#include "ui/story/ui_quest_task.hpp"

namespace Fenwyr {

void InstallStory() {
    Engine::RegisterTypes<UINpcDialog, UINpcDialogMenu, UINpcDialogConfirmRequirement>();
    Engine::RegisterTypes<UICharacterQuest, UICharacterQuests, UICharacterQuestSelectionManager, UIQuestTask>();
    Engine::RegisterTypes<UIQuestRewardItemSelection>();
}

} // namespace Fenwyr
