#pragma once

#include "engine/physics/collider.hpp"
#include "entities/combat/carriers/base_damage_entity.hpp"

#include <array>
#include <optional>
#include <span>

namespace Fenwyr {

class IDamageableEntity;

/// What is swept along a missile's path.
FENWYR_ENUM(HitDetectionMode, int, Raycast, SphereCast, BoxCast);

/// Flies straight, or at its locked target, and hits the first that it may harm; it can explode there.
class MissileDamageEntity : public BaseDamageEntity {
public:
    HitDetectionMode hitDetectionMode = HitDetectionMode::Raycast;
    float sphereCastRadius = 1.0f;
    Vector3 boxCastSize = Math::kOne;
    /// Seconds from the end of the flight to the return to the pool.
    float destroyDelay = 0.0f;
    Engine::Event<> onExploded;
    /// At the return to the pool.
    Engine::Event<> onDestroy;
    /// Without a radius it harms only what it touches.
    float explodeDistance = 0.0f;

    void Describe(Engine::Fields& fields) override;
    /// Starts the flight. With a `lockingTarget` it passes through all others. Without speed it explodes at once.
    virtual void Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float missileDistance, float missileSpeed,
                       IDamageableEntity* lockingTarget);

protected:
    using HitBuffer = std::array<Engine::RaycastHit, 8>;

    void OnPushBack() override;
    /// Each frame of the flight.
    virtual void UpdateFlight();
    /// Each fixed step of the flight.
    virtual void Move(float deltaTime);
    virtual void HitDetect();
    virtual void TriggerEnter(Engine::Node& other);
    virtual DamageableHitBox* FindTargetHitBox(const Engine::Node& other, bool checkLockingTarget) const;
    /// Harms what it finds there, unless this flight has hit it before.
    virtual bool FindAndApplyDamage(const Engine::Node& other, bool checkLockingTarget);
    /// Once in a flight; it needs a radius.
    virtual void Explode();
    virtual void ExplodeApplyDamage();

    /// What lies on the way flown since the last call.
    std::span<const Engine::RaycastHit> Sweep(HitBuffer& hits, int layerMask, bool is2D);
    /// What lies on the way from one point to another, met by a shape of that mode.
    std::span<const Engine::RaycastHit> Sweep(const Vector3& from, const Vector3& to, HitDetectionMode mode,
                                              HitBuffer& hits, int layerMask, bool is2D) const;
    /// Does nothing to an entity that this flight has hit before, and then answers false.
    bool ApplyDamageOnce(DamageableHitBox& target);
    void EndFlight(float delay);
    float FlightTime() const;

    Engine::Ref<IDamageableEntity> _lockingTarget;
    float _missileDistance = 0.0f;
    float _missileSpeed = 0.0f;
    /// How long the whole range takes, and a little more.
    float _missileDuration = 0.0f;
    /// The seconds that it has been moved for, which fixed steps may put ahead of the clock.
    float _movedTime = 0.0f;
    bool _isFlying = false;

private:
    void Update() final;
    void FixedUpdate() final;

    std::vector<Engine::ObjectId> _alreadyHitObjects;
    Vector3 _previousPosition;
    double _launchTime = 0;
    bool _isExploded = false;
};

/// A missile that finds a target of its own and turns towards it.
class HomingMissileDamageEntity : public MissileDamageEntity {
public:
    /// Seconds after the launch.
    float seekDelay = 0.0f;
    float seekTargetDetectDistance = 0.0f;
    /// The full angle in degrees within which it turns.
    float seekAngle = 360.0f;
    float seekDamping = 10.0f;

    void Describe(Engine::Fields& fields) override;

protected:
    void UpdateFlight() override;
    /// The cosine of half the angle.
    virtual float SeekDirection() const;

private:
    IDamageableEntity* FindNearestTarget() const;
};

} // namespace Fenwyr
