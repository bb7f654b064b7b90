#pragma once

#include "engine/base/objects/record_list.hpp"
#include "records/character/character_item.hpp"

namespace Fenwyr {

class ICharacterData;

/// Where a character keeps the record that is being worked on: a hand, or an entry of one of its two item lists.
/// A list entry is followed by its id, because spending materials may shift the list.
class ItemPlace {
public:
    static ItemPlace RightHand(ICharacterData& character);
    static ItemPlace LeftHand(ICharacterData& character);
    /// An index outside the list gives a place that holds an empty slot.
    static ItemPlace EquipItem(ICharacterData& character, int index);
    static ItemPlace NonEquipItem(ICharacterData& character, int index);

    /// The record as it was when the place was taken.
    const CharacterItem& Record() const { return _record; }
    void Write(const CharacterItem& record) const;
    void Destroy() const;

private:
    ItemPlace(ICharacterData& character, InventoryType type, int index);
    Engine::IList<CharacterItem>* List() const;
    int CurrentIndex() const;

    ICharacterData& _character;
    InventoryType _type;
    int _index;
    CharacterItem _record;
};

} // namespace Fenwyr
