#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "entities/base/entity_interfaces.hpp"
#include "entities/damage/damage_hit.hpp"

namespace Fenwyr {

namespace Engine {
class Collider;
} // namespace Engine

class DamageableEntity;

/// One collider through which an entity is hit, and which stands in for the entity wherever a query meets it. It keeps
/// a short history of its pose, so that the server can see it where a lagging player saw it.
class DamageableHitBox : public Engine::Component,
                         public virtual IDamageableEntity,
                         public virtual IActivatableEntity,
                         public virtual IHoldActivatableEntity {
public:
    /// The box's pose at a server time in milliseconds. One fills a line, so noting one writes only that line.
    struct alignas(64) TransformHistory {
        std::int64_t time = 0;
        Vector3 position;
        Quaternion rotation;
        Engine::Bounds bounds;
    };

    void Describe(Engine::Fields& fields) override;

    /// The entity calls it when it starts.
    virtual void Setup(std::uint8_t index);
    std::uint8_t Index() const { return _index; }
    DamageableEntity* GetDamageableEntity() const { return _damageableEntity; }
    Engine::Collider* CacheCollider() const { return _collider; }
    /// Centred on the collider, with its unrotated size.
    Engine::Bounds GetBounds() const;

    /// Does nothing unless this is the server, the entity lives, and the instigator may harm it.
    virtual void ReceiveDamage(const DamageHit& hit);
    virtual void ReceiveDamageWithoutConditionCheck(const DamageHit& hit);

    void AddTransformHistory(std::int64_t time, int maxHistorySize);
    void ClearTransformHistory() {
        _histories.clear();
        _oldest = 0;
    }
    TransformHistory GetTransformHistory(std::int64_t currentTime, std::int64_t targetTime) const;
    void Rewind(std::int64_t currentTime, std::int64_t rewindTime);
    void Restore();

    // All of these ask the entity.
    BaseGameEntity* Entity() const override;
    Engine::Node* EntityTransform() const override;
    void PrepareRelatesData() override {}
    EntityInfo GetInfo() const override;
    bool IsHide() const override;
    bool IsRevealsHide() const override;
    bool IsBlind() const override;
    bool IsImmune() const override;
    int CurrentHp() const override;
    void SetCurrentHp(int value) override;
    Engine::Node* OpponentAimTransform() const override;
    SafeArea* GetSafeArea() const override;
    bool CanReceiveDamageFrom(const EntityInfo& instigator) const override;
    bool SetAsTargetInOneClick() const override;
    bool NotBeingSelectedOnClick() const override;
    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override;
    bool ShouldBeAttackTarget() const override;
    bool ShouldNotActivateAfterFollowed() const override;
    bool CanActivate() const override;
    void OnActivate() override;
    bool CanHoldActivate() const override;
    void OnHoldActivate() override;

protected:
    void OnCreate() override;

private:
    TransformHistory LivePose(std::int64_t time) const;
    /// The sample that is `age` places after the oldest.
    const TransformHistory& HistoryAt(std::size_t age) const { return _histories[(_oldest + age) % _histories.size()]; }

    // What noting a sample reads comes first.

    /// A ring, whose oldest sample sits at `_oldest`: once full, each new sample takes the oldest one's place.
    std::vector<TransformHistory> _histories;
    std::size_t _oldest = 0;
    Vector3 _boundsOffset;
    Vector3 _boundsSize;
    Engine::Ref<DamageableEntity> _damageableEntity;
    Engine::Ref<Engine::Collider> _collider;
    /// Where the box sits on its entity, to which a rewound box returns.
    Vector3 _defaultLocalPosition;
    Quaternion _defaultLocalRotation;
    std::uint8_t _index = 0;

public:
    // Behind what noting a sample reads, since only a hit reads these.
    HitBoxPosition position = HitBoxPosition::None;
    float damageRate = 1.0f;
};

/// A character's hit box.
class CharacterHitBox final : public DamageableHitBox {};

/// Lets swings, rays and missiles pass through its node.
class UnHittable final : public Engine::Component, public IUnHittable {};

} // namespace Fenwyr
