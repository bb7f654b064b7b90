#pragma once

#include "entities/combat/carriers/effect_carrier.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "entities/damage/damage_hit.hpp"

#include <span>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Collider;
} // namespace Engine

class DamageableHitBox;

/// Carries a hit that is not instant from the attacker to its targets.
class BaseDamageEntity : public EffectCarrier {
public:
    /// Accepted in a template, but nothing is stripped from a damage entity.
    std::vector<Engine::Ref<Engine::Node>> destroyOnServer;

    void Describe(Engine::Fields& fields) override;
    /// Applies or reports the hit, as this peer's role is, if the target may be harmed.
    virtual void ApplyDamageTo(DamageableHitBox& target);

protected:
    /// The most colliders that an explosion looks at.
    static constexpr std::size_t kExplosionReach = 512;

    /// `hitRegisterData` has its launch filled in.
    void Setup(DamageHit hit, const HitRegisterData& hitRegisterData);
    const EntityInfo& Instigator() const { return _hit.instigator; }
    /// The node's hit box, unless the node is unhittable or the box's entity dead.
    static DamageableHitBox* FindLivingHitBox(const Engine::Node& node);
    /// The colliders around this object, as many as the buffer holds.
    std::span<Engine::Collider*> Overlap(std::span<Engine::Collider*> buffer, float radius, int layerMask) const;

    // Areas and throwables judge their targets themselves, on the server.
    bool IsExposed(const DamageableHitBox& target, bool canApplyDamageToUser, bool canApplyDamageToAllies) const;
    /// With a seed of its own for each target.
    void ApplyUncheckedDamageTo(DamageableHitBox& target) const;

    HitRegisterData _hitRegisterData;

private:
    DamageHit _hit;
};

} // namespace Fenwyr
