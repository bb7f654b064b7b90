#pragma once

#include "control/base_player_character_controller.hpp"
#include "engine/base/objects/follower.hpp"
#include "engine/physics/physics.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"

#include <array>
#include <memory>
#include <optional>

namespace Fenwyr {

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

class BaseCharacterModel;
class IShooterGameplayCameraController;
class IWeaponItem;
class NearbyEntityDetector;
class ShooterCrosshairUpdater;
class ShooterRecoilUpdater;
class ShooterReloadUpdater;
struct ActionTrigger;
struct EquipWeapons;

/// How the character turns: to where it walks, or to where the camera looks.
FENWYR_ENUM(ShooterControllerMode, std::uint8_t, Adventure, Combat);
/// How one stance input works.
FENWYR_ENUM(ShooterExtraMoveActiveMode, std::uint8_t, None, Toggle, Hold);
/// What an empty weapon does.
FENWYR_ENUM(ShooterEmptyAmmoAutoReload, std::uint8_t, ReloadImmediately, ReloadOnKeysReleased, DoNotReload);

/// The controller of a game seen over the shoulder or through the eyes: the camera turns with the mouse or the stick,
/// the character walks relative to the camera, and everything aims at what lies under the middle of the screen.
class ShooterPlayerCharacterController : public BasePlayerCharacterController,
                                         public virtual IZoomWeaponAbilityController {
public:
    using ControllerMode = ShooterControllerMode;
    using ExtraMoveActiveMode = ShooterExtraMoveActiveMode;
    using EmptyAmmoAutoReload = ShooterEmptyAmmoAutoReload;

    /// Frames in which firing is ignored after a building is placed, so the click that placed it does not shoot.
    static constexpr std::uint8_t PAUSE_FIRE_INPUT_FRAMES_AFTER_CONFIRM_BUILD = 3;
    static constexpr float AIM_ASSIST_MAX_ANGLE_FROM_FOLLOWING_TARGET = 115.0f;

    ControllerMode mode = ControllerMode::Adventure;
    /// In combat, the character faces the camera's way even when it stands still.
    bool alwaysTurnForwardWhileCombat = false;
    EmptyAmmoAutoReload emptyAmmoAutoReload = EmptyAmmoAutoReload::ReloadImmediately;
    /// "SwitchViewMode" toggles between third and first person.
    bool canSwitchViewMode = false;
    ShooterControllerViewMode viewMode = ShooterControllerViewMode::Tps;
    ExtraMoveActiveMode sprintActiveMode = ExtraMoveActiveMode::None;
    ExtraMoveActiveMode walkActiveMode = ExtraMoveActiveMode::None;
    ExtraMoveActiveMode crouchActiveMode = ExtraMoveActiveMode::None;
    ExtraMoveActiveMode crawlActiveMode = ExtraMoveActiveMode::None;
    /// "Jump" stands up from that stance instead of jumping.
    bool unToggleCrouchWhenJump = false;
    bool unToggleCrawlWhenJump = false;
    /// How far beyond the character the crosshair finds things to activate.
    float findTargetRaycastDistance = 16.0f;
    /// A building item asks before it builds.
    bool showConfirmConstructionUI = false;
    /// Resized as the aim spreads; optional.
    Engine::Ref<Engine::RectTransform> crosshairRect;
    std::string thirdPersonCameraRotationSpeedScaleSaveKey = "3RD_PERSON_CAMERA_SCALE";
    std::string firstPersonCameraRotationSpeedScaleSaveKey = "1ST_PERSON_CAMERA_SCALE";

    float tpsZoomDistance = 3.0f;
    float tpsMinZoomDistance = 3.0f;
    float tpsMaxZoomDistance = 3.0f;
    Vector3 tpsTargetOffset{0.75f, 1.25f, 0.0f};
    Vector3 tpsTargetOffsetWhileCrouching{0.75f, 0.75f, 0.0f};
    Vector3 tpsTargetOffsetWhileCrawling{0.75f, 0.5f, 0.0f};
    float tpsFov = 60.0f;
    float tpsNearClipPlane = 0.3f;
    float tpsFarClipPlane = 1000.0f;

    /// Turn to the camera's way before acting; also only what lies in front can be aimed at.
    bool turnForwardWhileDoingAction = true;
    /// Seconds for which the character keeps facing its aim after acting.
    float durationBeforeStopAimming = 0.5f;
    /// Degrees a second, by stance; 0 turns at once.
    float turnSpeed = 0.0f;
    float turnSpeedWhileSprinting = 0.0f;
    float turnSpeedWhileWalking = 0.0f;
    float turnSpeedWhileCrouching = 0.0f;
    float turnSpeedWhileCrawling = 0.0f;
    float turnSpeedWhileSwimming = 0.0f;
    float turnSpeedWhileDoingAction = 0.0f;

    float fpsZoomDistance = 0.0f;
    Vector3 fpsTargetOffset{0.0f, 0.0f, 0.0f};
    Vector3 fpsTargetOffsetWhileCrouching{0.0f, -0.25f, 0.0f};
    Vector3 fpsTargetOffsetWhileCrawling{0.0f, -0.5f, 0.0f};
    float fpsFov = 40.0f;
    float fpsNearClipPlane = 0.01f;
    float fpsFarClipPlane = 1000.0f;

    bool enableAimAssist = false;
    bool enableAimAssistX = false;
    bool enableAimAssistY = true;
    /// Only while a fire button is held.
    bool aimAssistOnFireOnly = true;
    float aimAssistRadius = 0.5f;
    /// Degrees a second.
    float aimAssistXSpeed = 20.0f;
    float aimAssistYSpeed = 20.0f;
    bool aimAssistPlayer = true;
    bool aimAssistMonster = true;
    bool aimAssistBuilding = false;
    bool aimAssistHarvestable = false;

    // Given to the recoil updater when the controller adds one.
    float recoilRateWhileMoving = 1.5f;
    float recoilRateWhileSprinting = 2.0f;
    float recoilRateWhileWalking = 0.5f;
    float recoilRateWhileCrouching = 1.0f;
    float recoilRateWhileCrawling = 0.5f;
    float recoilRateWhileSwimming = 0.5f;

    /// The full-screen scope of a zoom; optional.
    Engine::Ref<Engine::Image> zoomCrosshairImage;

    IShooterGameplayCameraController* CacheShooterGameplayCameraController = nullptr;
    /// Made for the playing character at set-up.
    Engine::Ref<BaseCharacterModel> CacheFpsModel;
    ShooterCrosshairUpdater* CrosshairUpdater = nullptr;
    ShooterRecoilUpdater* RecoilUpdater = nullptr;
    ShooterReloadUpdater* ReloadUpdater = nullptr;
    /// Of the right-hand weapon's abilities.
    int WeaponAbilityIndex = 0;

    ShooterPlayerCharacterController();

    void Describe(Engine::Fields& fields) override;

    /// `Combat` in first person, otherwise `mode`.
    ControllerMode Mode() const;

    // The view
    ShooterControllerViewMode ViewMode() const override { return viewMode; }
    /// Takes effect in the next frame.
    void SetViewMode(ShooterControllerViewMode value) override { viewMode = value; }
    float CameraZoomDistance() const;
    float CameraMinZoomDistance() const;
    float CameraMaxZoomDistance() const;
    Vector3 CameraTargetOffset() const;
    float CameraFov() const override;
    float CameraNearClipPlane() const;
    float CameraFarClipPlane() const;
    float CurrentCameraFov() const override;
    void SetCurrentCameraFov(float fov) override;
    float CurrentCameraZoomDistance() const;
    void SetCurrentCameraZoomDistance(float distance);
    void SetCurrentCameraMinZoomDistance(float distance);
    void SetCurrentCameraMaxZoomDistance(float distance);
    void SetCurrentCameraNearClipPlane(float distance);
    void SetCurrentCameraFarClipPlane(float distance);
    float ThirdPersonCameraRotationSpeedScale() const;
    float FirstPersonCameraRotationSpeedScale() const;
    float CameraRotationSpeedScale() const override;
    void SetCameraRotationSpeedScale(float scale) override;
    bool HideCrosshair() const override { return _hideCrosshair; }
    void SetHideCrosshair(bool hide) override { _hideCrosshair = hide; }
    void UpdateCameraSettings() override;
    virtual void UpdateViewMode();

    // Weapon abilities
    BaseWeaponAbility* WeaponAbility() const override { return _weaponAbility; }
    WeaponAbilityState GetWeaponAbilityState() const override { return _weaponAbilityState; }
    void InitialZoomCrosshair() override;
    void SetZoomCrosshairSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    bool ShowZoomCrosshair() const override;
    void SetShowZoomCrosshair(bool show) override;
    /// Reads the character's weapons again.
    void SetupEquipWeapons();
    virtual void SetupEquipWeapons(const EquipWeapons& equipWeapons);
    virtual void ChangeWeaponAbility(int index);
    virtual void ActivateWeaponAbility();
    virtual void UpdateWeaponAbilityActivation(float deltaTime);
    virtual void DeactivateWeaponAbility();
    /// Drops what the ability was doing at once.
    void ForceDeactivateWeaponAbility();

    // Acting
    void ConfirmBuild() override;
    void Reload();
    /// Whether one of the colliders near the character belongs to the target.
    bool FindTarget(const Engine::Node& target, float actDistance, int layerMask);
    int OverlapObjects(const Vector3& position, float distance, int layerMask);
    /// Whether the hotkey bar is aiming a hotkey with the mouse.
    bool IsUsingHotkey() const;
    /// Whether an action at the target would leave the character facing roughly its way.
    virtual bool IsInFront(const Vector3& target);
    /// The way the character should face now.
    Vector3 TargetLookDirection() const { return _targetLookDirection; }

    /// One stance input; `state` is the toggle that it keeps.
    static bool DetectExtraActive(std::string_view key, ExtraMoveActiveMode activeMode, bool isBlockController,
                                  bool& state);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void Setup(BasePlayerCharacterEntity& characterEntity) override;
    void Desetup(BasePlayerCharacterEntity* characterEntity) override;
    void OnUseBuildingItem() override;

    // Targeting and aim
    virtual void UpdateTarget_BattleMode(bool isBlockController);
    virtual void UpdateTarget_BuildMode(bool isBlockController);
    void UpdateAimPosition();

    // Movement and facing
    virtual void UpdateMovementInputs();
    void UpdateStances(bool isBlockController);
    void UpdateMovementFlags();
    float CurrentTurnSpeed() const;
    virtual bool SetTargetLookDirectionWhileDoingAction();
    virtual void SetTargetLookDirectionWhileMoving();
    /// Keeps turning until the character may act.
    virtual Engine::Task<> Aimming();

    // Fire input
    virtual Engine::Task<> UpdateInputs_BattleMode(bool isBlockController);
    virtual void UpdateInputs_BuildMode(bool isBlockController);
    virtual void Attack(bool& isLeftHand);
    virtual void WeaponCharge(bool& isLeftHand);
    virtual void UseSkill(bool isLeftHand);
    virtual void HoldActivate();
    virtual void Activate();
    virtual bool GetPrimaryAttackButton() const;
    virtual bool GetSecondaryAttackButton() const;
    virtual bool GetPrimaryAttackButtonUp() const;
    virtual bool GetSecondaryAttackButtonUp() const;
    virtual bool GetPrimaryAttackButtonDown() const;
    virtual bool GetSecondaryAttackButtonDown() const;

private:
    void UpdatePointerAndCamera(bool isScreenBlocked);
    void UpdateCameraData();
    void UpdateDeath();
    void SwitchOffToggles();
    void OnLaunchDamageEntity(const ActionTrigger& trigger);
    Engine::Task<> SetupFpsModel(Engine::Ref<BasePlayerCharacterEntity> character,
                                 Engine::Ref<Engine::Node> cameraTransform);
    void StartInputRoutine(bool isBlockController);
    // The steps of targeting in battle
    bool ReadFirePresses(bool isBlockController);
    /// How far the attack or attack skill about to be used reaches; marks firing when a skill attacks.
    float AttackReach(bool& isFiring);
    void SelectHitBoxUnderCrosshair(float distance, bool isFiring);
    void SelectActivatableUnderCrosshair();
    void UpdateAimAssist();

    // The steps of the battle input routine
    Engine::Task<> RunBattleInput(bool isBlockController);
    Engine::Task<> ReleaseFireKey(bool isBlockController, FireType rightFireType, FireType leftFireType);
    Engine::Task<> FireOnKeyReleased(FireType fireType);
    /// Attacks, charges, uses the queued skill or activates; whether any of those inputs was handled.
    Engine::Task<bool> RunActionInput(FireType rightFireType, FireType leftFireType);
    void PickActivatableEntities();
    void AttackOrCharge(FireType fireType);
    /// The command inputs; whether any was handled.
    bool RunCommandInputs();
    void UpdateMustReleaseFireKey(FireType rightFireType, FireType leftFireType);
    void AutoReloadEmptyWeapon();
    Engine::Task<> FaceAimWhileIdle();
    /// Clears the routine's flag however it ends.
    Engine::Task<> _inputRoutine;

    bool _hideCrosshair = false;
    BaseWeaponAbility* _weaponAbility = nullptr;
    WeaponAbilityState _weaponAbilityState = WeaponAbilityState::Deactivated;

    float _lastAimmingTime = -1000.0f;
    bool _updatingInputs = false;
    Engine::Ref<NearbyEntityDetector> _warpPortalEntityDetector;
    std::array<Engine::RaycastHit, 100> _raycasts{};
    std::array<Engine::Collider*, 200> _overlapColliders{};
    Engine::Ref<IActivatableEntity> _activatableEntity;
    Engine::Ref<IHoldActivatableEntity> _holdActivatableEntity;
    Ray _centerRay;
    float _centerOriginToCharacterDistance = 0.0f;
    Vector3 _moveDirection;
    Vector3 _cameraForward;
    Vector3 _cameraRight;
    Vector3 _cameraEulerAngles;
    float _inputV = 0.0f;
    float _inputH = 0.0f;
    Vector3 _moveLookDirection;
    Vector3 _targetLookDirection{0.0f, 0.0f, 1.0f};
    bool _tempPressAttackRight = false;
    bool _tempPressAttackLeft = false;
    bool _tempPressWeaponAbility = false;
    Vector3 _aimTargetPosition;
    bool _toggleSprintOn = false;
    bool _toggleWalkOn = false;
    bool _toggleCrouchOn = false;
    bool _toggleCrawlOn = false;
    ShooterControllerViewMode _dirtyViewMode = ShooterControllerViewMode::Tps;
    const IWeaponItem* _rightHandWeapon = nullptr;
    const IWeaponItem* _leftHandWeapon = nullptr;
    MovementState _movementState = MovementState::None;
    ExtraMovementState _extraMovementState = ExtraMovementState::None;
    std::optional<ShooterControllerViewMode> _viewModeBeforeDead;
    bool _mustReleaseFireKey = false;
    std::uint8_t _pauseFireInputFrames = 0;
    bool _isAimming = false;
    bool _isCharging = false;
    /// Counts set-ups and their undoing, so that a first-person model that arrives late knows it is no longer wanted.
    std::uint32_t _setupCount = 0;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
