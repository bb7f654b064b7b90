#pragma once

#include "core/text/ui_text_keys.hpp"
#include "game/definitions/storage.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

/// A storage that a player has open. The caller stores the changed list and tells those who watch it.
struct OpenedStorage {
    StorageId id;
    Storage limits;
    IList<CharacterItem>& items;
};

/// The two ends of a move between a storage and a character, in either direction.
struct StorageMove {
    /// As a destination, an index outside the list means wherever there is room; so does `inventoryItemIndex`.
    int storageItemIndex = -1;
    /// Anything but a hand or the worn items counts as the inventory.
    InventoryType inventoryType = InventoryType::NonEquipItems;
    int inventoryItemIndex = -1;
    /// Equipment, and a swap with another item, always moves whole.
    int amount = 0;
    /// The weapon set of a hand, or the slot of a piece of armour.
    std::uint8_t equipSlotIndexOrWeaponSet = 0;
};

/// Whatever moves gets a new id. A refusal gives its reason and changes nothing.
inline namespace CharacterInventoryExtensions {

bool MoveItemFromStorage(IPlayerCharacterData& character, const OpenedStorage& storage, const StorageMove& move,
                         UITextKeys& gameMessage);
bool MoveItemToStorage(IPlayerCharacterData& character, const OpenedStorage& storage, const StorageMove& move,
                       UITextKeys& gameMessage);
/// Puts a stored item on; what was worn there takes its place in the storage.
bool SwapStorageItemWithEquipmentItem(IPlayerCharacterData& character, const OpenedStorage& storage,
                                      const StorageMove& move, UITextKeys& gameMessage);
bool SwapOrMergeStorageItem(IPlayerCharacterData& character, const OpenedStorage& storage, int fromIndex, int toIndex,
                            UITextKeys& gameMessage);

} // namespace CharacterInventoryExtensions

} // namespace Fenwyr
