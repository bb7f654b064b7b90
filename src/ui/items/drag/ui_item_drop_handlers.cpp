/*
 * Turns the release of a carried item over a target into a click action on its view or a request
 * to the server. Each OnDrop finds the drag handler on the dragged node, checks that it can still
 * be dropped, and sets IsDropped on a carry it takes, so that the drag handler does not act as
 * well. The action then follows from the source location and, for item views, from the target's
 * inventory type. ItemAnswerWait is asked before acting and also wraps the callbacks of the
 * requests sent here, which ties one drop to the answer of the one before.
 */
#include "ui/items/drag/ui_item_drop_handlers.hpp"

#include "engine/base/log.hpp"
#include "engine/widgets/graphics/graphic.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/equip_requests.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/hubs/client_storage_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/base_ui_scene_gameplay.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/items/lists/ui_storage_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/npcs/npc_entity.hpp"

namespace Fenwyr {
namespace {

using Location = UICharacterItemDragHandler::SourceLocation;

/// The start dialog of the NPC that the player talks to, if there is one.
BaseNpcDialog* TargetNpcDialog() {
    BaseUISceneGameplay* gameplay = BaseUISceneGameplay::Singleton();
    NpcEntity* npc = gameplay ? gameplay->GetTargetNpc() : nullptr;
    return npc ? npc->StartDialog() : nullptr;
}

/// The refine window's stand-ins for the services of a blacksmith.
int BlacksmithEnhancerId() {
    const BaseNpcDialog* dialog = TargetNpcDialog();
    if (!dialog) {
        return -1;
    }
    // The tower flag is tested first, so a dialog with both flags gives 2. The guild flag alone
    // gives 1, and neither gives -1, the same as having no dialog at all.
    if (dialog->towerBlacksmith) {
        return 2;
    }
    return dialog->guildBlacksmith ? 1 : -1;
}

/// Whether a drop between these views must wait, for an answer or for a click on either of them; the player is told so.
bool MustWait(const UICharacterItem& dragged, const UICharacterItem& target) {
    return ItemAnswerWait::TellsToWait(dragged.IsBusy() || target.IsBusy());
}

} // namespace

Engine::RectTransform* UIItemDropTarget::DropRect() const {
    return &Engine::RectTransform::Of(GetNode());
}

UIDragHandler* UIItemDropTarget::DragOf(const Engine::PointerEvent& event) {
    Engine::Node* dragged = event.dragged;
    return dragged ? dragged->FindComponent<UIDragHandler>() : nullptr;
}

UICharacterItemDragHandler* UIItemDropTarget::ItemDragOf(const Engine::PointerEvent& event) {
    // Null for a carry that is no item as well as for no carry, so callers need only one test.
    return dynamic_cast<UICharacterItemDragHandler*>(DragOf(event));
}

bool UIItemDropTarget::Takes(const Engine::PointerEvent& event, const UIDragHandler* drag) const {
    // The null test must come first, because CanDrop is called on the handler. The rectangle is
    // tested against the pointer position itself, not just the delivery of the event.
    return drag && DropRect()->ContainsScreenPoint(event.position) && drag->CanDrop();
}

void DropItemDropHandler::OnDrop(const Engine::PointerEvent& event) {
    UIDragHandler* drag = DragOf(event);
    // A gesture that went to a scroll view drops nothing.
    if (!drag || !drag->CanDrop()) {
        return;
    }
    // Claimed before the source is looked at. A worn or stored item released here therefore stays
    // where it is, instead of being unequipped or moved to the bag by its drag handler.
    drag->IsDropped = true;
    auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(drag);
    if (itemDrag && itemDrag->Location() == Location::NonEquipItems && itemDrag->UIItem() &&
        !ItemAnswerWait::TellsToWait()) {
        itemDrag->UIItem()->OnClickDrop();
    }
}

void DropItemDropHandler::FollowCarry() const {
    if (auto* graphic = FindComponent<Engine::Graphic>()) {
        // Copied from the shared carry state on enabling and on each update, so the area follows
        // the start and end of a drag without being told of them.
        graphic->isPointerTarget = static_cast<bool>(UIDragHandler::DraggingObject);
    }
}

void NonEquipDropHandler::OnDrop(const Engine::PointerEvent& event) {
    UIDragHandler* drag = DragOf(event);
    if (!drag || !drag->CanDrop()) {
        return;
    }
    // A bag item released over the bag's own area is claimed too, but matches neither branch
    // below, so nothing happens to it.
    drag->IsDropped = true;
    auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(drag);
    UICharacterItem* ui = itemDrag ? itemDrag->UIItem() : nullptr;
    if (!ui || ItemAnswerWait::TellsToWait()) {
        return;
    }
    if (itemDrag->Location() == Location::StorageItems) {
        ui->OnClickMoveFromStorage();
    } else if (itemDrag->Location() == Location::EquipItems) {
        ui->OnClickUnEquip();
    }
}

void UICharacterItemDropHandler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterItem, doNotUnEquipItem, doNotSwapOrMergeItem, doNotEquipItem, doNotMoveToStorage,
                  doNotMoveFromStorage, doNotSwapOrMergeStorageItem, doNotSwapOrMergeWithStorageItem,
                  doNotSwapOrMergeWithInventoryItem);
}

void UICharacterItemDropHandler::OnStart() {
    if (!uiCharacterItem) {
        uiCharacterItem = FindComponent<UICharacterItem>();
    }
}

void UICharacterItemDropHandler::OnDrop(const Engine::PointerEvent& event) {
    if (!uiCharacterItem) {
        Engine::Log::Warning("UICharacterItemDropHandler", "`uicharacterItem` is empty");
        return;
    }
    UICharacterItemDragHandler* drag = ItemDragOf(event);
    // None of these cases claims the carry. An item released over its own view, for example, is
    // still left to the drag handler's own action.
    if (!drag || !drag->CanDrop() || !drag->UIItem() || drag->UIItem() == uiCharacterItem.Get()) {
        return;
    }
    const Location location = drag->Location();
    // Only the sources handled below have to wait. An item from a container skips the test, falls
    // to the default branch unclaimed, and can then be picked up by its drag handler.
    const bool isTaken =
        location == Location::NonEquipItems || location == Location::EquipItems || location == Location::StorageItems;
    if (isTaken && MustWait(*drag->UIItem(), *uiCharacterItem)) {
        // Claimed although nothing is done, so the drag handler cannot start an action while the
        // player is being told to wait.
        drag->IsDropped = true;
        return;
    }
    switch (location) {
    case Location::NonEquipItems:
        OnDropNonEquipItem(*drag);
        break;
    case Location::EquipItems:
        OnDropEquipItem(*drag);
        break;
    case Location::StorageItems:
        OnDropStorageItem(*drag);
        break;
    default:
        // Not taken, so the carried item may still act by itself.
        break;
    }
}

void UICharacterItemDropHandler::MoveToStorage(UICharacterItem& dragged, UICharacterItem& target,
                                               const char* error) const {
    // The storage id comes from the window around the target cell. Inactive parents are searched
    // too, and without such a window nothing is sent.
    auto* storage = GetNode().FindInParents<UIStorageItems>(Engine::Inactive::Include);
    if (!storage) {
        Engine::Log::Error("UICharacterItemDropHandler", error);
        return;
    }
    // With merging into storage cells turned off, -1 goes out in place of the cell's index, so the
    // drop names no cell.
    dragged.MoveToStorage(storage->GetStorageId(), doNotSwapOrMergeWithStorageItem ? -1 : target.IndexOfData);
}

void UICharacterItemDropHandler::OnDropNonEquipItem(UICharacterItemDragHandler& drag) {
    // Claimed before the flags are read, so a move that a doNot flag forbids ends with the item
    // staying in place.
    drag.IsDropped = true;
    UICharacterItem& dragged = *drag.UIItem();
    UICharacterItem& target = *uiCharacterItem;
    const InventoryType type = target.GetInventoryType();
    if (IsWornList(type)) {
        if (!doNotEquipItem) {
            EquipItemInSlot(dragged, target);
        }
    } else if (type == InventoryType::StorageItems) {
        if (!doNotMoveToStorage) {
            MoveToStorage(dragged, target, "Unable to drop non equip item, no opened storage items UI");
        }
    } else if (type == InventoryType::NonEquipItems && !doNotSwapOrMergeItem) {
        // Working on the equipment is tried before the swap; otherwise an upgrade item dropped on
        // a sword would merely change places with it. It is the left operand, so it runs even when
        // there are no inventory handlers.
        if (WorkOnEquipment(dragged, target) || !GameInstance::ClientInventoryHandlers) {
            return;
        }
        GameInstance::ClientInventoryHandlers->RequestSwapOrMergeItem(
            {dragged.IndexOfData, target.IndexOfData},
            ItemAnswerWait::Await<ResponseSwapOrMergeItemMessage>(ClientInventoryActions::ResponseSwapOrMergeItem));
    }
}

// Tries two uses of the dragged item in turn: refining, chosen by category, then the bonus items,
// chosen by data id from the target's own table. False tells the caller that neither applied and
// that it may swap or merge.
bool UICharacterItemDropHandler::WorkOnEquipment(UICharacterItem& dragged, UICharacterItem& target) const {
    const CharacterItem& targetRecord = target.GetCharacterItem();
    const IEquipmentItem* equipment = targetRecord.GetEquipmentItem();
    const BaseItem* draggedItem = dragged.GetItem();
    const BaseItem* targetItem = target.GetItem();
    // A target that is not equipment leaves here, so ordinary stacks go straight on to the swap or
    // merge.
    if (!equipment || !draggedItem || !targetItem) {
        return false;
    }
    // A level 9 target still opens the refine window, while one of level 10 goes on to the bonus
    // table. So does a "Dragon Stone" of any level, even under an upgrade item.
    if (targetRecord.level <= 9 && draggedItem->category == "Upgrade Item" && targetItem->category != "Dragon Stone") {
        target.SetRefineItem(target.IndexOfData, dragged.GetCharacterItem().dataId);
        return true;
    }
    const ItemRandomByWeightTable* table = equipment->RandomBonus();
    if (!table) {
        return false;
    }
    const int draggedId = dragged.GetCharacterItem().dataId;
    // Entries of the table may be null and are skipped. All five lead to the same request, and the
    // first match returns, so an item listed under two of them is still sent once.
    for (const BaseItem* special :
         {table->Add_1_4_Bonus, table->Add_5_Bonus, table->AddSocket, table->ChangeAllBonus, table->ChangeOneBonus}) {
        if (special && special->DataId() == draggedId) {
            if (GameInstance::ClientInventoryHandlers) {
                // Names the target by its index in the bag but the dragged item by its data id,
                // with a count of 1.
                GameInstance::ClientInventoryHandlers->RequestEnhanceSocketItem(
                    {InventoryType::NonEquipItems, target.IndexOfData, draggedId, 1},
                    ItemAnswerWait::Await<ResponseEnhanceSocketItemMessage>(
                        ClientInventoryActions::ResponseEnhanceSocketItem));
            }
            // True even when there are no handlers to send through, so a bonus item never falls
            // through to a swap.
            return true;
        }
    }
    return false;
}

void UICharacterItemDropHandler::OnDropEquipItem(UICharacterItemDragHandler& drag) {
    drag.IsDropped = true;
    UICharacterItem& dragged = *drag.UIItem();
    UICharacterItem& target = *uiCharacterItem;
    const InventoryType type = target.GetInventoryType();
    // A worn item dropped on another worn slot matches neither branch; it is already claimed and
    // stays on.
    if (type == InventoryType::StorageItems) {
        if (!doNotMoveToStorage) {
            MoveToStorage(dragged, target, "Unable to drop equip item, no opened storage items UI");
        }
    } else if (type == InventoryType::NonEquipItems && !doNotUnEquipItem && GameInstance::ClientInventoryHandlers) {
        // One wait serves both callbacks, the one for armor and the one for weapons, and Sent is
        // handed what the request call returns.
        const ItemAnswerWait::Request wait;
        // The inventory type is read from the dragged view, because the drag's location no longer
        // tells the body from the right or left hand.
        wait.Sent(RequestUnEquipItem(*GameInstance::ClientInventoryHandlers, dragged.GetInventoryType(),
                                     dragged.IndexOfData, dragged.GetCharacterItem().equipSlotIndex, target.IndexOfData,
                                     wait.Answered(ClientInventoryActions::ResponseUnEquipArmor),
                                     wait.Answered(ClientInventoryActions::ResponseUnEquipWeapon)));
    }
}

void UICharacterItemDropHandler::OnDropStorageItem(UICharacterItemDragHandler& drag) {
    drag.IsDropped = true;
    UICharacterItem& dragged = *drag.UIItem();
    UICharacterItem& target = *uiCharacterItem;
    const InventoryType type = target.GetInventoryType();
    // Bag cells and worn slots share one call; the target's type tells them apart.
    if (type == InventoryType::NonEquipItems || IsWornList(type)) {
        if (!doNotMoveFromStorage) {
            // As with moves into the storage, -1 replaces the cell's index when merging with bag
            // items is turned off.
            dragged.MoveFromStorage(type, target.EquipSlotIndex(),
                                    doNotSwapOrMergeWithInventoryItem ? -1 : target.IndexOfData);
        }
    } else if (type == InventoryType::StorageItems && !doNotSwapOrMergeStorageItem) {
        auto* storage = GetNode().FindInParents<UIStorageItems>(Engine::Inactive::Include);
        if (!storage) {
            Engine::Log::Error("UICharacterItemDropHandler", "Unable to drop storage item, no opened storage items UI");
            return;
        }
        if (GameInstance::ClientStorageHandlers) {
            // The request carries a single storage id, taken from the window around the target,
            // together with both cell indices.
            const StorageId& id = storage->GetStorageId();
            GameInstance::ClientStorageHandlers->RequestSwapOrMergeStorageItem(
                {id.storageType, id.storageOwnerId, dragged.IndexOfData, target.IndexOfData},
                ItemAnswerWait::Await<ResponseSwapOrMergeStorageItemMessage>(
                    ClientStorageActions::ResponseSwapOrMergeStorageItem));
        }
    }
}

void EquipItemInSlot(UICharacterItem& dragged, UICharacterItem& slot) {
    // A view that was not set up as a slot has no position to compare with, so the drop ends
    // without a message.
    if (!slot.IsSetupAsEquipSlot()) {
        return;
    }
    const CharacterItem& record = dragged.GetCharacterItem();
    const IArmorItem* armor = record.GetArmorItem();
    const InventoryType type = slot.GetInventoryType();
    // A body slot takes only armor whose position equals its own, while a hand slot takes any
    // weapon or shield. A sword dropped on a body slot has no armor data, so it does not fit, and
    // the player gets the message below.
    const bool fits = type == InventoryType::EquipItems
                          ? armor && GetEquipPosition(armor) == slot.EquipPosition()
                          : IsWornList(type) && (record.GetWeaponItem() || record.GetShieldItem());
    if (!fits) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CANNOT_EQUIP);
        return;
    }
    if (GameInstance::ClientInventoryHandlers) {
        // Whether the piece is answered as armor or as a weapon, the same wait is attached to the
        // callback.
        const ItemAnswerWait::Request wait;
        wait.Sent(RequestEquipItem(*GameInstance::ClientInventoryHandlers, dragged.IndexOfData, type,
                                   slot.EquipSlotIndex(), wait.Answered(ClientInventoryActions::ResponseEquipArmor),
                                   wait.Answered(ClientInventoryActions::ResponseEquipWeapon)));
    }
}

void UIEquipItemSlotDropHandler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterItem);
}

void UIEquipItemSlotDropHandler::OnStart() {
    if (!uiCharacterItem) {
        uiCharacterItem = FindComponent<UICharacterItem>();
    }
}

void UIEquipItemSlotDropHandler::OnDrop(const Engine::PointerEvent& event) {
    if (!uiCharacterItem) {
        Engine::Log::Warning("UIEquipItemSlotDropHandler", "`uicharacterItem` is empty");
        return;
    }
    UIDragHandler* drag = DragOf(event);
    // A release outside the slot's rectangle is left unclaimed, so the drag handler may still act.
    if (!Takes(event, drag)) {
        return;
    }
    drag->IsDropped = true;
    auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(drag);
    UICharacterItem* dragged = itemDrag ? itemDrag->UIItem() : nullptr;
    // A hotkey or a carry without an item view ends here, already claimed. The null test must stay
    // in front, since MustWait reads both views.
    if (!dragged || MustWait(*dragged, *uiCharacterItem)) {
        return;
    }
    UICharacterItem& slot = *uiCharacterItem;
    // An item carried over from another worn slot matches neither branch and stays where it is.
    if (itemDrag->Location() == Location::StorageItems) {
        dragged->MoveFromStorage(slot.GetInventoryType(), slot.EquipSlotIndex(), slot.IndexOfData);
    } else if (itemDrag->Location() == Location::NonEquipItems) {
        EquipItemInSlot(*dragged, slot);
    }
}

namespace {

/// The carried item of a bag or a worn slot (or of the storage, for a target that tells why it takes none from there),
/// once the target has taken it; while an answer is awaited, none, and the player is told to wait.
UICharacterItem* TakeOwnItem(UIDragHandler* drag, bool takesEquipment, bool takesStored = false) {
    // Set before the type of carry is known, so whatever is released on such a target is used up,
    // even when null is returned.
    drag->IsDropped = true;
    auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(drag);
    if (!itemDrag) {
        return nullptr;
    }
    const Location location = itemDrag->Location();
    const bool accepted = location == Location::NonEquipItems || (takesEquipment && location == Location::EquipItems) ||
                          (takesStored && location == Location::StorageItems);
    // The source is tested before the wait, so an item that the target would refuse anyway does
    // not make it tell the player to wait.
    return accepted && !ItemAnswerWait::TellsToWait() ? itemDrag->UIItem() : nullptr;
}

/// A hotbar slot only points at a stack, so a target that takes stacks from the bag tells the player to carry the
/// stack itself, and the slot keeps its item.
bool TellsTheSlotIsNoStack(UIDragHandler* drag, UITextKeys words) {
    const auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(drag);
    if (!itemDrag || itemDrag->Location() != Location::Hotkey) {
        return false;
    }
    // Claiming the carry is what keeps the hotkey assigned; otherwise the end of the drag could
    // unassign it.
    drag->IsDropped = true;
    ClientGenericActions::ClientReceiveGameMessage(words);
    return true;
}

} // namespace

void UIDealingItemDropHandler::OnDrop(const Engine::PointerEvent& event) {
    UIDragHandler* drag = DragOf(event);
    // Takes must come first, so that the message about the hotbar is given only for a release
    // inside this target. The hotbar test in turn comes before TakeOwnItem, which would swallow
    // the carry without a word.
    if (!Takes(event, drag) || TellsTheSlotIsNoStack(drag, UITextKeys::UI_ERROR_OFFER_ONLY_FROM_BAG_NOT_HOTBAR)) {
        return;
    }
    // Stored items are let through on purpose: the click action is reached for them as well as for
    // bag and worn items.
    if (UICharacterItem* ui = TakeOwnItem(drag, true, true)) {
        ui->OnClickSetDealingItem();
    }
}

void UISellItemDropHandler::OnDrop(const Engine::PointerEvent& event) {
    UIDragHandler* drag = DragOf(event);
    // Follows the same order as the trade offer, with its own words for a hotbar slot.
    if (!Takes(event, drag) || TellsTheSlotIsNoStack(drag, UITextKeys::UI_ERROR_SELL_ONLY_FROM_BAG_NOT_HOTBAR)) {
        return;
    }
    if (UICharacterItem* ui = TakeOwnItem(drag, true, true)) {
        ui->OnClickSell();
    }
}

void UIRefineItemDropHandler::OnDrop(const Engine::PointerEvent& event) {
    UIDragHandler* drag = DragOf(event);
    if (!Takes(event, drag)) {
        return;
    }
    // Bag and worn items are accepted. A stored item or a hotkey is claimed but opens nothing.
    if (UICharacterItem* ui = TakeOwnItem(drag, true)) {
        // No bag index is given here, unlike a drop on an equipment cell. The second argument,
        // which is the upgrade item's data id there, carries the blacksmith's number instead.
        ui->SetRefineItem(-1, BlacksmithEnhancerId());
    }
}

void UIItemCraftDropHandler::OnDrop(const Engine::PointerEvent& event) {
    UIDragHandler* drag = DragOf(event);
    if (!Takes(event, drag)) {
        return;
    }
    // Only bag items count; a worn item is claimed and ignored.
    UICharacterItem* ui = TakeOwnItem(drag, false);
    BaseUISceneGameplay* gameplay = BaseUISceneGameplay::Singleton();
    if (!ui || !gameplay) {
        return;
    }
    const CharacterItem& record = ui->GetCharacterItem();
    // Walks every formula and each of its required items, looking for one that names the carried
    // item by data id.
    for (const auto& [id, formula] : GameInstance::ItemCraftFormulas) {
        if (!formula) {
            continue;
        }
        for (const ItemAmount& required : formula->itemCraft.requireItems) {
            // Only requirements of level 10 or more count here, and the carried record must reach
            // 10 as well. A requirement of level 9 is passed over, while a level 12 item meets one
            // of level 10. A requirement without an item is skipped before its id is read.
            if (required.level < 10 || !required.item || required.item->DataId() != record.dataId ||
                !gameplay->GetTargetNpc()) {
                continue;
            }
            // An NPC without a start dialog offers no crafts; the search goes on.
            const BaseNpcDialog* dialog = TargetNpcDialog();
            // The dialog's title must equal the formula's category exactly; this is what ties a
            // recipe to the NPC being talked to.
            if (record.level >= 10 && dialog && dialog->showCraftItemDialog && dialog->Title() == formula->category) {
                // Hands over the address of the recipe inside the formula, so the formula must
                // live as long as that pointer is used. The record's id tells the window which
                // inventory item the recipe was opened for.
                gameplay->ShowItemCraftDialog(CrafterType::Npc, nullptr, &formula->itemCraft, record.id);
            }
        }
    }
}

} // namespace Fenwyr
