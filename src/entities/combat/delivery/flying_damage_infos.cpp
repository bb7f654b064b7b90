/*
 * Launches missiles and throwables, finds the muzzle for ranged deliveries and judges reported
 * missile hits. Both launches wait for the prefab, aim, take an instance from the pool and hand it
 * the hit and report through Setup. Apart from that, PrepareRelatesData loads the missile prefab
 * to note its cast radius and explosion distance. IsHitValid later reads those two numbers, so
 * they have to be in place before a report is judged by them.
 */
#include "core/assets/addressable_assets_manager.hpp"
#include "core/pool_system.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/carriers/missile_damage_entity.hpp"
#include "entities/combat/carriers/throwable_damage_entity.hpp"
#include "entities/combat/delivery/damage_infos.hpp"
#include "entities/combat/delivery/damage_shot.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "models/base_character_model.hpp"
#include "models/character_model_manager.hpp"

namespace Fenwyr {
namespace {

using AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab;

/// How much faster than its speed a reported missile may have been.
constexpr double kAcceptableSpeedRate = 1.05;
/// The cosine within which a hit box counts as lying on the missile's course.
constexpr float kOnCourse = 0.75f;

float Largest(const Vector3& value) {
    return std::max({value.x, value.y, value.z});
}

/// To the missile or, where it had already passed the box, to the box.
float FlownDistance(const HitRegisterData& hitData) {
    // Example: with the missile 10 from the origin and the box 8 away on its course, the result is
    // 8. With the box off to the side it stays 10.
    const float toMissile = Math::Distance(hitData.Origin, hitData.HitOrigin);
    if (!hitData.HitDestination) {
        return toMissile;
    }
    const Vector3 toBox = *hitData.HitDestination - hitData.Origin;
    // A cosine of 0.75 is about 41 degrees to either side of the launch direction. Without this
    // test a box beside or behind the origin could shorten the distance and make a hit look
    // quicker to reach.
    const bool isOnCourse = Math::Dot(hitData.Direction.ToVector(), Math::Normalized(toBox)) > kOnCourse;
    return isOnCourse ? std::min(toMissile, Math::Length(toBox)) : toMissile;
}

} // namespace

Engine::Node* RangedDamageInfo::GetDamageTransform(const BaseCharacterEntity& attacker, bool isLeftHand) const {
    const bool isFps = attacker.ModelManager().IsFps();
    const BaseCharacterModel* model = isFps ? attacker.FpsModel() : attacker.CharacterModel();
    Engine::Node* muzzle = nullptr;
    // The first-person model counts only while its node is active. If it is inactive, or the model
    // has no muzzle, the character's own missileDamageTransform is used.
    if (model && (!isFps || model->GetNode().IsActiveSelf())) {
        muzzle = isLeftHand ? model->GetLeftHandMissileDamageTransform() : model->GetRightHandMissileDamageTransform();
    }
    return muzzle ? muzzle : attacker.missileDamageTransform.Get();
}

void MissileDamageInfo::Describe(Engine::Fields& fields) {
    RangedDamageInfo::Describe(fields);
    fields.Add("hitOnlySelectedTarget", hitOnlySelectedTarget);
    fields.Add("missileDistance", missileDistance);
    fields.Add("missileSpeed", missileSpeed);
    fields.Add("missileDamageEntity", missileDamageEntity);
    fields.Add("addressableMissileDamageEntity", addressableMissileDamageEntity);
}

void MissileDamageInfo::PrepareRelatesData() {
    // The task is not awaited, so this returns before the prefab has loaded. Until then both
    // measurements keep their initial 0.
    PrepareTemplate();
}

Engine::Task<> MissileDamageInfo::PrepareTemplate() {
    if (const MissileDamageEntity* prefab =
            co_await GetOrLoadAssetAsyncOrUsePrefab(addressableMissileDamageEntity, missileDamageEntity)) {
        PrepareHitValidationData(*prefab);
    }
    // The measurements have been copied by now, so the asset need not stay loaded for them.
    if (addressableMissileDamageEntity.IsValid()) {
        AddressableAssetsManager::Release(addressableMissileDamageEntity);
    }
}

void MissileDamageInfo::PrepareHitValidationData(const MissileDamageEntity& prefab) {
    _explodeDistance = prefab.explodeDistance;
    switch (prefab.hitDetectionMode) {
    case HitDetectionMode::SphereCast:
        _castRadius = prefab.sphereCastRadius;
        break;
    case HitDetectionMode::BoxCast:
        // Half of the longest side stands in for a radius: a box of (2, 1, 4) gives 2, whichever
        // way it is turned.
        _castRadius = Largest(prefab.boxCastSize) * 0.5f;
        break;
    default:
        _castRadius = 0;
    }
}

Engine::Task<> MissileDamageInfo::LaunchDamageEntity(DamageLaunch launch) {
    MissileDamageEntity* prefab =
        co_await GetOrLoadAssetAsyncOrUsePrefab(addressableMissileDamageEntity, missileDamageEntity);
    // Aiming comes after the wait, so the spawn check, the muzzle's pose and the launch timestamp
    // belong to the moment the missile leaves. A shot also proves that the attacker is there,
    // which the use of it below relies on.
    if (std::optional<DamageShot> shot = prefab ? DamageShot::Aim(*this, launch) : std::nullopt) {
        MissileDamageEntity* missile = PoolSystem::GetInstance(prefab, shot->pose.position, shot->pose.rotation);
        missile->Setup(std::move(shot->hit), shot->report, missileDistance, missileSpeed,
                       launch.attacker->TryGetTargetEntity<DamageableEntity>());
    }
}

bool MissileDamageInfo::IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                                   DamageableHitBox& hitBox) const {
    // Each test is written so that a distance which is not a number fails it.
    const float boxReach = Largest(hitBox.GetBounds().extents);
    const float distance = FlownDistance(hitData);
    // With a cast radius of 0.5, a box reach of 1 and a missile distance of 30, a hit is in range
    // up to 31.5.
    const bool isInRange = distance <= _castRadius + boxReach + missileDistance;
    // The blast is tested only for a missile that explodes and a report that names a destination;
    // otherwise this test passes.
    const bool isInBlast = _explodeDistance <= 0 || !hitData.HitDestination ||
                           Math::Distance(hitData.HitOrigin, *hitData.HitDestination) <= boxReach + _explodeDistance;
    return isInRange && isInBlast &&
           IsAcceptHitBetweenTime(distance, hitData.LaunchTimestamp, hitData.HitTimestamp, kAcceptableSpeedRate);
}

bool MissileDamageInfo::IsAcceptHitBetweenTime(float distance, std::int64_t launchTimestamp, std::int64_t hitTimestamp,
                                               double acceptableRate) const {
    // In doubles, because both times come from a peer and their difference may not fit.
    const double milliseconds = static_cast<double>(hitTimestamp) - static_cast<double>(launchTimestamp);
    // A hit at or before the launch is refused, which also keeps the division from a zero time. At
    // speed 20, a distance of 20.5 in 1000 ms gives 1.025 and passes a rate of 1.05, while 22
    // gives 1.1 and fails.
    return milliseconds > 0 && double{distance} * 1000 / milliseconds / missileSpeed <= acceptableRate;
}

void ThrowableDamageInfo::Describe(Engine::Fields& fields) {
    RangedDamageInfo::Describe(fields);
    fields.Add("throwForce", throwForce);
    fields.Add("throwableLifeTime", throwableLifeTime);
    fields.Add("throwableDamageEntity", throwableDamageEntity);
    fields.Add("addressableThrowableDamageEntity", addressableThrowableDamageEntity);
}

Engine::Task<> ThrowableDamageInfo::LaunchDamageEntity(DamageLaunch launch) {
    ThrowableDamageEntity* prefab =
        co_await GetOrLoadAssetAsyncOrUsePrefab(addressableThrowableDamageEntity, throwableDamageEntity);
    if (std::optional<DamageShot> shot = prefab ? DamageShot::Aim(*this, launch) : std::nullopt) {
        ThrowableDamageEntity* thrown = PoolSystem::GetInstance(prefab, shot->pose.position, shot->pose.rotation);
        thrown->Setup(std::move(shot->hit), shot->report, throwForce, throwableLifeTime);
    }
}

} // namespace Fenwyr
