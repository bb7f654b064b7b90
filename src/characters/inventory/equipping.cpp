/*
 * Moves items between a character's inventory list and the hands or worn list that hold equipped
 * ones. An equip call copies the item from its inventory entry, runs the matching check, stows
 * whatever must come off, puts the item on and then closes the gap left in the inventory. An
 * unequip call is the stow step alone, behind a capacity check that the caller can switch off.
 * Checks come before the first change, which is what lets a refusal leave the character untouched.
 * Successful equips and unequips end in `Finish`, which tidies the empty slots.
 */
#include "characters/inventory/equipping.hpp"

#include "characters/inventory/item_places.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/refusal.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

using enum UITextKeys;
using enum WeaponItemEquipType;

/// Why the item cannot go into that hand, or `NONE`. No weapon stands for a shield.
UITextKeys HandRefusal(const IWeaponItem* weapon, bool isLeftHand) {
    // Treating a shield as `OffHandOnly` lets the same rules serve both kinds of item: the left
    // hand takes it, and the right hand refuses it with the message that names the left.
    const WeaponItemEquipType type = weapon ? GetEquipType(weapon) : OffHandOnly;
    const DualWieldRestriction restriction =
        type == DualWieldable ? GetDualWieldRestriction(weapon) : DualWieldRestriction::None;
    if (isLeftHand) {
        // A two-handed weapon counts as a right-hand item, so the left hand refuses it even when
        // both hands are empty.
        const bool needsRight =
            type == MainHandOnly || type == TwoHand || restriction == DualWieldRestriction::OffHandRestricted;
        return needsRight ? UI_ERROR_INVALID_EQUIP_POSITION_RIGHT_HAND : NONE;
    }
    const bool needsLeft = type == OffHandOnly || restriction == DualWieldRestriction::MainHandRestricted;
    return needsLeft ? UI_ERROR_INVALID_EQUIP_POSITION_LEFT_HAND : NONE;
}

/// Whether what the other hand holds must come off. No weapon stands for a shield.
bool ClashesWithOtherHand(const IWeaponItem* weapon, bool isLeftHand, const CharacterItem& other) {
    if (IsEmptySlot(other)) {
        return false;
    }
    // Something without a weapon type gives no value here, and comparing an empty optional with a
    // type below yields false, so such an item stays in the other hand unless a case clears
    // everything.
    const std::optional<WeaponItemEquipType> otherType = TryGetWeaponItemEquipType(other.GetWeaponItem());
    if (!weapon) {
        return otherType == TwoHand;
    }
    switch (GetEquipType(weapon)) {
    case MainHandOnly:
        return otherType.has_value();
    case DualWieldable:
        // A dual-wieldable weapon shares the hands with another one. Going left, it drives out a
        // right-hand weapon that is main-hand or two-handed; going right, it drives out an
        // off-hand weapon.
        return isLeftHand ? otherType == MainHandOnly || otherType == TwoHand : otherType == OffHandOnly;
    default:
        return true;
    }
}

/// Gives the inventory index that the item went to, or -1 when there was none.
int Stow(ICharacterData& character, const CharacterItem& item, int expectedIndex = -1) {
    // An empty item must not be stored, since it would take an entry and hand the callers an index
    // that looks like a stowed item.
    return IsEmptySlot(item) ? -1 : AddOrSetNonEquipItems(character, item, expectedIndex);
}

// Copies the item before emptying the hand, because the copy is then the sole source for the
// inventory entry.
int StowHand(ICharacterData& character, std::uint8_t equipWeaponSet, bool isLeftHand, int expectedIndex = -1) {
    const CharacterItem item = ItemPlaces::HeldItem(character, equipWeaponSet, isLeftHand);
    ItemPlaces::PutInHand(character, equipWeaponSet, isLeftHand, CharacterItem::Empty);
    return Stow(character, item, expectedIndex);
}

// The piece leaves the worn list, so later entries there move down by one and indexes into that
// list taken earlier no longer hold.
int StowArmor(ICharacterData& character, int index, int expectedIndex = -1) {
    const CharacterItem item = character.EquipItems()[index];
    character.EquipItems().RemoveAt(index);
    return Stow(character, item, expectedIndex);
}

/// Clears the entry of an item that was just put on; what came off, if anything, takes its place.
void FillHole(IList<CharacterItem>& inventory, int holeIndex, int stowedIndex) {
    // The hole is still occupied while things are stowed, so they land elsewhere first. With the
    // hole at 2 and the stowed piece at 7, entry 7 is copied to 2 and then entry 7 is cleared.
    if (stowedIndex >= 0) {
        inventory.Set(holeIndex, inventory[stowedIndex]);
    }
    RemoveOrPlaceEmptySlot(inventory, stowedIndex >= 0 ? stowedIndex : holeIndex);
}

// Must come last: stowing may have appended an entry or left a gap, and tidying can shift entries,
// so inventory indexes from before this call should not be used after it.
bool Finish(ICharacterData& character, UITextKeys& gameMessage) {
    FillEmptySlots(character, true);
    gameMessage = NONE;
    return true;
}

} // namespace

inline namespace CharacterInventoryExtensions {

bool CanEquipWeapon(ICharacterData& character, const CharacterItem& equippingItem, std::uint8_t equipWeaponSet,
                    bool isLeftHand, UITextKeys& gameMessage, HandsToClear* handsToClear) {
    const IWeaponItem* weapon = equippingItem.GetWeaponItem();
    if ((!weapon && !equippingItem.GetShieldItem()) || equipWeaponSet >= GameAccess::Settings().maxEquipWeaponSet) {
        return Refuse(gameMessage, UI_ERROR_CANNOT_EQUIP);
    }
    if (!CanEquip(equippingItem.GetEquipmentItem(), &character, equippingItem.level, gameMessage)) {
        return false;
    }
    const std::vector<std::uint8_t>& allowedSets = GetEquippableSetIndexes(weapon);
    // An empty list of sets means that the weapon fits any set.
    if (!allowedSets.empty() && std::ranges::find(allowedSets, equipWeaponSet) == allowedSets.end()) {
        return Refuse(gameMessage, UI_ERROR_CANNOT_EQUIP);
    }
    gameMessage = HandRefusal(weapon, isLeftHand);
    if (gameMessage != NONE) {
        return false;
    }
    // Filled in once every check has passed, so a refused call leaves the caller's struct alone.
    if (handsToClear) {
        const bool clearsSame = NotEmptySlot(ItemPlaces::HeldItem(character, equipWeaponSet, isLeftHand));
        const bool clearsOther =
            ClashesWithOtherHand(weapon, isLeftHand, ItemPlaces::HeldItem(character, equipWeaponSet, !isLeftHand));
        // Translates "same hand" and "other hand" into right and left. For an item going left,
        // whatever the left hand holds is the same-hand case and the right hand is the other.
        handsToClear->shouldUnequipRightHand = isLeftHand ? clearsOther : clearsSame;
        handsToClear->shouldUnequipLeftHand = isLeftHand ? clearsSame : clearsOther;
    }
    return true;
}

bool CanEquipItem(ICharacterData& character, const CharacterItem& equippingItem, std::uint8_t equipSlotIndex,
                  UITextKeys& gameMessage, int* unEquippingIndex) {
    const IArmorItem* armor = equippingItem.GetArmorItem();
    if (!armor) {
        return Refuse(gameMessage, UI_ERROR_CANNOT_EQUIP);
    }
    if (!CanEquip(armor, &character, equippingItem.level, gameMessage)) {
        return false;
    }
    const ArmorType* armorType = armor->GetArmorType();
    // Slot indexes start at zero: with two equippable slots, 0 and 1 pass and 2 is refused.
    if (!armorType || equipSlotIndex >= armorType->equippableSlots) {
        return Refuse(gameMessage, UI_ERROR_CANNOT_EQUIP);
    }
    if (unEquippingIndex) {
        *unEquippingIndex = IndexOfEquipItemByEquipPosition(character, GetEquipPosition(armor), equipSlotIndex);
    }
    gameMessage = NONE;
    return true;
}

bool EquipWeapon(ICharacterData& character, int nonEquipIndex, std::uint8_t equipWeaponSet, bool isLeftHand,
                 UITextKeys& gameMessage) {
    IList<CharacterItem>& inventory = character.NonEquipItems();
    if (!inventory.HasIndex(nonEquipIndex)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_INDEX);
    }
    // A copy, because the entry it came from is overwritten or removed before the method ends.
    CharacterItem item = inventory[nonEquipIndex];
    HandsToClear toClear;
    if (!CanEquipWeapon(character, item, equipWeaponSet, isLeftHand, gameMessage, &toClear)) {
        return false;
    }
    // The item frees its own entry.
    if (UnEquipItemWillOverwhelming(character,
                                    int{toClear.shouldUnequipRightHand} + int{toClear.shouldUnequipLeftHand} - 1)) {
        return Refuse(gameMessage, UI_ERROR_WILL_OVERWHELMING);
    }

    const int rightIndex = toClear.shouldUnequipRightHand ? StowHand(character, equipWeaponSet, false) : -1;
    const int leftIndex = toClear.shouldUnequipLeftHand ? StowHand(character, equipWeaponSet, true) : -1;
    item.equipSlotIndex = equipWeaponSet;
    ItemPlaces::PutInHand(character, equipWeaponSet, isLeftHand, std::move(item));
    // When both hands were cleared, the right-hand item takes the hole and the left-hand one stays
    // where it was stowed.
    FillHole(inventory, nonEquipIndex, rightIndex >= 0 ? rightIndex : leftIndex);
    // With a slot limit of 20 and one free slot at 5, the right-hand item goes to 5 and the
    // left-hand one is appended at 20. Once the first has moved into the hole, slot 5 is free
    // again and takes the second, so the extra entry can be trimmed. Without a limit, entries are
    // removed instead, `leftIndex` may be out of date and no move is needed.
    if (rightIndex >= 0 && leftIndex >= 0 && GameAccess::Settings().IsLimitInventorySlot()) {
        MoveItemToEmptySlot(inventory, leftIndex);
    }
    return Finish(character, gameMessage);
}

bool EquipArmor(ICharacterData& character, int nonEquipIndex, std::uint8_t equipSlotIndex, UITextKeys& gameMessage) {
    IList<CharacterItem>& inventory = character.NonEquipItems();
    if (!inventory.HasIndex(nonEquipIndex)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_INDEX);
    }
    CharacterItem item = inventory[nonEquipIndex];
    int wornIndex = -1;
    if (!CanEquipItem(character, item, equipSlotIndex, gameMessage, &wornIndex)) {
        return false;
    }
    // No capacity check is needed, as at most one piece comes off and it takes the entry that the
    // new one leaves.
    const int stowedIndex = wornIndex >= 0 ? StowArmor(character, wornIndex) : -1;
    item.equipSlotIndex = equipSlotIndex;
    character.EquipItems().Add(std::move(item));
    FillHole(inventory, nonEquipIndex, stowedIndex);
    return Finish(character, gameMessage);
}

bool UnEquipWeapon(ICharacterData& character, std::uint8_t equipWeaponSet, bool isLeftHand, bool doNotValidate,
                   UITextKeys& gameMessage, int expectedUnequippedIndex) {
    // A set beyond the configured maximum can still be emptied as long as the character has an
    // entry for it.
    if (equipWeaponSet >= GameAccess::Settings().maxEquipWeaponSet &&
        !character.SelectableWeaponSets().HasIndex(equipWeaponSet)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_INDEX);
    }
    const bool holdsItem = NotEmptySlot(ItemPlaces::HeldItem(character, equipWeaponSet, isLeftHand));
    // An empty hand needs no room, so unequipping it succeeds even with a full inventory.
    if (!doNotValidate && holdsItem && UnEquipItemWillOverwhelming(character)) {
        return Refuse(gameMessage, UI_ERROR_WILL_OVERWHELMING);
    }
    StowHand(character, equipWeaponSet, isLeftHand, expectedUnequippedIndex);
    return Finish(character, gameMessage);
}

bool UnEquipArmor(ICharacterData& character, int index, bool doNotValidate, UITextKeys& gameMessage,
                  int expectedUnequippedIndex) {
    if (!character.EquipItems().HasIndex(index)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_INDEX);
    }
    if (!doNotValidate && NotEmptySlot(character.EquipItems()[index]) && UnEquipItemWillOverwhelming(character)) {
        return Refuse(gameMessage, UI_ERROR_WILL_OVERWHELMING);
    }
    StowArmor(character, index, expectedUnequippedIndex);
    return Finish(character, gameMessage);
}

bool SwapOrMergeItem(ICharacterData& character, int fromIndex, int toIndex, UITextKeys& gameMessage) {
    IList<CharacterItem>& inventory = character.NonEquipItems();
    if (!ItemPlaces::AreTwoIndexes(inventory, fromIndex, toIndex)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_INDEX);
    }
    if (ItemPlaces::SwapOrMerge(inventory, fromIndex, toIndex)) {
        // A true result means the source entry is used up and has to go; after a plain swap both
        // entries stay and there is nothing to tidy.
        RemoveOrPlaceEmptySlot(inventory, fromIndex);
        FillEmptySlots(character);
    }
    gameMessage = NONE;
    return true;
}

} // namespace CharacterInventoryExtensions

} // namespace Fenwyr
