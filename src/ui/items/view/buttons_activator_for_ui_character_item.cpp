/*
 * Listens to the events of the item view beside it and turns them into visible or hidden buttons
 * and placeholder objects. Events about where the item lies first hide the managed buttons and
 * then show those that fit, while events about windows switch a single button and leave the rest
 * alone. Both components subscribe first and then force an update of the view, so that they take
 * on its present state. Handlers read the item through the stored view reference when an event
 * arrives, not when they subscribe.
 */
#include "ui/items/view/buttons_activator_for_ui_character_item.hpp"

#include "engine/widgets/controls/button.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/skills/skill.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/view/ui_character_item.hpp"

namespace Fenwyr {
namespace {

bool CanRefineByPlayer() {
    const GameInstance* game = GameInstance::Singleton();
    return game && game->canRefineItemByPlayer;
}

// An item counts as a chest when its skill data is a Skill whose itemCraft has a craftingItem.
// Each step may yield null, and a null at any of them gives false.
bool IsChest(BaseItem* item) {
    const ISkillItem* skillItem = item ? AsSkill(item) : nullptr;
    const auto* skill = skillItem ? dynamic_cast<const Skill*>(skillItem->SkillData()) : nullptr;
    return skill && skill->itemCraft.craftingItem;
}

} // namespace

void ButtonsActivatorForUICharacterItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, buttonEquip, buttonUnEquip, buttonUse, buttonRefine);
    // Added by itself because it carries Effect::None, which the macro calls around it do not
    // pass. The position between them keeps the order of the fields.
    fields.Add("buttonDismantle", buttonDismantle, Engine::Effect::None);
    FENWYR_FIELDS(fields, buttonRepair, buttonSocketEnhance, buttonSell, buttonOffer, buttonMoveToStorage,
                  buttonMoveFromStorage, buttonDrop, buttonPickUpFromContainer, buttonExtentDuration, buttonShowChest,
                  buttonShowBonusList);
    fields.Action("DeactivateAllButtons", this, &ButtonsActivatorForUICharacterItem::DeactivateAllButtons);
}

void ButtonsActivatorForUICharacterItem::OnCreate() {
    _ui = FindComponent<UICharacterItem>();
    UICharacterItem* ui = _ui;
    if (!ui) {
        return;
    }
    using Self = ButtonsActivatorForUICharacterItem;
    ui->onSetEquippedData.Add(this, &Self::OnSetEquippedData);
    ui->onSetUnEquippedData.Add(this, &Self::OnSetUnEquippedData);
    // An item that cannot be equipped, like one of unknown source further down, gets no button
    // from its place alone; window events may still add some.
    ui->onSetUnEquippableData.Add(this, &Self::DeactivateAllButtons);
    ui->onSetUsableData.Add(this, &Self::OnSetUsableData);
    ui->onSetStorageItemData.Add(this, &Self::OnSetStorageItemData);
    ui->onSetItemsContainerItemData.Add(this, &Self::OnSetItemsContainerItemData);
    ui->onSetUnknowSourceData.Add(this, &Self::DeactivateAllButtons);
    // A player who may refine alone has no use for the refine window's button.
    ui->onRefineItemDialogAppear.Add(this, [this] {
        if (!CanRefineByPlayer()) {
            SetActive(buttonRefine, true);
        }
    });
    ui->onRefineItemDialogDisappear.Add(this, [this] {
        if (!CanRefineByPlayer()) {
            SetActive(buttonRefine, false);
        }
    });
    ui->onRepairItemDialogAppear.Add(this, [this] { SetActive(buttonRepair, true); });
    ui->onRepairItemDialogDisappear.Add(this, [this] { SetActive(buttonRepair, false); });
    // The item is fetched inside the handler because the view can be given another one after this
    // subscription. An empty view or a restricted item hides the button instead of leaving it as
    // it was.
    ui->onNpcSellItemDialogAppear.Add(this, [this] {
        const BaseItem* item = _ui ? _ui->GetItem() : nullptr;
        SetActive(buttonSell, item && !item->restrictSelling);
    });
    ui->onNpcSellItemDialogDisappear.Add(this, [this] { SetActive(buttonSell, false); });
    ui->onStorageDialogAppear.Add(this, [this] { SetActive(buttonMoveToStorage, true); });
    ui->onStorageDialogDisappear.Add(this, [this] { SetActive(buttonMoveToStorage, false); });
    // Follows the same pattern as selling, but with the item's restriction on dealing.
    ui->onEnterDealingState.Add(this, [this] {
        const BaseItem* item = _ui ? _ui->GetItem() : nullptr;
        SetActive(buttonOffer, item && !item->restrictDealing);
    });
    ui->onExitDealingState.Add(this, [this] { SetActive(buttonOffer, false); });
    // Must come after the subscriptions, since events raised before them would have been missed
    // and the buttons would keep the state they were authored with.
    ui->ForceUpdate();
}

void ButtonsActivatorForUICharacterItem::SetActive(Engine::Button* button, bool isActive) const {
    UI::SetActive(button, isActive);
}

// This list decides which buttons a refresh resets. A new button that some handler shows must be
// added here too, or it would stay visible when the view is given another item.
void ButtonsActivatorForUICharacterItem::DeactivateAllButtons() const {
    for (Engine::Button* button :
         {buttonShowBonusList.Get(), buttonShowChest.Get(), buttonEquip.Get(), buttonUnEquip.Get(), buttonUse.Get(),
          buttonRefine.Get(), buttonRepair.Get(), buttonSocketEnhance.Get(), buttonSell.Get(), buttonOffer.Get(),
          buttonMoveToStorage.Get(), buttonMoveFromStorage.Get(), buttonDrop.Get(), buttonPickUpFromContainer.Get(),
          buttonExtentDuration.Get()}) {
        SetActive(button, false);
    }
}

// Sets both buttons either way, so an item that is not equipment hides them. Socket enhancing
// needs at least one available enhancer type.
void ButtonsActivatorForUICharacterItem::ShowEquipmentButtons() const {
    const IEquipmentItem* equipment = _ui ? _ui->GetCharacterItem().GetEquipmentItem() : nullptr;
    SetActive(buttonSocketEnhance, equipment && !equipment->AvailableSocketEnhancerTypes().empty());
    SetActive(buttonShowBonusList, equipment && equipment->RandomBonus());
}

void ButtonsActivatorForUICharacterItem::ShowExtentButton() const {
    const BaseItem* item = _ui ? _ui->GetItem() : nullptr;
    // Only ever turns the button on, so callers have to run DeactivateAllButtons beforehand to
    // clear it for an item without an extension.
    if (item && item->extentDuration) {
        SetActive(buttonExtentDuration, true);
    }
}

void ButtonsActivatorForUICharacterItem::OnSetEquippedData() const {
    // Hiding comes first in each of these handlers; done last, it would undo the buttons just
    // shown.
    DeactivateAllButtons();
    SetActive(buttonUnEquip, true);
    ShowEquipmentButtons();
}

void ButtonsActivatorForUICharacterItem::OnSetUnEquippedData() const {
    DeactivateAllButtons();
    SetActive(buttonEquip, true);
    ShowEquipmentButtons();
    ShowExtentButton();
}

void ButtonsActivatorForUICharacterItem::OnSetUsableData() const {
    DeactivateAllButtons();
    BaseItem* item = _ui ? _ui->GetItem() : nullptr;
    if (buttonUse) {
        const IPotionItem* potion = item ? AsPotion(item) : nullptr;
        // A potion with an auto-use key hides the use button. Anything that is not a potion keeps
        // it, as does a potion whose key is empty.
        SetActive(buttonUse, !potion || potion->AutoUseKey().empty());
        ShowExtentButton();
    }
    // For items that are not skills the button stays hidden from the reset above.
    if (buttonShowChest && item && IsSkill(item)) {
        SetActive(buttonShowChest, IsChest(item));
    }
}

void ButtonsActivatorForUICharacterItem::OnSetStorageItemData() const {
    DeactivateAllButtons();
    SetActive(buttonMoveFromStorage, true);
}

void ButtonsActivatorForUICharacterItem::OnSetItemsContainerItemData() const {
    DeactivateAllButtons();
    SetActive(buttonPickUpFromContainer, true);
}

void EquipPlaceHolderActivatorForUICharacterItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, activateWhileEquippedObjects, activateWhileUnEquippedObjects);
}

void EquipPlaceHolderActivatorForUICharacterItem::OnStart() {
    _ui = FindComponent<UICharacterItem>();
    UICharacterItem* ui = _ui;
    if (!ui) {
        return;
    }
    using Self = EquipPlaceHolderActivatorForUICharacterItem;
    ui->onSetEquippedData.Add(this, &Self::OnSetEquippedData);
    ui->onSetUnEquippedData.Add(this, &Self::OnSetUnEquippedData);
    // An item that cannot be equipped is treated as not worn, so it brings up the placeholder
    // look.
    ui->onSetUnEquippableData.Add(this, &Self::OnSetUnEquippedData);
    ui->ForceUpdate();
}

void EquipPlaceHolderActivatorForUICharacterItem::OnSetEquippedData() const {
    // The flag picks which list is switched on: true favours the first, and the handler below
    // passes false with the same order of lists.
    UI::Switch(true, activateWhileEquippedObjects, activateWhileUnEquippedObjects);
}

void EquipPlaceHolderActivatorForUICharacterItem::OnSetUnEquippedData() const {
    UI::Switch(false, activateWhileEquippedObjects, activateWhileUnEquippedObjects);
}

} // namespace Fenwyr
