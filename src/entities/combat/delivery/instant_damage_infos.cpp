/*
 * Carries out blows and rays, which find their targets by a physics query at launch instead of
 * sending out a body. Each launch is aimed only on a peer that has to simulate it. The query's
 * results then pass through a TargetSieve, and each target left goes to DeliverHit with its own
 * copy of the report. Clients also show impact effects, and for rays a tracer. The IsHitValid
 * methods limit how many hits of one launch are accepted.
 */
#include "core/assets/addressable_assets_manager.hpp"
#include "core/physics/physic_functions.hpp"
#include "core/pool_system.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/delivery/damage_infos.hpp"
#include "entities/combat/delivery/damage_shot.hpp"
#include "entities/combat/delivery/impact_effects.hpp"
#include "entities/combat/hits/hit_delivery.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "models/effects/projectile_effect.hpp"

namespace Fenwyr {
namespace {

constexpr auto kWithTriggers = Engine::QueryTriggerInteraction::Collide;

/// A server without a client leaves a remote player's blows and rays to that player's reports.
std::optional<DamageShot> AimIfSimulatedHere(const IDamageInfo& damageInfo, const DamageLaunch& launch) {
    // Clients simulate every attacker, if only for the effects; a server that is no client
    // simulates just those it owns.
    const bool isSimulated = launch.attacker && (launch.attacker->IsClient() || launch.attacker->IsOwnedByServer());
    return isSimulated ? DamageShot::Aim(damageInfo, launch) : std::nullopt;
}

/// Gives each entity one chance in a launch, at the first of its hit boxes that is met.
class TargetSieve {
public:
    // The attacker counts as seen from the start, so a launch cannot hit the one who made it.
    TargetSieve(const BaseCharacterEntity& attacker, const EntityInfo& instigator)
        : _instigator(instigator), _seen{&attacker} {}

    bool Admits(const DamageableHitBox& hitBox) {
        if (std::ranges::count(_seen, hitBox.Entity()) > 0) {
            return false;
        }
        // Noted before the tests below, so an entity that is refused is not tried again at its
        // next hit box. One with three boxes in reach is judged once, and a hit on it is delivered
        // once at most.
        _seen.push_back(hitBox.Entity());
        return !hitBox.IsDead() && hitBox.CanReceiveDamageFrom(_instigator);
    }

private:
    // Only a reference, so the shot it comes from has to outlive the sieve.
    const EntityInfo& _instigator;
    std::vector<const BaseGameEntity*> _seen;
};

void Deliver(BaseCharacterEntity& attacker, const DamageShot& shot, DamageableHitBox& target,
             const Vector3& hitOrigin) {
    // The shot is shared by all targets of the launch, so the place of the hit is written into a
    // copy.
    HitRegisterData report = shot.report;
    report.HitOrigin = hitOrigin;
    DeliverHit(&attacker, target, shot.hit, report);
}

} // namespace

void MeleeDamageInfo::Describe(Engine::Fields& fields) {
    BaseCustomDamageInfo::Describe(fields);
    fields.Add("hitOnlySelectedTarget", hitOnlySelectedTarget);
    fields.Add("hitDistance", hitDistance);
    fields.Add("hitFov", hitFov);
    fields.Add("impactEffects", impactEffects);
}

void MeleeDamageInfo::PrepareRelatesData() {
    if (impactEffects) {
        impactEffects->PrepareRelatesData();
    }
}

Engine::Node* MeleeDamageInfo::GetDamageTransform(const BaseCharacterEntity& attacker, bool isLeftHand) const {
    return attacker.meleeDamageTransform;
}

bool MeleeDamageInfo::IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                                 DamageableHitBox& hitBox) const {
    return !hitOnlySelectedTarget || hitValidateData.CountHits(hitData) == 0;
}

Engine::Task<> MeleeDamageInfo::LaunchDamageEntity(DamageLaunch launch) {
    const std::optional<DamageShot> shot = AimIfSimulatedHere(*this, launch);
    if (!shot) {
        co_return;
    }
    BaseCharacterEntity& attacker = *launch.attacker;
    // The list is complete before the first delivery, so a query that a hit sets off cannot
    // disturb the search.
    for (DamageableHitBox* target : FindTargets(attacker, *shot)) {
        Deliver(attacker, *shot, *target, target->GetNode().Position());
        if (attacker.IsClient()) {
            PlayMeleeImpactEffect(*target, shot->pose.position);
        }
    }
}

std::vector<DamageableHitBox*> MeleeDamageInfo::FindTargets(BaseCharacterEntity& attacker,
                                                            const DamageShot& shot) const {
    IPhysicFunctions& physics = attacker.AttackPhysicFunctions();
    physics.OverlapObjects(shot.pose.position, hitDistance, GameAccess::Settings().GetDamageEntityHitLayerMask(), true,
                           kWithTriggers);
    TargetSieve sieve(attacker, shot.hit.instigator);
    std::vector<DamageableHitBox*> targets;
    for (const Engine::Collider* collider : physics.Overlaps()) {
        auto* hitBox = collider->FindComponent<IUnHittable>() ? nullptr : collider->FindComponent<DamageableHitBox>();
        // The field of view is tested against the entity's position, not the box's. That is why
        // the sieve may come first: another box of the same entity would get the same answer.
        if (hitBox && sieve.Admits(*hitBox) && attacker.IsPositionInFov(hitFov, hitBox->Entity()->Position())) {
            targets.push_back(hitBox);
        }
    }
    if (!hitOnlySelectedTarget || targets.empty()) {
        return targets;
    }
    // The fallback takes the last target, which is the farthest as long as the overlaps run from
    // near to far.
    const auto selected = std::ranges::find(targets, attacker.GetTargetEntity(), &DamageableHitBox::Entity);
    return {selected == targets.end() ? targets.back() : *selected};
}

void MeleeDamageInfo::PlayMeleeImpactEffect(const DamageableHitBox& hitBox, const Vector3& damagePosition) const {
    if (impactEffects && hitBox.Entity()) {
        const Vector3 center = hitBox.GetBounds().center;
        // Height is dropped so that the effect stands upright and is turned away from the attacker
        // even when the target is higher or lower.
        const Vector3 away = Math::Normalized(Math::Flattened(center - damagePosition));
        impactEffects->PlayEffect(hitBox.EntityTransform()->tag, center, Math::LookRotation(Math::kUp, away));
    }
}

void RaycastDamageInfo::Describe(Engine::Fields& fields) {
    RangedDamageInfo::Describe(fields);
    fields.Add("missileDistance", missileDistance);
    fields.Add("missileSpeed", missileSpeed);
    fields.Add("projectileEffect", projectileEffect);
    fields.Add("addressableProjectEffect", addressableProjectEffect);
    fields.Add("pierceThroughEntities", pierceThroughEntities);
    fields.Add("impactEffects", impactEffects);
}

void RaycastDamageInfo::PrepareRelatesData() {
    if (impactEffects) {
        impactEffects->PrepareRelatesData();
    }
}

bool RaycastDamageInfo::IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                                   DamageableHitBox& hitBox) const {
    // With pierceThroughEntities at 2, counts of 0, 1 and 2 pass, which admits three hits. Fire
    // stops at the same number.
    return hitValidateData.CountHits(hitData) <= pierceThroughEntities;
}

Engine::Task<> RaycastDamageInfo::LaunchDamageEntity(DamageLaunch launch) {
    const std::optional<DamageShot> shot = AimIfSimulatedHere(*this, launch);
    if (!shot) {
        co_return;
    }
    // The shot was aimed before this wait, so a slow load delays the ray but does not change its
    // origin or direction.
    ProjectileEffect* tracer =
        co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(addressableProjectEffect, projectileEffect);
    // Checked again because the attacker may have gone during the wait. A peer that is no client
    // passes no tracer, and Fire then collects no impacts either.
    if (launch.attacker) {
        Fire(*launch.attacker, *shot, launch.attacker->IsClient() ? tracer : nullptr);
    }
}

void RaycastDamageInfo::Fire(BaseCharacterEntity& attacker, const DamageShot& shot, ProjectileEffect* tracer) const {
    const GameInstance& settings = GameAccess::Settings();
    IPhysicFunctions& physics = attacker.AttackPhysicFunctions();
    physics.Raycast(Ray(shot.pose.position, shot.pose.direction), missileDistance,
                    settings.GetDamageEntityHitLayerMask(), kWithTriggers);
    // A copy, since what a hit sets off may ask the same attacker's physics.
    const std::vector<Engine::RaycastHit> hits(physics.Hits().begin(), physics.Hits().end());

    TargetSieve sieve(attacker, shot.hit.instigator);
    std::vector<ImpactEffectPlayingData> impacts;
    float reach = missileDistance;
    int piercesLeft = pierceThroughEntities;
    // Piercing depends on the hits coming from near to far, since the loop ends at the first one
    // that stops the ray.
    for (const Engine::RaycastHit& hit : hits) {
        auto* hitBox = hit.node->FindComponent<DamageableHitBox>();
        // Passed over without using up a pierce: what is marked unhittable, a box that the sieve
        // refuses, and a node on a damageable layer without a hit box. A node without a box on
        // another layer is an obstacle and does count.
        if (hit.node->FindComponent<IUnHittable>() ||
            (hitBox ? !sieve.Admits(*hitBox) : settings.IsDamageableLayer(hit.node->Layer()))) {
            continue;
        }
        if (tracer && impactEffects) {
            impacts.push_back({(hitBox ? hitBox->EntityTransform() : hit.node)->tag, hit.point, hit.normal});
        }
        if (hitBox) {
            Deliver(attacker, shot, *hitBox, hit.point);
        }
        // The count is compared before it is lowered: at 0 the first hit stops the ray, at 2 the
        // third does. The tracer then ends there; if nothing stops the ray, it runs the full
        // missileDistance.
        if (piercesLeft-- == 0) {
            reach = hit.distance;
            break;
        }
    }
    if (ProjectileEffect* shown = PoolSystem::GetInstance(tracer, shot.pose.position, shot.pose.rotation)) {
        shown->Setup(reach, missileSpeed, impactEffects, shot.pose.position, std::move(impacts));
    }
}

} // namespace Fenwyr
