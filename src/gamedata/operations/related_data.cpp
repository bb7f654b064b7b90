/*
 * Registers game data, entity prefabs and asset references with `GameInstance`, through one
 * overload of `Add` for each kind. The static type of the argument picks the overload, and the
 * overload picks the collection, so a caller names neither. No state is kept here, and the
 * overloads that take game data or a prefab hand the pointer on without checking it. A weighted
 * item table is the exception: it is checked for null, and its contents are added in its place.
 */
#include "gamedata/related_data.hpp"

#include "core/assets/asset_references.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {

namespace RelatedData {

void Add(AmmoType* ammoType) {
    GameInstance::AddGameData(GameInstance::AmmoTypes, ammoType);
}

void Add(ArmorType* armorType) {
    GameInstance::AddGameData(GameInstance::ArmorTypes, armorType);
}

void Add(Attribute* attribute) {
    GameInstance::AddGameData(GameInstance::Attributes, attribute);
}

// Characters are registered through a call that takes a group, hence the braces, which make a list
// of one.
void Add(BaseCharacter* character) {
    GameInstance::AddCharacters({character});
}

// A pointer to a class derived from `BaseItem` converts to this parameter, so kinds of item need
// no overload of their own to land in `Items`.
void Add(BaseItem* item) {
    GameInstance::AddGameData(GameInstance::Items, item);
}

void Add(BaseMapInfo* mapInfo) {
    GameInstance::AddMapInfos({mapInfo});
}

void Add(BaseNpcDialog* dialog) {
    GameInstance::AddGameData(GameInstance::NpcDialogs, dialog);
}

void Add(BaseSkill* skill) {
    GameInstance::AddGameData(GameInstance::Skills, skill);
}

void Add(Currency* currency) {
    GameInstance::AddGameData(GameInstance::Currencies, currency);
}

void Add(DamageElement* element) {
    GameInstance::AddGameData(GameInstance::DamageElements, element);
}

void Add(EquipmentSet* equipmentSet) {
    GameInstance::AddGameData(GameInstance::EquipmentSets, equipmentSet);
}

void Add(Faction* faction) {
    GameInstance::AddGameData(GameInstance::Factions, faction);
}

void Add(Quest* quest) {
    GameInstance::AddGameData(GameInstance::Quests, quest);
}

void Add(StatusEffect* statusEffect) {
    GameInstance::AddGameData(GameInstance::StatusEffects, statusEffect);
}

void Add(WeaponType* weaponType) {
    GameInstance::AddGameData(GameInstance::WeaponTypes, weaponType);
}

void Add(BaseMonsterCharacterEntity* prefab) {
    GameInstance::AddGameEntity(GameInstance::MonsterCharacterEntities, prefab);
}

void Add(BuildingEntity* prefab) {
    GameInstance::AddGameEntity(GameInstance::BuildingEntities, prefab);
}

void Add(VehicleEntity* prefab) {
    GameInstance::AddGameEntity(GameInstance::VehicleEntities, prefab);
}

// References go to the `Addressable` collections, apart from the prefabs added by pointer, so
// adding a reference here puts nothing in `MonsterCharacterEntities`.
void Add(const AssetReferenceBaseMonsterCharacterEntity& reference) {
    GameInstance::AddAssetReference(GameInstance::AddressableMonsterCharacterEntities, reference);
}

void Add(const AssetReferenceBuildingEntity& reference) {
    GameInstance::AddAssetReference(GameInstance::AddressableBuildingEntities, reference);
}

void Add(const AssetReferenceVehicleEntity& reference) {
    GameInstance::AddAssetReference(GameInstance::AddressableVehicleEntities, reference);
}

// The null check has to come before `randomItems` is read, and a null table adds nothing. The list
// then goes to the overload that its own type selects.
void Add(ItemRandomByWeightTable* table) {
    if (table) {
        Add(table->randomItems);
    }
}

} // namespace RelatedData

} // namespace Fenwyr
