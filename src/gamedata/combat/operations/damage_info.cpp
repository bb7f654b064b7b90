/*
 * Answers questions about an attack's reach, angle, origin and hits by passing them to the
 * delivery that GetDamageInfo picks. Each call asks for the delivery anew and copes with null by
 * giving a neutral answer: no node, zero reach or angle, no valid hit. Only the distance is
 * altered on the way back. The fields listed in Describe include the authored delivery, and a
 * built-in one is made from the others.
 */
#include "gamedata/combat/damage_info.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/scene/node.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/carriers/missile_damage_entity.hpp"
#include "entities/combat/carriers/throwable_damage_entity.hpp"
#include "entities/combat/delivery/impact_effects.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "models/effects/projectile_effect.hpp"

#include <algorithm>

namespace Fenwyr {

Engine::Node* DamageInfo::GetDamageTransform(const BaseCharacterEntity& attacker, bool isLeftHand) const {
    const BaseCustomDamageInfo* delivery = GetDamageInfo();
    return delivery ? delivery->GetDamageTransform(attacker, isLeftHand) : nullptr;
}

float DamageInfo::GetDistance() const {
    const BaseCustomDamageInfo* delivery = GetDamageInfo();
    const float distance = delivery ? delivery->GetDistance() : 0.0f;
    // Caps the reach but cannot extend it: with a delivery reach of 5, a start distance of 2 gives
    // 2, one of 8 gives 5, and 0 leaves 5. Without a delivery the result is 0 whatever the
    // setting.
    return startAttackDistance > 0.0f ? std::min(startAttackDistance, distance) : distance;
}

float DamageInfo::GetFov() const {
    const BaseCustomDamageInfo* delivery = GetDamageInfo();
    return delivery ? delivery->GetFov() : 0.0f;
}

bool DamageInfo::IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                            DamageableHitBox& hitBox) const {
    const BaseCustomDamageInfo* delivery = GetDamageInfo();
    // Without a delivery every reported hit is rejected.
    return delivery && delivery->IsHitValid(hitValidateData, hitData, hitBox);
}

bool DamageInfo::IsHeadshotInstantDeath() const {
    const BaseCustomDamageInfo* delivery = GetDamageInfo();
    return delivery && delivery->IsHeadshotInstantDeath();
}

void DamageInfo::PrepareRelatesData() {
    if (BaseCustomDamageInfo* delivery = GetDamageInfo()) {
        delivery->PrepareRelatesData();
    }
}

// The built-in delivery that GetDamageInfo keeps is left out, because it can be made again from
// these fields.
void DamageInfo::Describe(Engine::Fields& fields) {
    fields.Add("damageType", damageType);
    fields.Add("hitOnlySelectedTarget", hitOnlySelectedTarget);
    fields.Add("startAttackDistance", startAttackDistance);
    fields.Add("hitDistance", hitDistance);
    fields.Add("hitFov", hitFov);
    fields.Add("missileDistance", missileDistance);
    fields.Add("missileSpeed", missileSpeed);
    fields.Add("missileDamageEntity", missileDamageEntity);
    fields.Add("addressableMissileDamageEntity", addressableMissileDamageEntity);
    fields.Add("projectileEffect", projectileEffect);
    fields.Add("addressableProjectEffect", addressableProjectEffect);
    fields.Add("pierceThroughEntities", pierceThroughEntities);
    fields.Add("impactEffects", impactEffects);
    fields.Add("throwForce", throwForce);
    fields.Add("throwableLifeTime", throwableLifeTime);
    fields.Add("throwableDamageEntity", throwableDamageEntity);
    fields.Add("addressableThrowableDamageEntity", addressableThrowableDamageEntity);
    fields.Add("customDamageInfo", customDamageInfo);
}

} // namespace Fenwyr
