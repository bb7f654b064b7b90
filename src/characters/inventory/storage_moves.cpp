#include "characters/inventory/storage_moves.hpp"

#include "characters/inventory/equipping.hpp"
#include "characters/inventory/item_places.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/refusal.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

using enum UITextKeys;

bool HoldsItemAt(const IList<CharacterItem>& itemList, int index) {
    return itemList.HasIndex(index) && NotEmptySlot(itemList[index]);
}

std::string DefaultTitleOf(const CharacterItem& record) {
    return record.GetItem() ? record.GetItem()->defaultTitle : std::string();
}

void LogMove(const IPlayerCharacterData& character, const std::string& action, const CharacterItem& record,
             std::string arg1, std::string arg2 = {}, std::string_view failurePrefix = {}) {
    PlayerLog::Write(character,
                     {.action = action,
                      .name = DefaultTitleOf(record),
                      .level = record.level,
                      .amount = record.amount,
                      .bonus = PlayerLog::JoinSockets(record.sockets),
                      .arg1 = std::move(arg1),
                      .arg2 = std::move(arg2)},
                     character.CharacterName() + " -> " + std::string(failurePrefix));
}

CharacterItem PartOf(const CharacterItem& stack, int amount) {
    CharacterItem part = stack.Clone(true);
    part.amount = amount;
    return part;
}

/// One move between a storage and a character. Each step gives its refusal, or `NONE` once it is done.
class Mover {
public:
    Mover(IPlayerCharacterData& character, const OpenedStorage& storage, const StorageMove& move)
        : _character(character), _inventory(character.NonEquipItems()), _storage(storage), _move(move) {}

    UITextKeys FromStorage() {
        if (IsEquipment()) {
            return SwapWithEquipment();
        }
        const UITextKeys refusal = StackRefusal(_storage.items, _move.storageItemIndex);
        return refusal != NONE ? refusal : TakeStack();
    }

    UITextKeys ToStorage() {
        if (IsEquipment()) {
            return StoreEquipment();
        }
        const UITextKeys refusal = StackRefusal(_inventory, _move.inventoryItemIndex);
        return refusal != NONE ? refusal : StoreStack();
    }

    UITextKeys SwapWithEquipment() {
        if (!HoldsItemAt(_storage.items, _move.storageItemIndex)) {
            return UI_ERROR_INVALID_ITEM_INDEX;
        }
        if (!IsEquipment()) {
            return UI_ERROR_INVALID_ITEM_DATA;
        }
        return IsHand() ? SwapWithHand() : SwapWithArmor();
    }

    bool Finish(UITextKeys outcome, UITextKeys& gameMessage) {
        gameMessage = outcome;
        if (outcome == NONE) {
            FillEmptySlots(_storage.items, _storage.limits.IsLimitSlot(), _storage.limits.slotLimit);
            FillEmptySlots(_character);
        }
        return outcome == NONE;
    }

private:
    bool IsLeftHand() const { return _move.inventoryType == InventoryType::EquipWeaponLeft; }
    bool IsHand() const { return IsLeftHand() || _move.inventoryType == InventoryType::EquipWeaponRight; }
    bool IsEquipment() const { return IsHand() || _move.inventoryType == InventoryType::EquipItems; }

    std::uint8_t WeaponSet() const {
        const bool isValid = _move.equipSlotIndexOrWeaponSet < GameAccess::Settings().maxEquipWeaponSet;
        return isValid ? _move.equipSlotIndexOrWeaponSet : _character.EquipWeaponSet();
    }

    const CharacterItem& Stored() const { return _storage.items[_move.storageItemIndex]; }

    bool IsRestricted(const CharacterItem& item) const {
        return _storage.id.storageType != StorageType::Player && NotEmptySlot(item) && item.GetItem()->restrictDealing;
    }

    UITextKeys StackRefusal(const IList<CharacterItem>& source, int index) const {
        if (!HoldsItemAt(source, index)) {
            return UI_ERROR_INVALID_ITEM_INDEX;
        }
        return _move.amount < 1 || _move.amount > source[index].amount ? UI_ERROR_NOT_ENOUGH_ITEMS : NONE;
    }

    void LogMoving(const std::string& action, const CharacterItem& moving) const {
        LogMove(_character, action, moving, "Moving Item Id: " + moving.id);
    }

    void DecreaseStored(int amount) {
        DecreaseItemsByIndex(_storage.items, _move.storageItemIndex, amount, _storage.limits.IsLimitSlot(), true);
    }

    /// Adds the item wherever there is room; false when there is none.
    bool AddToStorage(const CharacterItem& moving) {
        const InventoryLimits limits{
            .isLimitWeight = _storage.limits.IsLimitWeight(),
            .weightLimit = static_cast<float>(_storage.limits.weightLimit),
            .totalItemWeight = GetTotalItemWeight(_storage.items),
            .isLimitSlot = _storage.limits.IsLimitSlot(),
            .slotLimit = _storage.limits.slotLimit,
        };
        if (IncreasingItemsWillOverwhelming(_storage.items, moving.dataId, moving.amount, limits) ||
            !IncreaseItems(_storage.items, moving)) {
            return false;
        }
        LogMoving("MOVE_ITEM_TO_INVENTORY", moving);
        return true;
    }

    void SwapStacks() {
        CharacterItem stored = Stored().Clone(true);
        _storage.items.Set(_move.storageItemIndex, _inventory[_move.inventoryItemIndex].Clone(true));
        _inventory.Set(_move.inventoryItemIndex, std::move(stored));
    }

    UITextKeys TakeStack() {
        const CharacterItem moving = PartOf(Stored(), _move.amount);
        const int index = _move.inventoryItemIndex;
        if (!_inventory.HasIndex(index) || _inventory[index].dataId == moving.dataId) {
            if (IncreasingItemsWillOverwhelming(_character, moving.dataId, moving.amount) ||
                !IncreaseItems(_character, moving)) {
                return UI_ERROR_WILL_OVERWHELMING;
            }
        } else if (IsEmptySlot(_inventory[index])) {
            _inventory.Set(index, moving);
        } else if (IsRestricted(_inventory[index])) {
            return UI_ERROR_ITEM_DEALING_RESTRICTED;
        } else {
            SwapStacks();
            LogMove(_character, "MOVE_ITEM_FROM_STORAGE_SWAPPING", _inventory[index],
                    "Storage Item Id: " + _inventory[index].id);
            return NONE;
        }
        LogMoving("MOVE_ITEM_FROM_STORAGE", moving);
        DecreaseStored(moving.amount);
        return NONE;
    }

    UITextKeys StoreStack() {
        const int index = _move.inventoryItemIndex;
        const CharacterItem moving = PartOf(_inventory[index], _move.amount);
        if (IsRestricted(moving)) {
            return UI_ERROR_ITEM_DEALING_RESTRICTED;
        }
        if (!_storage.items.HasIndex(_move.storageItemIndex) || Stored().dataId == moving.dataId) {
            if (!AddToStorage(moving)) {
                return UI_ERROR_WILL_OVERWHELMING;
            }
        } else if (IsEmptySlot(Stored())) {
            _storage.items.Set(_move.storageItemIndex, moving);
        } else {
            SwapStacks();
            LogMove(_character, "MOVE_ITEM_TO_INVENTORY_SWAPPING", _inventory[index],
                    "Storage Item Id: " + _inventory[index].id, "Non EquipItem Id: " + Stored().id);
            return NONE;
        }
        DecreaseItemsByIndex(_character, index, moving.amount, true);
        return NONE;
    }

    /// An empty slot when the move names none.
    CharacterItem EquippedItem() const {
        if (IsHand()) {
            return ItemPlaces::HeldItem(_character, WeaponSet(), IsLeftHand());
        }
        const IList<CharacterItem>& worn = _character.EquipItems();
        return worn.HasIndex(_move.inventoryItemIndex) ? worn[_move.inventoryItemIndex] : CharacterItem::Empty;
    }

    UITextKeys StoreEquipment() {
        const CharacterItem equipped = EquippedItem();
        if (IsEmptySlot(equipped)) {
            return UI_ERROR_INVALID_ITEM_INDEX;
        }
        if (IsRestricted(equipped)) {
            return UI_ERROR_ITEM_DEALING_RESTRICTED;
        }
        const CharacterItem moving = equipped.Clone(true);
        if (HoldsItemAt(_storage.items, _move.storageItemIndex)) {
            const UITextKeys outcome = SwapWithEquipment();
            if (outcome == NONE) {
                LogMoving("MOVE_ITEM_TO_INVENTORY_SWAPPING", moving);
            }
            return outcome;
        }
        if (!AddToStorage(moving)) {
            return UI_ERROR_WILL_OVERWHELMING;
        }
        if (IsHand()) {
            ItemPlaces::PutInHand(_character, WeaponSet(), IsLeftHand(), CharacterItem::Empty);
        } else {
            _character.EquipItems().RemoveAt(_move.inventoryItemIndex);
        }
        return NONE;
    }

    /// Puts what came off, if anything, where the stored item was.
    void ReplaceStored(const CharacterItem& takenOff) {
        if (IsEmptySlot(takenOff)) {
            DecreaseStored(Stored().amount);
        } else {
            _storage.items.Set(_move.storageItemIndex, takenOff.Clone(true));
        }
    }

    UITextKeys SwapWithHand() {
        CharacterItem stored = Stored().Clone(true);
        UITextKeys refusal = NONE;
        HandsToClear toClear;
        if (!CanEquipWeapon(_character, stored, WeaponSet(), IsLeftHand(), refusal, &toClear)) {
            return refusal;
        }
        const CharacterItem held = EquippedItem();
        if (IsRestricted(held)) {
            return UI_ERROR_ITEM_DEALING_RESTRICTED;
        }
        const bool clearsOtherHand = IsLeftHand() ? toClear.shouldUnequipRightHand : toClear.shouldUnequipLeftHand;
        if (clearsOtherHand && !UnEquipWeapon(_character, WeaponSet(), !IsLeftHand(), false, refusal)) {
            return refusal;
        }
        ItemPlaces::PutInHand(_character, WeaponSet(), IsLeftHand(), std::move(stored));
        ReplaceStored(held);
        return NONE;
    }

    UITextKeys SwapWithArmor() {
        CharacterItem stored = Stored().Clone(true);
        stored.equipSlotIndex = _move.equipSlotIndexOrWeaponSet;
        UITextKeys refusal = NONE;
        int wornIndex = -1;
        if (!CanEquipItem(_character, stored, stored.equipSlotIndex, refusal, &wornIndex)) {
            return refusal;
        }
        CharacterItem worn = wornIndex >= 0 ? _character.EquipItems()[wornIndex] : CharacterItem::Empty;
        if (IsRestricted(worn)) {
            return UI_ERROR_ITEM_DEALING_RESTRICTED;
        }
        if (wornIndex >= 0) {
            _character.EquipItems().Set(wornIndex, std::move(stored));
        } else {
            _character.EquipItems().Add(std::move(stored));
        }
        worn.equipSlotIndex = 0;
        ReplaceStored(worn);
        return NONE;
    }

    IPlayerCharacterData& _character;
    IList<CharacterItem>& _inventory;
    const OpenedStorage& _storage;
    const StorageMove& _move;
};

} // namespace

inline namespace CharacterInventoryExtensions {

bool MoveItemFromStorage(IPlayerCharacterData& character, const OpenedStorage& storage, const StorageMove& move,
                         UITextKeys& gameMessage) {
    Mover mover(character, storage, move);
    return mover.Finish(mover.FromStorage(), gameMessage);
}

bool MoveItemToStorage(IPlayerCharacterData& character, const OpenedStorage& storage, const StorageMove& move,
                       UITextKeys& gameMessage) {
    Mover mover(character, storage, move);
    return mover.Finish(mover.ToStorage(), gameMessage);
}

bool SwapStorageItemWithEquipmentItem(IPlayerCharacterData& character, const OpenedStorage& storage,
                                      const StorageMove& move, UITextKeys& gameMessage) {
    Mover mover(character, storage, move);
    return mover.Finish(mover.SwapWithEquipment(), gameMessage);
}

bool SwapOrMergeStorageItem(IPlayerCharacterData& character, const OpenedStorage& storage, int fromIndex, int toIndex,
                            UITextKeys& gameMessage) {
    if (!ItemPlaces::AreTwoIndexes(storage.items, fromIndex, toIndex)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_INDEX);
    }
    const CharacterItem& target = storage.items[toIndex];
    LogMove(character, "SWAP_OR_MERGE_STORAGE", storage.items[fromIndex], "New Item: " + DefaultTitleOf(target),
            "New Amount: " + std::to_string(target.amount), "PLAYER_LOG_");
    if (ItemPlaces::SwapOrMerge(storage.items, fromIndex, toIndex)) {
        storage.items.Set(fromIndex, CharacterItem::Empty);
    }
    FillEmptySlots(storage.items, storage.limits.IsLimitSlot(), storage.limits.slotLimit);
    gameMessage = NONE;
    return true;
}

} // namespace CharacterInventoryExtensions

} // namespace Fenwyr
