/*
 * Reads, replaces and removes one record of a character, wherever it is kept. The constructor
 * takes a copy of the record, and List separates the two kinds of place by returning null for a
 * hand. Write and Destroy then look the entry up again, as the list may have changed since. The
 * place keeps a reference to the character, which must outlive it.
 */
#include "gamedata/items/workshop/item_place.hpp"

#include "records/character/character_item.hpp"
#include "records/character/i_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"

#include <utility>

namespace Fenwyr {

ItemPlace::ItemPlace(ICharacterData& character, InventoryType type, int index)
    : _character(character), _type(type), _index(index) {
    if (const IList<CharacterItem>* list = List()) {
        _record = list->HasIndex(index) ? (*list)[index] : CharacterItem::Empty;
    } else {
        const EquipWeapons weapons = character.GetEquipWeapons();
        _record = type == InventoryType::EquipWeaponRight ? weapons.rightHand : weapons.leftHand;
    }
}

ItemPlace ItemPlace::RightHand(ICharacterData& character) {
    // A hand has no index. The -1 is never read, because List returns null for both hands.
    return {character, InventoryType::EquipWeaponRight, -1};
}

ItemPlace ItemPlace::LeftHand(ICharacterData& character) {
    return {character, InventoryType::EquipWeaponLeft, -1};
}

ItemPlace ItemPlace::EquipItem(ICharacterData& character, int index) {
    return {character, InventoryType::EquipItems, index};
}

ItemPlace ItemPlace::NonEquipItem(ICharacterData& character, int index) {
    return {character, InventoryType::NonEquipItems, index};
}

IList<CharacterItem>* ItemPlace::List() const {
    if (_type == InventoryType::NonEquipItems) {
        return &_character.NonEquipItems();
    }
    return _type == InventoryType::EquipItems ? &_character.EquipItems() : nullptr;
}

int ItemPlace::CurrentIndex() const {
    // Only for list places, since List is dereferenced; both callers test it first. If the record
    // was at 5 and an entry before it has gone, it is now at 4: the id at 5 no longer matches, and
    // the search by id finds it.
    const IList<CharacterItem>& list = *List();
    return list.HasIndex(_index) && list[_index].id == _record.id ? _index : IndexOf(list, _record.id);
}

void ItemPlace::Write(const CharacterItem& record) const {
    if (IList<CharacterItem>* list = List()) {
        // When the record has left the list the write is dropped, so it cannot land on another
        // record.
        if (const int index = CurrentIndex(); index >= 0) {
            list->Set(index, record);
        }
        return;
    }
    // Both hands are read and set together, so the other hand keeps its record.
    EquipWeapons weapons = _character.GetEquipWeapons();
    (_type == InventoryType::EquipWeaponRight ? weapons.rightHand : weapons.leftHand) = record;
    _character.SetEquipWeapons(std::move(weapons));
}

void ItemPlace::Destroy() const {
    IList<CharacterItem>* list = List();
    if (!list) {
        Write(CharacterItem::Empty);
    } else if (const int index = CurrentIndex(); index >= 0) {
        RemoveOrPlaceEmptySlot(*list, index);
    }
}

} // namespace Fenwyr
