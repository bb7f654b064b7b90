/*
 * Carries a monster through a fight: it chases its target, turns to face it and strikes, and it
 * reacts to hits and to enemies that allies have spotted. UpdateAttackEnemy is the recurring step;
 * it reads the target held by the entity and the skill that QueueSkill chose earlier, and Strike
 * spends that choice and clears it. The event handlers change the same target and flags, so a hit
 * between two steps can alter whom the next one fights and how. While alreadySetActionState is
 * set, a hit does not replace the planned action.
 */
#include "core/physics/physic_functions_extensions.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/monster/monster_activity_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/extensions/lookup_extensions.hpp"

namespace Fenwyr {
namespace {

/// It strikes once it faces its target within so many degrees.
constexpr float kFacingTolerance = 15.0f;
constexpr float kSwitchTargetChance = 0.5f;
constexpr float kRouseDistance = 25.0f;

} // namespace

bool MonsterActivityComponent::UpdateAttackEnemy(float deltaTime) {
    BaseMonsterCharacterEntity& monster = Monster();
    auto* target = monster.Characteristic() == MonsterCharacteristic::NoHarm
                       ? nullptr
                       : monster.TryGetTargetEntity<DamageableEntity>();
    if (!target || !MayFight(*target)) {
        // A dead target stays until a search replaces it.
        if (target && !target->IsDead()) {
            monster.SetTargetEntity(nullptr);
        }
        // A queued skill comes with the first flag, so a clear state is left alone.
        if (_pace.alreadySetActionState || _pace.isLeftHandAttacking) {
            ClearActionState();
        }
        return false;
    }

    BaseSkill* skill = _mind.queueSkill;
    const bool isLeftHand = _pace.isLeftHandAttacking;
    // A queued skill that is not an attack does not set the reach; the monster then closes in to
    // its ordinary attack distance.
    const float reach = skill && skill->IsAttack() ? skill->GetCastDistance(monster, _mind.queueSkillLevel, isLeftHand)
                                                   : monster.GetAttackDistance(isLeftHand);
    // Reach is measured from where the blow starts, and from the monster's own position when there
    // is no such transform.
    const Engine::Node* source = skill ? skill->GetApplyTransform(monster, isLeftHand)
                                       : CharacterDatabase()->damageInfo.GetDamageTransform(monster, isLeftHand);
    if (!OverlappedEntity(*target, source ? source->Position() : monster.Position(), reach)) {
        // Grows only while the target is out of reach and falls back to 0 at the first step within
        // reach, so it times one unbroken chase, not the whole fight.
        _pace.followEnemyElapsed += deltaTime;
        SetDestination(target->Position(), reach);
        return true;
    }

    _pace.followEnemyElapsed = 0;
    const Vector3 position = monster.MovementTransform().Position();
    // Its own position as the destination replaces the one set by the chase, so it stands still to
    // fight.
    SetWanderDestination(position);
    if (CharacterDatabase()->doNotTurn ||
        TurnTowards(Math::Normalized(target->Position() - position), Engine::Time::DeltaTime())) {
        Strike(*target);
    }
    return true;
}

bool MonsterActivityComponent::OverlappedEntity(DamageableEntity& target, const Vector3& measuringPosition,
                                                float distance) const {
    // The physics query runs only if the target's centre is too far. With a reach of 5, a large
    // target whose centre is 6 away still counts if one of its colliders comes within 5.
    return Math::Distance(measuringPosition, target.Position()) <= distance ||
           IsGameEntityInDistance(Entity().FindPhysicFunctions(), &target, measuringPosition, distance, false);
}

bool MonsterActivityComponent::TurnTowards(const Vector3& direction, float deltaTime) {
    BaseMonsterCharacterEntity& monster = Entity();
    if (direction == Math::kZero) {
        return false;
    }
    if (GameAccess::Is2D()) {
        monster.SetLookRotation(Math::LookRotation(direction));
        return true;
    }
    const Quaternion wanted = Math::LookRotation(Math::Flattened(direction));
    // At 800 degrees a second, a step of 0.05 seconds turns it by at most 40. To turn right round,
    // it has 20 degrees left after four steps, which is still outside the tolerance, and strikes
    // on the fifth.
    const Quaternion turned = Math::RotateTowards(monster.GetLookRotation(), wanted, turnToEnemySpeed * deltaTime);
    monster.SetLookRotation(turned);
    return std::abs(Math::DeltaAngle(Math::ToEuler(turned).y, Math::ToEuler(wanted).y)) < kFacingTolerance;
}

void MonsterActivityComponent::Strike(DamageableEntity& target) {
    BaseMonsterCharacterEntity& monster = Entity();
    // Set before the animation check, so the aim keeps up with the fight even while an action is
    // still playing.
    monster.SetAimPosition(monster.GetAttackAimPosition(_pace.isLeftHandAttacking));
    if (monster.IsPlayingActionAnimation()) {
        return;
    }
    // The cooldown was checked when the skill was queued, but it may have started since, so it is
    // checked again; a skill that is not ready gives way to a plain attack, unless the monster
    // only uses skills.
    if (const BaseSkill* skill = _mind.queueSkill; skill && !IsCoolingDown(*skill)) {
        const Vector3 point =
            skill->GetDefaultAttackAimPosition(monster, _mind.queueSkillLevel, _pace.isLeftHandAttacking, target);
        monster.UseSkill(skill->DataId(), false, 0, AimPosition::CreatePosition(point));
    } else if (!CharacterDatabase()->onlyUseSkill) {
        bool isLeftHand = false;
        monster.Attack(isLeftHand);
    }
    ClearActionState();
}

void MonsterActivityComponent::ClearActionState() {
    _mind.queueSkill = nullptr;
    _pace.alreadySetActionState = false;
    _pace.isLeftHandAttacking = false;
}

bool MonsterActivityComponent::IsCoolingDown(const BaseSkill& skill) const {
    return HasCoolDownLeft(Entity(), SkillUsageType::Skill, skill.DataId());
}

// Passes the sighting on to allies within visual range, but only from a monster of the Assist
// kind.
void MonsterActivityComponent::OnEnemySpotted(BaseCharacterEntity& enemy) {
    BaseMonsterCharacterEntity& monster = Entity();
    if (!CharacterDatabase() || monster.Characteristic() != MonsterCharacteristic::Assist) {
        return;
    }
    const GameInstance& settings = GameAccess::Settings();
    const int layerMask = settings.playerLayer.Mask() | settings.playingLayer.Mask() | settings.monsterLayer.Mask();
    for (BaseCharacterEntity* ally : monster.FindEntities<BaseCharacterEntity>(
             monster.Position(), CharacterDatabase()->visualRange, layerMask, {.findForAlly = true})) {
        ally->NotifyEnemySpottedByAlly(monster, enemy);
    }
}

void MonsterActivityComponent::OnEnemySpottedByAlly(BaseCharacterEntity& ally, BaseCharacterEntity& enemy) {
    if (Entity().Summoner() == &ally || Entity().Characteristic() == MonsterCharacteristic::Assist) {
        Entity().SetAttackTarget(&enemy);
    }
}

void MonsterActivityComponent::OnReceivedDamage(const DamageHit& hit, DamageResult result, BaseGameEntity* attacker) {
    BaseMonsterCharacterEntity& monster = Entity();
    const auto* character = dynamic_cast<const BaseCharacterEntity*>(attacker);
    if (!character || monster.IsDead() || !CharacterDatabase()) {
        return;
    }
    const BaseGameEntity* target = monster.GetTargetEntity();
    // Unscaled time, so the delay between two switches does not stretch or shrink with the game's
    // time scale.
    const double now = Engine::Time::PreciseUnscaledTime();
    if (!target) {
        monster.SetAttackTarget(character);
        monster.AttakGroup(character);
    } else if (target != character && Engine::Random::Value() > kSwitchTargetChance &&
               now - _mind.lastSwitchTargetTime > switchTargetDelay) {
        _mind.lastSwitchTargetTime = now;
        monster.SetAttackTarget(character);
    }
    if (monster.GetTargetEntity() && !monster.IsPlayingActionAnimation() && !_pace.alreadySetActionState) {
        QueueSkill();
    }
    if (CharacterDatabase()->aggroMonster) {
        RouseNeighbours(*character);
    }
}

void MonsterActivityComponent::QueueSkill() {
    const SkillLevel picked = CharacterDatabase()->RandomSkill(Entity()).value_or(SkillLevel{});
    _mind.queueSkill = picked.skill && !IsCoolingDown(*picked.skill) ? picked.skill : nullptr;
    _mind.queueSkillLevel = picked.level;
    // Set even when no skill was picked or it is cooling down: a null skill with this flag means
    // that a plain attack is planned.
    _pace.alreadySetActionState = true;
    _pace.isLeftHandAttacking = !_pace.isLeftHandAttacking;
}

void MonsterActivityComponent::RouseNeighbours(const BaseCharacterEntity& attacker) const {
    const int layerMask = GameAccess::Settings().monsterLayer.Mask();
    for (BaseMonsterCharacterEntity* neighbour : Entity().FindEntities<BaseMonsterCharacterEntity>(
             Entity().Position(), kRouseDistance, layerMask, {.findForAlly = true, .findForNeutral = true})) {
        if (neighbour->characterDatabase->monsterType == MonsterType::Normal) {
            neighbour->AttakGroup(&attacker);
        }
    }
}

} // namespace Fenwyr
