#pragma once

#include "entities/combat/carriers/effect_carrier.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "entities/damage/damage_hit.hpp"

#include <vector>

namespace Fenwyr {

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
    /// `hitRegisterData` has its launch filled in.
    void Setup(DamageHit hit, const HitRegisterData& hitRegisterData);
    const EntityInfo& Instigator() const { return _hit.instigator; }
    /// The node's hit box, unless the node is unhittable or the box's entity dead.
    static DamageableHitBox* FindLivingHitBox(const Engine::Node& node);
    /// The nodes of the colliders around this object, on all layers.
    std::vector<Engine::Node*> FindNodesWithin(float radius) const;

    // Areas and throwables judge their targets themselves, on the server.
    bool IsExposed(const DamageableHitBox& target, bool canApplyDamageToUser, bool canApplyDamageToAllies) const;
    /// With a seed of its own for each target.
    void ApplyUncheckedDamageTo(DamageableHitBox& target) const;

private:
    DamageHit _hit;
    HitRegisterData _hitRegisterData;
};

} // namespace Fenwyr
