/*
 * Decides which weapon a character fights with, and the damage and movement rules that follow from
 * it. A monster entity with a definition takes its damage and attack speed rate from that
 * definition, whatever weapon is passed. Other characters use the given weapon and fall back first
 * to the default weapon item, then to the default weapon type. FillWeaponSetsIfNeeded makes sure
 * that a weapon set exists before it is selected.
 */
#include "engine/base/log.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/combat/restrictions.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

constexpr float kMoveSpeedRateWhileAttacking = 3.0f;

/// Null unless the character is a monster entity with a definition.
MonsterCharacter* MonsterOf(const ICharacterData& data) {
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(&data);
    return monster ? monster->characterDatabase : nullptr;
}

// Dereferences the default without a check, so the game settings have to supply a default weapon
// item.
const IWeaponItem& OrDefault(const IWeaponItem* weaponItem) {
    return weaponItem ? *weaponItem : *GameAccess::Settings().DefaultWeaponItem();
}

} // namespace

void FillWeaponSetsIfNeeded(ICharacterData& data, std::uint8_t equipWeaponSet) {
    // Only an entity that has a manager and is not on the server is turned away. Plain character
    // data and entities without a manager pass.
    if (const auto* entity = dynamic_cast<const BaseGameEntity*>(&data);
        entity && entity->Manager() && !entity->IsServer()) {
        Engine::Log::Warning("CharacterDataExtensions", "[FillWeaponSetsIfNeeded] Client can't fill weapon sets");
        return;
    }
    // The index itself must become valid, hence "<=": with one set present and equipWeaponSet 2,
    // two are added, making three. The counter is an int because a std::uint8_t could never pass
    // 255.
    for (int count = data.SelectableWeaponSets().Count(); count <= equipWeaponSet; ++count) {
        data.SelectableWeaponSets().Add({});
    }
}

CharacterItem GetAvailableWeapon(const ICharacterData& data, bool& isLeftHand) {
    const EquipWeapons weapons = data.GetEquipWeapons();
    // The flag is both a wish and an answer: it turns false when the left hand holds no weapon, so
    // the caller learns which hand was really chosen.
    isLeftHand = isLeftHand && GetLeftHandWeaponItem(weapons);
    if (isLeftHand) {
        return weapons.leftHand;
    }
    return GetRightHandWeaponItem(weapons) ? weapons.rightHand : CharacterItem::CreateDefaultWeapon();
}

DamageInfo& GetWeaponDamageInfo(const ICharacterData& data, bool& isLeftHand) {
    if (MonsterCharacter* monster = MonsterOf(data)) {
        // Monsters have no left-hand attack here, so the flag is cleared for the caller.
        isLeftHand = false;
        return monster->damageInfo;
    }
    return GetWeaponDamageInfo(data, GetAvailableWeapon(data, isLeftHand).GetWeaponItem());
}

// Returns a reference into the shared definition, not a copy, so a change through it affects
// everyone who uses that definition.
DamageInfo& GetWeaponDamageInfo(const ICharacterData& data, const IWeaponItem* weaponItem) {
    if (MonsterCharacter* monster = MonsterOf(data)) {
        return monster->damageInfo;
    }
    WeaponType* type = OrDefault(weaponItem).GetWeaponType();
    return (type ? type : GameAccess::DefaultWeaponType())->damageInfo;
}

// The reloading and charging rates and the three restrictions share one pattern: monsters are not
// slowed or restricted, and a null weapon reads as the default one.
float GetMoveSpeedRateWhileReloading(const ICharacterData& data, const IWeaponItem* weaponItem) {
    return MonsterOf(data) ? 1.0f : OrDefault(weaponItem).MoveSpeedRateWhileReloading();
}

float GetMoveSpeedRateWhileCharging(const ICharacterData& data, const IWeaponItem* weaponItem) {
    return MonsterOf(data) ? 1.0f : OrDefault(weaponItem).MoveSpeedRateWhileCharging();
}

// The weapon plays no part here: anyone but a defined monster gets the fixed rate.
float GetMoveSpeedRateWhileAttacking(const ICharacterData& data, const IWeaponItem* /*weaponItem*/) {
    const MonsterCharacter* monster = MonsterOf(data);
    return monster ? monster->moveSpeedRateWhileAttacking : kMoveSpeedRateWhileAttacking;
}

MovementRestriction GetMovementRestrictionWhileReloading(const ICharacterData& data, const IWeaponItem* weaponItem) {
    return MonsterOf(data) ? MovementRestriction::None : OrDefault(weaponItem).MovementRestrictionWhileReloading();
}

MovementRestriction GetMovementRestrictionWhileCharging(const ICharacterData& data, const IWeaponItem* weaponItem) {
    return MonsterOf(data) ? MovementRestriction::None : OrDefault(weaponItem).MovementRestrictionWhileCharging();
}

MovementRestriction GetMovementRestrictionWhileAttacking(const ICharacterData& data, const IWeaponItem* weaponItem) {
    return MonsterOf(data) ? MovementRestriction::None : OrDefault(weaponItem).MovementRestrictionWhileAttacking();
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
