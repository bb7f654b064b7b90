/*
 * Drives the playing character directly from the move axes and the Attack, Jump and Dash buttons.
 * `UpdateWASDInput` is the entry: a direction cancels what clicks or a queued skill had begun,
 * while standing still leaves room for an attack by button or by auto-attack. Both ways of
 * attacking work on the same state, namely the selected entity, the target and
 * `_isFollowingTarget`. Movement goes to the character last, and only while it is not attacking.
 */
#include "control/camera/camera_controllers.hpp"
#include "control/input/input_manager.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "control/targeting.hpp"
#include "core/gameplay/gameplay_utils.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "net/client/client_generic_actions.hpp"

#include <vector>

namespace Fenwyr {

void PlayerCharacterController::UpdateWASDInput() {
    if (controllerMode == PlayerCharacterControllerMode::PointClick) {
        return;
    }
    BasePlayerCharacterEntity& character = Character();
    const Vector3 direction = Math::Normalized(GetMoveDirection(ReadMoveAxes()));
    MovementState state = MovementState::None;
    // A seat that forbids fighting leaves the rider free to drive on: a press of Attack, moving or not, says why
    // nothing is struck, and nothing is sought out to be struck.
    const bool isSeatForbidding = character.IsSeatForbidding(false);
    if (isSeatForbidding && InputManager::GetButtonDown("Attack")) {
        ClientGenericActions::ClientReceiveGameMessage(character.SeatRefusal());
    }
    // A zero direction is what tells standing from walking here, and so decides between attacking
    // and interrupting.
    if (direction != Math::kZero) {
        // Attack strikes only while the character stands, so a press on the move would do nothing; the player is told
        // what to let go of, or a thumb resting on the move stick would leave every press unanswered.
        if (!isSeatForbidding && InputManager::GetButtonDown("Attack")) {
            ClientGenericActions::ClientReceiveGameMessage(GameInstance::UseMobileInput()
                                                               ? UITextKeys::UI_ERROR_NO_ATTACK_WHILE_WALKING_BY_BUTTON
                                                               : UITextKeys::UI_ERROR_NO_ATTACK_WHILE_WALKING_BY_KEY);
        }
        InterruptForWalking();
        state = MovementState::Forward;
    } else if (!isSeatForbidding && (InputManager::GetButton("Attack") || character.autoAttack)) {
        UpdateWASDAttack();
    }
    // Jump, dash and vertical movement are passed on even with a zero direction, so a standing
    // character can jump. During an attack none of them is.
    if (!character.IsAttacking()) {
        character.KeyMovement(direction, state | ReadVerticalMove() | ReadJumpOrDash());
    }
}

Vector3 PlayerCharacterController::GetMoveDirection(const Vector2& axes) const {
    // Without a camera transform the axes are taken relative to the controller's own node.
    const Engine::Node* camera = CacheGameplayCameraController->CameraTransform();
    return GameplayUtils::GetDirectionByAxes(camera ? *camera : GetNode(), axes.x, axes.y);
}

void PlayerCharacterController::InterruptForWalking() {
    HideNpcDialog();
    ClearQueueUsingSkill();
    _destination.reset();
    _isFollowingTarget = false;
    // No point is near infinity, so a later comparison with the previous click finds them far
    // apart.
    _previousPointClickPosition = Vector3(Math::kInfinity);
    const BaseGameEntity* target = TargetGameEntity();
    // Walking keeps a target that is close. With a limit of 5, one at 4.9 stays and one at 5 is
    // cleared.
    if (target && Math::Distance(target->Position(), Character().Position()) >= wasdClearTargetDistance) {
        ClearTarget();
    }
    if (Character().IsAttacking()) {
        Character().StopActionAnimation();
    }
}

MovementState PlayerCharacterController::ReadJumpOrDash() const {
    using enum MovementState;
    // Both flags are masked, but only `IsGrounded` may be set: in the air the result is empty, and
    // standing under water leaves both, so neither case allows a jump or a dash.
    if ((Character().GetMovementState() & (IsGrounded | IsUnderWater)) != IsGrounded) {
        return None;
    }
    // Tested first, so Jump wins when both buttons go down in the same frame.
    if (InputManager::GetButtonDown("Jump")) {
        return IsJump;
    }
    return InputManager::GetButtonDown("Dash") ? IsDash : None;
}

BaseCharacterEntity* PlayerCharacterController::FindNearestEnemy(float distance, bool inSafeArea) const {
    const BasePlayerCharacterEntity& character = Character();
    std::vector<BaseCharacterEntity*> enemies = character.FindEntities<BaseCharacterEntity>(
        character.Position(), distance, Targeting::CharacterLayerMask(), {.findForEnemy = true});
    std::erase_if(enemies, [&](const BaseCharacterEntity* enemy) {
        // Keeps only the foes whose shielding matches `inSafeArea`: the shielded ones for true,
        // the others for false.
        return (FoeShieldedBySafeArea(enemy) != nullptr) != inSafeArea;
    });
    return BaseCharacterEntity::NearestTo(character.Position(), enemies);
}

void PlayerCharacterController::LockOn(BaseCharacterEntity& entity, TargetActionType action) {
    SelectedEntity = entity;
    SetTarget(&entity, action, false);
    _isFollowingTarget = true;
}

void PlayerCharacterController::UpdateWASDAttack() {
    // A walk to a clicked point would compete with the attack, so it is dropped first.
    _destination.reset();
    if (Character().autoAttack) {
        AttackAutomatically();
    } else {
        AttackByButton();
    }
}

void PlayerCharacterController::AttackByButton() {
    // A press says why nothing is struck; the frames that it is held say nothing more.
    const bool isPress = InputManager::GetButtonDown("Attack");
    // A foe chosen in a safe area stays chosen, and nothing else is struck in its place.
    if (FoeShieldedBySafeArea(SelectedEntity.Get())) {
        if (isPress) {
            TellIfShieldedBySafeArea(SelectedEntity.Get());
        }
        return;
    }
    if (BaseCharacterEntity* selected = TryGetSelectedTargetAsAttackingEntity()) {
        SetTarget(selected, TargetActionType::Attack, false);
    }
    const float weaponDistance = Character().GetAttackDistance(_isLeftHandAttacking);
    if (wasdLockAttackTarget) {
        // A target that is no character becomes null in this cast, which starts a new search just
        // as a dead one does.
        auto* enemy = dynamic_cast<BaseCharacterEntity*>(TryGetAttackingEntity());
        if (!IsAliveAndSeen(enemy)) {
            // Searches the larger of the two distances: with 2 for the weapon and 10 from
            // `GetAttackDistance`, foes up to 10 away count. `LockOn` then follows the foe, so it
            // need not be within reach yet.
            enemy = FindNearestEnemy(std::max(weaponDistance, GetAttackDistance()));
        }
        if (IsAliveAndSeen(enemy)) {
            LockOn(*enemy, TargetActionType::Attack);
            return;
        }
        // The blow below goes into the air: the press that finds no foe to take says why.
        if (isPress) {
            TellNoFoeToChoose();
        }
    } else {
        // Without locking, the choice is made anew on each call and only within the weapon's
        // reach. It may come out empty, and the blow is still requested.
        SelectedEntity = FindNearestEnemy(weaponDistance);
    }
    TurnCharacterToEntity(SelectedGameEntity());
    RequestAttack();
    // Reached only without a locked foe, so nothing is left to follow.
    _isFollowingTarget = false;
}

void PlayerCharacterController::AttackAutomatically() {
    BasePlayerCharacterEntity& character = Character();
    // Waits for the running action to end, so that neither the target nor the movement changes in
    // the middle of it.
    if (character.IsPlayingActionAnimation()) {
        return;
    }
    IDamageableEntity* enemy = TryGetAttackingEntity();
    if (TargetEntity && SelectedEntity) {
        if (IsAliveAndSeen(enemy)) {
            AttackOrMoveToEntity(*enemy, GetAttackDistanceAndFov(_isLeftHandAttacking));
            return;
        }
        // The target is dead or out of sight. After clearing it the method goes on to the search
        // below, so a new monster can be taken in the same call.
        ClearTarget();
        // A living foe that is not both target and selection is left alone, and the search does
        // not replace it.
        character.StopMove();
    } else if (IsAliveAndSeen(dynamic_cast<BaseCharacterEntity*>(enemy))) {
        return;
    }

    const float distance = std::max(character.GetAttackDistance(_isLeftHandAttacking), GetAttackDistance());
    auto* monster = dynamic_cast<BaseMonsterCharacterEntity*>(
        character.FindNearestEntity(character.Position(), distance, GameInstance::Singleton()->monsterLayer.Mask(),
                                    {.findForEnemy = true, .findForNeutral = true}));
    // Only a monster of the `Normal` type is attacked unasked. The search returns just the nearest
    // one, neutral ones included, and if that is of another type nothing is chosen in this call.
    if (monster && monster->characterDatabase && monster->characterDatabase->monsterType == MonsterType::Normal) {
        SelectedEntity = monster;
        SetTarget(monster, TargetActionType::Attack, false);
        AttackOrMoveToEntity(*monster, GetAttackDistanceAndFov(_isLeftHandAttacking));
    }
}

} // namespace Fenwyr
