/*
 * Ties a drag gesture to an item view or a hotkey view and decides what happens when no target
 * takes it. A setup method records the view and its source location; CanDrag and OnEndDrag then
 * work from that pair. A drop target claims the carry by setting IsDropped, which keeps OnEndDrag
 * from also running its own action.
 */
#include "ui/items/drag/ui_character_item_drag_handler.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "records/character/small_records.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/view/ui_character_item.hpp"

namespace Fenwyr {

void UICharacterItemDragHandler::Describe(Engine::Fields& fields) {
    UIDragHandler::Describe(fields);
    FENWYR_FIELDS(fields, requireDropArea);
    fields.Add("enableDropItemAction", enableDropItemAction, Engine::Effect::None);
    FENWYR_FIELDS(fields, enableUnequipItemAction, enableMoveFromStorageAction, enablePickupFromContainerAction,
                  enableUnassignHotkeyAction);
}

UICharacterItem* UICharacterItemDragHandler::UIItem() const {
    return _uiItem;
}

UICharacterHotkey* UICharacterItemDragHandler::UIHotkey() const {
    return _uiHotkey;
}

void UICharacterItemDragHandler::SetupForItem(UICharacterItem& ui) {
    _uiItem = &ui;
    // Body armor and both hands collapse into EquipItems, so code that must tell them apart asks
    // the view for its inventory type again.
    switch (ui.GetInventoryType()) {
    case InventoryType::NonEquipItems:
        _location = SourceLocation::NonEquipItems;
        break;
    case InventoryType::EquipItems:
    case InventoryType::EquipWeaponRight:
    case InventoryType::EquipWeaponLeft:
        _location = SourceLocation::EquipItems;
        break;
    case InventoryType::StorageItems:
        _location = SourceLocation::StorageItems;
        break;
    case InventoryType::ItemsContainer:
        _location = SourceLocation::ItemsContainer;
        break;
    // Views of other inventory types keep their reference but get a location that CanDrag refuses.
    default:
        _location = SourceLocation::Unknow;
        break;
    }
}

void UICharacterItemDragHandler::SetupForHotkey(UICharacterHotkey& ui) {
    _uiHotkey = &ui;
    _location = SourceLocation::Hotkey;
}

bool UICharacterItemDragHandler::CanDrag() const {
    // The location starts as NonEquipItems, so before setup it is the null reference that makes
    // this false.
    switch (_location) {
    case SourceLocation::NonEquipItems:
    case SourceLocation::EquipItems:
    case SourceLocation::StorageItems:
    case SourceLocation::ItemsContainer:
        return _uiItem != nullptr;
    case SourceLocation::Hotkey:
        return _uiHotkey != nullptr;
    default:
        return false;
    }
}

void UICharacterItemDragHandler::OnStart() {
    UIDragHandler::OnStart();
    // The whole view moves, not only the part that holds the handler.
    if (auto* ui = FindComponent<UICharacterItem>()) {
        rootTransform = &ui->CacheRoot();
    }
}

void UICharacterItemDragHandler::OnEndDrag(const Engine::PointerEvent& event) {
    // Read before the base handler ends the gesture, so the test below does not depend on what
    // that call resets.
    const bool wasScrolling = IsScrolling() || IsOtherButton();
    UIDragHandler::OnEndDrag(event);
    if (wasScrolling || IsDropped || !CanDrag() || requireDropArea) {
        return;
    }
    UICharacterItem* ui = _uiItem;
    switch (_location) {
    case SourceLocation::EquipItems:
        // Released over the world, the item stays on.
        if (enableUnequipItemAction && ui && !event.hovered.empty()) {
            ui->OnClickUnEquip();
        }
        break;
    case SourceLocation::StorageItems:
        if (enableMoveFromStorageAction && ui) {
            ui->OnClickMoveFromStorage();
        }
        break;
    case SourceLocation::ItemsContainer:
        // Unlike unequipping, this does not look at what lies under the pointer.
        if (enablePickupFromContainerAction && ui) {
            ui->OnClickPickUpFromContainer();
        }
        break;
    case SourceLocation::Hotkey:
        if (enableUnassignHotkeyAction && _uiHotkey) {
            if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
                entity->UnAssignHotkey(_uiHotkey->Data().hotkeyId);
            }
        }
        break;
    // A bag item that no target takes ends here and stays in the bag.
    default:
        break;
    }
}

} // namespace Fenwyr
