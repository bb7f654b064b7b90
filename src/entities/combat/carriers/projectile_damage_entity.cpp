/*
 * Flies a projectile along a curve and ends the flight with an impact or a disappearance. Setup
 * fixes the start and the velocity; UpdateFlight then adds gravity, looks for hits and moves the
 * node. A hit goes to Impact, and a flight past its range and time goes to NoImpact. Since the
 * object is used again, ResetEffects and OnPushBack undo what the last flight did to the child
 * effects.
 */
#include "entities/combat/carriers/projectile_damage_entity.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "models/effects/fx_collection.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {
namespace {

bool HasClient() {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager && manager->IsClient();
}

/// Switches a part of the projectile, with its effects.
void Show(Engine::Node* part, std::unique_ptr<FxCollection>& effects, bool isShown) {
    if (!part) {
        return;
    }
    // Built on the first call and kept for later flights, so InitPrefab runs just once for each
    // part.
    if (!effects) {
        effects = std::make_unique<FxCollection>(*part);
        effects->InitPrefab();
    }
    part->SetActive(isShown);
    if (isShown) {
        effects->Play();
    } else {
        effects->Stop();
    }
}

} // namespace

ProjectileDamageEntity::ProjectileDamageEntity() = default;
ProjectileDamageEntity::~ProjectileDamageEntity() = default;

void ProjectileDamageEntity::Describe(Engine::Fields& fields) {
    MissileDamageEntity::Describe(fields);
    fields.Add("onProjectileDisappear", onProjectileDisappear);
    fields.Add("hitLayers", hitLayers);
    fields.Add("projectileObject", projectileObject);
    fields.Add("hasGravity", hasGravity);
    fields.Add("customGravity", customGravity);
    fields.Add("useAngle", useAngle);
    fields.Add("angle", angle);
    fields.Add("recalculateSpeed", recalculateSpeed);
    fields.Add("instantiateImpact", instantiateImpact);
    fields.Add("impactEffect", impactEffect);
    fields.Add("useNormal", useNormal);
    fields.Add("stickToHitObject", stickToHitObject);
    fields.Add("instantiateDisappear", instantiateDisappear);
    fields.Add("disappearEffect", disappearEffect);
}

// Solves the parabola for its starting speed; yOffset is the height of the start above the landing
// point. Distance 10, yOffset 0, gravity 10 and 45 degrees give 10. Angle 0 with yOffset 0 divides
// by zero, so callers must test the result.
float ProjectileDamageEntity::LaunchSpeed(float distance, float yOffset, float gravity, float angle) {
    return std::sqrt(gravity) * distance * std::sqrt(1 / std::cos(angle)) /
           std::sqrt(2 * distance * std::sin(angle) + 2 * yOffset * std::cos(angle));
}

Vector3 ProjectileDamageEntity::Gravity() const {
    if (!hasGravity) {
        return Math::kZero;
    }
    // A custom gravity of zero means the world's, so a weightless flight needs hasGravity off.
    return customGravity == Math::kZero ? Engine::Physics::Settings().gravity : customGravity;
}

void ProjectileDamageEntity::Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float missileDistance,
                                   float missileSpeed, IDamageableEntity* lockingTarget) {
    MissileDamageEntity::Setup(std::move(hit), hitRegisterData, missileDistance, missileSpeed, lockingTarget);
    Engine::Node& node = GetNode();
    _initialPosition = node.Position();
    ResetEffects();

    float speed = missileSpeed;
    if (recalculateSpeed) {
        const bool aimsAtTarget = lockingTarget && !lockingTarget->IsDead();
        const float distance = aimsAtTarget
                                   ? Math::Distance(_initialPosition, lockingTarget->EntityTransform()->Position())
                                   : missileDistance;
        const float needed =
            LaunchSpeed(distance, -node.Forward().y, Math::Length(Gravity()), angle * Math::kDegreesToRadians);
        // With no gravity the result is 0 or not a number, and the given missileSpeed is kept.
        speed = Math::IsFinite(needed) && needed > 0 ? needed : missileSpeed;
    }
    if (useAngle) {
        node.SetEulerAngles(node.EulerAngles() - Vector3(angle, 0, 0));
    }
    _bulletVelocity = node.Forward() * speed;
}

void ProjectileDamageEntity::ResetEffects() {
    Show(projectileObject, _projectileFx, true);
    if (impactEffect && !instantiateImpact) {
        Show(impactEffect, _impactFx, false);
        // Noted while the effect is still a child here, so that OnPushBack can put it back after
        // ShowImpact has moved it.
        _defaultImpactEffectPosition = impactEffect->LocalPosition();
    }
    if (!instantiateDisappear) {
        Show(disappearEffect, _disappearFx, false);
    }
}

void ProjectileDamageEntity::UpdateFlight() {
    const float deltaTime = Engine::Time::DeltaTime();
    _bulletVelocity += Gravity() * deltaTime;
    // The sweep covers the way already flown, so this frame's step is checked on the next call. A
    // hit can end the flight, and the node is then not moved any further.
    HitDetect();
    if (!_isFlying) {
        return;
    }
    Engine::Node& node = GetNode();
    node.SetPositionAndRotation(node.Position() + _bulletVelocity * deltaTime, Math::LookRotation(_bulletVelocity));
    _movedTime += deltaTime;
    // Both limits must be passed: with a range of 30, a projectile 31 from its start flies on
    // until _missileDuration is up. The distance is a straight line, not the length of the arc.
    if (Math::Distance(_initialPosition, node.Position()) > _missileDistance && FlightTime() >= _missileDuration) {
        NoImpact();
    }
}

void ProjectileDamageEntity::HitDetect() {
    HitBuffer hits;
    for (const Engine::RaycastHit& hit : Sweep(hits, hitLayers, false)) {
        const BaseGameEntity* shooter = Instigator().TryGetEntity();
        const bool isOwn = hit.node->IsChildOf(GetNode()) || (shooter && hit.node->IsChildOf(shooter->GetNode()));
        // Tested for each hit, since Impact may end the flight while more hits are left.
        if (_isFlying && !isOwn && !hit.node->FindComponent<IUnHittable>()) {
            Impact(hit);
        }
    }
}

void ProjectileDamageEntity::Impact(const Engine::RaycastHit& hit) {
    DamageableHitBox* target = FindTargetHitBox(*hit.node, true);
    // An entity's own collider is not where it is hit; its hit boxes follow.
    if (!target && hit.node->FindComponent<DamageableEntity>()) {
        return;
    }
    // With a radius the touched target is left to the blast from Explode.
    if (target && explodeDistance <= 0) {
        ApplyDamageOnce(*target);
    }
    if (impactEffect && HasClient()) {
        ShowImpact(hit);
    }
    Explode();
    EndFlight(destroyDelay);
}

void ProjectileDamageEntity::ShowImpact(const Engine::RaycastHit& hit) {
    if (projectileObject) {
        projectileObject->SetActive(false);
    }
    // A copied effect is laid with its forward along the surface normal, a child effect with its
    // up.
    const Vector3 axis = instantiateImpact ? Math::kForward : Math::kUp;
    const Quaternion rotation = useNormal ? Math::FromToRotation(axis, hit.normal) : Math::kIdentity;
    Engine::Node* holder = stickToHitObject ? hit.node : nullptr;
    if (instantiateImpact) {
        Engine::Instantiate(*impactEffect,
                            {.parent = holder, .position = hit.point, .rotation = rotation, .active = true});
        return;
    }
    impactEffect->SetPositionAndRotation(hit.point, rotation);
    if (holder) {
        impactEffect->SetParent(holder);
    }
    Show(impactEffect, _impactFx, true);
}

void ProjectileDamageEntity::NoImpact() {
    // With nothing to show there is no need to wait, so it goes back at once, without destroyDelay
    // and without raising onProjectileDisappear.
    if (!disappearEffect || !HasClient()) {
        PushBack();
        return;
    }
    onProjectileDisappear.Raise();
    Show(projectileObject, _projectileFx, false);
    if (instantiateDisappear) {
        Engine::Instantiate(*disappearEffect,
                            {.position = GetNode().Position(), .rotation = GetNode().Rotation(), .active = true});
    } else {
        Show(disappearEffect, _disappearFx, true);
    }
    EndFlight(destroyDelay);
}

void ProjectileDamageEntity::OnPushBack() {
    // The effect may still hang on the node it hit. Unless it comes back first, ResetEffects would
    // note a position relative to the wrong parent.
    if (impactEffect && !instantiateImpact && stickToHitObject) {
        impactEffect->SetParent(&GetNode());
        impactEffect->SetLocalPosition(_defaultImpactEffectPosition);
    }
    MissileDamageEntity::OnPushBack();
}

} // namespace Fenwyr
