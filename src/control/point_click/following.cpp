#include "control/point_click/player_character_controller.hpp"
#include "control/targeting.hpp"
#include "core/physics/physic_functions_extensions.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/skills/base_skill.hpp"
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
            StopFollowing();
        } else if (harvestable && harvestable->IsFishing) {
            _isFollowingTarget = false;
            StopFollowing();
        } else {
            AttackOrMoveToEntity(*enemy, GetAttackDistanceAndFov(_isLeftHandAttacking));
        }
    } else if (IDamageableEntity* beyond = TryGetEnemyBeyondSafeArea()) {
        // A monster clicked from the safety of a camp or town cannot be struck from there, so the character goes
        // to it, and strikes once it has left the safe ground.
        UpdateTargetEntityPosition(Character().Position(), AimPointOf(*beyond),
                                   GetAttackDistanceAndFov(_isLeftHandAttacking));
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
            DoActionOrMoveToEntity(*entity, entity->GetActivatableDistance(), [] {});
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
        if (std::exchange(_didActionOnTarget, true)) {
            return;
        }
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
    }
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
    const Vector3 point = target - Math::Normalized(target - source) * (distance - character.StoppingDistance());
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
