/*
 * Runs the window of an opened storage, its campfire variant and the area that accepts items
 * dropped into the storage. `Show` stores the storage's id, target and limits before the window is
 * enabled; `OnEnable` then loads the items already known and listens for updates, and `OnDisable`
 * undoes all this and asks for the storage to be closed. Weight and used slots are summed while
 * the list is generated, and `Update` writes them beside the limits each frame. The campfire
 * window adds commands and a clock for the fire on its target.
 */
#include "ui/items/lists/ui_storage_items.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/hubs/client_storage_actions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "world/buildings/camp_fire_entity.hpp"

namespace Fenwyr {

void UIStorageItems::Describe(Engine::Fields& fields) {
    UICharacterItems::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyWeightLimit, formatKeySlotLimit, uiTextWeightLimit, uiTextSlotLimit);
}

BaseGameEntity* UIStorageItems::TargetEntity() const {
    return _targetEntity.Get();
}

// The fields are set before the base shows the window, because `OnEnable` looks the storage up by
// `_storageId` and the campfire window reads its target there.
void UIStorageItems::Show(StorageType storageType, const std::string& storageOwnerId, BaseGameEntity* targetEntity,
                          int weightLimit, int slotLimit) {
    _storageId = {storageType, storageOwnerId};
    _targetEntity = targetEntity;
    _weightLimit = weightLimit;
    _slotLimit = slotLimit;
    UICharacterItems::Show();
}

// The flag is kept for `OnDisable`, which reads it once and clears it. Passing true hides the
// window but leaves the storage open.
void UIStorageItems::Hide(bool doNotCloseStorageOnDisable) {
    _doNotCloseStorageOnDisable = doNotCloseStorageOnDisable;
    UICharacterItems::Hide();
}

void UIStorageItems::UpdateData(StorageType storageType, const std::string& storageOwnerId,
                                std::span<const CharacterItem> items) {
    // Moves go by index, so the window must never show another storage's items than its own.
    if (storageType != _storageId.storageType || storageOwnerId != _storageId.storageOwnerId) {
        return;
    }
    UICharacterItems::UpdateData(GameInstance::PlayingCharacter(), items);
}

// The totals start from zero with each list, as `OnGenerateEntry` adds to them entry by entry;
// without this, every reload would add the whole storage again.
void UIStorageItems::GenerateList() {
    _totalWeight = 0.0f;
    _usedSlots = 0;
    UICharacterItems::GenerateList();
}

// Twenty items of weight 0.5 add 10 to the weight and, as one stack, 1 to the slots. An item with
// `noSlotUsage` adds its weight alone. Empty slots are passed over before their item is read.
void UIStorageItems::OnGenerateEntry(int index, const CharacterItem& record) {
    if (IsEmptySlot(record)) {
        return;
    }
    const BaseItem* item = record.GetItem();
    _totalWeight += item->weight * static_cast<float>(record.amount);
    if (!item->noSlotUsage) {
        ++_usedSlots;
    }
}

void UIStorageItems::OnEnable() {
    inventoryType = InventoryType::StorageItems;
    // The items may have arrived before the window opened, so those already held are loaded rather
    // than waiting for the next notice.
    if (const auto* items = GameInstance::OpenedStorages.Find(_storageId)) {
        UpdateData(_storageId.storageType, _storageId.storageOwnerId, *items);
    }
    // Removing before adding keeps a single subscription, however often the window is enabled.
    ClientStorageActions::onNotifyStorageItemsUpdated.RemoveAll(this);
    ClientStorageActions::onNotifyStorageItemsUpdated.Add(
        this, [this](StorageType type, const std::string& ownerId, const std::vector<CharacterItem>& items) {
            UpdateData(type, ownerId, items);
        });
    // Subscribed before the base is enabled, so that a list built there is counted. A second
    // subscription would count each entry twice, and a weight of 10 would show as 20.
    onGenerateEntry.RemoveAll(this);
    onGenerateEntry.Add(this, [this](int index, const CharacterItem& record) { OnGenerateEntry(index, record); });
    UICharacterItems::OnEnable();
}

void UIStorageItems::OnDisable() {
    ClientStorageActions::onNotifyStorageItemsUpdated.RemoveAll(this);
    onGenerateEntry.RemoveAll(this);
    // Must come before the flag is cleared below. Clearing it makes the next hiding close its
    // storage again, unless told otherwise.
    if (!_doNotCloseStorageOnDisable && GameInstance::ClientStorageHandlers) {
        GameInstance::ClientStorageHandlers->RequestCloseStorage(&ClientStorageActions::ResponseCloseStorage);
    }
    _doNotCloseStorageOnDisable = false;
    // With the id reset, a late update for the storage that was shown no longer matches and is
    // ignored.
    _storageId = {};
    _targetEntity = nullptr;
    _weightLimit = 0;
    _slotLimit = 0;
    UICharacterItems::OnDisable();
}

void UIStorageItems::Update() {
    // A limit of 0 shows the "unlimited" label in place of the pair of numbers, and so does any
    // negative one.
    UI::SetText(uiTextWeightLimit,
                _weightLimit < 1 ? LanguageManager::GetText(UITextKeys::UI_LABEL_UNLIMIT_WEIGHT)
                                 : UI::Format(formatKeyWeightLimit, Shown::N2(_totalWeight), Shown::N2(_weightLimit)));
    UI::SetText(uiTextSlotLimit, _slotLimit < 1
                                     ? LanguageManager::GetText(UITextKeys::UI_LABEL_UNLIMIT_SLOT)
                                     : UI::Format(formatKeySlotLimit, Shown::N0(_usedSlots), Shown::N0(_slotLimit)));
    UICharacterItems::Update();
}

void UICampfireItems::Describe(Engine::Fields& fields) {
    UIStorageItems::Describe(fields);
    FENWYR_FIELDS(fields, uiTextTurnOnElapsed, turnOnObjects, turnOffObjects);
    fields.Action("OnClickTurnOn", this, &UICampfireItems::OnClickTurnOn);
    fields.Action("OnClickTurnOff", this, &UICampfireItems::OnClickTurnOff);
}

// Only sends the command. The window shows the fire as lit when the entity itself says so, in
// `Update`.
void UICampfireItems::OnClickTurnOn() {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (player && player->Building() && TargetEntity()) {
        player->Building()->CallCmdTurnOnCampFire(TargetEntity()->GetObjectId());
    }
}

void UICampfireItems::OnClickTurnOff() {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (player && player->Building() && TargetEntity()) {
        player->Building()->CallCmdTurnOffCampFire(TargetEntity()->GetObjectId());
    }
}

// The target is cast once per opening, after the base is enabled. One that is no campfire gives
// null, and `Update` then leaves the clock and the on and off objects untouched.
void UICampfireItems::OnEnable() {
    UIStorageItems::OnEnable();
    if (BaseGameEntity* target = TargetEntity()) {
        _campFireEntity = dynamic_cast<CampFireEntity*>(target);
    }
}

void UICampfireItems::Update() {
    UIStorageItems::Update();
    const CampFireEntity* campFire = _campFireEntity.Get();
    if (!campFire) {
        return;
    }
    if (uiTextTurnOnElapsed) {
        // Whole seconds are split into hours, minutes and seconds: 3725 gives 01:02:05. The hours
        // start over after a day, so 90000 gives 01:00:00.
        const std::int64_t elapsed = Math::ToInt64(campFire->TurnOnElapsed());
        uiTextTurnOnElapsed->SetText(
            Engine::Text::Format("{0:D2}:{1:D2}:{2:D2}", elapsed / 3600 % 24, elapsed / 60 % 60, elapsed % 60));
    }
    UI::Switch(campFire->IsTurnOn(), turnOnObjects, turnOffObjects);
}

// Looked up on first use and kept; if the reference has become empty, it is looked up again.
Engine::RectTransform* UIStorageDropHandler::DropRect() {
    if (!_dropRect) {
        _dropRect = GetNode().FindComponent<Engine::RectTransform>();
    }
    return _dropRect.Get();
}

// Takes a drop only if the pointer is within this area and the dragged node has a handler that
// allows dropping.
void UIStorageDropHandler::OnDrop(const Engine::PointerEvent& event) {
    const Engine::RectTransform* dropRect = DropRect();
    if (!dropRect || !dropRect->ContainsScreenPoint(event.position) || !event.dragged) {
        return;
    }
    auto* dragHandler = event.dragged->FindComponent<UIDragHandler>();
    if (!dragHandler || !dragHandler->CanDrop()) {
        return;
    }
    // Marked before the kind of drag is known, so a drag of something other than an item also
    // counts as dropped here, though nothing is moved.
    dragHandler->IsDropped = true;
    auto* itemDragHandler = dynamic_cast<UICharacterItemDragHandler*>(dragHandler);
    if (!itemDragHandler) {
        return;
    }
    using Location = UICharacterItemDragHandler::SourceLocation;
    UICharacterItem* view = itemDragHandler->UIItem();
    // Only items from the bag or the equipment go into the storage; one dragged from elsewhere,
    // such as from the storage itself, stays where it is.
    if (!view || (itemDragHandler->Location() != Location::NonEquipItems &&
                  itemDragHandler->Location() != Location::EquipItems)) {
        return;
    }
    // An item that may not leave the character is refused there, with the reason.
    view->OnClickMoveToStorage();
}

} // namespace Fenwyr
