#pragma once

#include "entities/base/base_game_entity.hpp"
#include "entities/damage/damage_hit.hpp"

namespace Fenwyr {
namespace Engine {
class Collider;
} // namespace Engine

class BaseMonsterCharacterEntity;
class BasePlayerCharacterEntity;
class DamageableHitBox;

/// An entity with hit points and hit boxes. Every hit ends in its `ApplyDamage` on the server.
class DamageableEntity : public BaseGameEntity, public virtual IDamageableEntity {
public:
    /// Defaults to the entity's node.
    Engine::Ref<Engine::Node> combatTextTransform;
    /// Defaults to `combatTextTransform`.
    Engine::Ref<Engine::Node> opponentAimTransform;

    // Raised on clients.
    Engine::Event<> onNormalDamageHit;
    Engine::Event<> onCriticalDamageHit;
    Engine::Event<> onBlockedDamageHit;
    Engine::Event<> onDamageMissed;

    /// The hit, and the attacker if it is still there.
    using ReceiveDamageDelegate = Engine::Event<const DamageHit&, BaseGameEntity*>;
    /// The same with what the hit did.
    using ReceivedDamageDelegate = Engine::Event<const DamageHit&, DamageResult, BaseGameEntity*>;

    Engine::Event<int> onCurrentHpChange;
    /// Raised on the server before and after the damage.
    ReceiveDamageDelegate onReceiveDamage;
    ReceivedDamageDelegate onReceivedDamage;

    void Describe(Engine::Fields& fields) override;

    /// The synced flag, or standing in a safe area.
    bool IsImmune() const override { return _isImmune.Value() || IsInSafeArea(); }
    virtual void SetIsImmune(bool value) { _isImmune.SetValue(value); }
    int CurrentHp() const override { return _currentHp.Value(); }
    void SetCurrentHp(int value) override { _currentHp.SetValue(value); }
    virtual int MaxHp() const = 0;
    float HpRate() const { return static_cast<float>(CurrentHp()) / static_cast<float>(MaxHp()); }
    Engine::Node* OpponentAimTransform() const final { return opponentAimTransform; }

    SafeArea* GetSafeArea() const final;
    void EnterSafeArea(SafeArea& area);
    void LeaveSafeArea(SafeArea& area);

    /// The entity as a player or a monster, or null: what a cast would give, without searching the class hierarchy
    /// for every entity that a search meets.
    virtual const BasePlayerCharacterEntity* AsPlayerCharacter() const { return nullptr; }
    virtual const BaseMonsterCharacterEntity* AsMonsterCharacter() const { return nullptr; }

    // The current map's rules answer these.
    bool IsAlly(const EntityInfo& other) const;
    bool IsEnemy(const EntityInfo& other) const;
    bool IsNeutral(const EntityInfo& other) const { return !IsAlly(other) && !IsEnemy(other); }
    bool CanReceiveDamageFrom(const EntityInfo& instigator) const override;

    /// Server: the three steps below. Hit boxes call it.
    void ApplyDamage(const DamageHit& hit);
    /// The last step alone is also how damage over time is reported.
    virtual void ReceivedDamage(const DamageHit& hit, DamageResult result);

    /// Shows a number and the hit's effects on every client.
    Engine::CallToAll<CombatAmountType, HitEffectsSourceType, int, int> CallRpcAppendCombatText{
        *this, &DamageableEntity::RpcAppendCombatText, {0, Engine::Delivery::Unreliable}};
    virtual void PlayHitAnimation();

    /// Empty until the entity has started. A box's index is its place here.
    const std::vector<Engine::Ref<DamageableHitBox>>& HitBoxes() const { return _hitBoxes; }
    void RewindHitBoxes(std::int64_t targetTime);
    void RestoreHitBoxes();

    /// Strips a template of what only clients need.
    void DestroyOnServer();

    /// The entity that a query meeting this collider stands for: the damageable on the collider's node, or the entity
    /// behind it when that is a hit box. Read from the collider when the entity claimed it at its start.
    static DamageableEntity* Behind(const Engine::Collider& collider);
    /// Asks for the hit points, which the test of a search for enemies reads far from the entity's first line.
    void PrefetchHp() const { __builtin_prefetch(&_currentHp.Value()); }

protected:
    void InitialRequiredComponents() override;
    void EntityStart() override;
    void EntityUpdate() override;
    void EntityOnDestroy() override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    virtual void ReceivingDamage(const DamageHit& hit);
    /// Works the damage out and takes it from the hit points. No result drops the hit without a trace.
    virtual std::optional<DamageResult> ApplyReceiveDamage(const DamageHit& hit) = 0;
    virtual void SetModelIsDead(bool isDead);
    /// Whether a hit may start the model's flinch.
    virtual bool CanPlayHitAnimation() const { return true; }
    /// Server: samples the hit boxes when the lag compensation asks for it, while a client of another process is
    /// connected.
    void AddHitBoxesTransformHistory();

    Engine::SyncField<bool> _isImmune{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<int> _currentHp{*this, Engine::Delivery::ReliableOrdered};

private:
    DamageableHitBox& CreateHitBoxes();
    /// Names the entity the owner of the node's colliders, where searching the node would lead to it.
    void ClaimColliders(const Engine::Node& node);
    void RpcAppendCombatText(CombatAmountType type, HitEffectsSourceType source, int hitEffectsSourceDataId,
                             int amount);
    void PlayHitEffects(CombatAmountType type, HitEffectsSourceType source, int hitEffectsSourceDataId);
    void OnCurrentHpChange(bool isInitial, int value) { onCurrentHpChange.Raise(value); }

    /// In the order of entering. Beside the hit points, which a step reads too.
    std::vector<Engine::Ref<SafeArea>> _safeAreas;
    std::vector<Engine::Ref<DamageableHitBox>> _hitBoxes;

public:
    /// The hit boxes never move, so no history is kept for them. Beside the boxes, since a step reads it with them.
    bool isStaticHitBoxes = false;
};

} // namespace Fenwyr
