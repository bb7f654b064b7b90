#pragma once

#include "entities/combat/carriers/missile_damage_entity.hpp"

namespace Fenwyr {

/// A missile on a ballistic path, in 3D, with effects where it lands or vanishes.
class ProjectileDamageEntity : public MissileDamageEntity {
public:
    Engine::Event<> onProjectileDisappear;
    int hitLayers = 0;
    /// What is seen flying.
    Engine::Ref<Engine::Node> projectileObject;
    bool hasGravity = false;
    /// Zero takes the world's.
    Vector3 customGravity;
    /// Tilts the launch up by `angle` degrees.
    bool useAngle = false;
    float angle = 0.0f;
    /// Flies as fast as it must to reach the aimed point.
    bool recalculateSpeed = false;
    /// Each effect is either copied into the world, or is a child that is switched on.
    bool instantiateImpact = false;
    Engine::Ref<Engine::Node> impactEffect;
    bool useNormal = false;
    bool stickToHitObject = false;
    bool instantiateDisappear = false;
    Engine::Ref<Engine::Node> disappearEffect;

    ProjectileDamageEntity();
    ~ProjectileDamageEntity() override;

    void Describe(Engine::Fields& fields) override;
    void Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float missileDistance, float missileSpeed,
               IDamageableEntity* lockingTarget) override;
    /// The speed that carries it that far at that angle, in radians. It is not finite where there is none.
    static float LaunchSpeed(float distance, float yOffset, float gravity, float angle);

protected:
    void OnPushBack() override;
    void UpdateFlight() override;
    /// Only the ballistic step of each frame moves it.
    void Move(float deltaTime) override {}
    void HitDetect() override;

private:
    Vector3 Gravity() const;
    void ResetEffects();
    void Impact(const Engine::RaycastHit& hit);
    void ShowImpact(const Engine::RaycastHit& hit);
    void NoImpact();

    std::unique_ptr<FxCollection> _projectileFx;
    std::unique_ptr<FxCollection> _impactFx;
    std::unique_ptr<FxCollection> _disappearFx;
    Vector3 _initialPosition;
    Vector3 _defaultImpactEffectPosition;
    Vector3 _bulletVelocity;
};

} // namespace Fenwyr
