/*
 * Turns a damage description into the object that delivers it, and launches through that object.
 * LaunchDamageEntity asks GetDamageInfo for the delivery, waits for its launch and then raises the
 * attacker's event. A custom type brings its own delivery; for the others MakeBuiltInDelivery
 * builds one on first use.
 */
#include "engine/assets/content.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/delivery/damage_infos.hpp"

namespace Fenwyr {
namespace {

BaseCustomDamageInfo& MakeBuiltInDelivery(const DamageInfo& info) {
    switch (info.damageType) {
    case DamageType::Missile: {
        auto& missile = Engine::Content::Create<MissileDamageInfo>();
        missile.hitOnlySelectedTarget = info.hitOnlySelectedTarget;
        missile.missileDistance = info.missileDistance;
        missile.missileSpeed = info.missileSpeed;
        missile.missileDamageEntity = info.missileDamageEntity;
        missile.addressableMissileDamageEntity = info.addressableMissileDamageEntity;
        return missile;
    }
    case DamageType::Raycast: {
        auto& ray = Engine::Content::Create<RaycastDamageInfo>();
        ray.missileDistance = info.missileDistance;
        ray.missileSpeed = info.missileSpeed;
        ray.projectileEffect = info.projectileEffect;
        ray.addressableProjectEffect = info.addressableProjectEffect;
        ray.pierceThroughEntities = info.pierceThroughEntities;
        ray.impactEffects = info.impactEffects;
        return ray;
    }
    case DamageType::Throwable: {
        auto& thrown = Engine::Content::Create<ThrowableDamageInfo>();
        thrown.throwForce = info.throwForce;
        thrown.throwableLifeTime = info.throwableLifeTime;
        thrown.throwableDamageEntity = info.throwableDamageEntity;
        thrown.addressableThrowableDamageEntity = info.addressableThrowableDamageEntity;
        return thrown;
    }
    // Any type without a case of its own ends up here as melee. Custom does not, as GetDamageInfo
    // returns before the call.
    default: {
        auto& melee = Engine::Content::Create<MeleeDamageInfo>();
        melee.hitOnlySelectedTarget = info.hitOnlySelectedTarget;
        melee.hitDistance = info.hitDistance;
        melee.hitFov = info.hitFov;
        melee.impactEffects = info.impactEffects;
        return melee;
    }
    }
}

} // namespace

BaseCustomDamageInfo* DamageInfo::GetDamageInfo() const {
    if (damageType == DamageType::Custom) {
        return customDamageInfo;
    }
    // Built once and then reused, so the fields are copied at the first call and later changes to
    // them do not reach the delivery. A switch to Custom does take effect, as it is tested first.
    if (!_builtInDamageInfo) {
        _builtInDamageInfo = &MakeBuiltInDelivery(*this);
    }
    return _builtInDamageInfo;
}

Engine::Task<> DamageInfo::LaunchDamageEntity(DamageLaunch launch) {
    // A dead attacker is turned away only on the server; elsewhere the launch goes on.
    if (!launch.attacker || (launch.attacker->IsServer() && launch.attacker->IsDead())) {
        co_return;
    }
    // A Custom type with no customDamageInfo gives null: nothing is launched, but the event below
    // is still raised.
    if (BaseCustomDamageInfo* delivery = GetDamageInfo()) {
        co_await delivery->LaunchDamageEntity(launch);
    }
    // Tested again because the attacker may be gone after the wait.
    if (launch.attacker) {
        launch.attacker->onLaunchDamageEntity.Raise({.isLeftHand = launch.isLeftHand,
                                                     .weapon = launch.weapon,
                                                     .simulateSeed = launch.simulateSeed,
                                                     .triggerIndex = launch.triggerIndex,
                                                     .damageAmounts = launch.damageAmounts,
                                                     .aimPosition = launch.aimPosition,
                                                     .skill = launch.skill,
                                                     .skillLevel = launch.skillLevel,
                                                     .spreadIndex = launch.spreadIndex});
    }
}

} // namespace Fenwyr
