/*
 * Harms entities inside its triggers in one of two ways. With `multipleDamage` the hit is applied
 * on entering; otherwise entering boxes are recorded and `Update` harms one box of each entity
 * whenever the interval has passed. Only the server reacts to entering, so elsewhere the record
 * stays empty and `Update` finds nobody to harm. `Setup` starts both the lifetime and the
 * interval, and the record is emptied at both ends of a life because the object is reused.
 */
#include "entities/combat/carriers/area_damage_entity.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {

void AreaDamageEntity::Describe(Engine::Fields& fields) {
    BaseDamageEntity::Describe(fields);
    fields.Add("canApplyDamageToUser", canApplyDamageToUser);
    fields.Add("canApplyDamageToAllies", canApplyDamageToAllies);
    fields.Add("multipleDamage", multipleDamage);
    fields.Add("followCharacter", followCharacter);
    fields.Add("onDestroy", onDestroy);
}

void AreaDamageEntity::InitPrefab() {
    InitNetworkPrefab("AreaDamageEntity");
}

void AreaDamageEntity::OnCreate() {
    ListenToNetworkPool();
    Engine::TriggerSensor& sensor = Engine::TriggerSensor::AddTo(GetNode());
    sensor.onEnter.Add(this, &AreaDamageEntity::TriggerEnter);
    sensor.onExit.Add(this, &AreaDamageEntity::TriggerExit);
}

void AreaDamageEntity::OnGetInstance() {
    // A life that a scene change ended has not passed `OnPushBack`.
    _receivingDamageHitBoxes.Clear();
    // `Setup` does not touch the followed character, so without this a reused area would go on
    // following that of its previous life.
    tempSkillUser = nullptr;
    BaseDamageEntity::OnGetInstance();
}

void AreaDamageEntity::Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float areaDuration,
                             float applyDuration) {
    BaseDamageEntity::Setup(std::move(hit), hitRegisterData);
    PushBack(areaDuration);
    _applyDuration = applyDuration;
    // The interval starts now and not in the past, which puts the first harm one `applyDuration`
    // after the setup.
    _lastAppliedTime = Engine::Time::PreciseUnscaledTime();
}

void AreaDamageEntity::SetTargetCharacter(BaseCharacterEntity* follow) {
    tempSkillUser = follow;
}

void AreaDamageEntity::TriggerEnter(Engine::Collider& other) {
    auto* hitBox = other.FindComponent<DamageableHitBox>();
    if (!hitBox || !GameAccess::IsServer()) {
        return;
    }
    if (multipleDamage) {
        // Such a box is not recorded, so the interval in `Update` does not harm it a second time.
        ApplyDamageTo(*hitBox);
    } else {
        _receivingDamageHitBoxes.Enter(*hitBox);
    }
}

// A collider without a hit box passes null on, which matches none of the boxes still present.
void AreaDamageEntity::TriggerExit(Engine::Collider& other) {
    // The entity's own colliders neither enter nor leave: it stays while one of its hit boxes is inside.
    _receivingDamageHitBoxes.Leave(other.FindComponent<DamageableHitBox>());
}

void AreaDamageEntity::Update() {
    // A character back in its pool is no longer followed; the area then stays where it last was.
    if (followCharacter && tempSkillUser && tempSkillUser->IsSpawned()) {
        GetNode().SetPosition(tempSkillUser->Position());
    }
    const double now = Engine::Time::PreciseUnscaledTime();
    if (now - _lastAppliedTime < _applyDuration) {
        return;
    }
    // An empty area stays due, and so harms the first that enters at once.
    for (DamageableHitBox* hitBox : _receivingDamageHitBoxes.Present()) {
        // Set by whoever is present, even if `ApplyDamageTo` then spares them. The next interval
        // counts from this update: with an interval of 1 second, harm at 1.02 is due again at
        // 2.02.
        _lastAppliedTime = now;
        // An entity with three boxes inside is harmed once, through the box that represents it.
        ApplyDamageTo(*hitBox);
    }
}

// Replaces the base's check and delivery: this area judges the target itself and then harms it
// without a further check.
void AreaDamageEntity::ApplyDamageTo(DamageableHitBox& target) {
    if (IsExposed(target, canApplyDamageToUser, canApplyDamageToAllies)) {
        ApplyUncheckedDamageTo(target);
    }
}

void AreaDamageEntity::PushBack() {
    // Runs before the network destroys the object, so listeners of `onDestroy` still find the area
    // in place.
    OnPushBack();
    DestroyOverNetwork();
}

void AreaDamageEntity::OnPushBack() {
    _receivingDamageHitBoxes.Clear();
    onDestroy.Raise();
}

} // namespace Fenwyr
