/*
 * Holds the authored data of a weapon and serves it through the IWeaponItem getters, most of which
 * hand back a member as it stands. The exceptions are the weapon type and ammo ids, which are
 * filled in on first read behind const methods, and the four sound getters, which draw a random
 * entry at each call. A derived item calls the protected methods to bind the fields and to bring
 * older data up to date. Those first reads write to mutable members without a lock, so they must
 * not run on two threads at once.
 */
#pragma once

#include "engine/base/math/math.hpp"
#include "gamedata/combat/restrictions.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/presentation/audio_clip_with_volume_settings.hpp"
#include "gamedata/presentation/equipment_model.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
struct AudioClip;
} // namespace Engine

// Pointers are all this header needs of these types; code that looks inside one has to include its
// full definition.
class BaseItem;
class BaseWeaponAbility;
class WeaponType;

/// How a weapon's crosshair spreads and kicks.
struct CrosshairSetting {
    bool hidden = false;
    float expandPerFrame = 3.0f;
    float shrinkPerFrame = 8.0f;
    float minSpread = 10.0f;
    float maxSpread = 50.0f;
    float addSpreadWhileAttackAndMoving = 20.0f;
    float recoilPitch = 0.0f;
    float recoilYaw = 0.0f;
    float recoilRoll = 0.0f;

    void Describe(Engine::Fields& fields);
};

/// The sounds of one event of a weapon, such as firing.
struct WeaponSounds {
    // The one list that Pick draws from; a clip in the older members goes unused until it is moved
    // here.
    std::vector<AudioClipWithVolumeSettings> settings;
    /// Older fields; `MigrateAudioClips` moves them into `settings`.
    std::shared_ptr<Engine::AudioClip> clip;
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;

    // Null when there are no settings. The pointer leads into the vector, so adding or removing
    // settings can leave it dangling.
    const AudioClipWithVolumeSettings* Pick() const;
    // True if at least one clip was moved, which tells the caller that the data changed.
    bool MigrateAudioClips();
};

/// The fields behind `IWeaponItem`, shared by `WeaponItem` and the combined `Item`.
class WeaponTraits : public virtual IWeaponItem {
public:
    std::vector<EquipmentModel> offHandEquipmentModels;
    std::vector<EquipmentModel> sheathModels;
    std::vector<EquipmentModel> offHandSheathModels;
    /// When null, the first read stores the game's default type here.
    mutable WeaponType* weaponType = nullptr;
    bool doRecoilingAsAttackAnimation = false;
    DamageIncremental damageAmount;
    float increaseMagicalDamageRate = 0.0f;
    IncrementalMinMaxFloat harvestDamageAmount;
    // Left alone, the rate is 1 while reloading or charging but 0 while attacking, so a weapon
    // meant to allow movement during an attack has to set the last one.
    float moveSpeedRateWhileReloading = 1.0f;
    float moveSpeedRateWhileCharging = 1.0f;
    float moveSpeedRateWhileAttacking = 0.0f;
    MovementRestriction movementRestrictionWhileReloading;
    MovementRestriction movementRestrictionWhileCharging;
    MovementRestriction movementRestrictionWhileAttacking;
    ActionRestriction attackRestriction;
    ActionRestriction reloadRestriction;
    // Null entries and repeats are allowed, since AmmoItemIds skips both. The pointers are not
    // owned: nothing here deletes them.
    std::vector<BaseItem*> ammoItems;
    // At 0 the weapon does not count as reloadable; IsReloadable asks for more than 0.
    int ammoCapacity = 0;
    /// The older form of `weaponAbilities`.
    BaseWeaponAbility* weaponAbility = nullptr;
    // Filled from weaponAbility by MigrateWeapon, but only when it is empty; entries already here
    // win over the older field.
    std::vector<BaseWeaponAbility*> weaponAbilities;
    CrosshairSetting crosshairSetting;
    WeaponSounds launchSounds;
    WeaponSounds reloadSounds;
    WeaponSounds reloadedSounds;
    WeaponSounds emptySounds;
    FireType fireType = FireType::SingleFire;
    float rateOfFire = 0.0f;
    float reloadDuration = 0.0f;
    int maxAmmoEachReload = 0;
    Vector2 fireSpreadRange;
    std::uint8_t fireSpreadAmount = 0;
    float recoil = 1.0f;
    float chargeDuration = 0.0f;
    bool destroyImmediatelyAfterFired = false;
    bool evolutionPoint = false;

    WeaponType* GetWeaponType() const final;
    bool DoRecoilingAsAttackAnimation() const final { return doRecoilingAsAttackAnimation; }
    const std::vector<EquipmentModel>& OffHandEquipmentModels() const final { return offHandEquipmentModels; }
    // Not final, unlike most getters here, because the combined Item overrides it again, as it
    // does WeaponAbilities.
    const std::vector<EquipmentModel>& SheathModels() const override { return sheathModels; }
    const std::vector<EquipmentModel>& OffHandSheathModels() const final { return offHandSheathModels; }
    const DamageIncremental& GetDamageAmount() const final { return damageAmount; }
    float IncreaseMagicalDamageRate() const final { return increaseMagicalDamageRate; }
    const IncrementalMinMaxFloat& HarvestDamageAmount() const final { return harvestDamageAmount; }
    float MoveSpeedRateWhileReloading() const final { return moveSpeedRateWhileReloading; }
    float MoveSpeedRateWhileCharging() const final { return moveSpeedRateWhileCharging; }
    float MoveSpeedRateWhileAttacking() const final { return moveSpeedRateWhileAttacking; }
    const MovementRestriction& MovementRestrictionWhileReloading() const final {
        return movementRestrictionWhileReloading;
    }
    const MovementRestriction& MovementRestrictionWhileCharging() const final {
        return movementRestrictionWhileCharging;
    }
    const MovementRestriction& MovementRestrictionWhileAttacking() const final {
        return movementRestrictionWhileAttacking;
    }
    const ActionRestriction& AttackRestriction() const final { return attackRestriction; }
    const ActionRestriction& ReloadRestriction() const final { return reloadRestriction; }
    // The reference is to the cached list inside this object, so it lives no longer than the
    // object does.
    const std::vector<int>& AmmoItemIds() const final;
    int AmmoCapacity() const final { return ammoCapacity; }
    const std::vector<BaseWeaponAbility*>& WeaponAbilities() const override { return weaponAbilities; }
    const CrosshairSetting& GetCrosshairSetting() const final { return crosshairSetting; }
    // Each call draws anew, so code that needs both the clip and its volume from one entry should
    // keep the returned pointer rather than call twice.
    const AudioClipWithVolumeSettings* LaunchClip() const final { return launchSounds.Pick(); }
    const AudioClipWithVolumeSettings* ReloadClip() const final { return reloadSounds.Pick(); }
    const AudioClipWithVolumeSettings* ReloadedClip() const final { return reloadedSounds.Pick(); }
    const AudioClipWithVolumeSettings* EmptyClip() const final { return emptySounds.Pick(); }
    FireType GetFireType() const final { return fireType; }
    float RateOfFire() const final { return rateOfFire; }
    float ReloadDuration() const final { return reloadDuration; }
    int MaxAmmoEachReload() const final { return maxAmmoEachReload; }
    Vector2 FireSpreadRange() const final { return fireSpreadRange; }
    std::uint8_t FireSpreadAmount() const final { return fireSpreadAmount; }
    float Recoil() const final { return recoil; }
    float ChargeDuration() const final { return chargeDuration; }
    bool DestroyImmediatelyAfterFired() const final { return destroyImmediatelyAfterFired; }
    bool EvolutionPoint() const final { return evolutionPoint; }

protected:
    // Not virtual, so a derived item has to call it from its own Describe or the weapon fields
    // stay unbound.
    void DescribeWeapon(Engine::Fields& fields);
    // True if the ability list or a sound group changed.
    bool MigrateWeapon();

private:
    // No value means not built yet, which differs from a built but empty list. Nothing resets it,
    // so later edits to ammoItems do not show up in AmmoItemIds.
    mutable std::optional<std::vector<int>> _ammoItemIds;
};

} // namespace Fenwyr
