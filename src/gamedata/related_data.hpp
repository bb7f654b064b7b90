#pragma once

#include "core/assets/asset_references.hpp"

#include <vector>

namespace Fenwyr {

class AmmoType;
class ArmorType;
class Attribute;
class BaseCharacter;
class BaseItem;
class BaseMapInfo;
class BaseMonsterCharacterEntity;
class BaseNpcDialog;
class BaseSkill;
class BuildingEntity;
class Currency;
class DamageElement;
class EquipmentSet;
class Faction;
class ItemRandomByWeightTable;
class Quest;
class StatusEffect;
class VehicleEntity;
class WeaponType;

/// What `PrepareRelatesData` uses to put the things that it refers to into the game instance's registries.
/// Null pointers and references without a key are skipped.
namespace RelatedData {

void Add(AmmoType* ammoType);
void Add(ArmorType* armorType);
void Add(Attribute* attribute);
void Add(BaseCharacter* character);
void Add(BaseItem* item);
void Add(BaseMapInfo* mapInfo);
void Add(BaseNpcDialog* dialog);
void Add(BaseSkill* skill);
void Add(Currency* currency);
void Add(DamageElement* element);
void Add(EquipmentSet* equipmentSet);
void Add(Faction* faction);
void Add(Quest* quest);
void Add(StatusEffect* statusEffect);
void Add(WeaponType* weaponType);
void Add(BaseMonsterCharacterEntity* prefab);
void Add(BuildingEntity* prefab);
void Add(VehicleEntity* prefab);
void Add(const AssetReferenceBaseMonsterCharacterEntity& reference);
void Add(const AssetReferenceBuildingEntity& reference);
void Add(const AssetReferenceVehicleEntity& reference);
/// The items of all the table's entries.
void Add(ItemRandomByWeightTable* table);

/// The definition that an amount record is about.
template <class Record>
    requires std::is_class_v<Record>
void Add(const Record& record) {
    if constexpr (requires { record.attribute; }) {
        Add(record.attribute);
    } else if constexpr (requires { record.damageElement; }) {
        Add(record.damageElement);
    } else if constexpr (requires { record.statusEffect; }) {
        Add(record.statusEffect);
    } else if constexpr (requires { record.skill; }) {
        Add(record.skill);
    } else if constexpr (requires { record.currency; }) {
        Add(record.currency);
    } else {
        Add(record.item);
    }
}

template <class Entry>
void Add(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        Add(entry);
    }
}

/// Each argument in turn.
template <class... Related>
void Register(const Related&... related) {
    (Add(related), ...);
}

} // namespace RelatedData

} // namespace Fenwyr
