/*
 * Carries what a player does with items: moving, equipping, dismantling, improving, repairing,
 * selling and sorting. Requests point at items by position, not by identity, so a position means
 * whatever lies there when the request is handled. Where an item may be in more than one place, an
 * InventoryType goes with the index. The answers say only how the request ended.
 */
#pragma once

#include "net/protocol/message_forms.hpp"
#include "records/character/character_item.hpp"

#include <vector>

namespace Fenwyr {

struct RequestSwapOrMergeItemMessage {
    int fromIndex = 0;
    int toIndex = 0;

    FENWYR_WIRE_FORM(fromIndex, toIndex);
};

// The weapon's place is a set and a hand, where armor has a single slot number.
struct RequestEquipWeaponMessage {
    int nonEquipIndex = 0;
    std::uint8_t equipWeaponSet = 0;
    bool isLeftHand = false;

    FENWYR_WIRE_FORM(nonEquipIndex, equipWeaponSet, isLeftHand);
};

struct RequestEquipArmorMessage {
    int nonEquipIndex = 0;
    // One byte here, but an int in RequestUnEquipArmorMessage; the two are different fields, and
    // the width of one must not be assumed for the other.
    std::uint8_t equipSlotIndex = 0;

    FENWYR_WIRE_FORM(nonEquipIndex, equipSlotIndex);
};

// The mirror of RequestEquipWeaponMessage, with the source again first: the set and hand are left,
// and `nonEquipIndex` is where the weapon is to go.
struct RequestUnEquipWeaponMessage {
    std::uint8_t equipWeaponSet = 0;
    bool isLeftHand = false;
    int nonEquipIndex = 0;

    FENWYR_WIRE_FORM(equipWeaponSet, isLeftHand, nonEquipIndex);
};

struct RequestUnEquipArmorMessage {
    int equipIndex = 0;
    int nonEquipIndex = 0;

    FENWYR_WIRE_FORM(equipIndex, nonEquipIndex);
};

struct RequestSwitchEquipWeaponSetMessage {
    std::uint8_t equipWeaponSet = 0;

    FENWYR_WIRE_FORM(equipWeaponSet);
};

struct RequestDismantleItemMessage {
    int index = 0;
    int amount = 0;

    FENWYR_WIRE_FORM(index, amount);
};

// Only positions are listed, so this cannot ask for part of a stack as RequestDismantleItemMessage
// can with its amount.
struct RequestDismantleItemsMessage {
    std::vector<int> selectedIndexes;

    void Serialize(ByteWriter& writer) const { writer.WriteIntArray(selectedIndexes); }

    void Deserialize(ByteReader& reader) { selectedIndexes = reader.ReadIntArray(); }
};

// Two indexes are at work: `index` finds the item within `inventoryType`, and `socketIndex` the
// socket within that item.
struct RequestEnhanceSocketItemMessage {
    InventoryType inventoryType = InventoryType::NonEquipItems;
    int index = 0;
    int enhancerId = 0;
    int socketIndex = 0;

    FENWYR_WIRE_FORM(inventoryType, index, enhancerId, socketIndex);
};

struct RequestRefineItemMessage {
    InventoryType inventoryType = InventoryType::NonEquipItems;
    int index = 0;
    std::vector<int> enhancerDataIds;

    // The item's place goes through the plain Write and the enhancers through WriteIntArray.
    // Deserialize has to keep both this order and this split.
    void Serialize(ByteWriter& writer) const {
        writer.Write(inventoryType, index);
        writer.WriteIntArray(enhancerDataIds);
    }

    void Deserialize(ByteReader& reader) {
        reader.Read(inventoryType, index);
        enhancerDataIds = reader.ReadIntArray();
    }
};

struct RequestRemoveEnhancerFromItemMessage {
    InventoryType inventoryType = InventoryType::NonEquipItems;
    int index = 0;
    int socketIndex = 0;

    FENWYR_WIRE_FORM(inventoryType, index, socketIndex);
};

struct RequestRepairItemMessage {
    InventoryType inventoryType = InventoryType::NonEquipItems;
    int index = 0;

    FENWYR_WIRE_FORM(inventoryType, index);
};

struct RequestSellItemMessage {
    int index = 0;
    int amount = 0;

    FENWYR_WIRE_FORM(index, amount);
};

// As with RequestDismantleItemsMessage, no amounts are sent. For positions 2 and 5 the array holds
// just 2 and 5.
struct RequestSellItemsMessage {
    std::vector<int> selectedIndexes;

    void Serialize(ByteWriter& writer) const { writer.WriteIntArray(selectedIndexes); }

    void Deserialize(ByteReader& reader) { selectedIndexes = reader.ReadIntArray(); }
};

struct RequestSortItemsMessage {
    bool asc = false;

    FENWYR_WIRE_FORM(asc);
};

// These add nothing to ResultMessage, so whatever changed in the inventory has to reach the player
// by another way than the answer.
struct ResponseSwapOrMergeItemMessage : ResultMessage {};
struct ResponseEquipWeaponMessage : ResultMessage {};
struct ResponseEquipArmorMessage : ResultMessage {};
struct ResponseUnEquipWeaponMessage : ResultMessage {};
struct ResponseUnEquipArmorMessage : ResultMessage {};
struct ResponseSwitchEquipWeaponSetMessage : ResultMessage {};
struct ResponseDismantleItemMessage : ResultMessage {};
struct ResponseDismantleItemsMessage : ResultMessage {};
struct ResponseEnhanceSocketItemMessage : ResultMessage {};
struct ResponseRefineItemMessage : ResultMessage {};
struct ResponseRemoveEnhancerFromItemMessage : ResultMessage {};
struct ResponseRepairItemMessage : ResultMessage {};
struct ResponseRepairEquipItemsMessage : ResultMessage {};
struct ResponseSellItemMessage : ResultMessage {};
struct ResponseSellItemsMessage : ResultMessage {};
struct ResponseSortItemsMessage : ResultMessage {};

} // namespace Fenwyr
