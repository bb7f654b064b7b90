/*
 * Works out where a character's attack starts and points, which weapon sets its reach and
 * crosshair, and what lies around the character. The aiming overloads feed each other: the hand
 * gives the damage info, that gives the origin, and the origin with a target or a direction gives
 * the aim, whose form depends on whether the game is 2D. The searches read overlaps from the
 * physics functions, or in one variant walk the scenes, and those for damageable entities narrow
 * their finds by life, angle and relation.
 */
#include "core/physics/physic_functions.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/equipment/weapon_traits.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

bool Is2D() {
    return GameAccess::Settings().Is2D();
}

// A monster whose database is missing counts as unharmable, while null, which stands for an entity
// that is no monster, does not.
bool IsUnharmable(const BaseMonsterCharacterEntity* monster) {
    return monster && (!monster->characterDatabase || monster->characterDatabase->cannotReceiveDamage);
}

bool IsUnharmableMonster(const DamageableEntity& entity) {
    return IsUnharmable(entity.AsMonsterCharacter());
}

/// What `IsEntityWhichLookingFor` tells, with the searcher's own information found at the first need and kept for the
/// next entities of the same search.
bool IsSought(const BaseCharacterEntity& searcher, const DamageableEntity* entity, const EntityFilter& filter,
              std::optional<EntityInfo>& self) {
    if (!entity || entity == &searcher || (filter.findForAlive && entity->IsDead()) ||
        (filter.fov && !searcher.IsPositionInFov(*filter.fov, entity->Position()))) {
        return false;
    }
    if (!self) {
        self = searcher.GetInfo();
    }
    // One matching relation is enough. A filter left at its defaults asks for no relation at all
    // and so finds nothing.
    return (filter.findForAlly && entity->IsAlly(*self)) || (filter.findForEnemy && entity->IsEnemy(*self)) ||
           (filter.findForNeutral && entity->IsNeutral(*self));
}

/// How far ahead, and at which steps, an aim with nothing chosen reads the lie of the ground.
constexpr float kGroundLookAhead = 12.0f;
constexpr float kGroundLookStep = 3.0f;
/// The steepest lie of the ground, in degrees, that such an aim follows.
constexpr float kSteepestFollowedLie = 30.0f;

void AddOnce(std::vector<BaseGameEntity*>& entities, BaseGameEntity* entity) {
    if (entity && std::ranges::find(entities, entity) == entities.end()) {
        entities.push_back(entity);
    }
}

} // namespace

AimPosition BaseCharacterEntity::GetAttackAimPosition(bool& isLeftHand) const {
    return GetAttackAimPositionByDirection(isLeftHand, GetNode().Forward());
}

// Tilts the level facing by the slope of the ground in front. Each reading gives a rise per unit
// of distance, and the largest wins: ground 0.6 higher at 3 and 0.9 higher at 6 gives 0.2 and
// 0.15, so with no steeper reading beyond, the aim climbs 0.2 for each unit ahead. On falling
// ground the gentlest descent wins in the same way.
Vector3 BaseCharacterEntity::AheadOverTheGround() const {
    const Vector3 ahead = Math::Normalized(Math::Flattened(GetNode().Forward()));
    // A character that faces straight up or down has no level direction to tilt, so its plain
    // forward is returned, as in 2D.
    if (Is2D() || Math::Approximately(ahead, Math::kZero)) {
        return GetNode().Forward();
    }
    // The least rise that keeps the aim as high over every point of the ground read ahead as it leaves above the
    // feet: a blade thrown with nothing chosen up a gentle rise would otherwise fly level into it a few steps away.
    const float steepest = std::tan(kSteepestFollowedLie * Math::kDegreesToRadians);
    std::optional<float> rise;
    for (float distance = kGroundLookStep; distance <= kGroundLookAhead; distance += kGroundLookStep) {
        if (const std::optional<Vector3> ground =
                FindGroundedPosition(Position() + ahead * distance, 2.0f * distance * steepest)) {
            rise = std::max(rise.value_or(-steepest), (ground->y - Position().y) / distance);
        }
    }
    // The fallback of -steepest already bounds the descent, so the clamp matters for rises: a wall
    // that reads 2.0 is cut to about 0.58, the tangent of 30 degrees. No ground at all counts as
    // level.
    return Math::Normalized(ahead + Math::kUp * std::clamp(rise.value_or(0.0f), -steepest, steepest));
}

AimPosition BaseCharacterEntity::GetAttackAimPosition(bool& isLeftHand, const Vector3& targetPosition) const {
    // The weapon lookup must come before the origin: it takes the hand by reference, and the
    // origin has to belong to the hand it settles on.
    const DamageInfo& damageInfo = GetWeaponDamageInfo(*this, isLeftHand);
    return GetAttackAimPosition(DamageOrigin(damageInfo, isLeftHand), targetPosition);
}

AimPosition BaseCharacterEntity::GetAttackAimPositionByDirection(bool& isLeftHand, const Vector3& direction,
                                                                 bool aimToTargetIfExisted) const {
    const DamageInfo& damageInfo = GetWeaponDamageInfo(*this, isLeftHand);
    return GetAttackAimPositionByDirection(damageInfo, isLeftHand, direction, aimToTargetIfExisted);
}

// Prefers the current target. The direction is used when the target is not wanted, is missing, is
// the character itself, or is a damageable entity that is dead or hidden from the character.
AimPosition BaseCharacterEntity::GetAttackAimPositionByDirection(const DamageInfo& damageInfo, bool isLeftHand,
                                                                 const Vector3& direction,
                                                                 bool aimToTargetIfExisted) const {
    const Vector3 origin = DamageOrigin(damageInfo, isLeftHand);
    const BaseGameEntity* target = aimToTargetIfExisted ? GetTargetEntity() : nullptr;
    const auto* damageable = dynamic_cast<const DamageableEntity*>(target);
    if (!target || target == this || (damageable && damageable->IsDeadOrHideFrom(*this))) {
        return AimPosition::CreateDirection(origin, direction);
    }
    return GetAttackAimPosition(origin,
                                damageable ? damageable->OpponentAimTransform()->Position() : target->Position());
}

// In 2D the aim carries the target point itself and the start is ignored. In 3D it carries the
// start and a unit direction: from (0, 1, 0) to (3, 1, 4) the offset (3, 0, 4) has length 5, which
// gives (0.6, 0, 0.8).
AimPosition BaseCharacterEntity::GetAttackAimPosition(const Vector3& fromPosition, const Vector3& targetPosition) {
    return Is2D() ? AimPosition::CreatePosition(targetPosition)
                  : AimPosition::CreateDirection(fromPosition, Math::Normalized(targetPosition - fromPosition));
}

Vector3 BaseCharacterEntity::DamageOrigin(const DamageInfo& damageInfo, bool isLeftHand) const {
    const Engine::Node* origin = damageInfo.GetDamageTransform(*this, isLeftHand);
    return origin ? origin->Position() : Position();
}

// With both hands armed the numbers are averaged, so least spreads of 10 and 20 give 15, and
// either weapon can hide the crosshair.
CrosshairSetting BaseCharacterEntity::GetCrosshairSetting() const {
    const EquipWeapons hands = GetEquipWeapons();
    const IWeaponItem* rightItem = GetRightHandWeaponItem(hands);
    const IWeaponItem* leftItem = GetLeftHandWeaponItem(hands);
    if (!rightItem || !leftItem) {
        return HandWeaponItem(false).GetCrosshairSetting();
    }
    const CrosshairSetting& right = rightItem->GetCrosshairSetting();
    const CrosshairSetting& left = leftItem->GetCrosshairSetting();
    return {
        .hidden = right.hidden || left.hidden,
        .expandPerFrame = (right.expandPerFrame + left.expandPerFrame) / 2,
        .shrinkPerFrame = (right.shrinkPerFrame + left.shrinkPerFrame) / 2,
        .minSpread = (right.minSpread + left.minSpread) / 2,
        .maxSpread = (right.maxSpread + left.maxSpread) / 2,
        .addSpreadWhileAttackAndMoving = (right.addSpreadWhileAttackAndMoving + left.addSpreadWhileAttackAndMoving) / 2,
    };
}

// The hand is a wish, not a demand. With both hands armed it decides; with one armed, that weapon
// is returned whichever hand was asked for; with none, the game instance's default weapon item is,
// which must exist because it is dereferenced unchecked.
const IWeaponItem& BaseCharacterEntity::HandWeaponItem(bool isLeftHand) const {
    const EquipWeapons hands = GetEquipWeapons();
    const IWeaponItem* right = GetRightHandWeaponItem(hands);
    const IWeaponItem* left = GetLeftHandWeaponItem(hands);
    if (left && (isLeftHand || !right)) {
        return *left;
    }
    return right ? *right : *CurrentGameInstance().DefaultWeaponItem();
}

float BaseCharacterEntity::GetAttackDistance(bool isLeftHand) const {
    return HandWeaponItem(isLeftHand).GetWeaponType()->damageInfo.GetDistance();
}
float BaseCharacterEntity::GetAttackFov(bool isLeftHand) const {
    return HandWeaponItem(isLeftHand).GetWeaponType()->damageInfo.GetFov();
}

bool BaseCharacterEntity::IsPositionInFov(float fov, const Vector3& position) const {
    return IsPositionInFov(fov, position, GetNode().Forward());
}

bool BaseCharacterEntity::IsPositionInFov(float fov, const Vector3& position, const Vector3& forward) const {
    return Is2D() ? IsPositionInFov2D(fov, position, forward) : IsPositionInFov3D(fov, position, forward);
}

// Height is left out by comparing on the ground plane, so a target far above still counts when its
// bearing fits. The angle is the full cone: with 90, a bearing 40 degrees off is inside, and
// exactly 45 is outside.
bool BaseCharacterEntity::IsPositionInFov3D(float fov, const Vector3& position, const Vector3& forward) const {
    const Vector3 offset = position - Position();
    return Math::Angle(Math::Normalized(Math::XZ(offset)), Math::Normalized(Math::XZ(forward))) < fov / 2;
}

bool BaseCharacterEntity::IsPositionInFov2D(float fov, const Vector3& position, const Vector3&) const {
    const Vector3 offset = position - Position();
    return Math::Angle(Math::Normalized(Math::XY(offset)), Direction2D().ToVector()) < fov / 2;
}

bool BaseCharacterEntity::IsEntityWhichLookingFor(const DamageableEntity* entity, const EntityFilter& filter) const {
    std::optional<EntityInfo> self;
    return IsSought(*this, entity, filter, self);
}

std::vector<BaseGameEntity*> BaseCharacterEntity::FindDamageables(const Vector3& origin, float distance, int layerMask,
                                                                  const EntityFilter& filter) const {
    IPhysicFunctions& physics = FindPhysicFunctions();
    std::vector<BaseGameEntity*> found;
    const int count = physics.OverlapObjects(origin, distance, layerMask);
    // An entity is met once through each of its colliders and hit boxes, and is tested the first time only. The lists
    // are kept between searches, so that a search allocates nothing for them. The entities behind all the colliders
    // are read in one tight walk, and each is asked for before the first is tested, so that the first reads of the
    // colliders, and then of the entities, overlap instead of coming one after the other. The searcher meets itself,
    // and is never sought: it is left out before anything is read of it.
    thread_local std::vector<DamageableEntity*> met;
    // These lists are shared by all calls on a thread, so nothing called in the loops below may
    // start this search again on the same thread.
    thread_local std::vector<DamageableEntity*> tested;
    thread_local std::vector<const BaseMonsterCharacterEntity*> monsters;
    met.clear();
    tested.clear();
    monsters.clear();
    // Another query through the same physics functions could overwrite these results, so the
    // entities are read out of them before any is tested.
    const std::span<Engine::Collider* const> colliders = physics.Overlaps().first(count);
    for (const Engine::Collider* collider : colliders) {
        collider->PrefetchOwner();
    }
    for (const Engine::Collider* collider : colliders) {
        met.push_back(DamageableEntity::Behind(*collider));
    }
    for (DamageableEntity* entity : met) {
        if (entity && entity != this && std::ranges::find(tested, entity) == tested.end()) {
            __builtin_prefetch(entity);
            tested.push_back(entity);
        }
    }
    // Whether a monster may be harmed or was summoned, and whether an entity is alive, are read far from its first
    // line: these are asked for as soon as that line has come, for all the entities at once.
    for (const DamageableEntity* entity : tested) {
        const BaseMonsterCharacterEntity* monster = entity->AsMonsterCharacter();
        if (monster) {
            __builtin_prefetch(&monster->characterDatabase);
            monster->PrefetchSummoning();
        }
        __builtin_prefetch(static_cast<const IDamageableEntity*>(entity));
        entity->PrefetchHp();
        // Pushed for non-monsters too, as null, so that both lists share one index. Null then
        // passes the harmability test.
        monsters.push_back(monster);
    }
    std::optional<EntityInfo> self;
    for (std::size_t index = 0; index < tested.size(); ++index) {
        if (!IsUnharmable(monsters[index]) && IsSought(*this, tested[index], filter, self)) {
            found.push_back(tested[index]);
        }
    }
    return found;
}

// Finds entities without physics, inactive ones included. Distance is measured to the entity's
// position, not to its colliders, so a large entity whose edge is within reach but whose position
// is not is left out.
std::vector<BaseGameEntity*> BaseCharacterEntity::FindDamageablesInScenes(const Vector3& origin, float distance,
                                                                          int layerMask,
                                                                          const EntityFilter& filter) const {
    std::vector<BaseGameEntity*> found;
    std::optional<EntityInfo> self;
    for (DamageableEntity* entity : Engine::Scenes::FindAll<DamageableEntity>(Engine::Inactive::Include)) {
        const bool isOnLayer = (layerMask >> entity->GetNode().Layer() & 1) != 0;
        if (isOnLayer && Math::Distance(origin, entity->Position()) <= distance && !IsUnharmableMonster(*entity) &&
            IsSought(*this, entity, filter, self)) {
            found.push_back(entity);
        }
    }
    return found;
}

std::vector<BaseGameEntity*> BaseCharacterEntity::FindGameEntities(float distance, int layerMask) const {
    IPhysicFunctions& physics = FindPhysicFunctions();
    std::vector<BaseGameEntity*> found;
    // The buffer widens the query, so entities a little beyond the given distance are returned as
    // well.
    const int count = physics.OverlapObjects(Position(), distance + FIND_ENTITY_DISTANCE_BUFFER, layerMask, false,
                                             Engine::QueryTriggerInteraction::Collide);
    for (int index = 0; index < count; ++index) {
        if (const auto* entity = physics.GetOverlapObject(index).FindComponent<IGameEntity>()) {
            AddOnce(found, entity->Entity());
        }
    }
    return found;
}

// Asks whether a collider of the target lies in reach, not whether its position does. The query is
// limited to the layer of the target's node, so its colliders on other layers are not met: layer 8
// gives the mask 256.
bool BaseCharacterEntity::IsGameEntityInDistance(const ITargetableEntity* target, float distance,
                                                 bool includeUnHittable) const {
    const Engine::Node* targetNode = target ? target->EntityTransform() : nullptr;
    if (!targetNode) {
        return false;
    }
    IPhysicFunctions& physics = FindPhysicFunctions();
    const int count = physics.OverlapObjects(Position(), distance + FIND_ENTITY_DISTANCE_BUFFER,
                                             1 << targetNode->Layer(), false, Engine::QueryTriggerInteraction::Collide);
    for (int index = 0; index < count; ++index) {
        const Engine::Node& node = physics.GetOverlapObject(index);
        const auto* targetable = node.FindComponent<ITargetableEntity>();
        // Compares nodes because the component found may be a different object from the one passed
        // in. An unhittable collider does not end the search; another collider of the same target
        // can still match.
        if (targetable && targetable->EntityTransform() == targetNode &&
            (includeUnHittable || !node.FindComponent<IUnHittable>())) {
            return true;
        }
    }
    return false;
}

bool BaseCharacterEntity::IsGameEntityInDistance(const IBaseActivatableEntity* target) const {
    return target && IsGameEntityInDistance(target, target->GetActivatableDistance());
}

// Summoned monsters are told before the character's own listeners. A summon without an entity is
// skipped, and the count is read again on each round, so a list that shrinks meanwhile is not
// overrun.
void BaseCharacterEntity::NotifyEnemySpotted(BaseCharacterEntity& enemy) {
    for (int index = 0; index < _summons.Count(); ++index) {
        if (BaseMonsterCharacterEntity* summoned = _summons[index].CacheEntity()) {
            summoned->NotifyEnemySpottedByAlly(*this, enemy);
        }
    }
    onNotifyEnemySpotted.Raise(enemy);
}

void BaseCharacterEntity::NotifyEnemySpottedByAlly(BaseCharacterEntity& ally, BaseCharacterEntity& enemy) {
    onNotifyEnemySpottedByAlly.Raise(ally, enemy);
}

} // namespace Fenwyr
