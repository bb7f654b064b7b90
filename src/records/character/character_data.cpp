/*
 * Gives access to the selected weapon set, makes list changes mark the stat caches for rebuilding,
 * and orders player characters by their last update.
 */
#include "records/character/character_data.hpp"

#include "records/character/player_character_data.hpp"
#include "records/extensions/weapon_extensions.hpp"

namespace Fenwyr {

EquipWeapons ICharacterData::GetEquipWeapons() const {
    const IList<EquipWeapons>& sets = SelectableWeaponSets();
    return sets.HasIndex(EquipWeaponSet()) ? sets[EquipWeaponSet()] : EquipWeapons();
}

void ICharacterData::SetEquipWeapons(EquipWeapons value) {
    // Filling comes first so that the selected set can exist; if the index is still out of range
    // afterwards, the value is dropped.
    FillWeaponSetsIfNeeded(*this, EquipWeaponSet());
    if (SelectableWeaponSets().HasIndex(EquipWeaponSet())) {
        SelectableWeaponSets().Set(EquipWeaponSet(), std::move(value));
    }
}

CharacterData::CharacterData() {
    // `_skillUsages` is absent, so changes to it do not mark the caches.
    for (auto* listChanged :
         {&_selectableEquipWeapons.ListChanged, &_attributes.ListChanged, &_skills.ListChanged, &_buffs.ListChanged,
          &_equipItems.ListChanged, &_nonEquipItems.ListChanged, &_summons.ListChanged}) {
        listChanged->Add([this] { MarkToMakeCaches(); });
    }
}

PlayerCharacterDataLastUpdateComparer& PlayerCharacterDataLastUpdateComparer::Asc() {
    _sortMultiplier = 1;
    return *this;
}

PlayerCharacterDataLastUpdateComparer& PlayerCharacterDataLastUpdateComparer::Desc() {
    _sortMultiplier = -1;
    return *this;
}

int PlayerCharacterDataLastUpdateComparer::Compare(const IPlayerCharacterData* x, const IPlayerCharacterData* y) const {
    if (!x || !y) {
        // The sort direction is not applied here: a null comes before a character in both orders.
        return (x ? 1 : 0) - (y ? 1 : 0);
    }
    if (x->LastUpdate() == y->LastUpdate()) {
        return 0;
    }
    // With `Desc`, updates 5 and 9 compare as 1, which puts the later one first.
    return x->LastUpdate() < y->LastUpdate() ? -_sortMultiplier : _sortMultiplier;
}

} // namespace Fenwyr
