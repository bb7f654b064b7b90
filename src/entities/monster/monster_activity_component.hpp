#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/monster/base_monster_character_entity.hpp"

#include <vector>

namespace Fenwyr {

/// What a monster does of its own accord.
class BaseMonsterActivityComponent : public BaseGameEntityComponent<BaseMonsterCharacterEntity> {
public:
    MonsterCharacter* CharacterDatabase() const { return Entity().characterDatabase; }
};

/// On the server, while a client sees the monster: it wanders, finds and fights enemies, helps its allies, follows
/// its summoner, and goes home when it has strayed too far or too long.
class MonsterActivityComponent : public BaseMonsterActivityComponent {
public:
    float turnSmoothSpeed = 10.0f;
    /// The seconds between two strolls.
    float randomWanderDelayMin = 2.0f;
    float randomWanderDelayMax = 5.0f;
    float randomWanderDistance = 2.0f;
    /// The seconds between two searches.
    float findEnemyDelayMin = 1.0f;
    float findEnemyDelayMax = 3.0f;
    /// Degrees a second.
    float turnToEnemySpeed = 800.0f;
    bool isAttackBuilding = false;
    bool isAttackBuildingFirst = false;
    bool aggressiveWhileSummoned = false;
    /// The least seconds between two changes of target that hits bring about.
    float switchTargetDelay = 3.0f;
    ExtraMovementState stateWhileAggressive = ExtraMovementState::None;
    ExtraMovementState stateWhileWander = ExtraMovementState::IsWalking;

    void Describe(Engine::Fields& fields) override;
    void EntityAwake() override;
    void EntityUpdate() override;

protected:
    virtual void UpdateEnemyFindingActivity(float deltaTime);
    virtual void UpdateMoveBackToSpawnPointActivity();
    virtual void UpdateWanderDestinationRandomingActivity(float deltaTime);
    virtual void RandomWanderDestination();
    virtual void FollowSummoner();
    virtual bool FindEnemy();
    /// Takes candidates off the end of the last search's list until one will do.
    virtual DamageableEntity* FindOneEnemyFromList();
    virtual void ClearActionState();
    /// Whether the target, or one of its colliders, lies within the distance of the point.
    virtual bool OverlappedEntity(DamageableEntity& target, const Vector3& measuringPosition, float distance) const;

private:
    /// What a pooled monster must not carry into its next life, apart from what every step reads.
    struct Mind {
        std::vector<Engine::Ref<DamageableEntity>> enemies;
        /// For the next action.
        BaseSkill* queueSkill = nullptr;
        int queueSkillLevel = 0;
        /// The pause after the next stroll.
        float wanderDelay = 0;
        double lastSetDestinationTime = -Math::kInfinity;
        double lastSwitchTargetTime = -Math::kInfinity;
    };
    /// The same for what every step reads.
    struct Pace {
        float findEnemyCountDown = 0;
        float wanderCountDown = 0;
        /// For how long the target has been out of reach.
        float followEnemyElapsed = 0;
        bool hasEnemies = false;
        bool alreadySetActionState = false;
        bool isLeftHandAttacking = false;
        bool reachedSpawnPoint = false;
        bool enemyExisted = false;
        bool isTurnSpeedSet = false;
    };

    void UpdateSummoned(const BaseCharacterEntity& summoner, float deltaTime);
    void UpdateWild(float deltaTime);
    bool ShouldGoHome(float distanceFromSpawnPoint) const;
    /// Both do nothing too soon after the last destination of either kind.
    bool SetWanderDestination(const Vector3& destination);
    void SetDestination(const Vector3& destination, float distance);
    bool MaySetDestination();
    Vector3 PickWanderPoint() const;
    bool MayFight(const DamageableEntity& entity) const;
    void SearchForEnemies();
    /// The entity, read from the step's own line.
    BaseMonsterCharacterEntity& Monster() const { return *_monster; }

    /// Whether it is busy with a target.
    bool UpdateAttackEnemy(float deltaTime);
    /// Whether it now faces that way.
    bool TurnTowards(const Vector3& direction, float deltaTime);
    void Strike(DamageableEntity& target);
    bool IsCoolingDown(const BaseSkill& skill) const;

    void OnEnemySpotted(BaseCharacterEntity& enemy);
    void OnEnemySpottedByAlly(BaseCharacterEntity& ally, BaseCharacterEntity& enemy);
    void OnReceivedDamage(const DamageHit& hit, DamageResult result, BaseGameEntity* attacker);
    void QueueSkill();
    void RouseNeighbours(const BaseCharacterEntity& attacker) const;

    Mind _mind;

public:
    // What a step reads lies together at the end of a line of its own, and the entity's handle on this component,
    // which the entity reads just before the step, lies right after it in the same line.

    /// At this distance it goes home; 0 for never.
    alignas(64) float maxDistanceFromSpawnPoint = 5.0f;
    /// After chasing for so many seconds it goes home; 0 for never.
    float followTargetDuration = 5.0f;

private:
    /// The entity, once more, which lasts as long as this component.
    BaseMonsterCharacterEntity* _monster = nullptr;
    Pace _pace;
};

/// The same for a 2D monster.
class MonsterActivityComponent2D final : public MonsterActivityComponent {};

} // namespace Fenwyr
