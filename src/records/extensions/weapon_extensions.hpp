#pragma once

#include "core/amount_map.hpp"
#include "records/character/i_character_data.hpp"

#include <utility>
#include <vector>

namespace Fenwyr {

class DamageInfo;
struct MovementRestriction;

/// Stacks as they were before rounds were taken from them, each with the number taken.
using SpentAmmo = std::vector<std::pair<CharacterItem, int>>;

inline namespace CharacterDataExtensions {

/// Adds empty weapon sets until this one exists. A client's entity refuses, with a warning.
void FillWeaponSetsIfNeeded(ICharacterData& data, std::uint8_t equipWeaponSet);

/// The record that an attack uses: the asked hand's weapon, else the right hand's (which clears `isLeftHand`), else the
/// default weapon.
CharacterItem GetAvailableWeapon(const ICharacterData& data, bool& isLeftHand);
// A monster entity has its definition's values. For others, a missing weapon or weapon type is the default weapon.
DamageInfo& GetWeaponDamageInfo(const ICharacterData& data, bool& isLeftHand);
DamageInfo& GetWeaponDamageInfo(const ICharacterData& data, const IWeaponItem* weaponItem);
float GetMoveSpeedRateWhileReloading(const ICharacterData& data, const IWeaponItem* weaponItem);
float GetMoveSpeedRateWhileCharging(const ICharacterData& data, const IWeaponItem* weaponItem);
float GetMoveSpeedRateWhileAttacking(const ICharacterData& data, const IWeaponItem* weaponItem);
MovementRestriction GetMovementRestrictionWhileReloading(const ICharacterData& data, const IWeaponItem* weaponItem);
MovementRestriction GetMovementRestrictionWhileCharging(const ICharacterData& data, const IWeaponItem* weaponItem);
MovementRestriction GetMovementRestrictionWhileAttacking(const ICharacterData& data, const IWeaponItem* weaponItem);

int IndexOfAmmoItem(const ICharacterData& data, const AmmoType* ammoType);
/// Counts only the first kind of this type that the inventory holds, and gives that kind in `dataId`.
int CountAmmos(const ICharacterData& data, const AmmoType* ammoType, int* dataId = nullptr);
int CountAllAmmos(const ICharacterData& data, const AmmoType* ammoType);
int CountAllAmmos(const ICharacterData& data, const IWeaponItem* weaponItem);
/// Whether the weapon can fire `amount` rounds now.
bool ValidateAmmo(const ICharacterData& data, const CharacterItem& weapon, int amount,
                  bool validIfNoRequireAmmoType = true);

/// Takes all or nothing from the stacks of a type; the extra damage is the average over the kinds used.
bool DecreaseAmmos(IList<CharacterItem>& nonEquipItems, const AmmoType* ammoType, int amount,
                   DamageMap& increaseDamageAmounts, SpentAmmo* decreaseItems = nullptr);
bool DecreaseAmmos(ICharacterData& data, const AmmoType* ammoType, int amount, DamageMap& increaseDamageAmounts,
                   SpentAmmo* decreaseItems = nullptr);
/// Spends one use of a weapon, from its magazine if it has one and otherwise from the inventory.
bool DecreaseAmmos(EquipWeapons& equipWeapons, IList<CharacterItem>& nonEquipItems, bool isLimitSlot, int slotLimit,
                   CharacterItem weapon, bool isLeftHand, int amount, DamageMap& increaseDamages,
                   bool validIfNoRequireAmmoType = true);
bool DecreaseAmmos(ICharacterData& data, const CharacterItem& weapon, bool isLeftHand, int amount,
                   DamageMap& increaseDamages, bool validIfNoRequireAmmoType = true, bool applyChanges = true);

} // namespace CharacterDataExtensions
} // namespace Fenwyr
