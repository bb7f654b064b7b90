#include "characters/inventory/item_places.hpp"

#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"

namespace Fenwyr {

CharacterItem ItemPlaces::HeldItem(const ICharacterData& character, std::uint8_t equipWeaponSet, bool isLeftHand) {
    const IList<EquipWeapons>& sets = character.SelectableWeaponSets();
    if (!sets.HasIndex(equipWeaponSet)) {
        return {};
    }
    return isLeftHand ? sets[equipWeaponSet].leftHand : sets[equipWeaponSet].rightHand;
}

void ItemPlaces::PutInHand(ICharacterData& character, std::uint8_t equipWeaponSet, bool isLeftHand,
                           CharacterItem item) {
    FillWeaponSetsIfNeeded(character, equipWeaponSet);
    EquipWeapons weapons = character.SelectableWeaponSets()[equipWeaponSet];
    (isLeftHand ? weapons.leftHand : weapons.rightHand) = std::move(item);
    character.SelectableWeaponSets().Set(equipWeaponSet, std::move(weapons));
}

bool ItemPlaces::AreTwoIndexes(const IList<CharacterItem>& itemList, int fromIndex, int toIndex) {
    return itemList.HasIndex(fromIndex) && itemList.HasIndex(toIndex) && fromIndex != toIndex;
}

bool ItemPlaces::SwapOrMerge(IList<CharacterItem>& itemList, int fromIndex, int toIndex) {
    CharacterItem source = itemList[fromIndex];
    CharacterItem target = itemList[toIndex];
    const auto hasRoom = [](const CharacterItem& stack) {
        return NotEmptySlot(stack) && stack.amount < stack.GetMaxStack();
    };
    if (source.dataId == target.dataId && source.level == target.level && hasRoom(source) && hasRoom(target)) {
        const int moved = std::min(source.amount, target.GetMaxStack() - target.amount);
        target.amount += moved;
        source.amount -= moved;
        if (source.amount == 0) {
            itemList.Set(toIndex, std::move(target));
            return true;
        }
    } else {
        std::swap(source, target);
    }
    itemList.Set(fromIndex, std::move(source));
    itemList.Set(toIndex, std::move(target));
    return false;
}

} // namespace Fenwyr
