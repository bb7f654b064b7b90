/*
 * Turns the player's buttons and the crosshair ray into a target, an aim point and then attacks,
 * skills, activations and other commands. UpdateTarget_BattleMode reads the fire buttons into the
 * _tempPress flags, selects an entity and stores _aimTargetPosition, which UpdateAimPosition hands
 * on to the character. The coroutine started by StartInputRoutine acts on the same flags, so
 * targeting has to run first for them to be current. In build mode the flags are cleared, and only
 * camera data and the look direction are updated. _mustReleaseFireKey and _isCharging carry a
 * press over from one pass to the next.
 */
#include "control/camera/camera_controllers.hpp"
#include "control/input/input_manager.hpp"
#include "control/nearby_entity_detector.hpp"
#include "control/shooter/shooter_gameplay_camera_controller.hpp"
#include "control/shooter/shooter_player_character_controller.hpp"
#include "control/shooter/shooter_updaters.hpp"
#include "core/gameplay/game_entity_extensions.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/physics.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "world/buildings/placement/build_aim_controller.hpp"
#include "world/warp_portal_entity.hpp"

namespace Fenwyr {

namespace {

// A bit mask tested against 1 << layer. A hit on one of these layers is passed over, and the
// search goes on to the next hit.
constexpr int kEffectsLayers =
    (1 << Engine::Layers::kEffects) | (1 << Engine::Layers::kIgnoreRays) | (1 << Engine::Layers::kWater);
// Degrees from the character's forward, so the front reaches a little past the shoulders: a target
// at 90 counts as in front, one at 120 does not.
constexpr float kFrontAngle = 115.0f;
/// A yaw difference below this counts as the camera looking the character's way.
constexpr float kSameYawAngle = 15.0f;

bool IsOnEffectsLayer(const Engine::Node& node) {
    return ((1 << node.Layer()) & kEffectsLayers) != 0;
}

bool IsUnHittable(const Engine::RaycastHit& hit) {
    return hit.node->FindComponent<IUnHittable>() != nullptr;
}

} // namespace

bool ShooterPlayerCharacterController::GetPrimaryAttackButton() const {
    return InputManager::GetButton("Fire1") || InputManager::GetButton("Attack");
}

bool ShooterPlayerCharacterController::GetSecondaryAttackButton() const {
    return InputManager::GetButton("Fire2");
}

// Reports a release as soon as either button goes up, even if the other is still held.
bool ShooterPlayerCharacterController::GetPrimaryAttackButtonUp() const {
    return InputManager::GetButtonUp("Fire1") || InputManager::GetButtonUp("Attack");
}

bool ShooterPlayerCharacterController::GetSecondaryAttackButtonUp() const {
    return InputManager::GetButtonUp("Fire2");
}

bool ShooterPlayerCharacterController::GetPrimaryAttackButtonDown() const {
    return InputManager::GetButtonDown("Fire1") || InputManager::GetButtonDown("Attack");
}

bool ShooterPlayerCharacterController::GetSecondaryAttackButtonDown() const {
    return InputManager::GetButtonDown("Fire2");
}

bool ShooterPlayerCharacterController::IsUsingHotkey() const {
    return !InputManager::IsUseMobileInput() && UICharacterHotkeys::UsingHotkey() != nullptr;
}

// Judges the direction in which the current hand would really attack, not the plain line to the
// target. An aim that is not a direction has no angle to measure and counts as in front.
bool ShooterPlayerCharacterController::IsInFront(const Vector3& target) {
    const AimPosition aim = Character().GetAttackAimPosition(_isLeftHandAttacking, target);
    if (aim.type != AimPositionType::Direction) {
        return true;
    }
    return Math::Angle(aim.direction.ToVector(), Character().EntityTransform()->Forward()) < kFrontAngle;
}

void ShooterPlayerCharacterController::UpdateTarget_BattleMode(bool isBlockController) {
    BasePlayerCharacterEntity& character = Character();
    // AttackReach takes this by reference and may turn it on for an attack skill, so it must run
    // before the selection steps test it.
    bool isFiring = ReadFirePresses(isBlockController);
    // The reach is measured from the character rather than from the camera.
    const float distance = AttackReach(isFiring) + _centerOriginToCharacterDistance;
    // The aim when the ray meets nothing to harm is the far end of the reach. With a reach of 10
    // and an origin 3 from the character, it lies 13 along the ray.
    _aimTargetPosition = _centerRay.origin + _centerRay.direction * distance;

    SelectHitBoxUnderCrosshair(distance, isFiring);
    if (!isFiring && !SelectedGameEntity()) {
        SelectActivatableUnderCrosshair();
    }

    ShowTargetOnScreen(SelectedGameEntity());
    character.SetTargetEntity(SelectedGameEntity());
    UpdateAimAssist();
}

// Fills the press flags for this pass and returns whether an attack button counts. The weapon
// ability is not firing, so pressing it alone returns false.
bool ShooterPlayerCharacterController::ReadFirePresses(bool isBlockController) {
    // A press that is not read in this frame does not count.
    _tempPressAttackRight = _tempPressAttackLeft = _tempPressWeaponAbility = false;
    if (IsUsingHotkey()) {
        // Stays set after the hotkey ends, so a fire button still held by then goes through
        // ReleaseFireKey first instead of attacking at once.
        _mustReleaseFireKey = true;
        return false;
    }
    BasePlayerCharacterEntity& character = Character();
    _tempPressAttackRight = !isBlockController && GetPrimaryAttackButton();
    // The secondary button has one use at a time: it attacks if the left hand holds a weapon, and
    // triggers the weapon ability only if it does not.
    if (_leftHandWeapon) {
        _tempPressAttackLeft = !isBlockController && GetSecondaryAttackButton();
    } else if (WeaponAbility()) {
        _tempPressWeaponAbility = !isBlockController && GetSecondaryAttackButtonDown();
    }
    // A safe area drops both attacks but leaves a weapon ability press standing.
    if (character.IsInSafeArea()) {
        _tempPressAttackRight = _tempPressAttackLeft = false;
    }
    if (!_tempPressAttackRight && !_tempPressAttackLeft) {
        return false;
    }
    // The hand changes only between actions, since a switch midway would alter the reach and aim
    // of the action already running. With both buttons held the right hand wins: !true && true
    // gives false, which means right.
    if (!character.IsAttacking() && !character.IsUsingSkill()) {
        _isLeftHandAttacking = !_tempPressAttackRight && _tempPressAttackLeft;
    }
    return true;
}

// The skill in use comes before the queued one, and the plain weapon comes last. An attack skill
// sets isFiring even with no button held; the weapon case leaves the flag as it came in.
float ShooterPlayerCharacterController::AttackReach(bool& isFiring) {
    BasePlayerCharacterEntity& character = Character();
    const ICharacterUseSkillComponent& skills = character.UseSkillComponent();
    if (BaseSkill* using_ = skills.UsingSkill(); using_ && using_->IsAttack()) {
        isFiring = true;
        return using_->GetCastDistance(character, skills.UsingSkillLevel(), _isLeftHandAttacking);
    }
    if (BaseSkill* queued = _queueUsingSkill.skill; queued && queued->IsAttack()) {
        isFiring = true;
        return queued->GetCastDistance(character, _queueUsingSkill.level, _isLeftHandAttacking);
    }
    return character.GetAttackDistance(_isLeftHandAttacking);
}

// Takes the first hit box that passes every test, in the order the raycast returned the hits. If
// none passes, the aim stays at the far point set by the caller.
void ShooterPlayerCharacterController::SelectHitBoxUnderCrosshair(float distance, bool isFiring) {
    BasePlayerCharacterEntity& character = Character();
    const int count = Engine::Physics::RaycastAll(_centerRay, distance, _raycasts, -5);
    // Only the first count entries belong to this ray; the rest of the shared buffer may hold hits
    // of an earlier one.
    for (const Engine::RaycastHit& hit : std::span(_raycasts).first(count)) {
        if (IsOnEffectsLayer(*hit.node) || IsUnHittable(hit)) {
            continue;
        }
        auto* hitBox = hit.node->FindComponent<DamageableHitBox>();
        if (!hitBox || !hitBox->Entity() || IsHideFrom(*hitBox, character) ||
            hitBox->Entity() == static_cast<BaseGameEntity*>(&character)) {
            continue;
        }
        if (turnForwardWhileDoingAction && !IsInFront(hit.point)) {
            continue;
        }
        // The dead can be selected while the player only looks, but they must not catch an attack
        // meant for something behind them.
        if (isFiring && hitBox->IsDead()) {
            continue;
        }
        // A friendly or immune entity is selected but not aimed at.
        if (hitBox->CanReceiveDamageFrom(character.GetInfo())) {
            _aimTargetPosition = hit.point;
        }
        SelectedEntity = *hitBox->Entity();
        return;
    }
}

// Two limits apply: the ray reaches findTargetRaycastDistance past the character, and the entity
// must lie within its own activation distance of the character. An entity 8 away that allows 3 is
// passed over and the search goes on.
void ShooterPlayerCharacterController::SelectActivatableUnderCrosshair() {
    BasePlayerCharacterEntity& character = Character();
    SelectedEntity = nullptr;
    const int count =
        Engine::Physics::RaycastAll(_centerRay, _centerOriginToCharacterDistance + findTargetRaycastDistance, _raycasts,
                                    GameInstance::Singleton()->GetTargetLayerMask());
    for (const Engine::RaycastHit& hit : std::span(_raycasts).first(count)) {
        if (IsUnHittable(hit)) {
            continue;
        }
        auto* gameEntity = hit.node->FindComponent<IGameEntity>();
        if (!gameEntity || !gameEntity->Entity() || IsHideFrom(*gameEntity, character) ||
            gameEntity->Entity() == static_cast<BaseGameEntity*>(&character)) {
            continue;
        }
        auto* activatable = dynamic_cast<IBaseActivatableEntity*>(gameEntity);
        if (!activatable || !activatable->EntityTransform()) {
            continue;
        }
        if (Math::Distance(activatable->EntityTransform()->Position(), character.EntityTransform()->Position()) <=
            activatable->GetActivatableDistance()) {
            SelectedEntity = *gameEntity->Entity();
            return;
        }
    }
}

// The camera side holds its own copies of these settings, so a change made on this controller
// arrives there with the next call.
void ShooterPlayerCharacterController::UpdateAimAssist() {
    IShooterGameplayCameraController* camera = CacheShooterGameplayCameraController;
    if (!camera) {
        return;
    }
    // Aim assist helps only while the crosshair is not already on a damageable entity.
    const bool isOnDamageable = dynamic_cast<IDamageableEntity*>(SelectedGameEntity()) != nullptr;
    // With aimAssistOnFireOnly set, assist needs a pressed attack button; an attack skill alone
    // does not count, as only the two press flags are tested.
    camera->SetEnableAimAssist(
        enableAimAssist && (_tempPressAttackRight || _tempPressAttackLeft || !aimAssistOnFireOnly) && !isOnDamageable);
    camera->SetEnableAimAssistX(enableAimAssistX);
    camera->SetEnableAimAssistY(enableAimAssistY);
    camera->SetAimAssistPlayer(aimAssistPlayer);
    camera->SetAimAssistMonster(aimAssistMonster);
    camera->SetAimAssistBuilding(aimAssistBuilding);
    camera->SetAimAssistHarvestable(aimAssistHarvestable);
    camera->SetAimAssistRadius(aimAssistRadius);
    camera->SetAimAssistXSpeed(aimAssistXSpeed);
    camera->SetAimAssistYSpeed(aimAssistYSpeed);
    camera->SetAimAssistMaxAngleFromFollowingTarget(AIM_ASSIST_MAX_ANGLE_FROM_FOLLOWING_TARGET);
}

void ShooterPlayerCharacterController::UpdateTarget_BuildMode(bool isBlockController) {
    // A press read before building started must not pass for a current one.
    _tempPressAttackRight = _tempPressAttackLeft = _tempPressWeaponAbility = false;
    if (CacheShooterGameplayCameraController) {
        CacheShooterGameplayCameraController->SetEnableAimAssist(false);
    }
    if (auto* buildAim = dynamic_cast<IShooterBuildAimController*>(BuildAimController)) {
        buildAim->UpdateCameraLookData(_centerRay, _centerOriginToCharacterDistance, _cameraForward, _cameraRight);
    }
}

// Aims at the exact point under the crosshair if the character faces the camera's way or one of
// the modes below calls for it. Otherwise only the camera's pitch is used: with the character at
// yaw 90 and the camera at yaw 200 and pitch 20, the aim is yaw 90 and pitch 20.
void ShooterPlayerCharacterController::UpdateAimPosition() {
    BasePlayerCharacterEntity& character = Character();
    const float characterYaw = character.EntityTransform()->EulerAngles().y;
    const float cameraYaw = _cameraEulerAngles.y;
    // The shortest way round, so that 359 and 1 are 2 apart.
    const bool isFacingCamera = std::abs(Math::DeltaAngle(characterYaw, cameraYaw)) < kSameYawAngle;
    if (viewMode == ShooterControllerViewMode::Fps || mode == ControllerMode::Combat || turnForwardWhileDoingAction ||
        isFacingCamera) {
        character.SetAimPosition(character.GetAttackAimPosition(_isLeftHandAttacking, _aimTargetPosition));
        return;
    }
    const Vector3 forward = Math::LookRotation(character.EntityTransform()->Forward()) * Math::kForward;
    const Vector3 facing = Math::ToEuler(Math::LookRotation(forward));
    const Vector3 direction = Math::FromEuler(_cameraEulerAngles.x, facing.y, facing.z) * Math::kForward;
    character.SetAimPosition(character.GetAttackAimPositionByDirection(_isLeftHandAttacking, direction, false));
}

// The input routine

void ShooterPlayerCharacterController::StartInputRoutine(bool isBlockController) {
    // Battle input can wait across frames, so its task is kept in _inputRoutine; build input
    // finishes within this call.
    if (!ConstructingBuildingEntity()) {
        _inputRoutine = UpdateInputs_BattleMode(isBlockController);
    } else {
        UpdateInputs_BuildMode(isBlockController);
    }
}

void ShooterPlayerCharacterController::UpdateInputs_BuildMode(bool isBlockController) {
    SetTargetLookDirectionWhileMoving();
    _updatingInputs = false;
}

// While _pauseFireInputFrames is above zero the attack is dropped, not saved for later. Callers
// pass _isLeftHandAttacking itself, by reference, so a change made to the hand on the way would
// stick. WeaponCharge follows the same rules.
void ShooterPlayerCharacterController::Attack(bool& isLeftHand) {
    if (_pauseFireInputFrames == 0) {
        Character().Attack(isLeftHand);
    }
}

void ShooterPlayerCharacterController::WeaponCharge(bool& isLeftHand) {
    if (_pauseFireInputFrames == 0) {
        Character().StartCharge(isLeftHand);
    }
}

// Unlike an attack, a paused skill is not lost: returning before the queue is cleared lets
// RunActionInput try it again in a later pass.
void ShooterPlayerCharacterController::UseSkill(bool isLeftHand) {
    if (_pauseFireInputFrames > 0) {
        return;
    }
    if (_queueUsingSkill.skill) {
        SendQueuedSkill(isLeftHand);
    }
    ClearQueueUsingSkill();
}

// CanActivate is asked again although RunActionInput has asked already, because things may have
// changed during the wait for Aimming in between.
void ShooterPlayerCharacterController::Activate() {
    if (CanActivate(_activatableEntity)) {
        _activatableEntity->OnActivate();
    }
}

void ShooterPlayerCharacterController::HoldActivate() {
    if (CanHoldActivate(_holdActivatableEntity)) {
        _holdActivatableEntity->OnHoldActivate();
    }
}

int ShooterPlayerCharacterController::OverlapObjects(const Vector3& position, float distance, int layerMask) {
    return Engine::Physics::OverlapSphere(position, distance, _overlapColliders, layerMask);
}

// Looks for the very node given, so a collider on a child or parent of the target does not match.
bool ShooterPlayerCharacterController::FindTarget(const Engine::Node& target, float actDistance, int layerMask) {
    if (!HasCharacter()) {
        return false;
    }
    const int count = OverlapObjects(Character().EntityTransform()->Position(), actDistance, layerMask);
    return std::ranges::any_of(std::span(_overlapColliders).first(count), [&](const Engine::Collider* collider) {
        return collider && &collider->GetNode() == &target;
    });
}

// Wrapping RunBattleInput clears the flag on each of its co_return paths, without every path
// having to do it.
Engine::Task<> ShooterPlayerCharacterController::UpdateInputs_BattleMode(bool isBlockController) {
    _updatingInputs = true;
    co_await RunBattleInput(isBlockController);
    _updatingInputs = false;
}

namespace {

// An empty hand takes the fire type of the default weapon, or SingleFire if there is none.
FireType FireTypeOf(const IWeaponItem* weapon) {
    if (weapon) {
        return weapon->GetFireType();
    }
    const IWeaponItem* fallback = GameInstance::Singleton()->DefaultWeaponItem();
    return fallback ? fallback->GetFireType() : FireType::SingleFire;
}

} // namespace

Engine::Task<> ShooterPlayerCharacterController::RunBattleInput(bool isBlockController) {
    // Read once up front, so the whole pass goes by the same fire types even if a weapon changes
    // during a wait.
    const FireType rightFireType = FireTypeOf(_rightHandWeapon);
    const FireType leftFireType = FireTypeOf(_leftHandWeapon);

    if (_mustReleaseFireKey) {
        co_await ReleaseFireKey(isBlockController, rightFireType, leftFireType);
    }
    if (isBlockController || !HasCharacter()) {
        co_return;
    }
    bool anyKey = co_await RunActionInput(rightFireType, leftFireType);
    if (!HasCharacter()) {
        co_return;
    }
    // Called whatever anyKey already says, because commands run beside an attack; anyKey ||
    // RunCommandInputs() would skip them.
    if (RunCommandInputs()) {
        anyKey = true;
    }
    UpdateMustReleaseFireKey(rightFireType, leftFireType);
    AutoReloadEmptyWeapon();
    if (!anyKey) {
        co_await FaceAimWhileIdle();
    }
}

// Runs while a release is still owed. Clearing the flags on each such pass stops a held button
// from attacking again: a SingleFire weapon attacks in the first pass, stays quiet while held, and
// is ready once the release is seen. Only the button of the hand in use is tested.
Engine::Task<> ShooterPlayerCharacterController::ReleaseFireKey(bool isBlockController, FireType rightFireType,
                                                                FireType leftFireType) {
    _tempPressAttackRight = _tempPressAttackLeft = false;
    // A button that is simply not held counts too, so a release that fell between passes is still
    // noticed. A blocked controller counts as releasing both.
    const bool isRightReleased = isBlockController || GetPrimaryAttackButtonUp() || !GetPrimaryAttackButton();
    const bool isLeftReleased = isBlockController || GetSecondaryAttackButtonUp() || !GetSecondaryAttackButton();
    if (!_isLeftHandAttacking && isRightReleased) {
        co_await FireOnKeyReleased(rightFireType);
    }
    if (_isLeftHandAttacking && isLeftReleased) {
        co_await FireOnKeyReleased(leftFireType);
    }
}

Engine::Task<> ShooterPlayerCharacterController::FireOnKeyReleased(FireType fireType) {
    _mustReleaseFireKey = false;
    co_await Aimming();
    // A charged weapon shoots when its button lets go.
    if (fireType == FireType::FireOnRelease && HasCharacter()) {
        Attack(_isLeftHandAttacking);
    }
    // Ended for every fire type, or RunActionInput would stay in its charging branch and never
    // reach a new attack.
    _isCharging = false;
}

// Runs one branch by fixed priority: an action or charge in progress, a queued skill, an attack, a
// held activation, then a released one. Returns true if any of these was pending, even if the
// branch did nothing, which keeps FaceAimWhileIdle from running.
Engine::Task<bool> ShooterPlayerCharacterController::RunActionInput(FireType rightFireType, FireType leftFireType) {
    const bool isAttackPressed = _tempPressAttackRight || _tempPressAttackLeft;
    const bool isActivating = _activateInput.IsPress() || _activateInput.IsRelease() || _activateInput.IsHold();
    if (!(_isCharging || _queueUsingSkill.skill || isAttackPressed || isActivating ||
          Character().IsPlayingAttackOrUseSkillAnimation())) {
        co_return false;
    }
    // Picked before any wait, so the entity is the one selected when the button was used and not
    // one that comes under the crosshair meanwhile.
    if (!isAttackPressed) {
        PickActivatableEntities();
    }
    if (Character().IsPlayingAttackOrUseSkillAnimation() || _isCharging) {
        // Keep turning to the aim.
        co_await Aimming();
    } else if (_queueUsingSkill.skill) {
        co_await Aimming();
        if (HasCharacter()) {
            UseSkill(_isLeftHandAttacking);
        }
    } else if (isAttackPressed) {
        co_await Aimming();
        if (HasCharacter()) {
            AttackOrCharge(_isLeftHandAttacking ? leftFireType : rightFireType);
        }
    } else if (_activateInput.IsHold()) {
        if (CanHoldActivate(_holdActivatableEntity)) {
            co_await Aimming();
            HoldActivate();
        }
    } else if (_activateInput.IsRelease()) {
        if (CanActivate(_activatableEntity)) {
            co_await Aimming();
            Activate();
        }
    }
    co_return true;
}

void ShooterPlayerCharacterController::PickActivatableEntities() {
    if (_activateInput.IsHold()) {
        _holdActivatableEntity = Engine::Cast<IHoldActivatableEntity>(SelectedEntity);
    } else if (_activateInput.IsRelease()) {
        if (!SelectedEntity) {
            // With nothing selected, the nearest warp portal found is activated.
            const auto& portals = _warpPortalEntityDetector->warpPortals;
            _activatableEntity = portals.empty() ? nullptr : Engine::Cast<IActivatableEntity>(portals.front());
        } else {
            _activatableEntity = Engine::Cast<IActivatableEntity>(SelectedEntity);
        }
    }
}

// For FireOnRelease the press only starts the charge. The shot comes from FireOnKeyReleased, which
// is reached because UpdateMustReleaseFireKey marks each non-automatic press.
void ShooterPlayerCharacterController::AttackOrCharge(FireType fireType) {
    if (fireType == FireType::FireOnRelease) {
        _isCharging = true;
        WeaponCharge(_isLeftHandAttacking);
    } else {
        _isCharging = false;
        Attack(_isLeftHandAttacking);
    }
}

// Each input is tested on its own, so several can act in one pass. A press counts even when its
// command is refused, such as a pickup that CanPickupActivate turns down.
bool ShooterPlayerCharacterController::RunCommandInputs() {
    bool anyKey = false;
    if (_tempPressWeaponAbility) {
        anyKey = true;
        // Activating counts as on, so a second press during that state deactivates the ability
        // instead of starting it again.
        if (GetWeaponAbilityState() == WeaponAbilityState::Activated ||
            GetWeaponAbilityState() == WeaponAbilityState::Activating) {
            DeactivateWeaponAbility();
        } else {
            ActivateWeaponAbility();
        }
    }
    if (_pickupItemInput.IsPress()) {
        anyKey = true;
        auto* pickup = Engine::Cast<IPickupActivatableEntity>(SelectedEntity);
        if (CanPickupActivate(pickup)) {
            pickup->OnPickupActivate();
        }
    }
    if (_reloadInput.IsPress()) {
        anyKey = true;
        Reload();
    }
    if (_exitVehicleInput.IsPress()) {
        anyKey = true;
        Character().CallCmdExitVehicle();
    }
    if (_switchEquipWeaponSetInput.IsPress()) {
        anyKey = true;
        SwitchToNextWeaponSet();
    }
    return anyKey;
}

// Runs after the actions, so the current press can still attack and only later passes are held
// back. Automatic weapons are left out and keep attacking while the button is held.
void ShooterPlayerCharacterController::UpdateMustReleaseFireKey(FireType rightFireType, FireType leftFireType) {
    if ((_tempPressAttackRight && rightFireType != FireType::Automatic) ||
        (_tempPressAttackLeft && leftFireType != FireType::Automatic)) {
        _mustReleaseFireKey = true;
    }
}

// Repeats on each pass for as long as the magazine is empty, so Reload has to tolerate repeated
// calls.
void ShooterPlayerCharacterController::AutoReloadEmptyWeapon() {
    if (!HasEmptyMagazine()) {
        return;
    }
    switch (emptyAmmoAutoReload) {
    case EmptyAmmoAutoReload::ReloadImmediately:
        Reload();
        break;
    case EmptyAmmoAutoReload::ReloadOnKeysReleased:
        // A reload press has already called Reload in RunCommandInputs during this pass, so it is
        // left out here.
        if (!_tempPressAttackRight && !_tempPressAttackLeft && !_reloadInput.IsPress()) {
            Reload();
        }
        break;
    case EmptyAmmoAutoReload::DoNotReload:
        break;
    }
}

// Unscaled time keeps slow motion from stretching the period. With a duration of 2 and a last aim
// time of 10, the character still aims at 11.9 and looks the way it moves from 12 on.
Engine::Task<> ShooterPlayerCharacterController::FaceAimWhileIdle() {
    // The character keeps facing its aim for a while after acting.
    if (Engine::Time::UnscaledTime() - _lastAimmingTime < durationBeforeStopAimming) {
        co_await Aimming();
    } else {
        SetTargetLookDirectionWhileMoving();
    }
}

} // namespace Fenwyr
