/*
 * Fills the equipment panels from character data and turns clicks on them into requests to switch
 * the weapon set. Armour and weapon records are matched to slot views through one map keyed by
 * position and number, and the panels refresh when the followed player entity raises onRecached.
 * Picking a slot goes through the selection manager, whose select and deselect handlers open and
 * close the detail dialog. Switch requests from the weapon set views and from the toggles meet in
 * RequestSwitchEquipWeaponSet; the weapon set views take their new state from character data, not
 * from the click.
 */
#include "ui/items/equipment/ui_equip_items.hpp"

#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"

namespace Fenwyr {
namespace {

// Takes the place of an armour position in a slot key, so that hands and armour share one map. The
// text has to differ from the left hand's and from the EquipPosition of the armour types: with
// equal text and number, the slot cached later would be dropped.
constexpr std::string_view kRightHand = "<RIGHT_HAND>";
constexpr std::string_view kLeftHand = "<LEFT_HAND>";

// Keeps the inventory type on a slot without an item. UpdateData reads it back from the slot at
// the next refresh, and OnSelect uses it to tell a hand from an armour slot.
UICharacterItemData EmptySlotData(InventoryType inventoryType) {
    return UICharacterItemData(CharacterItem::Empty, 1, inventoryType);
}

// Without a playing character the answer is true, so callers fall back to the plain message about
// an empty hand instead of the one about another set.
bool IsSetInUse(std::uint8_t set) {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    return !player || player->EquipWeaponSet() == set;
}

/// Selects the slot again without opening the comparison with what is worn.
void SelectQuietly(UICharacterItem& slot, UICharacterItem* dialog) {
    // The flag belongs to the dialog, so its value is kept and put back for later selections. It
    // must be raised before the slot is selected, because OnSelect sets up and shows the dialog in
    // response.
    const bool dontCompare = dialog && dialog->dontShowComparingEquipments;
    if (dialog) {
        dialog->dontShowComparingEquipments = true;
    }
    slot.SelectByManager();
    if (dialog) {
        dialog->dontShowComparingEquipments = dontCompare;
    }
}

/// Tells the player which weapon set is now in his hands, numbered from 1 as the equipment window numbers them, and the
/// titles of its weapons. The sets do not change with a switch, so they are read as this side has them.
void TellWeaponSet(std::uint8_t set) {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!player) {
        return;
    }
    const auto& sets = player->SelectableWeaponSets();
    std::vector<std::string> titles;
    // A number outside the list leaves the titles empty, so the player gets the message for an
    // empty set.
    if (sets.HasIndex(set)) {
        for (const CharacterItem* hand : {&sets[set].rightHand, &sets[set].leftHand}) {
            const BaseItem* item = hand->GetEquipmentItem() ? hand->GetItem() : nullptr;
            if (item) {
                titles.push_back(item->Title());
            }
        }
    }
    // The sum is an int, so set 0 is told as 1, and even 255 would give 256 instead of wrapping to
    // 0.
    const std::string number = std::to_string(set + 1);
    if (titles.empty()) {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_WEAPON_SET_EMPTY, {number});
    } else {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_WEAPON_SET_HOLDS,
                                                       {number, Engine::Text::Join(titles, ", ")});
    }
}

} // namespace

void UIEquipWeaponsPair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, equipWeaponSetIndex, rightHandSlot, leftHandSlot);
}

void UIEquipItemPair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, armorType, equipSlotIndex, ui);
}

void UIEquipItems::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiDialog, equipWeaponSlots, otherEquipSlots);
    fields.Add("notForOwningCharacter", _notForOwningCharacter);
}

// The mode is set at each call, so whichever method reaches the manager first, it works with
// single selection.
UICharacterItemSelectionManager& UIEquipItems::CacheSelectionManager() const {
    UICharacterItemSelectionManager& manager = UICharacterItemSelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

// Changes the followed entity at once but does not itself refill the slots. OnEnable reads the
// flag again, so it may also be set while the panel is disabled.
void UIEquipItems::SetNotForOwningCharacter(bool value) {
    _notForOwningCharacter = value;
    Follow(value ? nullptr : GameInstance::PlayingCharacterEntity());
}

void UIEquipItems::CacheSlots() {
    // The slots are collected once: after the first one is in the map, later changes to the two
    // authored lists have no effect.
    if (!_slots.empty()) {
        return;
    }
    // Starts the manager from an empty list, so that it ends up with the same views as the map.
    CacheSelectionManager().Clear();
    for (const UIEquipWeaponsPair& pair : equipWeaponSlots) {
        // Set index 1 gives the keys (right hand, 1) and (left hand, 1). UpdateData builds the
        // same pairs from positions in SelectableWeaponSets, so the authored indexes must count
        // from 0.
        CacheSlot(pair.rightHandSlot, {std::string(kRightHand), pair.equipWeaponSetIndex},
                  InventoryType::EquipWeaponRight);
        CacheSlot(pair.leftHandSlot, {std::string(kLeftHand), pair.equipWeaponSetIndex},
                  InventoryType::EquipWeaponLeft);
    }
    for (const UIEquipItemPair& pair : otherEquipSlots) {
        if (pair.armorType) {
            CacheSlot(pair.ui, {pair.armorType->EquipPosition(), pair.equipSlotIndex}, InventoryType::EquipItems);
        }
    }
}

// Readies one view as an empty equip slot and registers it. The drag handler is set up last, when
// the view already knows its position, and is looked for among inactive children too, since parts
// of a slot may be hidden at this moment.
void UIEquipItems::CacheSlot(UICharacterItem* ui, const SlotKey& key, InventoryType inventoryType) {
    if (!ui || key.first.empty() || _slots.contains(key)) {
        return;
    }
    ui->Setup(EmptySlotData(inventoryType), Character(), -1);
    ui->SetupAsEquipSlot(key.first, key.second);
    if (auto* drag = ui->GetNode().FindInChildren<UICharacterItemDragHandler>(Engine::Inactive::Include)) {
        drag->SetupForItem(*ui);
    }
    _slots.emplace(key, ui);
    CacheSelectionManager().Add(ui);
}

UICharacterItem* UIEquipItems::Fill(const SlotKey& key, const CharacterItem& record, InventoryType inventoryType,
                                    int index) {
    // A worn item can have a position that this panel does not show, so a missing key is a normal
    // outcome and callers check for null before they select.
    const auto found = _slots.find(key);
    UICharacterItem* slot = found != _slots.end() ? found->second.Get() : nullptr;
    if (slot) {
        slot->Setup(UICharacterItemData(record, record.level, inventoryType), Character(), index);
    }
    return slot;
}

// Empties the slots and then fills those that have a record, so an item taken off disappears
// without comparing old and new data. The character is stored first because CacheSlot and Fill
// read it through Character().
void UIEquipItems::UpdateData(ICharacterData* character) {
    _character = character;
    CacheSlots();
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    const UICharacterItem* selected = manager.SelectedUI();
    // The id is copied as text before the slots are emptied, because Setup replaces the item that
    // the selected view holds.
    const std::string selectedId = selected ? selected->GetCharacterItem().id : std::string();
    for (const auto& [key, slot] : _slots) {
        if (slot) {
            slot->Setup(EmptySlotData(slot->GetInventoryType()), character, -1);
        }
    }
    if (!character) {
        return;
    }

    UICharacterItem* wanted = nullptr;
    const auto& equipItems = character->EquipItems();
    for (int index = 0; index < equipItems.Count(); ++index) {
        const CharacterItem& record = equipItems[index];
        const IArmorItem* armor = record.GetArmorItem();
        if (!armor) {
            continue;
        }
        // The key joins the armour's position with the record's own slot index, so two pieces of
        // one position with indexes 0 and 1 land in different slots. The last argument is the
        // place in EquipItems, with skipped records counted too.
        UICharacterItem* slot =
            Fill({GetEquipPosition(armor), record.equipSlotIndex}, record, InventoryType::EquipItems, index);
        if (slot && !selectedId.empty() && record.id == selectedId) {
            wanted = slot;
        }
    }
    // Selection waits until the armour is in place. If no armour matches, it is dropped here, but
    // selectedId is still kept: the weapon loop below selects the slot again when the item is held
    // in a hand.
    if (wanted) {
        SelectQuietly(*wanted, uiDialog);
    } else {
        manager.DeselectSelectedUI();
    }

    const auto& sets = character->SelectableWeaponSets();
    for (int set = 0; set < sets.Count(); ++set) {
        const auto setIndex = static_cast<std::uint8_t>(set);
        // Each tuple holds a copy of its record, and the list lives until the inner loop ends, so
        // the bound references stay valid.
        for (const auto& [record, hand, type] :
             {std::tuple{sets[set].rightHand, kRightHand, InventoryType::EquipWeaponRight},
              std::tuple{sets[set].leftHand, kLeftHand, InventoryType::EquipWeaponLeft}}) {
            if (!record.GetEquipmentItem()) {
                continue;
            }
            // For a hand, the slot index means the weapon set, so the copy is marked with the
            // set's number while the character's data stays unchanged. Both hands pass index 0;
            // the set is told by equipSlotIndex alone.
            CharacterItem copy = record;
            copy.equipSlotIndex = setIndex;
            UICharacterItem* slot = Fill({std::string(hand), setIndex}, copy, type, 0);
            if (slot && !selectedId.empty() && record.id == selectedId) {
                slot->SelectByManager();
            }
        }
    }
}

void UIEquipItems::UpdateOwningCharacterData() {
    // Without this check OnEnable would overwrite another character's equipment, given through
    // UpdateData, with the player's own.
    if (!_notForOwningCharacter) {
        if (IPlayerCharacterData* player = GameInstance::PlayingCharacter()) {
            UpdateData(player);
        }
    }
}

void UIEquipItems::Follow(BasePlayerCharacterEntity* entity) {
    _follower.Follow(entity);
    _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, &UIEquipItems::UpdateOwningCharacterData);
}

void UIEquipItems::OnEnable() {
    UIBase::OnEnable();
    // The handlers are added before the first fill, so that a selection restored by UpdateData can
    // reach OnSelect.
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    manager.eventOnSelected.Add(this, &UIEquipItems::OnSelect);
    manager.eventOnDeselected.Add(this, &UIEquipItems::OnDeselect);
    if (uiDialog) {
        uiDialog->onHide.Add(this, &UIEquipItems::OnDialogHide);
    }
    UpdateOwningCharacterData();
    Follow(_notForOwningCharacter ? nullptr : GameInstance::PlayingCharacterEntity());
}

void UIEquipItems::OnDisable() {
    // The hide handler goes first, so that closing the dialog through the deselection below does
    // not call back into this panel.
    if (uiDialog) {
        uiDialog->onHide.Remove(this, &UIEquipItems::OnDialogHide);
    }
    CacheSelectionManager().DeselectSelectedUI();
    Follow(nullptr);
    UIBase::OnDisable();
}

void UIEquipItems::OnSelect(UICharacterItem& ui) {
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    // Deselecting comes before the message, so an empty slot never stays selected and a dialog
    // left open by the previous slot is closed through OnDeselect.
    if (IsEmptySlot(ui.GetCharacterItem())) {
        manager.DeselectSelectedUI();
        // An empty slot has nothing to show; the player's own is told how a piece comes to be worn or held there.
        const InventoryType type = ui.GetInventoryType();
        if (_notForOwningCharacter) {
            return;
        }
        const bool isHand = type == InventoryType::EquipWeaponRight || type == InventoryType::EquipWeaponLeft;
        if (isHand && IsSetInUse(ui.EquipSlotIndex())) {
            ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_NOTHING_HELD_IN_HAND);
        } else if (isHand) {
            // Equip fills the set in use; a hand of another set here takes a weapon carried onto it.
            ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_EMPTY_HAND_OF_OTHER_SET,
                                                           {std::to_string(ui.EquipSlotIndex() + 1)});
        } else {
            ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_NOTHING_WORN_IN_SLOT);
        }
        return;
    }
    if (UICharacterItem* dialog = uiDialog) {
        dialog->selectionManager = &manager;
        dialog->Setup(ui.Data(), Character(), ui.IndexOfData);
        dialog->Show();
    }
}

void UIEquipItems::OnDeselect(UICharacterItem& /*ui*/) {
    if (UICharacterItem* dialog = uiDialog) {
        // OnDialogHide deselects, and deselecting leads back here, so the handler is taken off
        // while the dialog is hidden. It returns only on an active panel; otherwise a disabled one
        // would go on listening.
        dialog->onHide.Remove(this, &UIEquipItems::OnDialogHide);
        dialog->Hide();
        if (IsActiveAndEnabled()) {
            dialog->onHide.Add(this, &UIEquipItems::OnDialogHide);
        }
    }
}

// Covers the dialog being closed by itself: no slot stays selected without its details on screen.
void UIEquipItems::OnDialogHide() {
    CacheSelectionManager().DeselectSelectedUI();
}

void RequestSwitchEquipWeaponSet(std::uint8_t equipWeaponSet) {
    if (!GameInstance::ClientInventoryHandlers) {
        return;
    }
    // Used only for the message; the request carries the number as given. With a maximum of 2, a
    // request for 5 is announced as set 0, which the player reads as 1.
    const std::uint8_t set = equipWeaponSet < GameInstance::Singleton()->maxEquipWeaponSet ? equipWeaponSet : 0;
    // The callback captures just the number, so it does not depend on the view that asked still
    // existing when the answer arrives.
    GameInstance::ClientInventoryHandlers->RequestSwitchEquipWeaponSet(
        {equipWeaponSet}, [set](const ResponseContext& context, AckResponseCode code,
                                const ResponseSwitchEquipWeaponSetMessage& response) {
            ClientInventoryActions::ResponseSwitchEquipWeaponSet(context, code, response);
            if (code == AckResponseCode::Success) {
                TellWeaponSet(set);
            }
        });
}

void UIWeaponSet::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiRightHandItem, uiLeftHandItem);
    fields.Action("OnClickChangeWeaponSet", this, &UIWeaponSet::OnClickChangeWeaponSet);
}

// The set number is stored along with the weapons because both the switch button and the
// empty-hand message use it later. Either hand view may be absent.
void UIWeaponSet::SetData(UIWeaponSets* weaponSets, std::uint8_t set, EquipWeapons equipWeapons) {
    _weaponSets = weaponSets;
    _set = set;
    _equipWeapons = std::move(equipWeapons);
    if (UICharacterItem* right = uiRightHandItem) {
        right->SetData(UICharacterItemData(_equipWeapons.rightHand, InventoryType::EquipWeaponRight));
    }
    if (UICharacterItem* left = uiLeftHandItem) {
        left->SetData(UICharacterItemData(_equipWeapons.leftHand, InventoryType::EquipWeaponLeft));
    }
}

void UIWeaponSet::OnStart() {
    UIBase::OnStart();
    // A button is looked up only on a hand that exists, so the pointer captured by the handler is
    // not null when it is dereferenced.
    for (UICharacterItem* hand : {uiRightHandItem.Get(), uiLeftHandItem.Get()}) {
        if (auto* button = hand ? hand->FindComponent<Engine::Button>() : nullptr) {
            button->onClick.Add(this, [this, hand] { TellWhyAPressChoosesNothing(*hand); });
        }
    }
}

void UIWeaponSet::TellWhyAPressChoosesNothing(const UICharacterItem& hand) const {
    if (!hand.GetItem()) {
        // An empty hand is filled from the bag into the set in use; another set must be switched to first.
        ClientGenericActions::ClientReceiveGameMessage(IsSetInUse(_set)
                                                           ? UITextKeys::UI_ERROR_NOTHING_HELD_IN_HAND
                                                           : UITextKeys::UI_ERROR_NOTHING_HELD_IN_OTHER_SET);
        return;
    }
    const IItemUIVisibilityManager* dialogs = GameInstance::ItemUIVisibilityManager;
    if (!dialogs) {
        return;
    }
    // At most one message is given, in the order refine, repair, socket. With none of these
    // windows open, a press on a held item is silent.
    if (dialogs->IsRefineItemDialogVisible()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_REFINE_WORN_FROM_EQUIPMENT);
    } else if (dialogs->IsRepairItemDialogVisible()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_REPAIR_WORN_FROM_EQUIPMENT);
    } else if (dialogs->IsEnhanceSocketItemDialogVisible()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_SOCKET_WORN_FROM_EQUIPMENT);
    }
}

void UIWeaponSet::OnClickChangeWeaponSet() {
    if (UIWeaponSets* sets = _weaponSets) {
        sets->ChangeWeaponSet(_set);
    }
    // Runs even when no parent view is set, so a press on the button ends the use of a hotkey in
    // either case.
    UICharacterHotkeys::SetUsingHotkey(nullptr);
}

void UIWeaponSets::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, currentWeaponSet, otherWeaponSets);
    fields.Action("ChangeWeaponSet", this, &UIWeaponSets::ChangeWeaponSet);
    fields.Action("UpdateOwningCharacterData", this, &UIWeaponSets::UpdateOwningCharacterData);
}

void UIWeaponSets::UpdateData(const ICharacterData& playerCharacter) {
    const std::uint8_t active = playerCharacter.EquipWeaponSet();
    const auto& sets = playerCharacter.SelectableWeaponSets();
    // The character's list may be shorter than the game's maximum number of sets; a set past its
    // end is shown with empty hands.
    const auto setAt = [&sets](int set) { return set < sets.Count() ? sets[set] : EquipWeapons{}; };
    if (UIWeaponSet* current = currentWeaponSet) {
        current->SetData(this, active, setAt(active));
    }
    const GameInstance* game = GameInstance::Singleton();
    const int setCount = game ? game->maxEquipWeaponSet : 0;
    std::size_t other = 0;
    // The views are filled in order while the active set is skipped. With 3 sets and set 1 active,
    // view 0 gets set 0 and view 1 gets set 2. Sets left over when the views run out are not
    // shown.
    for (int set = 0; set < setCount && other < otherWeaponSets.size(); ++set) {
        if (set == active) {
            continue;
        }
        if (UIWeaponSet* view = otherWeaponSets[other]) {
            view->SetData(this, static_cast<std::uint8_t>(set), setAt(set));
        }
        // A null view still uses up its place, so the sets after it do not move to another view.
        ++other;
    }
}

void UIWeaponSets::UpdateOwningCharacterData() {
    if (const IPlayerCharacterData* player = GameInstance::PlayingCharacter()) {
        UpdateData(*player);
    }
}

void UIWeaponSets::ChangeWeaponSet(std::uint8_t index) const {
    RequestSwitchEquipWeaponSet(index);
}

void UIWeaponSets::OnEnable() {
    UIBase::OnEnable();
    UpdateOwningCharacterData();
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, &UIWeaponSets::UpdateOwningCharacterData);
}

void UIWeaponSets::OnDisable() {
    _follower.Stop();
    UIBase::OnDisable();
}

void UIEquipWeaponsManager::ActivatingObjects::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, equipWeaponSet, toggle, objects);
}

void UIEquipWeaponsManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, activatingObjects);
    fields.Action("OnClickSwitchEquipWeaponSet", this, &UIEquipWeaponsManager::OnClickSwitchEquipWeaponSet);
    fields.Action("UpdateActivatingObjects", this, &UIEquipWeaponsManager::UpdateActivatingObjects);
}

void UIEquipWeaponsManager::OnCreate() {
    for (const ActivatingObjects& entry : activatingObjects) {
        if (Engine::Toggle* toggle = entry.toggle) {
            // The set number is captured by value and does not depend on the list entry later. A
            // toggle going off is ignored; otherwise leaving a set would count as asking for it.
            toggle->onValueChanged.Add(this, [this, set = entry.equipWeaponSet](bool isOn) {
                if (isOn && !_updatingActivatingObjects) {
                    OnClickSwitchEquipWeaponSet(set);
                }
            });
        }
    }
}

void UIEquipWeaponsManager::OnStart() {
    _updatingActivatingObjects = false;
    if (const IPlayerCharacterData* player = GameInstance::PlayingCharacter()) {
        // Remembers the set that is drawn now, so that LateUpdate does not redraw it in the first
        // frame.
        _dirtyEquipWeaponSet = player->EquipWeaponSet();
        UpdateActivatingObjects();
    }
}

// Compares the set each frame instead of listening for an event, so a switch made from anywhere
// else also reaches the toggles. The redraw runs only in a frame where the number differs.
void UIEquipWeaponsManager::LateUpdate() {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (player && player->EquipWeaponSet() != _dirtyEquipWeaponSet) {
        _dirtyEquipWeaponSet = player->EquipWeaponSet();
        UpdateActivatingObjects();
    }
}

void UIEquipWeaponsManager::OnClickSwitchEquipWeaponSet(std::uint8_t equipWeaponSet) const {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (player && player->EquipWeaponSet() != equipWeaponSet) {
        RequestSwitchEquipWeaponSet(equipWeaponSet);
    }
}

void UIEquipWeaponsManager::UpdateActivatingObjects() {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!player) {
        return;
    }
    // SetOn can raise onValueChanged just as a press does. The flag is up for the whole loop so
    // that the handlers from OnCreate do not take these changes for requests, and it must be
    // lowered at the end or real presses would be ignored.
    _updatingActivatingObjects = true;
    for (const ActivatingObjects& entry : activatingObjects) {
        const bool isActive = entry.equipWeaponSet == player->EquipWeaponSet();
        if (Engine::Toggle* toggle = entry.toggle) {
            toggle->SetOn(isActive);
        }
        UI::SetActive(entry.objects, isActive);
    }
    _updatingActivatingObjects = false;
}

} // namespace Fenwyr
