/*
 * Shows a crafting queue and sends the player's changes to its orders. The list settles on a
 * source, follows the operation event of that source's queue or of the player's own, and on each
 * event either refreshes its entries in place or rebuilds them. Between events an entry counts the
 * remaining time down by itself. Requests name an order by its place, so the list notes a removal
 * when it is sent and the entries hold back further requests until the queue's length has changed.
 */
#include "ui/items/crafting/ui_crafting_queue_items.hpp"

#include "core/text/shown.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"

#include <algorithm>
#include <ranges>

namespace Fenwyr {

namespace {

// Null when no formula has the order's id; callers then hide the recipe and take the duration as
// 0.
ItemCraftFormula* FormulaOf(const CraftingQueueItem& order) {
    ItemCraftFormula* const* found = GameInstance::ItemCraftFormulas.Find(order.dataId);
    return found ? *found : nullptr;
}

/// Seconds between two server updates that the local count may drift before it follows the record.
constexpr float kRemainsTolerance = 1.0f;

} // namespace

void UICraftingQueueItem::Describe(Engine::Fields& fields) {
    UIDataForCharacter::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAmount, formatKeyCraftDuration, formatKeyCraftRemainsDuration, uiTextAmount,
                  uiTextDuration, uiTextRemainsDuration, imageDurationGage, uiItemCraft, inputAmount);
    fields.Action("OnClickChange", this, &UICraftingQueueItem::OnClickChange);
    fields.Action("OnClickCancel", this, &UICraftingQueueItem::OnClickCancel);
}

void UICraftingQueueItem::OnDisable() {
    UIDataForCharacter::OnDisable();
    // An entry that is enabled again must not resume an old count; at 0, UpdateUI takes the time
    // from the record.
    _craftRemainsDuration = 0.0f;
}

void UICraftingQueueItem::UpdateData() {
    // The local count runs smoothly while the record moves in steps. With 7.4 counted and 7
    // recorded the gap is 0.4 and the count stays; with 5 recorded the gap is 2.4 and the count
    // jumps to 5.
    if (std::abs(_data.craftRemainsDuration - _craftRemainsDuration) > kRemainsTolerance) {
        _craftRemainsDuration = _data.craftRemainsDuration;
    }
    if (!uiItemCraft) {
        return;
    }
    const ItemCraftFormula* formula = FormulaOf(_data);
    if (!formula) {
        uiItemCraft->Hide();
        return;
    }
    uiItemCraft->Show();
    uiItemCraft->SetData(&formula->itemCraft);
}

void UICraftingQueueItem::UpdateUI() {
    // Covers what the tolerance in UpdateData leaves out: from a count of 0, a record of 0.8
    // seconds is too close to be taken over there, but is taken here.
    if (_craftRemainsDuration <= 0.0f) {
        _craftRemainsDuration = _data.craftRemainsDuration;
    }
}

void UICraftingQueueItem::Update() {
    UIDataForCharacter::Update();
    if (_craftRemainsDuration > 0.0f) {
        _craftRemainsDuration = std::max(0.0f, _craftRemainsDuration - Engine::Time::DeltaTime());
    }
    // Only the first order is being crafted.
    if (IndexOfData >= 1) {
        // UpdateData and UpdateUI copy the record's time whatever the place, so it is cleared
        // again each frame. This has to come before the texts and the gauge, which go off at 0.
        _craftRemainsDuration = 0.0f;
    }
    const ItemCraftFormula* formula = FormulaOf(_data);
    const float duration = formula ? formula->craftDuration : 0.0f;
    UI::SetFormat(uiTextAmount, formatKeyAmount, Shown::N0(_data.amount));
    UI::SetFormat(uiTextDuration, formatKeyCraftDuration, Shown::N0(duration));
    UI::SetFormatIf(_craftRemainsDuration > 0.0f, uiTextRemainsDuration, formatKeyCraftRemainsDuration,
                    Shown::N0(_craftRemainsDuration));
    if (imageDurationGage) {
        // The gauge empties as the craft proceeds: 5 seconds left of 20 give 0.25. A duration of
        // 0, which also stands for an unknown formula, must not be divided by.
        const float fill = duration > 0.0f ? _craftRemainsDuration / duration : 0.0f;
        UI::SetFill(imageDurationGage, fill);
        UI::SetActive(imageDurationGage, fill > 0.0f);
    }
}

void UICraftingQueueItem::OnClickChange() {
    // An amount below 1 is announced as a removal because it takes the order out of the queue and
    // moves the later ones up. Text that is no number reads as 1, so a typing slip does not remove
    // the order.
    const int amount = UI::AmountTyped(inputAmount);
    SendOrderRequest(amount < 1, [this, amount](BasePlayerCharacterEntity& player, ObjectId sourceId) {
        return player.CallCmdChangeCraftingQueueItem(sourceId, IndexOfData, amount);
    });
}

void UICraftingQueueItem::OnClickCancel() {
    SendOrderRequest(true, [this](BasePlayerCharacterEntity& player, ObjectId sourceId) {
        return player.CallCmdCancelCraftingQueueItem(sourceId, IndexOfData);
    });
}

// Both buttons go through here, so that the check for an unanswered removal and the choice of the
// receiving entity are the same for both. An entry without a manager still sends, to the player's
// own object, but then no removal is noted.
void UICraftingQueueItem::SendOrderRequest(bool removes,
                                           const std::function<bool(BasePlayerCharacterEntity&, ObjectId)>& send) {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    UICraftingQueueItems* manager = craftingQueueManager;
    if (!player || (manager && manager->IsRemovalUnanswered())) {
        return;
    }
    const ICraftingQueueSource* source = manager ? manager->Source() : nullptr;
    const ObjectId sourceId = source ? source->SourceEntity().GetObjectId() : player->GetObjectId();
    // Only the player's own orders are removed; a request for another's is turned down and never shows.
    const bool awaitsRemoval = manager && removes && _data.crafterId == player->GetObjectId();
    if (awaitsRemoval) {
        // Noted first: a host removes the order within the call.
        manager->NoteRemovalSent();
    }
    // When the call reports false the note is taken back. Otherwise it would block every order's
    // buttons until the queue changed length or the list stopped following it.
    if (!send(*player, sourceId) && awaitsRemoval) {
        manager->ForgetRemoval();
    }
}

void UICraftingQueueItems::Describe(Engine::Fields& fields) {
    UIListView::Describe(fields);
    FENWYR_FIELDS(fields, uiFormulas, selectFirstEntryByDefault);
    fields.Action("ShowPlayerCraftingQueue", this, &UICraftingQueueItems::ShowPlayerCraftingQueue);
    fields.Action("UpdateData", this, &UICraftingQueueItems::UpdateData);
}

// A list that is already visible is bound to the new source here; for a hidden one that is left to
// OnEnable. A null source ends up as the player's own crafting in RegisterSourceEvents.
void UICraftingQueueItems::Show(ICraftingQueueSource* source) {
    const bool wasVisible = IsVisible();
    if (wasVisible) {
        UnregisterSourceEvents();
    }
    _source = source;
    if (wasVisible) {
        Bind();
    }
    UIBase::Show();
}

void UICraftingQueueItems::Bind() {
    if (uiFormulas) {
        uiFormulas->craftingQueueManager = this;
        uiFormulas->UpdateData();
    }
    // The queue has to be chosen before UpdateData, which reads the orders from the followed
    // queue.
    RegisterSourceEvents();
    UpdateData();
}

void UICraftingQueueItems::OnEnable() {
    UIListView::OnEnable();
    if (uiDialog) {
        uiDialog->craftingQueueManager = this;
    }
    if (uiFormulas) {
        // Set before Show, because the formula list looks up its source through this pointer as
        // soon as it is enabled.
        uiFormulas->craftingQueueManager = this;
        uiFormulas->Show();
    }
    Bind();
}

void UICraftingQueueItems::OnDisable() {
    UIListView::OnDisable();
    UnregisterSourceEvents();
    // Forgetting the source makes a later plain Show open the player's own queue instead of the
    // last workbench.
    _source = nullptr;
}

void UICraftingQueueItems::RegisterSourceEvents() {
    // Letting go first means that a repeated call neither adds the handler twice nor leaves it on
    // the former queue.
    UnregisterSourceEvents();
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!_source && player) {
        _source = &player->Crafting();
    }
    ICraftingQueueSource* source = _source;
    if (!source) {
        return;
    }
    // Only the followed queue depends on this choice. With private orders the source remains the
    // workbench, so requests still carry its id while the list shows the player's queue.
    if (source->PublicQueue()) {
        _followedQueue = &source->QueueItems();
        _followedOwner = &source->SourceEntity();
    } else if (player) {
        // Private orders wait in the player's own queue.
        _followedQueue = &player->Crafting().QueueItems();
        _followedOwner = player;
    }
    if (_followedQueue) {
        _followedQueue->onOperation.Add(this, &UICraftingQueueItems::OnCraftingQueueItemsOperation);
    }
}

void UICraftingQueueItems::UnregisterSourceEvents() {
    // The queue is a bare pointer into its owner, so it is touched only while the owner reference
    // still holds.
    if (_followedQueue && _followedOwner) {
        _followedQueue->onOperation.Remove(this, &UICraftingQueueItems::OnCraftingQueueItemsOperation);
    }
    _followedQueue = nullptr;
    _followedOwner = nullptr;
    // The noted length belongs to the queue that is being left and would mean nothing for the next
    // one.
    ForgetRemoval();
}

void UICraftingQueueItems::NoteRemovalSent() {
    if (_followedQueue && _followedOwner) {
        _countBeforeRemoval = _followedQueue->Count();
    }
}

void UICraftingQueueItems::UpdateData() {
    std::vector<CraftingQueueItem> orders;
    if (_followedQueue && _followedOwner) {
        orders = _followedQueue->Items();
    }
    // With 3 orders noted, an update that still has 3 is a countdown or a changed amount and keeps
    // the block; one with 2 lifts it.
    if (_countBeforeRemoval && *_countBeforeRemoval != std::ssize(orders)) {
        ForgetRemoval();
    }
    if (RefreshInPlace(orders)) {
        return;
    }
    // The selection is read before Rebuild replaces the entries.
    const UICraftingQueueItem* selected = CacheSelectionManager().SelectedUI();
    const int selectedIndex = selected ? selected->IndexOfData : -1;
    const int selectedId = selected ? selected->Data().dataId : 0;
    // Two orders of one formula must not swap: the selected place wins while it still holds that formula.
    const bool keepsPlace =
        selectedIndex >= 0 && selectedIndex < std::ssize(orders) && orders[selectedIndex].dataId == selectedId;
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    Rebuild(orders, [&](int at, const CraftingQueueItem& order, UICraftingQueueItem& entry) {
        entry.craftingQueueManager = this;
        entry.Setup(order, player, at);
        // With formulas 7, 7, 9 and place 1 chosen, a new order at the end leaves place 1 chosen.
        // If the first order goes, place 1 holds 9, so the choice falls back to the formula and
        // lands on the remaining 7.
        if (keepsPlace) {
            return at == selectedIndex || (at == 0 && selectFirstEntryByDefault);
        }
        return (at == 0 && selectFirstEntryByDefault) || (selectedId != 0 && order.dataId == selectedId);
    });
}

bool UICraftingQueueItems::RefreshInPlace(const std::vector<CraftingQueueItem>& orders) {
    UICraftingQueueItemSelectionManager& manager = CacheSelectionManager();
    const UICraftingQueueItem* selected = manager.SelectedUI();
    // Amount and remaining time are left out of the comparison, since Setup brings them in. An
    // empty queue goes to Rebuild, and so does a list that should select its first entry but has
    // none selected.
    const bool sameOrders = !orders.empty() && manager.Count() == std::ssize(orders) &&
                            (selected || !selectFirstEntryByDefault) &&
                            std::ranges::all_of(std::views::iota(0, manager.Count()), [&](int at) {
                                const UICraftingQueueItem* entry = manager.Get(at);
                                return entry && entry->IndexOfData == at && entry->Data().dataId == orders[at].dataId &&
                                       entry->Data().crafterId == orders[at].crafterId;
                            });
    if (!sameOrders) {
        return false;
    }
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    for (int at = 0; at < manager.Count(); ++at) {
        manager.Get(at)->Setup(orders[at], player, at);
    }
    // Comes after the loop, so that the selected entry already holds the new record when the
    // dialog copies from it.
    if (selected && uiDialog && uiDialog->IsVisible()) {
        uiDialog->Setup(selected->Data(), player, selected->IndexOfData);
    }
    return true;
}

// The dialog is an order view too. It needs the manager and the entry's place for its own buttons
// to reach the same order.
void UICraftingQueueItems::FillDialog(UICraftingQueueItem& dialog, UICraftingQueueItem& entry) {
    dialog.craftingQueueManager = this;
    dialog.Setup(entry.Data(), GameInstance::PlayingCharacterEntity(), entry.IndexOfData);
}

} // namespace Fenwyr
