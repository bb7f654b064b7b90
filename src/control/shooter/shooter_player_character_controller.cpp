/*
 * Runs a shooter-style player controller from creation to destruction: it prepares the camera, aim
 * and recoil helpers, binds to a character and drives each frame. Update reads the camera, picks
 * targets, starts the input routine and then sends movement to the character, while LateUpdate
 * applies the facing. The chosen view mode selects between two sets of camera values, and a change
 * is noticed by comparing it with the last mode applied. Weapon abilities follow the equipped
 * weapons through a small activation state machine. Loading the first-person model spans frames,
 * so a set-up counter tells late results that they are stale.
 */
#include "control/shooter/shooter_player_character_controller.hpp"

#include "control/area_skill_aim_controllers.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/input/input_manager.hpp"
#include "control/nearby_entity_detector.hpp"
#include "control/shooter/shooter_gameplay_camera_controller.hpp"
#include "control/shooter/shooter_updaters.hpp"
#include "core/scene_utils.hpp"
#include "core/widget_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "entities/character/character_actions.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "models/base_character_model.hpp"
#include "models/character_model_manager.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/framework/settings/camera_rotation_speed_scale_setting.hpp"
#include "ui/framework/view_helpers.hpp"
#include "world/buildings/placement/shooter_build_aim_controller.hpp"

namespace Fenwyr {

ShooterPlayerCharacterController::ShooterPlayerCharacterController() = default;

void ShooterPlayerCharacterController::Describe(Engine::Fields& fields) {
    // The base describes its own fields first. A setting added to this class has to be named in
    // one of the lists below to be described as well.
    BasePlayerCharacterController::Describe(fields);
    FENWYR_FIELDS(fields, mode, alwaysTurnForwardWhileCombat, emptyAmmoAutoReload, canSwitchViewMode, viewMode,
                  sprintActiveMode, walkActiveMode, crouchActiveMode, crawlActiveMode, unToggleCrouchWhenJump,
                  unToggleCrawlWhenJump, findTargetRaycastDistance, showConfirmConstructionUI, crosshairRect,
                  thirdPersonCameraRotationSpeedScaleSaveKey, firstPersonCameraRotationSpeedScaleSaveKey);
    FENWYR_FIELDS(fields, tpsZoomDistance, tpsMinZoomDistance, tpsMaxZoomDistance, tpsTargetOffset,
                  tpsTargetOffsetWhileCrouching, tpsTargetOffsetWhileCrawling, tpsFov, tpsNearClipPlane,
                  tpsFarClipPlane, turnForwardWhileDoingAction, durationBeforeStopAimming, turnSpeed,
                  turnSpeedWhileSprinting, turnSpeedWhileWalking, turnSpeedWhileCrouching, turnSpeedWhileCrawling,
                  turnSpeedWhileSwimming, turnSpeedWhileDoingAction);
    FENWYR_FIELDS(fields, fpsZoomDistance, fpsTargetOffset, fpsTargetOffsetWhileCrouching, fpsTargetOffsetWhileCrawling,
                  fpsFov, fpsNearClipPlane, fpsFarClipPlane);
    FENWYR_FIELDS(fields, enableAimAssist, enableAimAssistX, enableAimAssistY, aimAssistOnFireOnly, aimAssistRadius,
                  aimAssistXSpeed, aimAssistYSpeed, aimAssistPlayer, aimAssistMonster, aimAssistBuilding,
                  aimAssistHarvestable);
    FENWYR_FIELDS(fields, recoilRateWhileMoving, recoilRateWhileSprinting, recoilRateWhileWalking,
                  recoilRateWhileCrouching, recoilRateWhileCrawling, recoilRateWhileSwimming, zoomCrosshairImage);
}

ShooterPlayerCharacterController::ControllerMode ShooterPlayerCharacterController::Mode() const {
    return viewMode == ShooterControllerViewMode::Fps ? ControllerMode::Combat : mode;
}

// The view

namespace {

// The getters below test for third person only, so any other view mode gets the first-person
// values.
bool IsTps(ShooterControllerViewMode viewMode) {
    return viewMode == ShooterControllerViewMode::Tps;
}

} // namespace

float ShooterPlayerCharacterController::CameraZoomDistance() const {
    return IsTps(viewMode) ? tpsZoomDistance : fpsZoomDistance;
}

// In first person the minimum, the maximum and the distance itself are all fpsZoomDistance, which
// leaves no range to zoom in.
float ShooterPlayerCharacterController::CameraMinZoomDistance() const {
    return IsTps(viewMode) ? tpsMinZoomDistance : fpsZoomDistance;
}

float ShooterPlayerCharacterController::CameraMaxZoomDistance() const {
    return IsTps(viewMode) ? tpsMaxZoomDistance : fpsZoomDistance;
}

// Only crouching and crawling have offsets of their own. Sprinting, walking and having no
// character at all use the standing one.
Vector3 ShooterPlayerCharacterController::CameraTargetOffset() const {
    const ExtraMovementState stance =
        PlayingCharacterEntity() ? PlayingCharacterEntity()->GetExtraMovementState() : ExtraMovementState::None;
    const bool isTps = IsTps(viewMode);
    if (stance == ExtraMovementState::IsCrouching) {
        return isTps ? tpsTargetOffsetWhileCrouching : fpsTargetOffsetWhileCrouching;
    }
    if (stance == ExtraMovementState::IsCrawling) {
        return isTps ? tpsTargetOffsetWhileCrawling : fpsTargetOffsetWhileCrawling;
    }
    return isTps ? tpsTargetOffset : fpsTargetOffset;
}

float ShooterPlayerCharacterController::CameraFov() const {
    return IsTps(viewMode) ? tpsFov : fpsFov;
}

float ShooterPlayerCharacterController::CameraNearClipPlane() const {
    return IsTps(viewMode) ? tpsNearClipPlane : fpsNearClipPlane;
}

float ShooterPlayerCharacterController::CameraFarClipPlane() const {
    return IsTps(viewMode) ? tpsFarClipPlane : fpsFarClipPlane;
}

// Reads the live camera, whose value may have been changed through SetCurrentCameraFov, and falls
// back to the configured one when there is no camera.
float ShooterPlayerCharacterController::CurrentCameraFov() const {
    const Engine::Camera* camera = CacheGameplayCameraController->GetCamera();
    return camera ? camera->fieldOfView : CameraFov();
}

// Without a camera the value is dropped, not remembered; UpdateCameraSettings has to run again
// once there is one. The other camera and rig setters behave the same way.
void ShooterPlayerCharacterController::SetCurrentCameraFov(float fov) {
    if (Engine::Camera* camera = CacheGameplayCameraController->GetCamera()) {
        camera->fieldOfView = fov;
    }
}

float ShooterPlayerCharacterController::CurrentCameraZoomDistance() const {
    const FollowCameraControls* rig = CameraRig();
    return rig ? rig->zoomDistance : CameraZoomDistance();
}

void ShooterPlayerCharacterController::SetCurrentCameraZoomDistance(float distance) {
    if (FollowCameraControls* rig = CameraRig()) {
        rig->zoomDistance = distance;
    }
}

void ShooterPlayerCharacterController::SetCurrentCameraMinZoomDistance(float distance) {
    if (FollowCameraControls* rig = CameraRig()) {
        rig->minZoomDistance = distance;
    }
}

void ShooterPlayerCharacterController::SetCurrentCameraMaxZoomDistance(float distance) {
    if (FollowCameraControls* rig = CameraRig()) {
        rig->maxZoomDistance = distance;
    }
}

void ShooterPlayerCharacterController::SetCurrentCameraNearClipPlane(float distance) {
    if (Engine::Camera* camera = CacheGameplayCameraController->GetCamera()) {
        camera->nearClipPlane = distance;
    }
}

void ShooterPlayerCharacterController::SetCurrentCameraFarClipPlane(float distance) {
    if (Engine::Camera* camera = CacheGameplayCameraController->GetCamera()) {
        camera->farClipPlane = distance;
    }
}

float ShooterPlayerCharacterController::ThirdPersonCameraRotationSpeedScale() const {
    return CameraRotationSpeedScaleSetting::GetCameraRotationSpeedScaleByKey(thirdPersonCameraRotationSpeedScaleSaveKey,
                                                                             1.0f);
}

float ShooterPlayerCharacterController::FirstPersonCameraRotationSpeedScale() const {
    return CameraRotationSpeedScaleSetting::GetCameraRotationSpeedScaleByKey(firstPersonCameraRotationSpeedScaleSaveKey,
                                                                             0.6f);
}

// Before OnCreate has stored the camera controller this reports the neutral scale 1, and the
// setter below does nothing.
float ShooterPlayerCharacterController::CameraRotationSpeedScale() const {
    return CacheShooterGameplayCameraController ? CacheShooterGameplayCameraController->CameraRotationSpeedScale()
                                                : 1.0f;
}

void ShooterPlayerCharacterController::SetCameraRotationSpeedScale(float scale) {
    if (CacheShooterGameplayCameraController) {
        CacheShooterGameplayCameraController->SetCameraRotationSpeedScale(scale);
    }
}

// Applies the lens values and tells the model which view it is seen in. The zoom distances are
// left alone here; UpdateViewMode sets those as well.
void ShooterPlayerCharacterController::UpdateCameraSettings() {
    SetCurrentCameraFov(CameraFov());
    SetCurrentCameraNearClipPlane(CameraNearClipPlane());
    SetCurrentCameraFarClipPlane(CameraFarClipPlane());
    if (BasePlayerCharacterEntity* character = PlayingCharacterEntity()) {
        character->ModelManager().SetIsFps(viewMode == ShooterControllerViewMode::Fps);
    }
}

void ShooterPlayerCharacterController::UpdateViewMode() {
    // Recorded so that the comparison at the end of Update finds no difference in the next frame
    // and the zoom is not reset every frame.
    _dirtyViewMode = viewMode;
    UpdateCameraSettings();
    SetCurrentCameraMinZoomDistance(CameraMinZoomDistance());
    SetCurrentCameraMaxZoomDistance(CameraMaxZoomDistance());
    SetCurrentCameraZoomDistance(CameraZoomDistance());
}

// Creation and set-up

void ShooterPlayerCharacterController::OnCreate() {
    using GenericUtils::GetOrAddComponent;
    BasePlayerCharacterController::OnCreate();
    Engine::Node& node = GetNode();
    auto& camera = GetOrAddComponent<IShooterGameplayCameraController, ShooterGameplayCameraController>(
        node, [this](ShooterGameplayCameraController& added) { added.SetData(gameplayCameraTemplate); });
    // One object is kept under two interfaces. Both pointers must be set before the calls below,
    // because SetCameraRotationSpeedScale silently does nothing while the first is null.
    CacheShooterGameplayCameraController = &camera;
    CacheGameplayCameraController = &camera;
    CacheGameplayCameraController->Init();
    SetCameraRotationSpeedScale(IsTps(viewMode) ? ThirdPersonCameraRotationSpeedScale()
                                                : FirstPersonCameraRotationSpeedScale());

    BuildAimController = &GetOrAddComponent<IShooterBuildAimController, ShooterBuildAimController>(
        node, [this](ShooterBuildAimController& added) { added.SetData(buildRotation); });
    BuildAimController->Init();
    AreaSkillAimController = &node.GetOrAddComponent<IAreaSkillAimController, ShooterAreaSkillAimController>();
    _isLeftHandAttacking = false;

    // The detector sits on a node of its own, not on this controller's node, so OnDestroy has to
    // destroy it explicitly.
    NearbyEntityDetector& portals =
        NearbyEntityDetector::Create("_WarpPortalEntityDetector", GameInstance::Singleton()->conversationDistance);
    portals.findWarpPortal = true;
    _warpPortalEntityDetector = portals;

    ReloadUpdater = &node.GetOrAddComponent<ShooterReloadUpdater>();
    // Each updater works through this back pointer, so it is set whether the component was just
    // added or already there.
    ReloadUpdater->Controller = this;
    CrosshairUpdater = &node.GetOrAddComponent<ShooterCrosshairUpdater>();
    CrosshairUpdater->Controller = this;
    // The rates are copied only into an updater that is added here; one already on the node keeps
    // its own. Later changes to the controller's rates do not reach the copy.
    RecoilUpdater =
        &GetOrAddComponent<ShooterRecoilUpdater, ShooterRecoilUpdater>(node, [this](ShooterRecoilUpdater& added) {
            added.recoilRateWhileMoving = recoilRateWhileMoving;
            added.recoilRateWhileSprinting = recoilRateWhileSprinting;
            added.recoilRateWhileWalking = recoilRateWhileWalking;
            added.recoilRateWhileCrouching = recoilRateWhileCrouching;
            added.recoilRateWhileCrawling = recoilRateWhileCrawling;
            added.recoilRateWhileSwimming = recoilRateWhileSwimming;
        });
    RecoilUpdater->Controller = this;
}

void ShooterPlayerCharacterController::OnDestroy() {
    BasePlayerCharacterController::OnDestroy();
    // The routine works on this controller's members and must not resume once they are gone.
    _inputRoutine.Stop();
    if (_warpPortalEntityDetector) {
        Engine::Destroy(_warpPortalEntityDetector->GetNode());
    }
    // Gives the mouse back, since Update may have left it locked and will not run again to release
    // it.
    Engine::Input::SetPointerLocked(false);
}

void ShooterPlayerCharacterController::Setup(BasePlayerCharacterEntity& characterEntity) {
    BasePlayerCharacterController::Setup(characterEntity);
    // Starts from the character's present facing, so that LateUpdate does not swing it round to
    // the direction left from before.
    _targetLookDirection = characterEntity.MovementTransform().Forward();
    // The caches must exist before the weapons are read, because ChangeWeaponAbility takes the
    // abilities out of them.
    characterEntity.ForceMakeCaches();
    SetupEquipWeapons(characterEntity.GetEquipWeapons());
    _follower.Follow(&characterEntity);
    // When the character recaches, its weapons are read again; SetupEquipWeapons ignores the call
    // if both are still the same.
    _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, [this] { SetupEquipWeapons(); });
    _follower.Listen(&BasePlayerCharacterEntity::onLaunchDamageEntity, this,
                     &ShooterPlayerCharacterController::OnLaunchDamageEntity);
    // A model left from an earlier set-up is removed here, before the counter moves on and a new
    // one is requested.
    if (CacheFpsModel) {
        Engine::Destroy(CacheFpsModel->GetNode());
        CacheFpsModel = nullptr;
    }
    // Must change before the load below starts, since SetupFpsModel copies the number at once and
    // compares it after each wait.
    ++_setupCount;
    SetupFpsModel(characterEntity, CacheGameplayCameraController->CameraTransform());
}

Engine::Task<> ShooterPlayerCharacterController::SetupFpsModel(Engine::Ref<BasePlayerCharacterEntity> character,
                                                               Engine::Ref<Engine::Node> cameraTransform) {
    // The number identifies this load. If it is 1 and the character is set up again during the
    // wait, the counter reads 2 and the result is thrown away.
    const std::uint32_t setup = _setupCount;
    BaseCharacterModel* made = co_await character->ModelManager().InstantiateFpsModel(cameraTransform);
    if (setup != _setupCount) {
        // Set up again or undone while the model loaded: nothing would ever take this one away.
        if (made) {
            Engine::Destroy(made->GetNode());
        }
        co_return;
    }
    CacheFpsModel = made;
    co_await Engine::NextFrame();
    // Checked again because the wait let other code run. The model is already in CacheFpsModel by
    // now, so it is left for Setup to destroy and is not destroyed here.
    if (setup != _setupCount) {
        co_return;
    }
    if (character) {
        character->ModelManager().SetIsFps(viewMode == ShooterControllerViewMode::Fps);
    }
    // The camera values are applied again now that the model is there, which also resets the zoom
    // to the configured distance.
    UpdateViewMode();
}

void ShooterPlayerCharacterController::Desetup(BasePlayerCharacterEntity* characterEntity) {
    BasePlayerCharacterController::Desetup(characterEntity);
    // Makes a first-person model that is still loading stale, so it is destroyed on arrival
    // instead of being kept.
    ++_setupCount;
    // Clearing the remembered weapons makes the next SetupEquipWeapons see a change, even if the
    // same items come back, and choose an ability again.
    _rightHandWeapon = nullptr;
    _leftHandWeapon = nullptr;
    if (_weaponAbility) {
        _weaponAbility->ForceDeactivated();
    }
    _weaponAbility = nullptr;
    WeaponAbilityIndex = 0;
    _weaponAbilityState = WeaponAbilityState::Deactivated;
    _follower.Stop();
}

void ShooterPlayerCharacterController::OnLaunchDamageEntity(const ActionTrigger& trigger) {
    // Launches are reported by the character, while the updaters belong to this controller and are
    // null until OnCreate has run.
    if (CrosshairUpdater) {
        CrosshairUpdater->Trigger(trigger.weapon);
    }
    if (RecoilUpdater) {
        RecoilUpdater->Trigger(trigger.weapon);
    }
}

// One frame

void ShooterPlayerCharacterController::Update() {
    // Counts down even without a character. The test for zero matters because the counter is
    // unsigned and would wrap to 255.
    if (_pauseFireInputFrames > 0) {
        --_pauseFireInputFrames;
    }
    if (!HasCharacter()) {
        return;
    }
    BasePlayerCharacterEntity& character = Character();
    UpdateMinimapCamera();
    // Comes before the camera work because death may switch the view mode, which decides the
    // offset and the follow target below.
    UpdateDeath();

    if (FollowCameraControls* rig = CameraRig()) {
        rig->targetOffset = CameraTargetOffset();
        rig->enableWallHitSpring = IsTps(viewMode);
    }
    // First person follows the character's dedicated eye target if it has one; otherwise both
    // views share the ordinary camera target.
    CacheGameplayCameraController->SetFollowingEntityTransform(viewMode == ShooterControllerViewMode::Fps &&
                                                                       character.fpsCameraTargetTransform
                                                                   ? character.fpsCameraTargetTransform.Get()
                                                                   : &character.CameraTargetTransform());

    UpdateInputStates();
    UpdateHeldItemUse();
    const bool isScreenBlocked = IsBlockedByScreen();
    UpdatePointerAndCamera(isScreenBlocked);

    // Typing in an input field blocks the controls but not the camera: the call above was given
    // only isScreenBlocked.
    const bool isBlockController = isScreenBlocked || GenericUtils::IsFocusInputField();
    SelectedEntity = nullptr;
    // Both start empty each frame, since the steps below only add bits or overwrite. A flag left
    // from the last frame would otherwise repeat, for example as a second jump.
    _movementState = MovementState::None;
    _extraMovementState = ExtraMovementState::None;
    SetCameraRotationSpeedScale(IsTps(viewMode) ? ThirdPersonCameraRotationSpeedScale()
                                                : FirstPersonCameraRotationSpeedScale());
    // Has to run before UpdateMovementInputs, which builds the walking direction from the camera
    // directions stored here.
    UpdateCameraData();

    if (!ConstructingBuildingEntity()) {
        UpdateTarget_BattleMode(isBlockController);
    } else {
        UpdateTarget_BuildMode(isBlockController);
    }
    if (isBlockController) {
        // The direction is a member and would keep its last value, so the character would walk on
        // behind an open dialog.
        _moveDirection = Math::kZero;
        DeactivateWeaponAbility();
    } else {
        UpdateMovementInputs();
    }
    UpdateAimPosition();

    // Cleared before the input routine, which may raise it again through Aimming;
    // UpdateMovementFlags reads the result further down.
    _isAimming = false;
    // The routine can last several frames, and a second one is not started while the flag is up.
    if (!_updatingInputs) {
        StartInputRoutine(isBlockController);
    }
    // Tested again because the input handled above can cost the controller its character, and
    // everything below uses it.
    if (!HasCharacter()) {
        return;
    }
    if (_moveDirection != Math::kZero) {
        HideNpcDialog();
    }
    UpdateStances(isBlockController);
    UpdateMovementFlags();
    // Sent after the stances and flags have been gathered, so the character gets the complete set
    // for this frame in one call.
    character.KeyMovement(_moveDirection, _movementState);
    character.SetExtraMovementState(_extraMovementState);
    character.SetSmoothTurnSpeed(0.0f);

    if (canSwitchViewMode && InputManager::GetButtonDown("SwitchViewMode")) {
        viewMode = IsTps(viewMode) ? ShooterControllerViewMode::Fps : ShooterControllerViewMode::Tps;
    }
    UpdateWeaponAbilityActivation(Engine::Time::DeltaTime());
    // One comparison catches every source of a change: the button above, SetViewMode from outside,
    // and death or revival.
    if (_dirtyViewMode != viewMode) {
        UpdateViewMode();
    }
}

void ShooterPlayerCharacterController::UpdateDeath() {
    BasePlayerCharacterEntity& character = Character();
    if (character.IsDead()) {
        SwitchOffToggles();
        if (_weaponAbility && _weaponAbility->ShouldDeactivateOnDead() &&
            _weaponAbilityState != WeaponAbilityState::Deactivated) {
            ForceDeactivateWeaponAbility();
        }
        // Stored only in the first frame of being dead. In the second, viewMode is already Tps and
        // would overwrite the view to go back to.
        if (!_viewModeBeforeDead) {
            _viewModeBeforeDead = viewMode;
        }
        // Set again in every dead frame, so a press of SwitchViewMode does not last beyond the
        // next update.
        viewMode = ShooterControllerViewMode::Tps;
    } else if (_viewModeBeforeDead) {
        // The exchange empties the optional, so the old view is restored once and later changes by
        // the player stand.
        viewMode = *std::exchange(_viewModeBeforeDead, std::nullopt);
    }
}

void ShooterPlayerCharacterController::SwitchOffToggles() {
    _toggleSprintOn = _toggleWalkOn = _toggleCrouchOn = _toggleCrawlOn = false;
}

void ShooterPlayerCharacterController::UpdatePointerAndCamera(bool isScreenBlocked) {
    FollowCameraControls* rig = CameraRig();
    const bool canTurn = Character().CanTurn();
    bool rotateX = false;
    bool rotateY = false;
    // Touch play has no pointer to lock, so the camera turns only while CameraRotate is held. With
    // a mouse it turns whenever no screen is in the way.
    if (GameInstance::UseMobileInput()) {
        Engine::Input::SetPointerLocked(false);
        const bool isRotating = InputManager::GetButton("CameraRotate");
        rotateX = isRotating;
        // A character that cannot turn stops the camera on this axis only; looking up and down
        // stays possible.
        rotateY = isRotating && canTurn;
    } else {
        Engine::Input::SetPointerLocked(!isScreenBlocked);
        rotateX = !isScreenBlocked;
        rotateY = !isScreenBlocked && canTurn;
    }
    if (rig) {
        rig->updateRotationX = rotateX;
        rig->updateRotationY = rotateY;
        // The combined switch stays off so that the two axis flags above decide on their own.
        rig->updateRotation = false;
        rig->updateZoom = !isScreenBlocked;
    }
}

void ShooterPlayerCharacterController::UpdateCameraData() {
    const Engine::Camera* camera = CacheGameplayCameraController->GetCamera();
    const Engine::Node* cameraNode = CacheGameplayCameraController->CameraTransform();
    if (!camera || !cameraNode) {
        // Without a camera the character still looks and walks along its own facing.
        const Engine::Node& movement = Character().MovementTransform();
        _centerRay = Ray(movement.Position(), movement.Forward());
        // The ray starts at the character itself here, so there is no gap to account for.
        _centerOriginToCharacterDistance = 0.0f;
        _cameraForward = Math::Normalized(Math::Flattened(movement.Forward()));
        _cameraRight = Math::Normalized(Math::Flattened(movement.Right()));
        _cameraEulerAngles = movement.EulerAngles();
        return;
    }
    // Viewport coordinates run from 0 to 1, so 0.5 and 0.5 is the middle of the screen at any
    // resolution.
    _centerRay = camera->ViewportPointToRay({0.5f, 0.5f});
    _centerOriginToCharacterDistance = Math::Distance(_centerRay.origin, Character().Position());
    // Flattening shortens the vector when the camera tilts: at 60 degrees down only 0.5 is left.
    // Normalizing brings it back to 1, so the forward axis keeps its weight against the sideways
    // one.
    _cameraForward = Math::Normalized(Math::Flattened(cameraNode->Forward()));
    _cameraRight = Math::Normalized(Math::Flattened(cameraNode->Right()));
    _cameraEulerAngles = cameraNode->EulerAngles();
}

void ShooterPlayerCharacterController::LateUpdate() {
    if (!PlayingCharacterEntity()) {
        return;
    }
    BasePlayerCharacterEntity& character = Character();
    if ((character.GetMovementState() & MovementState::IsUnderWater) != MovementState::None) {
        // Covers a character that entered the water after UpdateStances ran, so no stance comes
        // back on when it leaves.
        SwitchOffToggles();
    }
    LateUpdateInputStates();
    // Overrides whatever the turning methods worked out during the frame, so here the facing snaps
    // to the camera and turn speeds have no effect.
    if (viewMode == ShooterControllerViewMode::Fps ||
        (mode == ControllerMode::Combat && alwaysTurnForwardWhileCombat)) {
        _moveLookDirection = _cameraForward;
        _targetLookDirection = _cameraForward;
    }
    character.SetLookRotation(Math::LookRotation(_targetLookDirection));
}

// Weapon abilities

void ShooterPlayerCharacterController::InitialZoomCrosshair() {
    if (zoomCrosshairImage) {
        zoomCrosshairImage->SetPreserveAspect(true);
        // The scope covers the screen, so it must not catch pointer input meant for what lies
        // beneath.
        zoomCrosshairImage->isPointerTarget = false;
    }
}

void ShooterPlayerCharacterController::SetZoomCrosshairSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (zoomCrosshairImage) {
        zoomCrosshairImage->SetSprite(std::move(sprite));
    }
}

bool ShooterPlayerCharacterController::ShowZoomCrosshair() const {
    return zoomCrosshairImage && zoomCrosshairImage->GetNode().IsActiveSelf();
}

void ShooterPlayerCharacterController::SetShowZoomCrosshair(bool show) {
    // SetActive is called only on a real change, so this may be called every frame.
    if (zoomCrosshairImage && zoomCrosshairImage->GetNode().IsActiveSelf() != show) {
        zoomCrosshairImage->GetNode().SetActive(show);
    }
}

void ShooterPlayerCharacterController::SetupEquipWeapons() {
    if (BasePlayerCharacterEntity* character = PlayingCharacterEntity()) {
        SetupEquipWeapons(character->GetEquipWeapons());
    }
}

void ShooterPlayerCharacterController::SetupEquipWeapons(const EquipWeapons& equipWeapons) {
    const IWeaponItem* right = GetRightHandWeaponItem(equipWeapons);
    const IWeaponItem* left = GetLeftHandWeaponItem(equipWeapons);
    // Items are compared by address, not by content. If both match, the current ability keeps
    // running through a recache.
    const bool isSame = right == _rightHandWeapon && left == _leftHandWeapon;
    _rightHandWeapon = right;
    _leftHandWeapon = left;
    if (!isSame) {
        // A change in either hand starts again at the first ability, although the abilities come
        // from the right-hand weapon alone.
        ChangeWeaponAbility(0);
    }
}

void ShooterPlayerCharacterController::ChangeWeaponAbility(int index) {
    BasePlayerCharacterEntity* character = PlayingCharacterEntity();
    // Gives the reference below something lasting to bind to when there is no character, without
    // copying the list when there is one.
    static const std::vector<BaseWeaponAbility*> kNone;
    const std::vector<BaseWeaponAbility*>& abilities =
        character ? GetCaches(*character).RightHandWeaponAbilities : kNone;
    const int count = static_cast<int>(abilities.size());
    const bool isInRange = index >= 0 && index < count;
    // Choosing the current ability again must not interrupt it. This holds only for a valid index:
    // 2 out of 2 abilities gets past here, falls back to 0 and sets that one up anew.
    if (_weaponAbility && isInRange && abilities[index] == _weaponAbility) {
        return;
    }
    // The old ability is undone before the new one is set up, since both act on this same
    // controller.
    if (_weaponAbility) {
        _weaponAbility->Desetup();
    }
    _weaponAbility = nullptr;
    WeaponAbilityIndex = isInRange ? index : 0;
    if (!abilities.empty()) {
        _weaponAbility = abilities[WeaponAbilityIndex];
    }
    if (_weaponAbility && character) {
        _weaponAbility->Setup(*this, character->GetEquipWeapons().rightHand);
    }
    // Whatever the old ability was doing, the new one starts from rest.
    _weaponAbilityState = WeaponAbilityState::Deactivated;
}

void ShooterPlayerCharacterController::ActivateWeaponAbility() {
    // Also accepted while deactivating, so a press can reverse an ability that is on its way out.
    // Calls while activating or active do nothing, and OnPreActivate is not repeated.
    if (_weaponAbility && (_weaponAbilityState == WeaponAbilityState::Deactivated ||
                           _weaponAbilityState == WeaponAbilityState::Deactivating)) {
        _weaponAbility->OnPreActivate();
        _weaponAbilityState = WeaponAbilityState::Activating;
    }
}

void ShooterPlayerCharacterController::UpdateWeaponAbilityActivation(float deltaTime) {
    if (_weaponAbility) {
        // The ability decides when a transition is over: it gets the present state and returns the
        // next one.
        _weaponAbilityState = _weaponAbility->UpdateActivation(_weaponAbilityState, deltaTime);
    }
}

void ShooterPlayerCharacterController::DeactivateWeaponAbility() {
    // The mirror of activation. Because Deactivating is not accepted, Update can call this in
    // every blocked frame and OnPreDeactivate still runs once.
    if (_weaponAbility && (_weaponAbilityState == WeaponAbilityState::Activated ||
                           _weaponAbilityState == WeaponAbilityState::Activating)) {
        _weaponAbility->OnPreDeactivate();
        _weaponAbilityState = WeaponAbilityState::Deactivating;
    }
}

void ShooterPlayerCharacterController::ForceDeactivateWeaponAbility() {
    if (_weaponAbility) {
        _weaponAbility->ForceDeactivated();
    }
    // Goes straight to rest without passing through Deactivating, and does so even when there is
    // no ability.
    _weaponAbilityState = WeaponAbilityState::Deactivated;
}

// Hotkeys and building

void ShooterPlayerCharacterController::OnUseBuildingItem() {
    if (showConfirmConstructionUI) {
        ShowConstructBuildingDialog();
    } else {
        ConfirmBuild();
    }
    // Set on both paths, because the key that used the item may still be down when the dialog
    // opens or the building is placed.
    _mustReleaseFireKey = true;
}

void ShooterPlayerCharacterController::ConfirmBuild() {
    BasePlayerCharacterController::ConfirmBuild();
    // Set after the base has built. Update takes one off each frame, so 3 becomes 2, 1 and then 0.
    _pauseFireInputFrames = PAUSE_FIRE_INPUT_FRAMES_AFTER_CONFIRM_BUILD;
}

void ShooterPlayerCharacterController::Reload() {
    if (ReloadUpdater) {
        ReloadUpdater->Reload();
    }
}

} // namespace Fenwyr
