/*
 * Decides on the server, step by step, whether a monster fights, looks for enemies, wanders or
 * returns home. EntityUpdate sorts out the cases in which nothing is to be decided, then takes one
 * path for monsters with a summoner and another for wild ones. `_pace` holds the countdowns and
 * flags that steer a step, `_mind` the enemy list and the timing of destinations.
 * `_pace.hasEnemies` mirrors whether that list is filled, so whoever changes the list must renew
 * the flag. New destinations for wandering, following and chasing pass through MaySetDestination,
 * which limits their rate.
 */
#include "entities/monster/monster_activity_component.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "world/buildings/building_entity.hpp"

namespace Fenwyr {
namespace {

/// The least seconds between two destinations, each of which costs a path.
constexpr double kSetDestinationDelay = 0.1;
/// How near counts as home for a monster that hardly wanders.
constexpr float kSmallestHome = 1.0f;

} // namespace

void MonsterActivityComponent::Describe(Engine::Fields& fields) {
    BaseMonsterActivityComponent::Describe(fields);
    fields.Add("turnSmoothSpeed", turnSmoothSpeed);
    fields.Add("randomWanderDelayMin", randomWanderDelayMin);
    fields.Add("randomWanderDelayMax", randomWanderDelayMax);
    fields.Add("randomWanderDistance", randomWanderDistance);
    fields.Add("maxDistanceFromSpawnPoint", maxDistanceFromSpawnPoint);
    fields.Add("findEnemyDelayMin", findEnemyDelayMin);
    fields.Add("findEnemyDelayMax", findEnemyDelayMax);
    fields.Add("followTargetDuration", followTargetDuration);
    fields.Add("turnToEnemySpeed", turnToEnemySpeed);
    fields.Add("isAttackBuilding", isAttackBuilding);
    fields.Add("isAttackBuildingFirst", isAttackBuildingFirst);
    fields.Add("aggressiveWhileSummoned", aggressiveWhileSummoned);
    fields.Add("switchTargetDelay", switchTargetDelay);
    fields.Add("stateWhileAggressive", stateWhileAggressive);
    fields.Add("stateWhileWander", stateWhileWander);
}

void MonsterActivityComponent::EntityAwake() {
    BaseMonsterCharacterEntity& monster = Entity();
    monster.onNotifyEnemySpotted.Add(this, &MonsterActivityComponent::OnEnemySpotted);
    monster.onNotifyEnemySpottedByAlly.Add(this, &MonsterActivityComponent::OnEnemySpottedByAlly);
    monster.onReceivedDamage.Add(this, &MonsterActivityComponent::OnReceivedDamage);
    // A pooled monster must not start its next life with the enemies, countdowns or flags of the
    // last one.
    monster.onNetworkDestroy.Add(this, [this] {
        _mind = {};
        _pace = {};
    });
    _monster = &monster;
}

void MonsterActivityComponent::EntityUpdate() {
    BaseMonsterCharacterEntity& monster = Monster();
    // Whether anyone sees it is asked of the entity's own copy, which spares a read of the identity.
    if (!monster.IsServer() || !monster.IsSubscribed() || !monster.characterDatabase) {
        return;
    }
    // A dash ends the fight as death does: the target is dropped, and no countdown runs on in such
    // a step.
    if (monster.IsDead() || monster.GetMovementState() == MovementState::IsDash) {
        monster.StopMove();
        monster.SetTargetEntity(nullptr);
        return;
    }
    // Nothing else sets a monster's turn speed, so once a life is as good as every step.
    if (!std::exchange(_pace.isTurnSpeedSet, true)) {
        monster.SetSmoothTurnSpeed(turnSmoothSpeed);
    }
    const float deltaTime = Engine::Time::UnscaledDeltaTime();
    if (const BaseCharacterEntity* summoner = monster.Summoner()) {
        UpdateSummoned(*summoner, deltaTime);
    } else {
        UpdateWild(deltaTime);
    }
}

void MonsterActivityComponent::UpdateSummoned(const BaseCharacterEntity& summoner, float deltaTime) {
    // Fighting comes first. While it goes on, the summon neither searches nor follows.
    if (UpdateAttackEnemy(deltaTime)) {
        return;
    }
    UpdateEnemyFindingActivity(deltaTime);
    if (Math::Distance(Monster().MovementTransform().Position(), summoner.Position()) >
        GameAccess::Settings().minFollowSummonerDistance) {
        // Following drops the target, so beyond this distance an enemy found just now is given up
        // again.
        FollowSummoner();
    } else {
        UpdateWanderDestinationRandomingActivity(deltaTime);
    }
}

void MonsterActivityComponent::UpdateWild(float deltaTime) {
    BaseMonsterCharacterEntity& monster = Monster();
    const float distance = Math::Distance(monster.MovementTransform().Position(), monster.SpawnPosition());
    // Until home is reached the monster does not fight, search or wander. Home is a circle of the
    // wander distance but at least 1, so a distance of 0.5 still counts arrival at 1.
    if (!_pace.reachedSpawnPoint) {
        if (distance <= std::max(randomWanderDistance, kSmallestHome)) {
            _pace.reachedSpawnPoint = true;
            _pace.followEnemyElapsed = 0;
            monster.SetTargetEntity(nullptr);
            ClearActionState();
        }
    } else if (ShouldGoHome(distance)) {
        UpdateMoveBackToSpawnPointActivity();
    } else if (!UpdateAttackEnemy(deltaTime)) {
        _pace.enemyExisted = false;
        // Most steps only count down. Those are done here, which spares them the read of the virtual table.
        if (_pace.findEnemyCountDown - deltaTime > 0 && !_pace.hasEnemies) {
            _pace.findEnemyCountDown -= deltaTime;
        } else {
            UpdateEnemyFindingActivity(deltaTime);
        }
        // A monster that has just found an enemy must not wander in the same step, as a new wander
        // destination clears the target.
        if (_pace.enemyExisted) {
            return;
        }
        if (_pace.wanderCountDown - deltaTime > 0) {
            _pace.wanderCountDown -= deltaTime;
        } else {
            UpdateWanderDestinationRandomingActivity(deltaTime);
        }
    }
}

// Being in a safe area is reason enough. The distance and the duration count only when their
// limits are above 0, so 0 switches either off.
bool MonsterActivityComponent::ShouldGoHome(float distanceFromSpawnPoint) const {
    return Monster().IsInSafeArea() ||
           (maxDistanceFromSpawnPoint > 0 && distanceFromSpawnPoint >= maxDistanceFromSpawnPoint) ||
           (followTargetDuration > 0 && _pace.followEnemyElapsed >= followTargetDuration);
}

void MonsterActivityComponent::UpdateMoveBackToSpawnPointActivity() {
    // This kind is not healed, moved or made to forget its target.
    if (CharacterDatabase()->monsterType == MonsterType::Dravok) {
        return;
    }
    BaseMonsterCharacterEntity& monster = Entity();
    monster.SetCurrentHp(monster.MaxHp());
    monster.SetCurrentMp(monster.MaxMp());
    monster.Teleport(monster.SpawnPosition(), GetNode().Rotation(), false);
    monster.StopMove();
    monster.SetTargetEntity(nullptr);
    // The teleport has already put it home, so the phase of walking back is skipped.
    _pace.reachedSpawnPoint = true;
    _pace.enemyExisted = false;
    _pace.followEnemyElapsed = 0;
    // With the countdown at 0 the next search is not delayed, and it starts from an empty list.
    _pace.findEnemyCountDown = 0;
    _mind.enemies.clear();
    _pace.hasEnemies = false;
    ClearActionState();
}

void MonsterActivityComponent::UpdateWanderDestinationRandomingActivity(float deltaTime) {
    if (_pace.enemyExisted) {
        return;
    }
    _pace.wanderCountDown -= deltaTime;
    if (_pace.wanderCountDown <= 0) {
        // The delay used here was drawn in an earlier round. The one that RandomWanderDestination
        // draws next applies when this countdown has run out.
        _pace.wanderCountDown = _mind.wanderDelay;
        RandomWanderDestination();
    }
}

void MonsterActivityComponent::RandomWanderDestination() {
    if (!Entity().CanMove() || Entity().IsPlayingActionAnimation()) {
        return;
    }
    _mind.wanderDelay = Engine::Random::Range(randomWanderDelayMin, randomWanderDelayMax);
    // The target is cleared only if the destination was accepted; a refused one changes nothing
    // but the delay.
    if (SetWanderDestination(PickWanderPoint())) {
        Entity().SetTargetEntity(nullptr);
    }
}

void MonsterActivityComponent::FollowSummoner() {
    Entity().SetTargetEntity(nullptr);
    SetDestination(PickWanderPoint(), 0);
}

Vector3 MonsterActivityComponent::PickWanderPoint() const {
    if (const BaseCharacterEntity* summoner = Entity().Summoner()) {
        return GameAccess::Rule().GetSummonPosition(*summoner);
    }
    const Vector2 offset = Engine::Random::InsideUnitCircle() * randomWanderDistance;
    // The point lies within the wander distance of home, not of where the monster stands, so
    // repeated wandering does not drift away. A 2D game spreads it over x and y, a 3D one over x
    // and z.
    return Entity().SpawnPosition() + (GameAccess::Is2D() ? Math::FromXY(offset) : Math::FromXZ(offset));
}

// A true answer also stamps the time, so ask only when a destination is about to be set. After one
// at second 10.00, a request at 10.05 is refused and one at 10.15 passes.
bool MonsterActivityComponent::MaySetDestination() {
    const double now = Engine::Time::PreciseUnscaledTime();
    if (now - _mind.lastSetDestinationTime <= kSetDestinationDelay) {
        return false;
    }
    _mind.lastSetDestinationTime = now;
    return true;
}

bool MonsterActivityComponent::SetWanderDestination(const Vector3& destination) {
    if (!MaySetDestination()) {
        return false;
    }
    // If this state is walking, GetMoveSpeed answers with the wander speed of the database.
    Entity().SetExtraMovementState(stateWhileWander);
    Entity().PointClickMovement(destination);
    return true;
}

void MonsterActivityComponent::SetDestination(const Vector3& destination, float distance) {
    if (!MaySetDestination()) {
        return;
    }
    BaseMonsterCharacterEntity& monster = Entity();
    const Vector3 direction = Math::Normalized(destination - monster.MovementTransform().Position());
    monster.SetExtraMovementState(stateWhileAggressive);
    // The mover halts its stopping distance early, so that much is taken off the gap. From x 0
    // towards x 10 with a distance of 2 and a stopping distance of 0.5, the order is x 8.5 and the
    // monster halts at 8.
    monster.PointClickMovement(destination - direction * (distance - monster.StoppingDistance()));
}

void MonsterActivityComponent::UpdateEnemyFindingActivity(float deltaTime) {
    _pace.findEnemyCountDown -= deltaTime;
    // Enemies left over from the last search are tried without waiting for the countdown.
    if (_pace.findEnemyCountDown > 0 && _mind.enemies.empty()) {
        return;
    }
    _pace.findEnemyCountDown = Engine::Random::Range(findEnemyDelayMin, findEnemyDelayMax);
    if (FindEnemy()) {
        _pace.enemyExisted = true;
    }
}

bool MonsterActivityComponent::FindEnemy() {
    BaseMonsterCharacterEntity& monster = Entity();
    const MonsterCharacteristic characteristic = monster.Characteristic();
    // NoHarm rules out searching altogether. Other kinds that are not aggressive look for enemies
    // only on behalf of a summoner.
    if (characteristic == MonsterCharacteristic::NoHarm ||
        (characteristic != MonsterCharacteristic::Aggressive && !monster.Summoner())) {
        return false;
    }
    // A target that can still be fought is kept, and the answer is false because no new enemy was
    // found.
    if (const auto* target = monster.TryGetTargetEntity<DamageableEntity>(); target && MayFight(*target)) {
        return false;
    }
    // The rest of the last search is used up first, since a new search asks the world for entities
    // again.
    DamageableEntity* enemy = FindOneEnemyFromList();
    if (!enemy) {
        SearchForEnemies();
        enemy = FindOneEnemyFromList();
    }
    // A null enemy is ignored by SetAttackTarget, so this does not clear the target.
    monster.SetAttackTarget(enemy);
    return enemy != nullptr;
}

bool MonsterActivityComponent::MayFight(const DamageableEntity& entity) const {
    return &entity != &Entity() && entity.IsSpawned() && !entity.IsDead() &&
           entity.CanReceiveDamageFrom(Entity().GetInfo());
}

void MonsterActivityComponent::SearchForEnemies() {
    const BaseMonsterCharacterEntity& monster = Entity();
    const GameInstance& settings = GameAccess::Settings();
    // A host's own character may have a layer of its own.
    const int layerMask = settings.playerLayer.Mask() | settings.playingLayer.Mask() | settings.monsterLayer.Mask() |
                          (isAttackBuilding ? settings.buildingLayer.Mask() : 0);
    std::vector<DamageableEntity*> found;
    // A wild monster looks around itself, a summoned one around its summoner, where neutrals count
    // as well. A summon that is neither aggressive nor told to be so finds nothing, and the list
    // ends up empty.
    if (!monster.IsSummonedAndSummonerExisted()) {
        found = monster.FindEntities(monster.Position(), CharacterDatabase()->visualRange, layerMask,
                                     {.findForEnemy = true});
    } else if (aggressiveWhileSummoned || monster.Characteristic() == MonsterCharacteristic::Aggressive) {
        found = monster.FindEntities(monster.Summoner()->Position(), CharacterDatabase()->summonedVisualRange,
                                     layerMask, {.findForEnemy = true, .findForNeutral = true});
    }
    _mind.enemies.assign(found.begin(), found.end());
    _pace.hasEnemies = !_mind.enemies.empty();
}

DamageableEntity* MonsterActivityComponent::FindOneEnemyFromList() {
    const BaseCharacterEntity* summoner = Entity().IsSummoned() ? Entity().Summoner() : nullptr;
    DamageableEntity* chosen = nullptr;
    while (!_mind.enemies.empty()) {
        DamageableEntity* candidate = _mind.enemies.back();
        _mind.enemies.pop_back();
        // The list may be older than this step, so an entry can have died, left or become
        // protected since the search.
        if (!candidate || !MayFight(*candidate)) {
            continue;
        }
        const auto* building = isAttackBuilding ? dynamic_cast<const BuildingEntity*>(candidate) : nullptr;
        // A summon spares the buildings that its summoner made.
        if (building && summoner && building->CreatorId() == summoner->Id()) {
            continue;
        }
        chosen = candidate;
        // With buildings first, the loop goes on until it meets one. From the list A, B, building,
        // C it takes C, then settles on the building and leaves A and B for later. Without a
        // building it runs to the end and keeps A, the last one tried.
        if (building || !isAttackBuilding || !isAttackBuildingFirst) {
            break;
        }
    }
    _pace.hasEnemies = !_mind.enemies.empty();
    return chosen;
}

} // namespace Fenwyr
