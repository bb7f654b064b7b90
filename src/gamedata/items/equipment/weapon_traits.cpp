/*
 * Binds a weapon's data to its field names, brings older data into its present form and answers
 * the lookups that need more than a plain read. MigrateWeapon has to run after the fields are
 * filled, because it moves the older ability and audio clips into the lists that the getters read.
 * The default weapon type and the ammo ids are worked out on first use and then stored, so the
 * ammo items must be complete before their ids are first asked for.
 */
#include "gamedata/items/equipment/weapon_traits.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"
#include "gamedata/presentation/audio_clip_with_volume_settings.hpp"

#include <algorithm>
#include <utility>

namespace Fenwyr {
namespace {

// The names come in the order single clip, clip list, settings. They are plain strings, so a
// swapped pair still compiles but binds the wrong member.
void DescribeSounds(Engine::Fields& fields, WeaponSounds& sounds, const char* clip, const char* clips,
                    const char* settings) {
    fields.Add(clip, sounds.clip);
    fields.Add(clips, sounds.clips);
    fields.Add(settings, sounds.settings);
}

} // namespace

void CrosshairSetting::Describe(Engine::Fields& fields) {
    fields.Add("hidden", hidden);
    fields.Add("expandPerFrame", expandPerFrame);
    fields.Add("shrinkPerFrame", shrinkPerFrame);
    fields.Add("minSpread", minSpread);
    fields.Add("maxSpread", maxSpread);
    fields.Add("addSpreadWhileAttackAndMoving", addSpreadWhileAttackAndMoving);
    fields.Add("recoilPitch", recoilPitch, Engine::Effect::None);
    fields.Add("recoilYaw", recoilYaw, Engine::Effect::None);
    fields.Add("recoilRoll", recoilRoll, Engine::Effect::None);
}

const AudioClipWithVolumeSettings* WeaponSounds::Pick() const {
    // Relies on Range leaving out its upper bound: three settings call Range(0, 3), and the index
    // must be 0, 1 or 2.
    return settings.empty() ? nullptr : &settings[Engine::Random::Range(0, static_cast<int>(settings.size()))];
}

bool WeaponSounds::MigrateAudioClips() {
    std::vector<std::shared_ptr<Engine::AudioClip>> moved = std::exchange(clips, {});
    // The exchange clears the single clip even when the list already holds it. With clips A and B,
    // a single A leaves A, B, while a single C gives A, B, C.
    if (const auto single = std::exchange(clip, nullptr); single && std::ranges::count(moved, single) == 0) {
        moved.push_back(single);
    }
    for (const auto& audioClip : moved) {
        // Moved clips go behind the settings already there. Both sources are empty by now, so a
        // second run adds nothing and returns false.
        settings.push_back({.audioClip = audioClip});
    }
    return !moved.empty();
}

WeaponType* WeaponTraits::GetWeaponType() const {
    if (!weaponType) {
        // If the default is null too, null is returned and the next call asks again.
        weaponType = GameAccess::DefaultWeaponType();
    }
    return weaponType;
}

const std::vector<int>& WeaponTraits::AmmoItemIds() const {
    // The optional marks the list as built, so even an empty result is not worked out twice. Items
    // with ids 5, 7, 5 and a null entry give 5, 7.
    if (!_ammoItemIds) {
        std::vector<int>& ids = _ammoItemIds.emplace();
        for (const BaseItem* item : ammoItems) {
            if (item && std::ranges::count(ids, item->DataId()) == 0) {
                ids.push_back(item->DataId());
            }
        }
    }
    return *_ammoItemIds;
}

void WeaponTraits::DescribeWeapon(Engine::Fields& fields) {
    fields.Add("offHandEquipmentModels", offHandEquipmentModels);
    fields.Add("sheathModels", sheathModels);
    fields.Add("offHandSheathModels", offHandSheathModels);
    fields.Add("weaponType", weaponType);
    fields.Add("doRecoilingAsAttackAnimation", doRecoilingAsAttackAnimation);
    fields.Add("damageAmount", damageAmount);
    fields.Add("increaseMagicalDamageRate", increaseMagicalDamageRate);
    fields.Add("harvestDamageAmount", harvestDamageAmount);
    fields.Add("moveSpeedRateWhileReloading", moveSpeedRateWhileReloading);
    fields.Add("moveSpeedRateWhileCharging", moveSpeedRateWhileCharging);
    fields.Add("moveSpeedRateWhileAttacking", moveSpeedRateWhileAttacking);
    fields.Add("movementRestrictionWhileReloading", movementRestrictionWhileReloading);
    fields.Add("movementRestrictionWhileCharging", movementRestrictionWhileCharging);
    fields.Add("movementRestrictionWhileAttacking", movementRestrictionWhileAttacking);
    fields.Add("attackRestriction", attackRestriction);
    fields.Add("reloadRestriction", reloadRestriction);
    fields.Add("ammoItems", ammoItems);
    fields.Add("ammoCapacity", ammoCapacity);
    fields.Add("weaponAbility", weaponAbility);
    fields.Add("weaponAbilities", weaponAbilities);
    fields.Add("crosshairSetting", crosshairSetting);
    DescribeSounds(fields, launchSounds, "launchClip", "launchClips", "launchClipSettings");
    DescribeSounds(fields, reloadSounds, "reloadClip", "reloadClips", "reloadClipSettings");
    DescribeSounds(fields, reloadedSounds, "reloadedClip", "reloadedClips", "reloadedClipSettings");
    DescribeSounds(fields, emptySounds, "emptyClip", "emptyClips", "emptyClipSettings");
    fields.Add("fireType", fireType);
    fields.Add("rateOfFire", rateOfFire);
    fields.Add("reloadDuration", reloadDuration);
    fields.Add("maxAmmoEachReload", maxAmmoEachReload);
    fields.Add("fireSpreadRange", fireSpreadRange);
    fields.Add("fireSpreadAmount", fireSpreadAmount);
    fields.Add("recoil", recoil);
    fields.Add("chargeDuration", chargeDuration);
    fields.Add("destroyImmediatelyAfterFired", destroyImmediatelyAfterFired);
    fields.Add("evolutionPoint", evolutionPoint);
}

bool WeaponTraits::MigrateWeapon() {
    // The single ability counts only while the list is empty. It stays set afterwards, and the
    // filled list is what keeps a second run from reporting a change.
    bool changed = weaponAbility && weaponAbilities.empty();
    if (changed) {
        weaponAbilities = {weaponAbility};
    }
    for (WeaponSounds* sounds : {&launchSounds, &reloadSounds, &reloadedSounds, &emptySounds}) {
        // The right side of |= runs even when changed is already true; a short-circuiting || would
        // leave the later sound groups unmoved.
        changed |= sounds->MigrateAudioClips();
    }
    return changed;
}

} // namespace Fenwyr
