/*
 * Turns a wish to equip or take off an item into the matching armour or weapon request. One way of
 * equipping picks the place itself, from the item and from what is worn; the other takes the place
 * from the caller. Both check the level first and send nothing when it falls short. The helpers
 * only read the character; the change itself is left to the request.
 */
#include "net/client/equip_requests.hpp"

#include "game/game_instance.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character/i_character_data.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// A weapon that is not dual-wieldable has a fixed side: left for an off-hand-only one, right for
// the rest. A dual-wieldable one goes by its restriction and by what the hands hold.
bool BelongsInLeftHand(const IWeaponItem* weapon, const ICharacterData& character) {
    if (GetEquipType(weapon) != WeaponItemEquipType::DualWieldable) {
        return GetEquipType(weapon) == WeaponItemEquipType::OffHandOnly;
    }
    const DualWieldRestriction restriction = GetDualWieldRestriction(weapon);
    const IWeaponItem* rightHand = GetRightHandWeaponItem(character.GetEquipWeapons());
    // With the right hand empty the weapon goes there, unless its restriction keeps it out of the
    // main hand.
    if (!rightHand) {
        return restriction == DualWieldRestriction::MainHandRestricted;
    }
    // The new weapon takes the right hand when the one held there cannot be paired, or when it may
    // not go left itself.
    if (GetEquipType(rightHand) != WeaponItemEquipType::DualWieldable ||
        restriction == DualWieldRestriction::OffHandRestricted) {
        return false;
    }
    // The off hand is for a second weapon. When it already holds one, the weapon worn goes in for the weaker of the
    // two, so that a second copy of the better one does not take the better one's place.
    const EquipWeapons& weapons = character.GetEquipWeapons();
    if (restriction == DualWieldRestriction::None && GetLeftHandWeaponItem(weapons)) {
        // Right 50 and left 30 puts the new weapon left; right 30 and left 50 puts it right. Equal
        // points go left.
        return weapons.rightHand.GetWeaponDamageBattlePoints() >= weapons.leftHand.GetWeaponDamageBattlePoints();
    }
    return true;
}

/// The first free one, or else the last.
std::uint8_t ChooseArmorSlot(const ArmorType* armorType, const ICharacterData& character) {
    // With two slots and slot 0 taken this gives 1; with both taken it gives 2 - 1 = 1 again, so
    // the last piece is the one to replace. Only armour of the same type takes a slot, and an item
    // without a type has one slot.
    const int slotCount = armorType ? armorType->equippableSlots : 1;
    for (int slot = 0; slot < slotCount; ++slot) {
        const bool isTaken = std::ranges::any_of(character.EquipItems(), [&](const CharacterItem& worn) {
            return worn.equipSlotIndex == slot && worn.GetArmorItem() &&
                   worn.GetArmorItem()->GetArmorType() == armorType;
        });
        if (!isTaken) {
            return static_cast<std::uint8_t>(slot);
        }
    }
    return static_cast<std::uint8_t>(slotCount - 1);
}

bool IsHand(InventoryType inventoryType) {
    return inventoryType == InventoryType::EquipWeaponRight || inventoryType == InventoryType::EquipWeaponLeft;
}

/// An item that asks for a higher level than the character has is refused here, with the level that it needs, where
/// the host's answer could only say that the level falls short.
bool TellsLevelShort(const ICharacterData& character, int nonEquipIndex) {
    const CharacterItem* item =
        character.NonEquipItems().HasIndex(nonEquipIndex) ? &character.NonEquipItems()[nonEquipIndex] : nullptr;
    const IEquipmentItem* equipment = item ? item->GetEquipmentItem() : nullptr;
    const int needed = equipment ? equipment->Requirement().level : 0;
    // A bad index or an item that is no equipment needs level 0, so any level from 0 up returns
    // here before the item is used below. A need of 12 stops level 11 but not level 12.
    if (character.Level() >= needed) {
        return false;
    }
    ClientGenericActions::TellLevelNeeded(item->GetItem()->Title(), needed, character.Level());
    return true;
}

} // namespace

inline namespace ClientInventoryHandlersExtensions {

bool RequestEquipItem(IClientInventoryHandlers& handlers, const ICharacterData& playerCharacter, int nonEquipIndex,
                      std::uint8_t equipWeaponSet, ResponseCallback<ResponseEquipArmorMessage> responseEquipArmor,
                      ResponseCallback<ResponseEquipWeaponMessage> responseEquipWeapon) {
    // Checked here because the list is indexed directly below, while the level check lets a bad
    // index pass.
    if (!playerCharacter.NonEquipItems().HasIndex(nonEquipIndex)) {
        return false;
    }
    if (TellsLevelShort(playerCharacter, nonEquipIndex)) {
        return false;
    }
    const CharacterItem& item = playerCharacter.NonEquipItems()[nonEquipIndex];
    if (item.GetWeaponItem() || item.GetShieldItem()) {
        // A shield always goes left, and the order of the tests means that BelongsInLeftHand gets
        // only a real weapon.
        const bool isLeftHand = !item.GetWeaponItem() || BelongsInLeftHand(item.GetWeaponItem(), playerCharacter);
        return handlers.RequestEquipWeapon({nonEquipIndex, equipWeaponSet, isLeftHand}, std::move(responseEquipWeapon));
    }
    if (const IArmorItem* armor = item.GetArmorItem()) {
        return handlers.RequestEquipArmor({nonEquipIndex, ChooseArmorSlot(armor->GetArmorType(), playerCharacter)},
                                          std::move(responseEquipArmor));
    }
    return false;
}

bool RequestEquipItem(IClientInventoryHandlers& handlers, int nonEquipIndex, InventoryType inventoryType,
                      std::uint8_t equipSlotIndex, ResponseCallback<ResponseEquipArmorMessage> responseEquipArmor,
                      ResponseCallback<ResponseEquipWeaponMessage> responseEquipWeapon) {
    // Without a playing character the level check is skipped and the request can still go out.
    if (const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
        character && TellsLevelShort(*character, nonEquipIndex)) {
        return false;
    }
    if (inventoryType == InventoryType::EquipItems) {
        return handlers.RequestEquipArmor({nonEquipIndex, equipSlotIndex}, std::move(responseEquipArmor));
    }
    if (IsHand(inventoryType)) {
        const bool isLeftHand = inventoryType == InventoryType::EquipWeaponLeft;
        return handlers.RequestEquipWeapon({nonEquipIndex, equipSlotIndex, isLeftHand}, std::move(responseEquipWeapon));
    }
    return false;
}

// Taking off has no level check. Armour is named by equipItemIndex and a hand by its weapon set
// and side, so each branch ignores the other's argument.
bool RequestUnEquipItem(IClientInventoryHandlers& handlers, InventoryType inventoryType, int equipItemIndex,
                        std::uint8_t equipWeaponSet, int nonEquipIndex,
                        ResponseCallback<ResponseUnEquipArmorMessage> responseUnEquipArmor,
                        ResponseCallback<ResponseUnEquipWeaponMessage> responseUnEquipWeapon) {
    if (inventoryType == InventoryType::EquipItems) {
        return handlers.RequestUnEquipArmor({equipItemIndex, nonEquipIndex}, std::move(responseUnEquipArmor));
    }
    if (IsHand(inventoryType)) {
        const bool isLeftHand = inventoryType == InventoryType::EquipWeaponLeft;
        return handlers.RequestUnEquipWeapon({equipWeaponSet, isLeftHand, nonEquipIndex},
                                             std::move(responseUnEquipWeapon));
    }
    return false;
}

} // namespace ClientInventoryHandlersExtensions

} // namespace Fenwyr
