/*
 * Gives a skill's buff repeatedly to the characters inside an area. The node's sensor keeps the
 * list of occupants through TriggerEnter and TriggerExit, and Update walks it whenever the
 * interval has passed, leaving the checks on each target to ApplyBuffTo. The object is pooled, so
 * the list is emptied both when a life ends and when the next begins.
 */
#include "entities/combat/buffs/buff_entities.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "entities/character/base_character_entity.hpp"
#include "gamedata/skills/base_skill.hpp"

namespace Fenwyr {

void BaseBuffEntity::Setup(const EntityInfo& buffApplier, BaseSkill* skill, int skillLevel, bool applyBuffToEveryone) {
    _buffApplier = buffApplier;
    _skill = skill;
    _skillLevel = skillLevel;
    _applyBuffToEveryone = applyBuffToEveryone;
}

void BaseBuffEntity::ApplyBuffTo(BaseCharacterEntity& target) {
    // Before Setup there is no skill and nothing happens. The target is judged afresh at each
    // application, so one who dies inside the area gets no more buffs.
    if (_skill && target.IsServer() && !target.IsDead() && (_applyBuffToEveryone || target.IsAlly(_buffApplier))) {
        target.ApplyBuff(_skill->DataId(), BuffType::SkillBuff, _skillLevel, _buffApplier, CharacterItem::Empty);
    }
}

void AreaBuffEntity::Describe(Engine::Fields& fields) {
    BaseBuffEntity::Describe(fields);
    fields.Add("onDestroy", onDestroy);
}

void AreaBuffEntity::InitPrefab() {
    InitNetworkPrefab("AreaBuffEntity");
}

void AreaBuffEntity::OnCreate() {
    GetNode().SetLayer(Engine::Layers::kIgnoreRays);
    ListenToNetworkPool();
    Engine::TriggerSensor& sensor = Engine::TriggerSensor::AddTo(GetNode());
    sensor.onEnter.Add(this, &AreaBuffEntity::TriggerEnter);
    sensor.onExit.Add(this, &AreaBuffEntity::TriggerExit);
}

void AreaBuffEntity::OnGetInstance() {
    // A life that a scene change ended has not passed `OnPushBack`.
    _receivingBuffCharacters.Clear();
    BaseBuffEntity::OnGetInstance();
}

void AreaBuffEntity::Setup(const EntityInfo& buffApplier, BaseSkill* skill, int skillLevel, bool applyBuffToEveryone,
                           float areaDuration, float applyDuration) {
    BaseBuffEntity::Setup(buffApplier, skill, skillLevel, applyBuffToEveryone);
    PushBack(areaDuration);
    _applyDuration = applyDuration;
    _lastAppliedTime = Engine::Time::PreciseUnscaledTime();
}

void AreaBuffEntity::TriggerEnter(Engine::Collider& other) {
    // Characters on a client are left out, so the list stays empty there and Update finds nobody
    // to buff.
    if (auto* character = other.FindComponent<BaseCharacterEntity>(); character && character->IsServer()) {
        _receivingBuffCharacters.Enter(*character);
    }
}

void AreaBuffEntity::TriggerExit(Engine::Collider& other) {
    _receivingBuffCharacters.Leave(other.FindComponent<BaseCharacterEntity>());
}

void AreaBuffEntity::Update() {
    const double now = Engine::Time::PreciseUnscaledTime();
    if (now - _lastAppliedTime < _applyDuration) {
        return;
    }
    // The interval restarts from this frame, and missed ones are not made up: with 0.5 seconds, a
    // frame at 0.7 buffs once and the next buff comes at 1.2 or later.
    _lastAppliedTime = now;
    for (BaseCharacterEntity* character : _receivingBuffCharacters.Present()) {
        ApplyBuffTo(*character);
    }
}

void AreaBuffEntity::PushBack() {
    // Listeners of onDestroy run here, before the object is destroyed.
    OnPushBack();
    DestroyOverNetwork();
}

void AreaBuffEntity::OnPushBack() {
    _receivingBuffCharacters.Clear();
    onDestroy.Raise();
}

} // namespace Fenwyr
