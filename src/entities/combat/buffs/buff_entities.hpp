#pragma once

#include "entities/combat/carriers/area_occupants.hpp"
#include "entities/combat/carriers/effect_carrier.hpp"
#include "gamedata/combat/entity_info.hpp"

namespace Fenwyr {

namespace Engine {
class Collider;
} // namespace Engine

class BaseSkill;

/// A pooled object that gives a skill's buff to characters.
class BaseBuffEntity : public EffectCarrier {
public:
    /// Server: gives it to a living ally of the applier, or to anyone alive if it is for everyone.
    virtual void ApplyBuffTo(BaseCharacterEntity& target);

protected:
    void Setup(const EntityInfo& buffApplier, BaseSkill* skill, int skillLevel, bool applyBuffToEveryone);

private:
    EntityInfo _buffApplier;
    BaseSkill* _skill = nullptr;
    int _skillLevel = 0;
    bool _applyBuffToEveryone = false;
};

/// A networked area, made of its node's triggers, that buffs the characters in it. Only the server sets it up.
class AreaBuffEntity : public BaseBuffEntity {
public:
    /// At the end of its time, on the server.
    Engine::Event<> onDestroy;

    void Describe(Engine::Fields& fields) override;
    void InitPrefab() override;
    void OnGetInstance() override;
    /// It lasts `areaDuration` seconds, and first buffs after `applyDuration`.
    virtual void Setup(const EntityInfo& buffApplier, BaseSkill* skill, int skillLevel, bool applyBuffToEveryone,
                       float areaDuration, float applyDuration);
    using BaseBuffEntity::PushBack;
    void PushBack() override;

protected:
    void OnCreate() override;
    void OnPushBack() override;
    virtual void TriggerEnter(Engine::Collider& other);
    virtual void TriggerExit(Engine::Collider& other);

private:
    void Update() override;

    AreaOccupants<BaseCharacterEntity> _receivingBuffCharacters;
    double _lastAppliedTime = 0;
    float _applyDuration = 0.0f;
};

} // namespace Fenwyr
