#pragma once

#include "entities/combat/hits/hit_register_data.hpp"
#include "entities/damage/damage_hit.hpp"
#include "gamedata/combat/damage_info.hpp"

#include <optional>

namespace Fenwyr {

/// Where damage starts, and which way it goes.
struct DamagePose {
    Vector3 position;
    Vector3 direction;
    Quaternion rotation;
};

inline namespace DamageInfoExtensions {

/// Nothing when the aim needs a damage transform and there is none. `stagger` is added to the Euler angles, in 3D.
std::optional<DamagePose> GetDamagePositionAndRotation(const IDamageInfo& damageInfo, BaseCharacterEntity& attacker,
                                                       bool isLeftHand, const AimPosition& aimPosition,
                                                       const Vector3& stagger);
/// A 2D missile flies along its negative Y axis.
Quaternion GetDamageRotation2D(const Vector2& aimDirection);
Quaternion GetDamageRotation3D(const Vector3& damagePosition, const Vector3& aimPosition, const Vector3& stagger);

} // namespace DamageInfoExtensions

/// A launch that has been aimed: how every kind of delivery begins.
struct DamageShot {
    DamagePose pose;
    /// Comes from where the attacker stands.
    DamageHit hit;
    HitRegisterData report;

    /// The launch's deviation in degrees, the same on every peer.
    static Vector3 DrawStagger(const DamageLaunch& launch);
    /// Nothing without the attacker, the trigger's damage or a place to start from.
    static std::optional<DamageShot> Aim(const IDamageInfo& damageInfo, const DamageLaunch& launch);
};

} // namespace Fenwyr
