/*
 * Turns a list of item records into a grid of selectable entries and keeps a detail dialog in step
 * with what is selected. Data comes in through one of the `UpdateData` overloads, which end in the
 * one that stores the records and calls `GenerateList`; that filters them, lays them out and
 * selects the former choice again. Selection events open or hide the dialog, and the dialog's own
 * hiding clears the selection, so the code unhooks that callback whenever it hides the dialog
 * itself. The bag variant at the end feeds the playing character's items through the same path and
 * reloads on bag operations.
 */
#include "ui/items/lists/ui_character_items.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/rewarded_item.hpp"
#include "gamedata/stats/amounts.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/framework/views/ui_window.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/items/workshop/ui_categories.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// An empty list holds nothing, so callers that read an empty list as "everything is wanted" must
// test for that first. The restricted categories need no such test: an empty list forbids nothing.
template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

namespace UICharacterItemsUtils {

// Each result keeps its place in the incoming list, not in the result. A sword, an empty slot and
// a potion, with empty slots dropped, come out with the indices 0 and 2, so an entry still names
// the right slot.
IndexedItems GetFilteredList(std::span<const CharacterItem> list, ItemListFilter& filter) {
    UI::NormaliseCategories(filter.filterCategories);
    UI::NormaliseCategories(filter.restrictedFilterCategories);
    const std::vector<std::string>& categories = filter.filterCategories;
    const std::vector<std::string>& restricted = filter.restrictedFilterCategories;
    const GameInstance* game = GameInstance::Singleton();
    // Empty slots mean something only in a slot-limited bag, and only while nothing in particular is wanted.
    const bool keepsEmptySlots = game && game->IsLimitInventorySlot() && !filter.doNotShowEmptySlots &&
                                 categories.empty() && filter.filterItemTypes.empty() &&
                                 filter.filterSocketEnhancerTypes.empty();
    IndexedItems result;
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        const CharacterItem& record = list[index];
        // Without a game instance `keepsEmptySlots` is false, so empty slots are dropped then too.
        if (IsEmptySlot(record) && !keepsEmptySlots) {
            continue;
        }
        // Only a record whose item is found can be tested; one without an item, such as an empty
        // slot kept above, goes into the result as it is.
        if (BaseItem* item = record.GetItem()) {
            const std::string category = UI::CategoryKey(item->category);
            const ISocketEnhancerItem* enhancer = AsSocketEnhancer(item);
            // One failed test drops the record. A category that is both wanted and restricted is
            // dropped. The socket enhancer types test enhancers only: with one type wanted, an
            // enhancer of another type goes, while a plain item stays unless `filterItemTypes` or
            // another test rejects it.
            if ((!categories.empty() && !Holds(categories, category)) || Holds(restricted, category) ||
                (!filter.filterItemTypes.empty() && !Holds(filter.filterItemTypes, item->GetItemType())) ||
                (enhancer && !filter.filterSocketEnhancerTypes.empty() &&
                 !Holds(filter.filterSocketEnhancerTypes, enhancer->GetSocketEnhancerType())) ||
                (filter.doNotShowNonTradableItems && item->restrictSellingOnAuction)) {
                continue;
            }
        }
        result.emplace_back(index, record);
    }
    return result;
}

// Empty slots stay as well, so here the place in the result and the stored index are the same.
IndexedItems GetUnfilteredList(std::span<const CharacterItem> list, const ItemListFilter& /*filter*/) {
    IndexedItems result;
    result.reserve(list.size());
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        result.emplace_back(index, list[index]);
    }
    return result;
}

} // namespace UICharacterItemsUtils

void UICharacterItems::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, filterCategories, filterItemTypes, filterSocketEnhancerTypes, doNotShowEmptySlots);
    fields.Add("canSelectEmptySlots", canSelectEmptySlots, Engine::Effect::None);
    FENWYR_FIELDS(fields, doNotShowNonTradableItems, restrictedFilterCategories, dontFilter, fillEmptySlots,
                  listEmptyObject, uiDialog, uiPrefab, uiContainer, inventoryType, gridWidth, gridHeight,
                  onGenerateEntry);
    fields.Action("GenerateList", this, &UICharacterItems::GenerateList);
}

UIList& UICharacterItems::CacheList() const {
    return UIList::Of(*this, uiPrefab, uiContainer);
}

UICharacterItemSelectionManager& UICharacterItems::CacheSelectionManager() const {
    return UICharacterItemSelectionManager::Of(*this);
}

// The records are copied, so the span needs to live only for this call; the overloads below rely
// on that when they pass a local vector. It must not view `LoadedList()` itself, because `assign`
// may not read from the vector that it fills.
void UICharacterItems::UpdateData(ICharacterData* character, std::span<const CharacterItem> characterItems) {
    _character = character;
    _loadedList.assign(characterItems.begin(), characterItems.end());
    GenerateList();
}

// Entries without an item are skipped. The closing call goes to the virtual overload, so a
// subclass that overrides it sees these records too.
void UICharacterItems::UpdateData(ICharacterData* character, const ItemMap& itemAmounts) {
    std::vector<CharacterItem> records;
    for (const auto& [item, amount] : itemAmounts) {
        if (item) {
            records.push_back(CharacterItem::Create(*item, 1, amount));
        }
    }
    UpdateData(character, records);
}

// Ids that match no item are left out: with amounts {5: 2, 9: 1} and no item 9, the list gets one
// record with amount 2.
void UICharacterItems::UpdateData(ICharacterData* character, const Engine::OrderedMap<int, int>& amountsByDataId) {
    std::vector<CharacterItem> records;
    for (const auto& [dataId, amount] : amountsByDataId) {
        if (const BaseItem* item = GameAccess::FindItem(dataId)) {
            records.push_back(CharacterItem::Create(*item, 1, amount));
        }
    }
    UpdateData(character, records);
}

void UICharacterItems::UpdateData(ICharacterData* character, std::span<const ItemAmount> itemAmounts) {
    std::vector<CharacterItem> records;
    for (const ItemAmount& entry : itemAmounts) {
        if (entry.item) {
            records.push_back(CharacterItem::Create(*entry.item, 1, entry.amount));
        }
    }
    UpdateData(character, records);
}

void UICharacterItems::UpdateData(ICharacterData* character, std::span<const RewardedItem> rewardedItems) {
    std::vector<CharacterItem> records;
    for (const RewardedItem& entry : rewardedItems) {
        if (entry.item) {
            records.push_back(CharacterItem::Create(*entry.item, entry.level, entry.amount));
        }
    }
    UpdateData(character, records);
}

IndexedItems UICharacterItems::FilteredList() {
    if (dontFilter) {
        return UICharacterItemsUtils::GetUnfilteredList(_loadedList);
    }
    // A list that brings its own filter, such as that of sockets, lists what it wants, empty slots included.
    if (overrideGetFilteredListFunction) {
        return overrideGetFilteredListFunction(_loadedList, *this);
    }
    // The list is its own filter through its base `ItemListFilter`, so this call rewrites the
    // category lists of this very object.
    return UICharacterItemsUtils::GetFilteredList(_loadedList, *this);
}

void UICharacterItems::GenerateList() {
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    const UICharacterItem* selected = manager.SelectedUI();
    // The id is copied before anything is cleared, because the entry may show another record after
    // the layout below.
    const std::string selectedId = selected ? selected->GetCharacterItem().id : std::string();
    manager.DeselectSelectedUI();
    manager.Clear();

    const IndexedItems items = FilteredList();
    UIList& list = CacheList();
    // By now the selection is gone already, and returning here leaves nothing selected.
    if (!Character() || items.empty()) {
        HideDialogQuietly();
        list.HideAll();
        UI::SetActive(listEmptyObject, true);
        return;
    }
    UI::SetActive(listEmptyObject, false);

    UICharacterItem* wanted = nullptr;
    list.GenerateInventory(fillEmptySlots, items, gridWidth, gridHeight,
                           [&](int /*cell*/, const UIList::GridItem& item, Engine::Node& entry) {
                               const auto& [index, record] = item;
                               // The event gets the place in the loaded list, not the cell, and is
                               // raised even for an entry without a `UICharacterItem`.
                               onGenerateEntry.Raise(index, record);
                               auto* ui = entry.FindComponent<UICharacterItem>();
                               if (!ui) {
                                   return;
                               }
                               SetupEntry(*ui, index, record);
                               manager.Add(ui);
                               // Without the test for an empty id, having had no selection would
                               // match a record that has no id.
                               if (!selectedId.empty() && record.id == selectedId) {
                                   wanted = ui;
                               }
                           });
    // The chosen record is no longer shown, for instance because it was used up or is now filtered
    // out.
    if (!wanted) {
        manager.DeselectSelectedUI();
        return;
    }
    // Selecting again after a reload must not open the comparison with what is worn.
    UICharacterItem* dialog = uiDialog;
    const bool dontCompare = dialog && dialog->dontShowComparingEquipments;
    if (dialog) {
        dialog->dontShowComparingEquipments = true;
    }
    wanted->SelectByManager();
    if (dialog) {
        // The former value is put back rather than false, so a dialog that was set never to
        // compare stays that way.
        dialog->dontShowComparingEquipments = dontCompare;
    }
}

void UICharacterItems::SetupEntry(UICharacterItem& ui, int index, const CharacterItem& record) const {
    // A change of one stack reloads the whole list, and the entries that still show the same need no refresh.
    const UICharacterItemData& shown = ui.Data();
    // The index counts too: an equal record that moved from place 3 to 5 must be set up again, or
    // its entry would still name slot 3.
    const bool isSame = ui.IsVisible() && shown.characterItem == record && shown.targetLevel == record.level &&
                        shown.inventoryType == inventoryType && ui.IndexOfData == index &&
                        ui.Character() == Character();
    if (!isSame) {
        ui.Setup(UICharacterItemData(record, record.level, inventoryType), Character(), index);
    }
    ui.Show();
    if (auto* drag = ui.GetNode().FindInChildren<UICharacterItemDragHandler>(Engine::Inactive::Include)) {
        drag->SetupForItem(ui);
    }
}

void UICharacterItems::OnEnable() {
    UIBase::OnEnable();
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    // Each enabling returns the list to single selection, so a caller that wants another mode must
    // set it afterwards.
    manager.selectionMode = UISelectionMode::SelectSingle;
    manager.eventOnSelected.Add(this, &UICharacterItems::OnSelect);
    manager.eventOnDeselected.Add(this, &UICharacterItems::OnDeselect);
    if (uiDialog) {
        uiDialog->onHide.Add(this, &UICharacterItems::OnDialogHide);
    }
}

void UICharacterItems::OnDisable() {
    if (uiDialog) {
        // The callback goes first, so that hiding the dialog through the deselection below does
        // not come back into `OnDialogHide`.
        uiDialog->onHide.Remove(this, &UICharacterItems::OnDialogHide);
    }
    CacheSelectionManager().DeselectSelectedUI();
    UIBase::OnDisable();
}

void UICharacterItems::SetSelectionMode(UISelectionMode mode) {
    CacheSelectionManager().selectionMode = mode;
    FollowSelectionMode();
}

// Catches a mode that was written straight to the manager instead of through `SetSelectionMode`.
void UICharacterItems::Update() {
    FollowSelectionMode();
}

// `_dirtySelectionMode` is the last mode dealt with, so the clearing runs once for each change and
// not in every frame.
void UICharacterItems::FollowSelectionMode() {
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    if (manager.selectionMode != _dirtySelectionMode) {
        manager.DeselectAll();
        _dirtySelectionMode = manager.selectionMode;
        // `OnDeselect` leaves the dialog alone in `SelectMultiple`, so a change to that mode would
        // keep the old details open without this.
        HideDialogQuietly();
    }
}

void UICharacterItems::OnSelect(UICharacterItem& ui) {
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    if (IsEmptySlot(ui.GetCharacterItem())) {
        // A list that lists empty sockets lets one be chosen, but has nothing to show of it.
        if (!overrideGetFilteredListFunction || dontFilter) {
            // With the list's own filter or none, the choice of an empty slot is taken back at
            // once.
            manager.DeselectSelectedUI();
        }
        return;
    }
    if (uiDialog && manager.selectionMode != UISelectionMode::SelectMultiple) {
        uiDialog->selectionManager = &manager;
        uiDialog->Setup(ui.Data(), Character(), ui.IndexOfData);
        uiDialog->Show();
        // The details belong to the list's window, and a tap on an entry is not a press on the window: without this
        // the details of a list behind another window would open behind it too.
        if (UIWindow* window = FindInParents<UIWindow>()) {
            window->BringToFront();
        }
    }
}

void UICharacterItems::OnDeselect(UICharacterItem& /*ui*/) {
    if (CacheSelectionManager().selectionMode != UISelectionMode::SelectMultiple) {
        HideDialogQuietly();
    }
}

// When the dialog closes by other means than this list, its entry must not stay selected.
void UICharacterItems::OnDialogHide() {
    CacheSelectionManager().DeselectSelectedUI();
}

// With the callback still attached, hiding the dialog from here would run `OnDialogHide` and drop
// the current selection as well.
void UICharacterItems::HideDialogQuietly() {
    if (!uiDialog) {
        return;
    }
    uiDialog->onHide.Remove(this, &UICharacterItems::OnDialogHide);
    uiDialog->Hide();
    // A disabled list stays unhooked, since `OnEnable` adds the callback itself.
    if (IsActiveAndEnabled()) {
        uiDialog->onHide.Add(this, &UICharacterItems::OnDialogHide);
    }
}

void UINonEquipItems::Describe(Engine::Fields& fields) {
    UICharacterItems::Describe(fields);
    fields.Action("UpdateOwningCharacterData", this, &UINonEquipItems::UpdateOwningCharacterData);
    fields.Action("OnClickSort", this, &UINonEquipItems::OnClickSort);
}

void UINonEquipItems::UpdateData(ICharacterData& character) {
    // Set before the update, because the entries are built within that call and take their
    // inventory type from this field.
    inventoryType = InventoryType::NonEquipItems;
    UICharacterItems::UpdateData(&character, character.NonEquipItems().Items());
}

// Without a playing character the list keeps what it showed before.
void UINonEquipItems::UpdateOwningCharacterData() {
    if (IPlayerCharacterData* player = GameInstance::PlayingCharacter()) {
        UpdateData(*player);
    }
}

void UINonEquipItems::OnEnable() {
    UICharacterItems::OnEnable();
    // Changes made while the list was disabled were not listened to, so it loads the bag anew
    // before following it.
    UpdateOwningCharacterData();
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onNonEquipItemsOperation, this,
                     &UINonEquipItems::UpdateOwningCharacterData);
}

void UINonEquipItems::OnDisable() {
    UICharacterItems::OnDisable();
    _follower.Stop();
}

// This only sends the request; the entries keep their order until the next `UpdateData`.
void UINonEquipItems::OnClickSort() {
    // A sort names no slot, so it goes out even while an earlier item request awaits its answer; it moves every stack,
    // so what names a slot waits for the answer to the sort, which comes after those of the requests sent before it.
    if (GameInstance::ClientInventoryHandlers) {
        GameInstance::ClientInventoryHandlers->RequestSortItems(
            {.asc = false}, ItemAnswerWait::Await<ResponseSortItemsMessage>(ClientInventoryActions::ResponseSortItems));
    }
}

} // namespace Fenwyr
