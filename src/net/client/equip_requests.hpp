#pragma once

#include "game/handlers/inventory_handlers.hpp"
#include "net/protocol/inventory_messages.hpp"

namespace Fenwyr {

class ICharacterData;

/// These send nothing, and call nobody back, for an item or a place that is not one of equipment. Each answers whether
/// it sent a request.
inline namespace ClientInventoryHandlersExtensions {

/// Chooses the hand or the armour slot from the item and from what the character wears.
bool RequestEquipItem(IClientInventoryHandlers& handlers, const ICharacterData& playerCharacter, int nonEquipIndex,
                      std::uint8_t equipWeaponSet, ResponseCallback<ResponseEquipArmorMessage> responseEquipArmor,
                      ResponseCallback<ResponseEquipWeaponMessage> responseEquipWeapon);
/// To a chosen place; for a hand, `equipSlotIndex` is the weapon set.
bool RequestEquipItem(IClientInventoryHandlers& handlers, int nonEquipIndex, InventoryType inventoryType,
                      std::uint8_t equipSlotIndex, ResponseCallback<ResponseEquipArmorMessage> responseEquipArmor,
                      ResponseCallback<ResponseEquipWeaponMessage> responseEquipWeapon);
/// `nonEquipIndex` is where the item should go.
bool RequestUnEquipItem(IClientInventoryHandlers& handlers, InventoryType inventoryType, int equipItemIndex,
                        std::uint8_t equipWeaponSet, int nonEquipIndex,
                        ResponseCallback<ResponseUnEquipArmorMessage> responseUnEquipArmor,
                        ResponseCallback<ResponseUnEquipWeaponMessage> responseUnEquipWeapon);

} // namespace ClientInventoryHandlersExtensions

} // namespace Fenwyr
