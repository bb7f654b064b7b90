/*
 * Runs a thrown object from launch to explosion to its return to the pool. Setup starts the clock
 * and pushes the body, Update waits for the time to run out, and Explode raises the event, deals
 * damage on the server and sends the object back. Meanwhile the trigger sensor decides when its
 * colliders turn solid, so that it does not collide with the thrower at launch.
 */
#include "entities/combat/carriers/throwable_damage_entity.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "entities/base/base_game_entity.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {

void ThrowableDamageEntity::Describe(Engine::Fields& fields) {
    BaseDamageEntity::Describe(fields);
    fields.Add("canApplyDamageToUser", canApplyDamageToUser);
    fields.Add("canApplyDamageToAllies", canApplyDamageToAllies);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("onExploded", onExploded);
    fields.Add("onDestroy", onDestroy);
    fields.Add("explodeDistance", explodeDistance);
}

void ThrowableDamageEntity::OnCreate() {
    SetReadyToHitWalls(false);
    Engine::TriggerSensor& sensor = Engine::TriggerSensor::AddTo(GetNode());
    sensor.onEnter.Add(this, &ThrowableDamageEntity::ProceedEnteringThrower);
    sensor.onExit.Add(this, &ThrowableDamageEntity::ProceedExitingThrower);
}

void ThrowableDamageEntity::Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float throwForce,
                                  float lifetime) {
    BaseDamageEntity::Setup(std::move(hit), hitRegisterData);
    _lifetime = lifetime;
    _throwedTime = Engine::Time::PreciseUnscaledTime();
    // Set before the lifetime test, because Explode does nothing while this is false.
    _isTicking = true;
    if (lifetime <= 0) {
        Explode();
    } else if (auto* body = FindComponent<Engine::PhysicsBody>()) {
        // A body that is used again may still carry the motion of its last throw.
        body->velocity = Math::kZero;
        body->angularVelocity = Math::kZero;
        const Vector3 heading = GameAccess::Is2D() ? -GetNode().Up() : GetNode().Forward();
        body->AddForce(heading * throwForce, Engine::ForceMode::Impulse);
    }
}

void ThrowableDamageEntity::Update() {
    if (_isTicking && Engine::Time::PreciseUnscaledTime() - _throwedTime >= _lifetime) {
        Explode();
    }
}

void ThrowableDamageEntity::Explode() {
    // The flag is cleared first, so a second call, even from an onExploded handler, ends here.
    if (!std::exchange(_isTicking, false)) {
        return;
    }
    onExploded.Raise();
    if (GameAccess::IsServer()) {
        ExplodeApplyDamage();
    }
    PushBack(destroyDelay);
}

void ThrowableDamageEntity::ExplodeApplyDamage() {
    // One entity can have several hit boxes in reach; this list makes it take damage once, through
    // whichever box comes first.
    std::vector<const BaseGameEntity*> alreadyHit;
    std::array<Engine::Collider*, kExplosionReach> colliders;
    for (const Engine::Collider* collider : Overlap(colliders, explodeDistance, Engine::kAllLayers)) {
        FindAndApplyDamage(collider->GetNode(), alreadyHit);
    }
}

bool ThrowableDamageEntity::FindAndApplyDamage(const Engine::Node& other,
                                               std::vector<const BaseGameEntity*>& alreadyHit) const {
    DamageableHitBox* target = FindTargetHitBox(other);
    if (!target || std::ranges::count(alreadyHit, target->Entity()) > 0) {
        return false;
    }
    alreadyHit.push_back(target->Entity());
    ApplyUncheckedDamageTo(*target);
    return true;
}

DamageableHitBox* ThrowableDamageEntity::FindTargetHitBox(const Engine::Node& other) const {
    DamageableHitBox* hitBox = FindLivingHitBox(other);
    return hitBox && IsExposed(*hitBox, canApplyDamageToUser, canApplyDamageToAllies) ? hitBox : nullptr;
}

void ThrowableDamageEntity::ProceedEnteringThrower(Engine::Collider& other) {
    if (_exittedThrower || other.IsTrigger()) {
        return;
    }
    const BaseGameEntity* thrower = Instigator().TryGetEntity();
    // Touching anything solid outside the thrower turns the colliders solid at once, even before
    // the thrower is left, so a wall close by counts.
    SetReadyToHitWalls(!thrower || !other.GetNode().IsChildOf(thrower->GetNode()));
}

void ThrowableDamageEntity::ProceedExitingThrower(Engine::Collider& other) {
    if (_exittedThrower) {
        return;
    }
    const BaseGameEntity* thrower = Instigator().TryGetEntity();
    // Leaving one of the thrower's colliders turns these solid, while leaving some other collider
    // changes nothing. Without a thrower any exit will do.
    SetReadyToHitWalls(!thrower || other.GetNode().IsChildOf(thrower->GetNode()));
}

void ThrowableDamageEntity::SetReadyToHitWalls(bool isReady) {
    // While this is true, both sensor handlers do nothing.
    _exittedThrower = isReady;
    for (Engine::Collider* collider : FindComponents<Engine::Collider>()) {
        collider->SetTrigger(!isReady);
    }
}

void ThrowableDamageEntity::OnPushBack() {
    // An early return to the pool must also stop the clock, and the colliders must be triggers
    // again for the next throw.
    _isTicking = false;
    SetReadyToHitWalls(false);
    onDestroy.Raise();
    BaseDamageEntity::OnPushBack();
}

} // namespace Fenwyr
