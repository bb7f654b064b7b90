/*
 * Runs the trade window, the request that precedes a trade, and the buttons and signs that follow
 * the trade's state. Clicks go out as commands on the playing character's dealing component, and
 * the component's onUpdate events bring back states, gold and items. UIDealing turns the two
 * states into events of its own, which ButtonsActivatorForUIDealing maps to what is shown. Both
 * item lists share one selection manager, so a single item is selected across the two offers.
 * UpdateData puts both sides back to an empty offer for a new partner.
 */
#include "ui/hud/pairing/ui_dealing.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"

namespace Fenwyr {
namespace {

// Looked up afresh at each call, since there may be no playing character. The result is null then,
// and the callers skip their command or subscription.
PlayerCharacterDealingComponent* PlayingDealing() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    return player ? &player->Dealing() : nullptr;
}

// The view is marked as not the owner's before the data goes in, so that the mark already stands
// when SetData runs.
void ShowPartner(UICharacter* view, BasePlayerCharacterEntity* partner) {
    if (view) {
        view->SetNotForOwningCharacter(true);
        view->SetData(CharacterHandle(partner));
    }
}

} // namespace

void UIDealing::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyDealingGold, formatKeyAnotherDealingGold, uiDealingItemPrefab, uiItemDialog,
                  uiTextDealingGold, uiDealingItemsContainer, uiAnotherCharacter, uiTextAnotherDealingGold,
                  uiAnotherDealingItemsContainer, onStateChangeToDealing, onStateChangeToLock, onStateChangeToConfirm,
                  onAnotherStateChangeToDealing, onAnotherStateChangeToLock, onAnotherStateChangeToConfirm,
                  onBothStateChangeToLock);
    // The action names are plain strings, so renaming a method does not rename its action.
    fields.Action("OnClickSetDealingGold", this, &UIDealing::OnClickSetDealingGold);
    fields.Action("OnClickLock", this, &UIDealing::OnClickLock);
    fields.Action("OnClickConfirm", this, &UIDealing::OnClickConfirm);
    fields.Action("OnClickCancel", this, &UIDealing::OnClickCancel);
}

// Takes the playing character's own state, from the dealing component and from UpdateData. A
// repeated state is dropped, so handlers hear of changes and not of every message.
void UIDealing::UpdateDealingState(DealingState state) {
    if (state == _dealingState) {
        return;
    }
    // Stored before the events go out, so that a handler asking GetDealingState gets the new state
    // and TestBothLocked compares it.
    _dealingState = state;
    switch (state) {
    case DealingState::None:
        // The trade is over for this side, so the window closes itself.
        Hide();
        break;
    case DealingState::Dealing:
        onStateChangeToDealing.Raise();
        break;
    case DealingState::LockDealing:
        onStateChangeToLock.Raise();
        break;
    case DealingState::ConfirmDealing:
        onStateChangeToConfirm.Raise();
        break;
    }
    // Has to come after the state's own event. ButtonsActivatorForUIDealing answers an own lock by
    // turning all signs off; if the partner had locked first, the event raised from here puts the
    // partner's sign back and brings up the confirm button.
    TestBothLocked();
}

// Does the same for the partner's state, except that None raises nothing and leaves the window
// open. It is the None of the own state that closes it.
void UIDealing::UpdateAnotherDealingState(DealingState state) {
    if (state == _anotherDealingState) {
        return;
    }
    _anotherDealingState = state;
    switch (state) {
    case DealingState::None:
        break;
    case DealingState::Dealing:
        onAnotherStateChangeToDealing.Raise();
        break;
    case DealingState::LockDealing:
        onAnotherStateChangeToLock.Raise();
        break;
    case DealingState::ConfirmDealing:
        onAnotherStateChangeToConfirm.Raise();
        break;
    }
    TestBothLocked();
}

// Passes while both sides stand exactly at LockDealing. With the own side locked and the partner
// still dealing nothing happens; the partner's lock then raises the event once, because the
// setters drop repeats. As soon as one side confirms, the test fails, so a confirm does not bring
// back the look of two locks.
void UIDealing::TestBothLocked() {
    if (_dealingState == DealingState::LockDealing && _anotherDealingState == DealingState::LockDealing) {
        onBothStateChangeToLock.Raise();
    }
}

// The label is written here and not when the input dialog closes: OnDealingGoldConfirmed just
// sends a command, and the label waits for the component's onUpdateDealingGold.
void UIDealing::UpdateDealingGold(int gold) {
    UI::SetFormat(uiTextDealingGold, formatKeyDealingGold, Shown::N0(gold));
    _dealingGold = gold;
}

void UIDealing::UpdateAnotherDealingGold(int gold) {
    UI::SetFormat(uiTextAnotherDealingGold, formatKeyAnotherDealingGold, Shown::N0(gold));
    _anotherDealingGold = gold;
}

// Each side has its own list and vector, so rebuilding one offer leaves the views of the other as
// they are.
void UIDealing::UpdateDealingItems(const DealingCharacterItems& items) {
    SetupList(DealingItemsList(), items, _tempDealingItemUIs);
}

void UIDealing::UpdateAnotherDealingItems(const DealingCharacterItems& items) {
    SetupList(AnotherDealingItemsList(), items, _tempAnotherDealingItemUIs);
}

// Rebuilds one side's views and notes the shown ones in that side's vector. For three records of
// which the second is an empty slot, the second view is hidden and the vector ends with two views.
void UIDealing::SetupList(UIList& list, const DealingCharacterItems& items,
                          std::vector<Engine::Ref<UIDealingItem>>& uis) {
    // Deselecting comes before the views are reused. OnDeselectItem then closes the item dialog,
    // which could otherwise go on showing a record that has left the offer.
    ItemSelectionManager().DeselectSelectedUI();
    uis.clear();
    list.Generate(items, [&](int, const CharacterItem& item, Engine::Node* entry) {
        UIDealingItem* ui = entry ? entry->FindComponent<UIDealingItem>() : nullptr;
        if (!ui) {
            return;
        }
        // Hidden views stay out of the vector, and so out of the selection manager.
        if (IsEmptySlot(item)) {
            ui->Hide();
            return;
        }
        SetupItem(*ui, UICharacterItemData(item, InventoryType::NonEquipItems));
        ui->Show();
        uis.emplace_back(ui);
    });
    RefillSelectionManager();
}

// Fills the manager from both vectors, the own side first, although SetupList has rebuilt one
// side: the manager serves both lists, and clearing it has dropped the other side's views too.
void UIDealing::RefillSelectionManager() {
    UIDealingItemSelectionManager& manager = ItemSelectionManager();
    manager.Clear();
    for (const auto* side : {&_tempDealingItemUIs, &_tempAnotherDealingItemUIs}) {
        for (UIDealingItem* ui : *side) {
            if (ui) {
                manager.Add(ui);
            }
        }
    }
}

void UIDealing::OnClickSetDealingGold() {
    UISceneGlobal* global = UISceneGlobal::Singleton();
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!global || !player) {
        return;
    }
    // The limits are read when the button is clicked. With 500 gold held and 120 already offered,
    // the dialog runs from 0 to 500 and starts at 120.
    global->ShowInputDialog(
        IntegerInputDialog{.title = LanguageManager::GetText(UITextKeys::UI_OFFER_GOLD),
                           .description = LanguageManager::GetText(UITextKeys::UI_OFFER_GOLD_DESCRIPTION),
                           .onConfirm =
                               [self = Engine::Ref<UIDealing>(this)](int amount) {
                                   // The dialog belongs to the global scene and may outlast this
                                   // window, so the callback holds a Ref and does nothing once the
                                   // window is gone.
                                   if (self) {
                                       self->OnDealingGoldConfirmed(amount);
                                   }
                               },
                           .minAmount = 0,
                           .maxAmount = player->Gold(),
                           .defaultAmount = player->Dealing().DealingGold()});
}

void UIDealing::OnDealingGoldConfirmed(int amount) {
    // Looked up again, as the playing character may have gone while the dialog was open.
    if (PlayerCharacterDealingComponent* dealing = PlayingDealing()) {
        dealing->CallCmdSetDealingGold(amount);
    }
}

// Sends the command and changes nothing on screen. The buttons follow when the new state arrives
// through UpdateDealingState; OnClickConfirm works the same way.
void UIDealing::OnClickLock() {
    if (PlayerCharacterDealingComponent* dealing = PlayingDealing()) {
        dealing->CallCmdLockDealing();
    }
}

void UIDealing::OnClickConfirm() {
    if (PlayerCharacterDealingComponent* dealing = PlayingDealing()) {
        dealing->CallCmdConfirmDealing();
    }
}

// Sends no command itself. OnDisable cancels the trade when the window closes, so this button and
// other ways of closing take the same path.
void UIDealing::OnClickCancel() {
    Hide();
}

void UIDealing::OnEnable() {
    UISelectionEntry::OnEnable();
    UIDealingItemSelectionManager& manager = ItemSelectionManager();
    manager.eventOnSelect.Add(this, &UIDealing::OnSelectItem);
    manager.eventOnDeselect.Add(this, &UIDealing::OnDeselectItem);
    if (UIDealingItem* dialog = uiItemDialog) {
        dialog->onHide.Add(this, &UIDealing::OnItemDialogHide);
    }
    // These six subscriptions have their counterparts in OnDisable. A new one needs a line in both
    // places, or the component would go on calling a closed window.
    if (PlayerCharacterDealingComponent* dealing = PlayingDealing()) {
        dealing->onUpdateDealingState.Add(this, &UIDealing::UpdateDealingState);
        dealing->onUpdateAnotherDealingState.Add(this, &UIDealing::UpdateAnotherDealingState);
        dealing->onUpdateDealingGold.Add(this, &UIDealing::UpdateDealingGold);
        dealing->onUpdateAnotherDealingGold.Add(this, &UIDealing::UpdateAnotherDealingGold);
        dealing->onUpdateDealingItems.Add(this, &UIDealing::UpdateDealingItems);
        dealing->onUpdateAnotherDealingItems.Add(this, &UIDealing::UpdateAnotherDealingItems);
    }
}

void UIDealing::OnDisable() {
    UISelectionEntry::OnDisable();
    if (UIDealingItem* dialog = uiItemDialog) {
        dialog->onHide.RemoveAll(this);
    }
    ItemSelectionManager().DeselectSelectedUI();
    if (PlayerCharacterDealingComponent* dealing = PlayingDealing()) {
        dealing->onUpdateDealingState.RemoveAll(this);
        dealing->onUpdateAnotherDealingState.RemoveAll(this);
        dealing->onUpdateDealingGold.RemoveAll(this);
        dealing->onUpdateAnotherDealingGold.RemoveAll(this);
        dealing->onUpdateDealingItems.RemoveAll(this);
        dealing->onUpdateAnotherDealingItems.RemoveAll(this);
        // Sent last, when the handlers are already off, so that updates caused by the cancel do
        // not reach this window. It also goes out when the window closed because the state came to
        // None.
        dealing->CallCmdCancelDealing();
    }
}

// Drops the handlers others have added to these events. ButtonsActivatorForUIDealing, for one,
// does not remove its own.
void UIDealing::OnDestroy() {
    for (Engine::Event<>* event :
         {&onStateChangeToDealing, &onStateChangeToLock, &onStateChangeToConfirm, &onAnotherStateChangeToDealing,
          &onAnotherStateChangeToLock, &onAnotherStateChangeToConfirm, &onBothStateChangeToLock}) {
        event->Clear();
    }
    _tempDealingItemUIs.clear();
    _tempAnotherDealingItemUIs.clear();
}

void UIDealing::UpdateData() {
    ShowPartner(uiAnotherCharacter, Data());
    // Both states are set to None directly, without events, so that the setters below see a
    // change. If the last trade was left at Dealing, they would otherwise take the new Dealing for
    // a repeat and raise nothing.
    _dealingState = DealingState::None;
    _anotherDealingState = DealingState::None;
    UpdateDealingState(DealingState::Dealing);
    UpdateAnotherDealingState(DealingState::Dealing);
    UpdateDealingGold(0);
    UpdateAnotherDealingGold(0);
    DealingItemsList().HideAll();
    AnotherDealingItemsList().HideAll();
    // The vectors have to be emptied along with the lists. RefillSelectionManager joins both sides
    // even when one was rebuilt, so leftovers here would make views of the last trade selectable
    // again.
    _tempDealingItemUIs.clear();
    _tempAnotherDealingItemUIs.clear();
    // Deselecting goes before Clear, while the manager still holds the selected view, so that
    // OnDeselectItem can close the item dialog.
    ItemSelectionManager().DeselectSelectedUI();
    ItemSelectionManager().Clear();
}

// Without a partner there is nobody to trade with, so a visible window closes, which also cancels
// the trade.
void UIDealing::UpdateUI() {
    if (IsVisible() && !Data()) {
        Hide();
    }
}

// Both lists are built from the same item prefab; they differ in their container and in the cached
// UIList.
UIList& UIDealing::DealingItemsList() {
    return UIList::Of(_cacheDealingItemsList, *this, uiDealingItemPrefab.Get(), uiDealingItemsContainer);
}

UIList& UIDealing::AnotherDealingItemsList() {
    return UIList::Of(_cacheAnotherDealingItemsList, *this, uiDealingItemPrefab.Get(), uiAnotherDealingItemsContainer);
}

// Found or added on first use and then kept. The mode is set on every call, so a manager that was
// placed on the node with another mode still selects one item at a time.
UIDealingItemSelectionManager& UIDealing::ItemSelectionManager() {
    if (!_cacheItemSelectionManager) {
        _cacheItemSelectionManager = &GetNode().GetOrAddComponent<UIDealingItemSelectionManager>();
    }
    _cacheItemSelectionManager->selectionMode = UISelectionMode::SelectSingle;
    return *_cacheItemSelectionManager;
}

// The binding is set before the data, so that the view knows its character when the record
// arrives. It is the playing character for the partner's items too. UIDealingItem is a general
// entry type, hence the cast; a view without a CharacterBinding gets the data alone.
void UIDealing::SetupItem(UIDealingItem& ui, const UICharacterItemData& data) {
    if (auto* binding = dynamic_cast<CharacterBinding*>(&ui)) {
        binding->SetCharacter(GameInstance::PlayingCharacterEntity());
        binding->IndexOfData = -1;
    }
    ui.SetData(data);
}

// Shows the picked item in the dialog. A view that holds an empty slot is deselected at once, and
// the dialog is left untouched.
void UIDealing::OnSelectItem(UIDealingItem& ui) {
    if (IsEmptySlot(ui.Data().characterItem)) {
        ui.DeselectByManager();
        return;
    }
    if (UIDealingItem* dialog = uiItemDialog) {
        dialog->selectionManager = &ItemSelectionManager();
        SetupItem(*dialog, ui.Data());
        dialog->Show();
    }
}

void UIDealing::OnDeselectItem(UIDealingItem&) {
    if (UIDealingItem* dialog = uiItemDialog) {
        // The handler is off while the dialog hides and goes back on afterwards. With it on, this
        // Hide would run OnItemDialogHide, which would ask the manager to deselect in the middle
        // of a deselection.
        dialog->onHide.RemoveAll(this);
        dialog->Hide();
        dialog->onHide.Add(this, &UIDealing::OnItemDialogHide);
    }
}

// Covers the opposite direction: the dialog was closed by itself, so the selection in the list is
// dropped to match.
void UIDealing::OnItemDialogHide() {
    ItemSelectionManager().DeselectSelectedUI();
}

void UIDealingRequest::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    // The two time-left fields are inherited. They are listed here because the call above goes to
    // UISelectionEntry's Describe.
    FENWYR_FIELDS(fields, uiAnotherCharacter, formatKeyTimeLeft, uiTextTimeLeft);
    fields.Action("OnClickAccept", this, &UIDealingRequest::OnClickAccept);
    fields.Action("OnClickDecline", this, &UIDealingRequest::OnClickDecline);
}

// The request closes at once, without waiting for an answer to the command, and also when there is
// no playing character.
void UIDealingRequest::OnClickAccept() {
    if (PlayerCharacterDealingComponent* dealing = PlayingDealing()) {
        dealing->CallCmdAcceptDealingRequest();
    }
    Hide();
}

void UIDealingRequest::OnClickDecline() {
    if (PlayerCharacterDealingComponent* dealing = PlayingDealing()) {
        dealing->CallCmdDeclineDealingRequest();
    }
    Hide();
}

void UIDealingRequest::UpdateData() {
    ShowPartner(uiAnotherCharacter, Data());
}

// Turns the setting's seconds into whole milliseconds: 30 gives 30000, and a remainder below one
// millisecond is cut off.
int UIDealingRequest::OpenMilliseconds() const {
    return static_cast<int>(GameAccess::Settings().dealingRequestDuration * 1000);
}

void ButtonsActivatorForUIDealing::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, buttonLock, buttonConfirm, buttonCancel, owningLockSign, anotherLockSign, owningConfirmSign,
                  anotherConfirmSign);
}

void ButtonsActivatorForUIDealing::OnCreate() {
    _ui = GetNode().FindComponent<UIDealing>();
    UIDealing* ui = _ui;
    if (!ui) {
        return;
    }
    ui->onStateChangeToDealing.Add(this, &ButtonsActivatorForUIDealing::OnStateChangeToDealing);
    ui->onStateChangeToLock.Add(this, &ButtonsActivatorForUIDealing::OnStateChangeToLock);
    // A confirm cannot be taken back, so the button shows it done where it stands.
    ui->onStateChangeToConfirm.Add(this, [this] {
        UI::SetActive(owningConfirmSign, true);
        UI::SetInteractable(buttonConfirm, false);
    });
    // The partner's signs are added without AllOff, so the player's own buttons stay as they are.
    ui->onAnotherStateChangeToLock.Add(this, [this] { UI::SetActive(anotherLockSign, true); });
    ui->onAnotherStateChangeToConfirm.Add(this, [this] { UI::SetActive(anotherConfirmSign, true); });
    ui->onBothStateChangeToLock.Add(this, &ButtonsActivatorForUIDealing::OnBothStateChangeToLock);
    // Runs after the handlers are attached, so that state events raised by this update reach them
    // and set the first look.
    ui->ForceUpdate();
}

// Gives each look a blank start, so that it need list just what it turns on. Hiding a button does
// not change whether it is interactable, which is why the looks below set that as well.
void ButtonsActivatorForUIDealing::AllOff() const {
    for (const Engine::Button* button : {buttonLock.Get(), buttonConfirm.Get(), buttonCancel.Get()}) {
        UI::SetActive(button, false);
    }
    for (const NodeRef* sign : {&owningLockSign, &anotherLockSign, &owningConfirmSign, &anotherConfirmSign}) {
        UI::SetActive(sign->Get(), false);
    }
}

void ButtonsActivatorForUIDealing::OnStateChangeToDealing() const {
    AllOff();
    UI::SetActive(buttonLock.Get(), true);
    UI::SetInteractable(buttonLock, true);
    UI::SetActive(buttonCancel.Get(), true);
}

void ButtonsActivatorForUIDealing::OnStateChangeToLock() const {
    AllOff();
    UI::SetActive(buttonLock.Get(), true);
    // The lock button stays visible but cannot be pressed twice.
    UI::SetInteractable(buttonLock, false);
    UI::SetActive(buttonCancel.Get(), true);
    UI::SetActive(owningLockSign, true);
}

void ButtonsActivatorForUIDealing::OnBothStateChangeToLock() const {
    AllOff();
    UI::SetActive(buttonConfirm.Get(), true);
    // The button is enabled again because a confirm in an earlier trade left it disabled.
    UI::SetInteractable(buttonConfirm, true);
    UI::SetActive(buttonCancel.Get(), true);
    UI::SetActive(owningLockSign, true);
    UI::SetActive(anotherLockSign, true);
}

} // namespace Fenwyr
