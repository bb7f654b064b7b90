#pragma once

#include "gamedata/combat/damage_info.hpp"

/// The four ways of delivering damage. A launch runs on every peer that plays the action.
namespace Fenwyr {

struct DamageShot;

/// A blow at all that stand within reach in front of the attacker.
class MeleeDamageInfo : public BaseCustomDamageInfo {
public:
    /// Hits one only: the selected target if it is within the sweep, or else the farthest.
    bool hitOnlySelectedTarget = false;
    float hitDistance = 0.0f;
    /// The full angle in degrees.
    float hitFov = 0.0f;
    ImpactEffects* impactEffects = nullptr;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    Engine::Task<> LaunchDamageEntity(DamageLaunch launch) override;
    Engine::Node* GetDamageTransform(const BaseCharacterEntity& attacker, bool isLeftHand) const override;
    float GetDistance() const override { return hitDistance; }
    float GetFov() const override { return hitFov; }
    bool IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                    DamageableHitBox& hitBox) const override;

private:
    std::vector<DamageableHitBox*> FindTargets(BaseCharacterEntity& attacker, const DamageShot& shot) const;
    void PlayMeleeImpactEffect(const DamageableHitBox& hitBox, const Vector3& damagePosition) const;
};

/// What the three deliveries share that leave from the weapon's muzzle.
class RangedDamageInfo : public BaseCustomDamageInfo {
public:
    Engine::Node* GetDamageTransform(const BaseCharacterEntity& attacker, bool isLeftHand) const override;
    float GetFov() const override { return 10.0f; }
};

/// A missile that flies to its target.
class MissileDamageInfo : public RangedDamageInfo {
public:
    bool hitOnlySelectedTarget = false;
    float missileDistance = 0.0f;
    float missileSpeed = 0.0f;
    MissileDamageEntity* missileDamageEntity = nullptr;
    AssetReferenceMissileDamageEntity addressableMissileDamageEntity;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    /// Notes how far from its path the missile can hit, for `IsHitValid`.
    void PrepareHitValidationData(const MissileDamageEntity& prefab);
    Engine::Task<> LaunchDamageEntity(DamageLaunch launch) override;
    float GetDistance() const override { return missileDistance; }
    bool IsHeadshotInstantDeath() const override { return true; }
    bool IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                    DamageableHitBox& hitBox) const override;
    /// Whether the distance could be flown between the two times, at that many times the missile's speed.
    bool IsAcceptHitBetweenTime(float distance, std::int64_t launchTimestamp, std::int64_t hitTimestamp,
                                double acceptableRate) const;

private:
    Engine::Task<> PrepareTemplate();

    float _castRadius = 0.0f;
    float _explodeDistance = 0.0f;
};

/// A ray that hits at once; its tracer only follows for show.
class RaycastDamageInfo : public RangedDamageInfo {
public:
    float missileDistance = 0.0f;
    /// The tracer's.
    float missileSpeed = 0.0f;
    ProjectileEffect* projectileEffect = nullptr;
    AssetReferenceProjectileEffect addressableProjectEffect;
    /// How many targets or obstacles it passes through before one stops it.
    std::uint8_t pierceThroughEntities = 0;
    ImpactEffects* impactEffects = nullptr;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    Engine::Task<> LaunchDamageEntity(DamageLaunch launch) override;
    float GetDistance() const override { return missileDistance; }
    bool IsHeadshotInstantDeath() const override { return true; }
    bool IsHitValid(const HitValidateData& hitValidateData, const HitRegisterData& hitData,
                    DamageableHitBox& hitBox) const override;

private:
    void Fire(BaseCharacterEntity& attacker, const DamageShot& shot, ProjectileEffect* tracer) const;
};

/// A thrown body that explodes after a while.
class ThrowableDamageInfo : public RangedDamageInfo {
public:
    float throwForce = 0.0f;
    float throwableLifeTime = 0.0f;
    ThrowableDamageEntity* throwableDamageEntity = nullptr;
    AssetReferenceThrowableDamageEntity addressableThrowableDamageEntity;

    void Describe(Engine::Fields& fields) override;
    Engine::Task<> LaunchDamageEntity(DamageLaunch launch) override;
    float GetDistance() const override { return throwForce * 0.5f; }
    bool IsHitValid(const HitValidateData&, const HitRegisterData&, DamageableHitBox&) const override { return true; }
};

} // namespace Fenwyr
