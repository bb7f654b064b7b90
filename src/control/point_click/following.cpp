#include "control/point_click/player_character_controller.hpp"
#include "control/targeting.hpp"
#include "core/physics/physic_functions_extensions.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/extensions/weapon_extensions.hpp"
#include "world/harvestable_entity.hpp"

namespace Fenwyr {

namespace {

Vector3 PositionOf(const Engine::Node* part, const BaseGameEntity& entity) {
    return part ? part->Position() : entity.Position();
}

Vector3 AimPointOf(const IDamageableEntity& entity) {
    return PositionOf(entity.OpponentAimTransform(), *entity.Entity());
}

/// How far from the ground a place to stand may be found.
constexpr float kStandingRoom = 0.5f;
/// How far a point may move as it is put on the ground and still count as where it was.
constexpr float kSnapTolerance = 0.05f;
/// How many places round a target are tried when the straight way does not come within reach of it.
constexpr int kPlacesRound = 16;
/// Places round a target lie this share of the reach from it, so that a place snapped to the ground is still in reach.
constexpr float kWellWithinReach = 0.85f;
/// A walk whose character moves less than this ...
constexpr float kStandingStill = 0.05f;
/// ... for this long, unscaled, has stopped.
constexpr double kStoodSeconds = 0.6;

float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return Math::Distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

/// Where to walk to come within reach of the target: the straight point when the ground lets one stand there within
/// reach, else the place round the target within reach to which the ground leads soonest, as behind a counter or
/// across a stall. Without ground to walk on, or with no such place, the straight point.
Vector3 PlaceWithinReach(const Vector3& from, const Vector3& target, const Vector3& straight, float reach) {
    // Without ground under the character there is nothing to find a way on.
    if (!Engine::NavMesh::SamplePosition(from, kStandingRoom)) {
        return straight;
    }
    Engine::NavMeshPath way;
    // The place put on the ground and the length of the way there, if it is within reach and the way gets there.
    const auto wayTo = [&](const Vector3& place, float tolerance) -> std::optional<std::pair<Vector3, float>> {
        const std::optional<Vector3> ground = Engine::NavMesh::SamplePosition(place, kStandingRoom);
        if (!ground || HorizontalDistance(*ground, target) > reach + tolerance ||
            !Engine::NavMesh::CalculatePath(from, *ground, Engine::kAllAreas, way) ||
            way.status != Engine::NavMeshPathStatus::Complete) {
            return std::nullopt;
        }
        return std::pair{*ground, way.Length()};
    };
    if (wayTo(straight, kSnapTolerance)) {
        return straight;
    }
    Vector3 best = straight;
    float shortest = Math::kInfinity;
    for (int place = 0; place < kPlacesRound; ++place) {
        const float angle = 2.0f * Math::kPi * static_cast<float>(place) / kPlacesRound;
        const Vector3 round = target + Vector3(std::cos(angle), 0, std::sin(angle)) * (reach * kWellWithinReach);
        if (const auto found = wayTo(round, 0); found && found->second < shortest) {
            std::tie(best, shortest) = *found;
        }
    }
    return best;
}

bool FiresOnRelease(const BasePlayerCharacterEntity& character, bool isLeftHand) {
    const IWeaponItem* item = GetAvailableWeapon(character, isLeftHand).GetWeaponItem();
    return item && item->GetFireType() == FireType::FireOnRelease;
}

} // namespace

bool PlayerCharacterController::MayAttack(const IDamageableEntity* entity) const {
    return entity && entity->Entity() != &Character() && !Targeting::IsUnharmableMonster(entity) &&
           entity->CanReceiveDamageFrom(Character().GetInfo());
}

bool PlayerCharacterController::IsAliveAndSeen(const IDamageableEntity* entity) const {
    return entity && !entity->IsDeadOrHideFrom(Character());
}

const BaseGameEntity* PlayerCharacterController::FoeShieldedBySafeArea(const ITargetableEntity* entity) const {
    const auto* damageable = dynamic_cast<const DamageableEntity*>(Targeting::GameEntityOf(entity));
    if (!damageable || damageable == &Character() || !damageable->IsInSafeArea() ||
        Targeting::IsUnharmableMonster(damageable) || !IsAliveAndSeen(damageable)) {
        return nullptr;
    }
    return damageable->IsEnemy(Character().GetInfo()) ? damageable : nullptr;
}

bool PlayerCharacterController::TellIfShieldedBySafeArea(const ITargetableEntity* entity) const {
    const BaseGameEntity* foe = FoeShieldedBySafeArea(entity);
    if (foe) {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_FOE_IN_SAFE_AREA, {foe->Title()});
    }
    return foe != nullptr;
}

IDamageableEntity* PlayerCharacterController::TryGetAttackingEntity() const {
    auto* entity = TryGetDoActionEntity<IDamageableEntity>(TargetActionType::Attack);
    return MayAttack(entity) ? entity : nullptr;
}

IDamageableEntity* PlayerCharacterController::TryGetEnemyBeyondSafeArea() const {
    auto* entity = TryGetDoActionEntity<IDamageableEntity>(TargetActionType::Attack);
    if (!Character().IsInSafeArea() || !entity || entity->Entity() == &Character() ||
        Targeting::IsUnharmableMonster(entity) || !IsAliveAndSeen(entity)) {
        return nullptr;
    }
    EntityInfo outside = Character().GetInfo();
    outside.IsInSafeArea = false;
    return entity->CanReceiveDamageFrom(outside) ? entity : nullptr;
}

IDamageableEntity* PlayerCharacterController::TryGetUsingSkillEntity() const {
    return _queueUsingSkill.skill ? TryGetDoActionEntity<IDamageableEntity>(TargetActionType::UseSkill) : nullptr;
}

BaseCharacterEntity* PlayerCharacterController::TryGetSelectedTargetAsAttackingEntity() const {
    auto* entity = dynamic_cast<BaseCharacterEntity*>(SelectedGameEntity());
    return MayAttack(entity) ? entity : nullptr;
}

float PlayerCharacterController::GetAttackDistanceAndFov(bool isLeftHand) const {
    const BasePlayerCharacterEntity& character = Character();
    return character.GetAttackDistance(isLeftHand) - character.StoppingDistance();
}

float PlayerCharacterController::GetUseSkillDistanceAndFov(bool isLeftHand) const {
    BasePlayerCharacterEntity& character = Character();
    BaseSkill* skill = _queueUsingSkill.skill;
    const float reach = skill ? skill->GetCastDistance(character, _queueUsingSkill.level, isLeftHand)
                              : GameInstance::Singleton()->conversationDistance;
    return reach - character.StoppingDistance();
}

void PlayerCharacterController::UpdateFollowTarget() {
    if (!_isFollowingTarget) {
        return;
    }
    if (IDamageableEntity* enemy = TryGetAttackingEntity()) {
        const auto* harvestable = dynamic_cast<HarvestableEntity*>(enemy->Entity());
        if (!IsAliveAndSeen(enemy)) {
            if (auto* fallen = dynamic_cast<BaseCharacterEntity*>(enemy->Entity()); fallen && fallen->IsDead()) {
                _fallenFoe = *fallen;
            }
            StopFollowing();
        } else if (harvestable && harvestable->IsFishing) {
            _isFollowingTarget = false;
            StopFollowing();
        } else {
            AttackOrMoveToEntity(*enemy, GetAttackDistanceAndFov(_isLeftHandAttacking));
        }
    } else if (IDamageableEntity* beyond = TryGetEnemyBeyondSafeArea()) {
        // A monster clicked from the safety of a camp or town cannot be struck from there, so the character goes
        // to it, and strikes once it has left the safe ground. The place to strike from lies at the weapon's reach,
        // which for a foe already within it is behind the character, deeper in the safe ground: the way out always
        // leads on towards the foe, at least halfway at each step.
        const Vector3 target = AimPointOf(*beyond);
        const float halfway = Math::Distance(Character().Position(), target) * 0.5f;
        UpdateTargetEntityPosition(Character().Position(), target,
                                   std::min(GetAttackDistanceAndFov(_isLeftHandAttacking), halfway));
    } else if (IDamageableEntity* receiver = TryGetUsingSkillEntity()) {
        if (_queueUsingSkill.skill->IsAttack() && !IsAliveAndSeen(receiver)) {
            StopFollowing();
        } else {
            UseSkillOrMoveToEntity(*receiver, GetUseSkillDistanceAndFov(_isLeftHandAttacking));
        }
    } else {
        FollowActivationTarget();
    }
}

void PlayerCharacterController::StopFollowing() {
    ClearQueueUsingSkill();
    Character().StopMove();
    ClearTarget();
}

void PlayerCharacterController::FollowActivationTarget() {
    using enum TargetActionType;
    if (auto* entity = TryGetDoActionEntity<IActivatableEntity>(ClickActivate)) {
        if (entity->ShouldNotActivateAfterFollowed()) {
            // Another player is only chosen by a click; what can be done with them opens by the use key, so once
            // they are in reach the player is told how, once for each click.
            DoActionOrMoveToEntity(*entity, entity->GetActivatableDistance(), [&] {
                if (!_didActionOnTarget) {
                    _didActionOnTarget = TellHowToUseChosen(*entity);
                }
            });
            return;
        }
        ApproachAndActivate(*entity, [entity] {
            if (entity->CanActivate()) {
                entity->OnActivate();
            }
        });
    } else if (auto* held = TryGetDoActionEntity<IHoldActivatableEntity>(HoldClickActivate)) {
        ApproachAndActivate(*held, [held] {
            if (held->CanHoldActivate()) {
                held->OnHoldActivate();
            }
        });
    } else if (auto* drop = TryGetDoActionEntity<IPickupActivatableEntity>(ClickActivate)) {
        ApproachAndActivate(*drop, [drop] {
            if (drop->CanPickupActivate()) {
                drop->OnPickupActivate();
            }
        });
    }
}

void PlayerCharacterController::ApproachAndActivate(IBaseActivatableEntity& entity,
                                                    const std::function<void()>& activate) {
    DoActionOrMoveToEntity(entity, entity.GetActivatableDistance(), [&] {
        // A blow or a cast still under way would have the act refused: the character waits in reach until it is done,
        // so that a tap made meanwhile is not lost.
        if (_didActionOnTarget || Character().IsPlayingActionAnimation()) {
            return;
        }
        _didActionOnTarget = true;
        activate();
        if (entity.ShouldClearTargetAfterActivated()) {
            ClearTarget();
        }
    });
}

bool PlayerCharacterController::OverlappedEntity(ITargetableEntity& entity, const Vector3& source,
                                                 const Vector3& target, float distance) {
    return Math::Distance(source, target) <= distance ||
           IsGameEntityInDistance(*_physicFunctions, &entity, source, distance, false);
}

bool PlayerCharacterController::OverlappedEntityHitBox(BaseGameEntity* entity, const Vector3& source,
                                                       const Vector3& target, float distance) {
    return Math::Distance(source, target) <= distance ||
           IsGameEntityHitBoxInDistance(*_physicFunctions, entity, source, distance, false);
}

void PlayerCharacterController::DoActionOrMoveToEntity(ITargetableEntity& entity, float distance,
                                                       const std::function<void()>& action) {
    const Vector3 source = Character().Position();
    const Vector3 target = entity.EntityTransform()->Position();
    if (OverlappedEntity(entity, source, target, distance)) {
        Character().StopMove();
        action();
        OnDoActionOnEntity();
    } else {
        UpdateTargetEntityPosition(source, target, distance);
        KeepApproaching(entity, target, distance);
    }
}

void PlayerCharacterController::KeepApproaching(const ITargetableEntity& entity, const Vector3& target,
                                                float distance) {
    // The approach orders a walk once for a target that stands still. Where that walk ends short of it, because its
    // way ended there or something stopped it on the way, it is ordered again from where the character stands; when
    // that leads no nearer either, the way is blocked, and the player is told so rather than left standing.
    // Once the click's act is done, the character is no longer on its way there.
    if (_didActionOnTarget) {
        _approachStand = {};
        return;
    }
    BasePlayerCharacterEntity& character = Character();
    const Vector3 here = character.MovementTransform().Position();
    const double now = Engine::Time::PreciseUnscaledTime();
    const bool hasMoved = Math::Distance(here, _approachStand.place) > kStandingStill;
    if (hasMoved || character.IsPlayingActionAnimation() || !character.CanMove()) {
        _approachStand.place = here;
        _approachStand.since = now;
        _approachStand.isOrderedAgain = _approachStand.isOrderedAgain && !hasMoved;
        return;
    }
    if (now - _approachStand.since < kStoodSeconds) {
        return;
    }
    if (!std::exchange(_approachStand.isOrderedAgain, true)) {
        _approachStand.since = now;
        _previousPointClickPosition = Vector3(Math::kInfinity);
        return;
    }
    if (const BaseGameEntity* blocked = Targeting::GameEntityOf(&entity)) {
        // Rounded up, so that the distance named is never one that would do.
        ClientGenericActions::ClientReceiveGameMessage(
            UIFormatKeys::UI_FORMAT_WAY_BLOCKED,
            {blocked->Title(), Engine::Text::N0(std::ceil(Math::Distance(character.Position(), target))),
             Engine::Text::N0(distance)});
    }
    Character().StopMove();
    ClearTarget();
}

void PlayerCharacterController::AttackOrMoveToEntity(IDamageableEntity& entity, float distance) {
    BasePlayerCharacterEntity& character = Character();
    const DamageInfo& damage = GetWeaponDamageInfo(character, _isLeftHandAttacking);
    const Vector3 source = PositionOf(damage.GetDamageTransform(character, _isLeftHandAttacking), character);
    const Vector3 target = AimPointOf(entity);
    TurnCharacterToEntity(entity.Entity());
    const bool isInReach = OverlappedEntityHitBox(entity.Entity(), source, target, distance);
    if (isInReach && character.CanAttack()) {
        character.StopMove();
        RequestAttack();
        OnAttackOnEntity();
    } else if (isInReach && character.IsSeatForbidding(false)) {
        // The attempt is what tells the player to get off; the target is let go, or it would be told again and again.
        character.StopMove();
        RequestAttack();
        ClearTarget(true);
    } else {
        UpdateTargetEntityPosition(source, target, distance);
    }
}

void PlayerCharacterController::UseSkillOrMoveToEntity(IDamageableEntity& entity, float distance) {
    BaseSkill* skill = _queueUsingSkill.skill;
    if (!skill) {
        _targetActionType = _previousTargetActionType;
        ClearQueueUsingSkill();
        return;
    }
    BasePlayerCharacterEntity& character = Character();
    const Vector3 source = PositionOf(skill->GetApplyTransform(character, _isLeftHandAttacking), character);
    const Vector3 target = AimPointOf(entity);
    TurnCharacterToEntity(entity.Entity());
    if (entity.Entity() != &character && !OverlappedEntityHitBox(entity.Entity(), source, target, distance)) {
        UpdateTargetEntityPosition(source, target, distance);
        return;
    }
    _targetActionType = skill->IsAttack() ? TargetActionType::Attack : _previousTargetActionType;
    character.StopMove();
    RequestUsePendingSkill();
    OnUseSkillOnEntity();
}

void PlayerCharacterController::UpdateTargetEntityPosition(const Vector3& source, const Vector3& target,
                                                           float distance) {
    BasePlayerCharacterEntity& character = Character();
    if (character.IsPlayingActionAnimation()) {
        return;
    }
    TurnCharacterToPosition(target);
    const float reach = distance - character.StoppingDistance();
    const Vector3 point = PlaceWithinReach(character.MovementTransform().Position(), target,
                                           target - Math::Normalized(target - source) * reach, reach);
    if (Math::Distance(point, character.MovementTransform().Position()) > MIN_START_MOVE_DISTANCE &&
        Math::Distance(point, _previousPointClickPosition) > MIN_START_MOVE_DISTANCE) {
        character.PointClickMovement(point);
        _previousPointClickPosition = point;
    }
}

void PlayerCharacterController::TurnCharacterToEntity(const BaseGameEntity* entity) const {
    if (entity) {
        TurnCharacterToPosition(entity->Position());
    }
}

void PlayerCharacterController::TurnCharacterToPosition(const Vector3& position) const {
    const Vector3 direction = Math::Normalized(position - Character().Position());
    if (direction != Math::kZero) {
        Character().SetLookRotation(Math::LookRotation(direction));
    }
}

void PlayerCharacterController::RequestAttack() {
    BasePlayerCharacterEntity& character = Character();
    // Clicking gives no button to let go of, so a weapon that shoots on release is drawn first and looses by
    // itself once its draw is full.
    if (FiresOnRelease(character, _isLeftHandAttacking)) {
        if (!character.IsCharging()) {
            character.StartCharge(_isLeftHandAttacking);
            return;
        }
        if (!character.ChargeComponent().WillDoActionWhenStopCharging()) {
            return;
        }
    }
    if (character.Attack(_isLeftHandAttacking)) {
        _isLeftHandAttacking = !_isLeftHandAttacking;
    }
}

} // namespace Fenwyr
