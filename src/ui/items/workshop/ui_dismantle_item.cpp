/*
 * Runs two windows that turn bag items into gold, items and currencies: one for a single stack or
 * part of it, one for all the stacks selected in the bag list. In the first, a new amount passes
 * through SetDismantleAmount, which stores it and redraws the returns; the press then sends that
 * amount and closes the window. The second works out its totals each frame from the list's
 * selection and holds _busy until the answer comes. The free functions at the end turn that
 * selection into the indexes a request names.
 */
#include "ui/items/workshop/ui_dismantle_item.hpp"

#include "core/text/shown.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "net/client/response_dialogs.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"

#include <algorithm>

namespace Fenwyr {

void UIDismantleItem::Describe(Engine::Fields& fields) {
    UIBaseOwningCharacterItem::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyReturnGold, formatKeyDismantleAmount, uiReturnItems, uiReturnCurrencies,
                  uiTextReturnGold, uiTextDismantleAmount);
    fields.Action("OnClickSetDismantleAmount", this, &UIDismantleItem::OnClickSetDismantleAmount);
    fields.Action("OnClickDismantle", this, &UIDismantleItem::OnClickDismantle);
}

// The amount is stored before the refresh, because OnUpdateCharacterItems reads it back to work
// out the returns. A hidden window keeps the new amount and text and skips the rest.
void UIDismantleItem::SetDismantleAmount(int amount) {
    _dismantleAmount = amount;
    UI::SetFormat(uiTextDismantleAmount, formatKeyDismantleAmount, Shown::N0(amount));
    OnUpdateCharacterItems();
}

void UIDismantleItem::UpdateData() {
    UIBaseOwningCharacterItem::UpdateData();
    // A new item starts with its whole stack.
    SetDismantleAmount(Amount());
}

void UIDismantleItem::OnUpdateCharacterItems() {
    if (!IsVisible() || !StillHoldsActiveItem()) {
        return;
    }
    UpdateInnerItemView();
    const CharacterItem record = GetCharacterItem();
    const bool isEmpty = IsEmptySlot(record);
    const DismantleReturns returns = BaseItem::GetDismantleReturnItems(record, _dismantleAmount);
    UI::ShowAmounts(uiReturnItems, returns.items);
    UI::ShowAmounts(uiReturnCurrencies, returns.currencies);
    // The gold follows the same capped amount as the items.
    const std::int64_t units = isEmpty ? 0 : std::clamp(_dismantleAmount, 0, record.amount);
    // With 10 chosen, 4 left in the stack and 7 gold a unit, units is 4 and the gold 28. An empty
    // slot is settled as 0 before GetItem() is followed.
    const std::int64_t gold = isEmpty ? 0 : record.GetItem()->dismantleReturnGold * units;
    UI::SetFormat(uiTextReturnGold, formatKeyReturnGold, Shown::N0(gold));
}

void UIDismantleItem::OnClickSetDismantleAmount() {
    if (RefusesPress({.bagOnly = true})) {
        return;
    }
    const CharacterItem record = GetCharacterItem();
    if (record.amount < 2) {
        SetDismantleAmount(record.amount);
        return;
    }
    UISceneGlobal* global = UISceneGlobal::Singleton();
    if (!global) {
        return;
    }
    global->ShowInputDialog(IntegerInputDialog{
        .title = LanguageManager::GetText(UITextKeys::UI_DISMANTLE_ITEM),
        .description = LanguageManager::GetText(UITextKeys::UI_DISMANTLE_ITEM_DESCRIPTION),
        // The answer is for the stack that was asked about, wherever the list has put it by then.
        .onConfirm =
            [self = Engine::Ref(this), id = record.id](int amount) {
                // An answer given after the window has gone, or has moved on to another item, is
                // dropped and the amount stays as it was.
                if (self && self->GetCharacterItem().id == id) {
                    self->OnDismantleItemAmountConfirmed(amount);
                }
            },
        .minAmount = 1,
        .maxAmount = record.amount,
        .defaultAmount = record.amount,
    });
}

void UIDismantleItem::OnClickDismantle() {
    if (RefusesPress({.bagOnly = true})) {
        return;
    }
    Activate();
    if (GameInstance::ClientInventoryHandlers) {
        // Index and amount are read before Hide(), while the window still shows its item. The
        // answer goes to ClientInventoryActions and not to this view, so closing at once loses
        // nothing.
        GameInstance::ClientInventoryHandlers->RequestDismantleItem(
            {.index = IndexOfData(), .amount = _dismantleAmount},
            ItemAnswerWait::Await<ResponseDismantleItemMessage>(ClientInventoryActions::ResponseDismantleItem));
    }
    Hide();
}

void UIBulkDismantleItems::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyReturnGold, uiNonEquipItems, uiReturnItems, uiReturnCurrencies, uiTextReturnGold);
    fields.Action("OnClickDismantleItems", this, &UIBulkDismantleItems::OnClickDismantleItems);
}

void UIBulkDismantleItems::OnEnable() {
    UIBase::OnEnable();
    UI::FindBagList(uiNonEquipItems);
    // From the frame it opens, so that the first tap on a stack after it is seen is a choice that counts.
    Update();
}

// Single selection is put back whatever the mode was before; otherwise the list would go on taking
// several stacks.
void UIBulkDismantleItems::OnDisable() {
    UIBase::OnDisable();
    if (uiNonEquipItems) {
        uiNonEquipItems->SetSelectionMode(UISelectionMode::SelectSingle);
    }
}

// Set again each frame, so that a change of mode made elsewhere does not last while this window is
// open.
void UIBulkDismantleItems::Update() {
    if (uiNonEquipItems) {
        uiNonEquipItems->SetSelectionMode(UISelectionMode::SelectMultiple);
    }
}

// The totals start from nothing each frame, so a changed selection or stack needs no event to be
// counted. Each stack counts with its whole amount.
void UIBulkDismantleItems::LateUpdate() {
    std::vector<ItemAmount> items;
    std::vector<CurrencyAmount> currencies;
    std::int64_t gold = 0;
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    for (const int index : UI::SelectedBagIndexes(uiNonEquipItems)) {
        if (!character || !character->NonEquipItems().HasIndex(index)) {
            continue;
        }
        const CharacterItem& record = character->NonEquipItems()[index];
        DismantleReturns returns = BaseItem::GetDismantleReturnItems(record, record.amount);
        items.insert(items.end(), returns.items.begin(), returns.items.end());
        currencies.insert(currencies.end(), returns.currencies.begin(), returns.currencies.end());
        // Widened before the multiplication: 50,000 gold for each of 50,000 units is
        // 2,500,000,000, more than a 32-bit int holds.
        gold += static_cast<std::int64_t>(record.GetItem()->dismantleReturnGold) * record.amount;
    }
    UI::ShowAmounts(uiReturnItems, items);
    UI::ShowAmounts(uiReturnCurrencies, currencies);
    UI::SetFormat(uiTextReturnGold, formatKeyReturnGold, Shown::N0(gold));
}

void UIBulkDismantleItems::OnClickDismantleItems() {
    // Dismantling moves the stacks that follow, so the places chosen are stale until the answer has reloaded the bag.
    std::optional<std::vector<int>> chosen = UI::StacksToSend(_busy, uiNonEquipItems);
    if (!chosen || !GameInstance::ClientInventoryHandlers) {
        return;
    }
    _busy = GameInstance::ClientInventoryHandlers->RequestDismantleItems(
        {.selectedIndexes = std::move(*chosen)},
        ItemAnswerWait::Await(AnswerToView(this, &UIBulkDismantleItems::ResponseDismantleItems,
                                           &ClientInventoryActions::ResponseDismantleItems)));
}

void UIBulkDismantleItems::ResponseDismantleItems(const ResponseContext& context, AckResponseCode code,
                                                  const ResponseDismantleItemsMessage& response) {
    // Cleared whatever the code says: a refused request must free the button too, or StacksToSend
    // would turn down the next press.
    _busy = false;
    ClientInventoryActions::ResponseDismantleItems(context, code, response);
}

namespace UI {

void FindBagList(Engine::Ref<UINonEquipItems>& list) {
    if (!list) {
        list = Engine::Scenes::Find<UINonEquipItems>();
    }
}

std::vector<int> SelectedBagIndexes(const UINonEquipItems* list) {
    std::vector<int> indexes;
    if (!list) {
        return indexes;
    }
    for (const UICharacterItem* entry : list->CacheSelectionManager().GetSelectedUIs()) {
        // An entry from another inventory has an index of its own, which would name the wrong
        // stack in a request about the bag.
        if (!IsEmptySlot(entry->GetCharacterItem()) && entry->GetInventoryType() == InventoryType::NonEquipItems) {
            indexes.push_back(entry->IndexOfData);
        }
    }
    return indexes;
}

// Waiting is checked first, so a second press is told about the wait and not about choosing an
// item. A vector that comes back is never empty, and a missing list counts as nothing selected.
std::optional<std::vector<int>> StacksToSend(bool isBusy, const UINonEquipItems* list) {
    if (ItemAnswerWait::TellsToWait(isBusy)) {
        return std::nullopt;
    }
    std::vector<int> chosen = SelectedBagIndexes(list);
    if (chosen.empty()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHOOSE_ITEM_FIRST);
        return std::nullopt;
    }
    return chosen;
}

} // namespace UI

} // namespace Fenwyr
