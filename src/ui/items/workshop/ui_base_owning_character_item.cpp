/*
 * Keeps a window tied to one place in the playing character's lists and refreshes it when the
 * place, the character or the window's visibility changes. The record is looked up afresh on each
 * read, so an index that no longer fits yields the empty record. Around a request, a derived
 * window asks RefusesPress first, calls Activate when it sends, and asks StillHoldsActiveItem on
 * later refreshes to learn whether the item is still there. The helpers at the end fill the cost
 * and amount views.
 */
#include "ui/items/workshop/ui_base_owning_character_item.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "entities/character/base_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/framework/views/ui_window.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"
#include "ui/items/view/ui_character_item.hpp"

namespace Fenwyr {

void UIBaseOwningCharacterItem::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, uiCharacterItem, hasItemObjects, noItemObjects);
    fields.Action("OnUpdateCharacterItems", this, &UIBaseOwningCharacterItem::OnUpdateCharacterItems);
}

CharacterItem UIBaseOwningCharacterItem::GetCharacterItem() const {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (!character) {
        return CharacterItem::Empty;
    }
    // The list can shrink while the window keeps its index, so the bounds are checked on each
    // read. In a list of 10, index 9 gives a record, while 10 and -1 give the empty one.
    const auto at = [index = _data.indexOfData](const IList<CharacterItem>& list) {
        return index >= 0 && index < list.Count() ? list[index] : CharacterItem::Empty;
    };
    switch (_data.inventoryType) {
    case InventoryType::NonEquipItems:
        return at(character->NonEquipItems());
    case InventoryType::EquipItems:
        return at(character->EquipItems());
    case InventoryType::EquipWeaponRight:
        // Each hand holds a single record, so the index plays no part for the two weapon places.
        return character->GetEquipWeapons().rightHand;
    case InventoryType::EquipWeaponLeft:
        return character->GetEquipWeapons().leftHand;
    default:
        return CharacterItem::Empty;
    }
}

bool UIBaseOwningCharacterItem::HasItem() const {
    return !IsEmptySlot(GetCharacterItem());
}

void UIBaseOwningCharacterItem::OnEnable() {
    UISelectionEntry::OnEnable();
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    // The handler is pure virtual, so a recache of the character runs the derived window's own
    // refresh.
    _follower.Listen(&BaseCharacterEntity::onRecached, this, &UIBaseOwningCharacterItem::OnUpdateCharacterItems);
}

void UIBaseOwningCharacterItem::OnDisable() {
    UISelectionEntry::OnDisable();
    _follower.Stop();
}

void UIBaseOwningCharacterItem::Update() {
    UISelectionEntry::Update();
    // Checked on each update, so the two groups of objects switch even when the item vanishes
    // without a new place being set.
    const bool hasItem = HasItem();
    UI::Switch(hasItem, hasItemObjects, noItemObjects);
    // While it waits for an item, the windows that open to choose one, such as the bag or the Equipment window, open
    // beside it where the screen has room, so that what it says and its button stay in view.
    if (UIWindow* window = FindInParents<UIWindow>()) {
        window->GetNode().GetOrAddComponent<UIKeptClearOfWindows>().SetEnabled(!hasItem);
    }
}

void UIBaseOwningCharacterItem::Show() {
    if (!IsVisible()) {
        UISelectionEntry::Show();
        return;
    }
    // Opened again on an item while it is open: it starts afresh and comes to the front, as a window shown from hidden
    // does, for the press that chose the item was made in another window that may lie over it.
    OnShow();
    if (UIWindow* window = FindInParents<UIWindow>()) {
        window->BringToFront();
    }
}

void UIBaseOwningCharacterItem::UpdateData() {
    // Another place names the item wanted now; the operation sent before was for the former one.
    if (_data != _activePlace) {
        _activated = false;
    }
    UpdateInnerItemView();
    // A window that is open already follows the new place at once.
    if (IsVisible()) {
        OnUpdateCharacterItems();
    }
}

void UIBaseOwningCharacterItem::OnShow() {
    // Tracking and kept state are cleared before the refresh, which would otherwise draw from what
    // the last opening left behind.
    _activated = false;
    OnReset();
    OnUpdateCharacterItems();
}

void UIBaseOwningCharacterItem::OnHide() {
    // Lets the place go, so that the next opening does not begin on the item of the last one.
    SetData(UIOwningCharacterItemData::None());
}

void UIBaseOwningCharacterItem::UpdateInnerItemView() const {
    if (!uiCharacterItem) {
        return;
    }
    const CharacterItem record = GetCharacterItem();
    // The view is hidden instead of being set up with an empty record.
    if (IsEmptySlot(record)) {
        uiCharacterItem->Hide();
        return;
    }
    uiCharacterItem->Setup(UICharacterItemData(record, _data.inventoryType), GameInstance::PlayingCharacter(),
                           _data.indexOfData);
    uiCharacterItem->Show();
}

// To be called while the place still holds the item, since the id read here is what later
// refreshes compare with.
void UIBaseOwningCharacterItem::Activate() {
    _activated = true;
    _activePlace = _data;
    _activeItemId = GetCharacterItem().id;
}

bool UIBaseOwningCharacterItem::StillHoldsActiveItem() {
    if (!_activated) {
        return true;
    }
    const CharacterItem record = GetCharacterItem();
    // The id is compared as well as the slot, because another item may move into the same place.
    // If the item at index 3 is used up and the next one slides into 3, the ids differ and the
    // place is let go.
    if (!IsEmptySlot(record) && record.id == _activeItemId) {
        return true;
    }
    // Cleared before SetData, because a new place on a visible window runs OnUpdateCharacterItems
    // again. If that refresh asks here once more, it gets true at once instead of letting the
    // place go a second time.
    _activated = false;
    SetData(UIOwningCharacterItemData::None());
    return false;
}

bool UIBaseOwningCharacterItem::RefusesPress(ItemPressCheck check) const {
    // Waiting is checked first, so a player with an unanswered request is told about that and not
    // asked to choose an item.
    if (ItemAnswerWait::TellsToWait(check.isBusy)) {
        return true;
    }
    // With bagOnly set, a worn item is refused with the same message as an empty place.
    if (!HasItem() || (check.bagOnly && GetInventoryType() != InventoryType::NonEquipItems)) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHOOSE_ITEM_FIRST);
        return true;
    }
    return false;
}

namespace UI {

void ShowRequirement(UIItemAmounts* view, const std::vector<ItemAmount>& amounts, bool isShown) {
    if (!view) {
        return;
    }
    // A caller can pass false to hide the view even when there are amounts to list.
    if (!isShown || amounts.empty()) {
        view->Hide();
        return;
    }
    // Set on every call, since ShowAmounts may have left the same view in its simple display.
    view->displayType = UIItemAmounts::DisplayType::Requirement;
    view->Show();
    view->SetData(GameDataHelpers::CombineItems(amounts));
}

void ShowRequirement(UICurrencyAmounts* view, const std::vector<CurrencyAmount>& amounts, bool isShown) {
    if (!view) {
        return;
    }
    if (!isShown || amounts.empty()) {
        view->Hide();
        return;
    }
    view->displayType = UICurrencyAmounts::DisplayType::Requirement;
    view->Show();
    view->SetData(GameDataHelpers::CombineCurrencies(amounts));
}

void ShowGoldPrice(TextWrapper* label, TextWrapper* simpleLabel, const GoldPriceFormats& formats,
                   std::optional<std::int64_t> price) {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    // No price and a price of 0 both arrive here as 0 and so look the same. Without a playing
    // character the gold held counts as 0.
    ShowGoldCost(label, formats.requireGold, formats.requireGoldNotEnough, character ? character->Gold() : 0,
                 price.value_or(0));
    SetFormat(simpleLabel, formats.simpleRequireGold, Shown::N0(price.value_or(0)));
}

void ShowAmounts(UIItemAmounts* view, const std::vector<ItemAmount>& amounts) {
    if (!view) {
        return;
    }
    // An empty list hides the view, so amounts from an earlier item do not stay on screen.
    if (amounts.empty()) {
        view->Hide();
        return;
    }
    view->displayType = UIItemAmounts::DisplayType::Simple;
    view->Show();
    view->SetData(GameDataHelpers::CombineItems(amounts));
}

void ShowAmounts(UICurrencyAmounts* view, const std::vector<CurrencyAmount>& amounts) {
    if (!view) {
        return;
    }
    if (amounts.empty()) {
        view->Hide();
        return;
    }
    view->displayType = UICurrencyAmounts::DisplayType::Simple;
    view->Show();
    view->SetData(GameDataHelpers::CombineCurrencies(amounts));
}

} // namespace UI

} // namespace Fenwyr
