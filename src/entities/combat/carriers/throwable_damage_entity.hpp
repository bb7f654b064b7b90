#pragma once

#include "entities/combat/carriers/base_damage_entity.hpp"

namespace Fenwyr {

/// A thrown body that passes through its thrower, bounces off all else, and explodes when its time is up.
class ThrowableDamageEntity : public BaseDamageEntity {
public:
    bool canApplyDamageToUser = false;
    bool canApplyDamageToAllies = false;
    /// Seconds from the explosion to the return to the pool.
    float destroyDelay = 0.0f;
    Engine::Event<> onExploded;
    /// At the return to the pool.
    Engine::Event<> onDestroy;
    float explodeDistance = 0.0f;

    void Describe(Engine::Fields& fields) override;
    /// Throws it forward with that impulse. Without a lifetime it explodes at once.
    virtual void Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float throwForce, float lifetime);

protected:
    void OnCreate() override;
    void OnPushBack() override;
    virtual DamageableHitBox* FindTargetHitBox(const Engine::Node& other) const;
    /// Harms what it finds there, unless it is among those already hit, to whom it is then added.
    virtual bool FindAndApplyDamage(const Engine::Node& other, std::vector<const BaseGameEntity*>& alreadyHit) const;
    virtual void Explode();
    virtual void ExplodeApplyDamage();
    virtual void ProceedEnteringThrower(Engine::Collider& other);
    virtual void ProceedExitingThrower(Engine::Collider& other);

private:
    void Update() override;
    /// Its colliders are triggers until it is clear of the thrower.
    void SetReadyToHitWalls(bool isReady);

    double _throwedTime = 0;
    float _lifetime = 0.0f;
    bool _isTicking = false;
    bool _exittedThrower = false;
};

} // namespace Fenwyr
