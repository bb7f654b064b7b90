#pragma once

#include "entities/combat/carriers/area_occupants.hpp"
#include "entities/combat/carriers/base_damage_entity.hpp"

namespace Fenwyr {

class BaseCharacterEntity;

/// A networked area, made of its node's triggers, that harms what stands in it. Only the server sets it up.
class AreaDamageEntity : public BaseDamageEntity {
public:
    bool canApplyDamageToUser = false;
    bool canApplyDamageToAllies = false;
    /// Harms each hit box as it enters, and not at the interval.
    bool multipleDamage = false;
    bool followCharacter = false;
    /// At the end of its time, on the server.
    Engine::Event<> onDestroy;

    void Describe(Engine::Fields& fields) override;
    void InitPrefab() override;
    void OnGetInstance() override;
    /// It lasts `areaDuration` seconds, and first harms after `applyDuration`.
    virtual void Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float areaDuration, float applyDuration);
    /// Whom it follows, with `followCharacter`.
    void SetTargetCharacter(BaseCharacterEntity* follow);
    void ApplyDamageTo(DamageableHitBox& target) override;
    using BaseDamageEntity::PushBack;
    void PushBack() override;

protected:
    void OnCreate() override;
    void OnPushBack() override;
    virtual void TriggerEnter(Engine::Collider& other);
    virtual void TriggerExit(Engine::Collider& other);

private:
    void Update() override;

    /// Of each entity inside, the boxes inside, in the order they entered.
    AreaOccupants<DamageableHitBox> _receivingDamageHitBoxes;
    Engine::Ref<BaseCharacterEntity> tempSkillUser;
    double _lastAppliedTime = 0;
    float _applyDuration = 0.0f;
};

} // namespace Fenwyr
