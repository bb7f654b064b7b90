/*
 * Carries the opening of a storage and the moving of items into, out of and within it. Opening
 * takes only a type, while the later requests also give the owner's id, so that each names its
 * storage in full. The answers are bare results.
 */
#pragma once

#include "engine/replication/connection.hpp"
#include "net/protocol/message_forms.hpp"
#include "records/storage/storage_id.hpp"

#include <string>

namespace Fenwyr {

struct RequestOpenStorageMessage {
    StorageType storageType = StorageType::None;

    FENWYR_WIRE_FORM(storageType);
};

// The amount belongs to the side that the item leaves, here the storage.
// RequestMoveItemToStorageMessage has fields of the same types in the same order with the sides
// exchanged, so one read as the other would swap the meanings without failing.
struct RequestMoveItemFromStorageMessage {
    StorageType storageType = StorageType::None;
    std::string storageOwnerId;
    int storageItemIndex = 0;
    int storageItemAmount = 0;
    int inventoryItemIndex = 0;
    InventoryType inventoryType = InventoryType::NonEquipItems;
    std::uint8_t equipSlotIndexOrWeaponSet = 0;

    FENWYR_WIRE_FORM(storageType, storageOwnerId, storageItemIndex, storageItemAmount, inventoryItemIndex,
                     inventoryType, equipSlotIndexOrWeaponSet);
};

struct RequestMoveItemToStorageMessage {
    StorageType storageType = StorageType::None;
    std::string storageOwnerId;
    int inventoryItemIndex = 0;
    int inventoryItemAmount = 0;
    int storageItemIndex = 0;
    InventoryType inventoryType = InventoryType::NonEquipItems;
    // One byte serves for an armor slot or a weapon set, and has to be read together with
    // `inventoryType`.
    std::uint8_t equipSlotIndexOrWeaponSet = 0;

    FENWYR_WIRE_FORM(storageType, storageOwnerId, inventoryItemIndex, inventoryItemAmount, storageItemIndex,
                     inventoryType, equipSlotIndexOrWeaponSet);
};

struct RequestSwapOrMergeStorageItemMessage {
    StorageType storageType = StorageType::None;
    std::string storageOwnerId;
    int fromIndex = 0;
    int toIndex = 0;

    FENWYR_WIRE_FORM(storageType, storageOwnerId, fromIndex, toIndex);
};

struct ResponseOpenStorageMessage : ResultMessage {};
struct ResponseCloseStorageMessage : ResultMessage {};
struct ResponseMoveItemFromStorageMessage : ResultMessage {};
struct ResponseMoveItemToStorageMessage : ResultMessage {};
struct ResponseSwapOrMergeStorageItemMessage : ResultMessage {};

} // namespace Fenwyr
