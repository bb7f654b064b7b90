#pragma once

#include "core/text/ui_text_keys.hpp"
#include "records/character/i_character_data.hpp"

namespace Fenwyr {

/// The hands that must be emptied before something can be held.
struct HandsToClear {
    bool shouldUnequipRightHand = false;
    bool shouldUnequipLeftHand = false;
};

/// Moves between the inventory and what a character wears. Indexes may come straight from a client; a refusal gives its
/// reason and changes nothing.
inline namespace CharacterInventoryExtensions {

bool CanEquipWeapon(ICharacterData& character, const CharacterItem& equippingItem, std::uint8_t equipWeaponSet,
                    bool isLeftHand, UITextKeys& gameMessage, HandsToClear* handsToClear = nullptr);
/// `unEquippingIndex` receives the worn piece that is in the way, or -1.
bool CanEquipItem(ICharacterData& character, const CharacterItem& equippingItem, std::uint8_t equipSlotIndex,
                  UITextKeys& gameMessage, int* unEquippingIndex = nullptr);

bool EquipWeapon(ICharacterData& character, int nonEquipIndex, std::uint8_t equipWeaponSet, bool isLeftHand,
                 UITextKeys& gameMessage);
bool EquipArmor(ICharacterData& character, int nonEquipIndex, std::uint8_t equipSlotIndex, UITextKeys& gameMessage);

// The item goes to `expectedUnequippedIndex` if that is an empty slot. `doNotValidate` ignores the slot limit.
bool UnEquipWeapon(ICharacterData& character, std::uint8_t equipWeaponSet, bool isLeftHand, bool doNotValidate,
                   UITextKeys& gameMessage, int expectedUnequippedIndex = -1);
bool UnEquipArmor(ICharacterData& character, int index, bool doNotValidate, UITextKeys& gameMessage,
                  int expectedUnequippedIndex = -1);

/// Merges two stacks of one item and level unless either is full, and otherwise swaps the entries.
bool SwapOrMergeItem(ICharacterData& character, int fromIndex, int toIndex, UITextKeys& gameMessage);

} // namespace CharacterInventoryExtensions

} // namespace Fenwyr
