/*
 * Decides which workshop panels appear beside a viewed item and points them at its place.
 * FillWorkshopPanels works out which operations apply, and ShowPanelFor opens or closes each panel
 * to match. The panels receive a list type and an index instead of a record, so they read the item
 * themselves.
 */
#include "game/game_instance.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/workshop/ui_dismantle_item.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"

namespace Fenwyr {
namespace {

/// Shows the panel on the record's place, or hides it.
void ShowPanelFor(UIBaseOwningCharacterItem* panel, bool isShown, InventoryType type, int index) {
    if (!panel) {
        return;
    }
    if (!isShown) {
        panel->Hide();
        return;
    }
    // Show on an open panel restarts it on its former place, so SetData has to follow to move it
    // to the new one.
    panel->Show();
    panel->SetData({type, index});
}

} // namespace

void UICharacterItem::DescribeWorkshopPanels(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, uiRefineItem, uiDismantleItem, uiRepairItem);
}

void UICharacterItem::FillWorkshopPanels() const {
    const bool isEquipment = GetItem() && GetCharacterItem().GetEquipmentItem();
    const GameInstance* game = GameInstance::Singleton();
    const bool isDismantlable = game && game->dismantleFilter.Filter(GetCharacterItem());
    ShowPanelFor(uiRefineItem, isEquipment, GetInventoryType(), IndexOfData);
    ShowPanelFor(uiDismantleItem, isDismantlable, GetInventoryType(), IndexOfData);
    ShowPanelFor(uiRepairItem, isEquipment, GetInventoryType(), IndexOfData);
}

} // namespace Fenwyr
