/*
 * Keeps the hit and its launch data for the carriers built on it, and offers them two ways to
 * deliver it. `ApplyDamageTo` asks the target whether it accepts damage from the instigator and
 * passes the hit on with its register data; the other way judges with `IsExposed` and then applies
 * the hit unchecked. The instigator is read from the stored hit, so `Setup` has to come before
 * either. The remaining helpers find hit boxes and nearby colliders.
 */
#include "entities/combat/carriers/base_damage_entity.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/physics/physics.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/hits/hit_delivery.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {
namespace {

constexpr int kTargetSeeds = 255;

} // namespace

void BaseDamageEntity::Describe(Engine::Fields& fields) {
    EffectCarrier::Describe(fields);
    fields.Add("destroyOnServer", destroyOnServer);
}

void BaseDamageEntity::Setup(DamageHit hit, const HitRegisterData& hitRegisterData) {
    _hit = std::move(hit);
    _hitRegisterData = hitRegisterData;
}

void BaseDamageEntity::ApplyDamageTo(DamageableHitBox& target) {
    if (target.IsDead() || !target.CanReceiveDamageFrom(Instigator())) {
        return;
    }
    // Filled in anew for each target, since the carrier has moved since its launch. The hit comes
    // from where the carrier is now, not from the attacker, and the destination is the target
    // node's position rather than the point touched.
    _hit.fromPosition = GetNode().Position();
    _hitRegisterData.HitOrigin = GetNode().Position();
    _hitRegisterData.HitDestination = target.GetNode().Position();
    DeliverHit(Instigator().TryGetEntity(), target, _hit, _hitRegisterData);
}

DamageableHitBox* BaseDamageEntity::FindLivingHitBox(const Engine::Node& node) {
    auto* hitBox = node.FindComponent<DamageableHitBox>();
    // An `IUnHittable` on the same node overrules a living hit box, so callers get null for it
    // just as for a node without any box.
    return hitBox && !hitBox->IsDead() && !node.FindComponent<IUnHittable>() ? hitBox : nullptr;
}

std::span<Engine::Collider*> BaseDamageEntity::Overlap(std::span<Engine::Collider*> buffer, float radius,
                                                       int layerMask) const {
    const Vector3 center = GetNode().Position();
    // The result is a view into the caller's buffer and lives no longer than that. Colliders
    // beyond the buffer's size are left out.
    return buffer.first(GameAccess::Is2D()
                            ? Engine::Physics2D::OverlapCircle(Math::XY(center), radius, buffer, layerMask)
                            : Engine::Physics::OverlapSphere(center, radius, buffer, layerMask,
                                                             Engine::QueryTriggerInteraction::Collide));
}

bool BaseDamageEntity::IsExposed(const DamageableHitBox& target, bool canApplyDamageToUser,
                                 bool canApplyDamageToAllies) const {
    // Comes first, so neither flag can expose a target that is dead, immune or in a safe area.
    if (target.IsDead() || target.IsImmune() || target.IsInSafeArea()) {
        return false;
    }
    // The user is settled before alliance is asked about: with only `canApplyDamageToUser` set,
    // the user is harmed and the allies are spared.
    if (target.Entity()->GetObjectId() == Instigator().ObjectId) {
        return canApplyDamageToUser;
    }
    const auto* character = dynamic_cast<const BaseCharacterEntity*>(target.Entity());
    // Entities that are not characters have no alliance to spare them here, so they are exposed
    // whatever the flag says.
    return canApplyDamageToAllies || !character || !character->IsAlly(Instigator());
}

void BaseDamageEntity::ApplyUncheckedDamageTo(DamageableHitBox& target) const {
    // A copy, so that the stored hit stays the same for the next target while position and seed
    // are set for this one.
    DamageHit hit = _hit;
    hit.fromPosition = GetNode().Position();
    hit.randomSeed = Engine::Random::Range(0, kTargetSeeds);
    target.ReceiveDamageWithoutConditionCheck(hit);
}

} // namespace Fenwyr
