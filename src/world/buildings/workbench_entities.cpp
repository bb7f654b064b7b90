/*
 * Lets players craft at buildings in two ways. One bench carries out a recipe at once and tells
 * the player why when it can't; the other registers its formulas under its source id and, when its
 * queue is public, advances that queue in its own update. Activating either opens a dialog, if a
 * gameplay screen exists.
 */
#include "world/buildings/workbench_entities.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr {

void WorkbenchEntity::Describe(Engine::Fields& fields) {
    BuildingEntity::Describe(fields);
    fields.Add("itemCrafts", itemCrafts);
}

void WorkbenchEntity::PrepareRelatesData() {
    BuildingEntity::PrepareRelatesData();
    for (const ItemCraft& craft : itemCrafts) {
        craft.PrepareRelatesData();
    }
}

void WorkbenchEntity::CraftItem(BasePlayerCharacterEntity& player, int craftId) {
    // Ids outside the list and slots without a crafting item are dropped without a message: with
    // three recipes, -1 and 3 both end here.
    if (craftId < 0 || craftId >= std::ssize(itemCrafts) || !itemCrafts[craftId].craftingItem) {
        return;
    }
    const ItemCraft& craft = itemCrafts[craftId];
    if (UITextKeys refusal{}; craft.CanCraft(player, refusal)) {
        craft.CraftItem(player);
    } else {
        player.SendGameMessage(refusal);
    }
}

void WorkbenchEntity::OnActivate() {
    if (IGameplayScreen::Instance) {
        IGameplayScreen::Instance->ShowWorkbenchDialog(*this);
    }
}

void QueuedWorkbenchEntity::Describe(Engine::Fields& fields) {
    BuildingEntity::Describe(fields);
    fields.Add("itemCraftFormulas", itemCraftFormulas);
    fields.Add("maxQueueSize", maxQueueSize);
    fields.Add("craftingDistance", craftingDistance);
    fields.Add("publicQueue", publicQueue);
}

void QueuedWorkbenchEntity::PrepareRelatesData() {
    BuildingEntity::PrepareRelatesData();
    std::vector<ItemCraftFormula*> offered = itemCraftFormulas;
    // Works on a copy, so the authored list keeps its null and incomplete entries while they stay
    // out of the registered formulas.
    std::erase_if(offered,
                  [](const ItemCraftFormula* formula) { return !formula || !formula->itemCraft.craftingItem; });
    GameInstance::AddItemCraftFormulas(SourceId(), offered);
}

void QueuedWorkbenchEntity::OnSetup() {
    BuildingEntity::OnSetup();
    if (IsServer()) {
        _queueItems.Clear();
    }
}

void QueuedWorkbenchEntity::EntityUpdate() {
    BuildingEntity::EntityUpdate();
    // A queue that is not public is left alone here.
    if (IsServer() && publicQueue) {
        UpdateQueue(*this);
    }
}

void QueuedWorkbenchEntity::OnActivate() {
    if (IGameplayScreen::Instance) {
        IGameplayScreen::Instance->ShowCraftingQueueItemsDialog(*this);
    }
}

} // namespace Fenwyr
