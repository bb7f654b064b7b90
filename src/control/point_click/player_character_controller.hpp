#pragma once

#include "control/base_player_character_controller.hpp"
#include "world/buildings/placement/default_build_aim_controller.hpp"

#include <memory>
#include <optional>

namespace Fenwyr {

class BaseCharacterEntity;
class BaseDropEntity;
class BaseItem;
class BaseNpcDialog;
class HarvestableEntity;
class IBaseActivatableEntity;
class IDamageableEntity;
class NearbyEntityDetector;
class UICharacterHotkey;

/// What moves the character: clicks, or keys and sticks. With `Both`, clicks only select and target.
FENWYR_ENUM(PlayerCharacterControllerMode, std::uint8_t, PointClick, WASD, Both);
/// What the character does once it has reached its target.
FENWYR_ENUM(TargetActionType, std::uint8_t, ClickActivate, Attack, UseSkill, HoldClickActivate);

/// The controller of a game seen from above: it walks the character to what the player picks, and acts on it.
class PlayerCharacterController : public BasePlayerCharacterController {
public:
    /// Beyond these pixels a press is a drag, and beyond these seconds a hold.
    static constexpr float DETECT_MOUSE_DRAG_DISTANCE_SQUARED = 100.0f;
    static constexpr float DETECT_MOUSE_HOLD_DURATION = 1.0f;
    static constexpr float MIN_START_MOVE_DISTANCE = 0.01f;

    PlayerCharacterControllerMode controllerMode = PlayerCharacterControllerMode::PointClick;
    /// The attack button and attack skills keep one target and follow it.
    bool wasdLockAttackTarget = false;
    /// How far targets are looked for, without and with automatic attack.
    float lockAttackTargetDistance = 10.0f;
    float autoAttackTargetDistance = 50.0f;
    /// Walking by keys drops a target that is this far away.
    float wasdClearTargetDistance = 15.0f;
    /// Otherwise the first click only selects.
    bool pointClickSetTargetImmediately = false;
    float turnSmoothSpeed = 10.0f;
    /// Marks the clicked destination.
    Engine::Node* targetObjectTemplate = nullptr;
    BuildGridSettings buildGrid;
    /// For these two, 0 or less means the game's own distance.
    float distanceToActivateByActivateKey = 0.0f;
    float distanceToActivateByPickupKey = 0.0f;
    /// On that kind of device, play goes on behind a blocking panel.
    bool uiNotBlockForStandalone = true;
    bool uiNotBlockForMobile = true;
    bool uiNotBlockForConsole = false;

    Engine::Ref<NearbyEntityDetector> ActivatableEntityDetector;
    Engine::Ref<NearbyEntityDetector> ItemDropEntityDetector;
    Engine::Ref<NearbyEntityDetector> EnemyEntityDetector;
    /// The destination's marker; null without a template.
    Engine::Ref<Engine::Node> CacheTargetObject;

    void Describe(Engine::Fields& fields) override;

    /// Selects the entity. It becomes the target too when it was selected already, or when one click is enough.
    virtual void SetTarget(ITargetableEntity* entity, TargetActionType targetActionType,
                           bool checkControllerMode = true);
    /// Drops the target, and the selection too unless asked to keep it.
    virtual void ClearTarget(bool exceptSelectedTarget = false);
    /// Walks to a point, unless the character is in the middle of an action.
    void MovePoint(const Vector3& position);
    /// How far targets are looked for now.
    float GetAttackDistance() const;
    void DeselectBuilding() override { ClearTarget(); }

    bool ShouldShowActivateButtons() const override;
    bool ShouldShowHoldActivateButtons() const override;
    bool ShouldShowPickUpButtons() const override;
    bool IsFighting() const override;
    /// The thing chosen in the list of what lies around, or else the nearest thing to pick up, or else everything in
    /// the nearest corpse.
    void PickUpNearest();
    /// These two also show the NPC that offers the work as the screen's target.
    bool ShouldShowRefineItem() const override;
    bool ShouldShowCraftItem() const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    AimPosition HotkeySkillAim(const BaseSkill& skill, const AimPosition& aimPosition) const override;
    void OnUseBuildingItem() override;
    /// The kit in the bag slot of the building item being placed, or null.
    const BaseItem* BuildingItemBeingUsed() const;
    /// The bar's hidden slot that aims a kit used from a key or a click; null in touch play.
    static UICharacterHotkey* BarAimingSlot();
    /// Hands a kit to the bar's aiming; false when it cannot be aimed.
    bool StartPlacingBuildingItem(const BaseItem* kit);

    virtual void UpdateInput();
    virtual void UpdatePointClickInput();
    virtual void OnPointClickOnGround(const Vector3& position) { MovePoint(position); }
    virtual void UpdateWASDInput();

    // Whether a target is in reach, by its position or else by its body or hit boxes.
    virtual bool OverlappedEntity(ITargetableEntity& entity, const Vector3& source, const Vector3& target,
                                  float distance);
    virtual bool OverlappedEntityHitBox(BaseGameEntity* entity, const Vector3& source, const Vector3& target,
                                        float distance);
    // Each acts when the entity is in reach, and walks towards it otherwise.
    virtual void DoActionOrMoveToEntity(ITargetableEntity& entity, float distance, const std::function<void()>& action);
    virtual void AttackOrMoveToEntity(IDamageableEntity& entity, float distance);
    virtual void UseSkillOrMoveToEntity(IDamageableEntity& entity, float distance);
    virtual void UpdateTargetEntityPosition(const Vector3& source, const Vector3& target, float distance);
    // Each runs after its action.
    virtual void OnDoActionOnEntity() {}
    virtual void OnAttackOnEntity() {}
    virtual void OnUseSkillOnEntity() {}

private:
    /// What the primary button or the first finger does in this frame.
    enum class Gesture : std::uint8_t { Nothing, Pressing, Hold, Click };

    // The frame and the buttons
    void CreateDetectors();
    void ForgetDespawnedTargets();
    void UpdateDestination();
    bool IsPointerOverScreen() const;
    bool IsInputBlockedByScreen() const;
    void UpdateCameraInput(bool isAllowed) const;
    void UpdateButtons();
    void UpdateGait();
    void FindEnemy();
    /// Says why a press of the find-enemy or attack button chose nothing.
    void TellNoFoeToChoose();
    /// Ends a walk or an approach under way, before the activate key uses what is beside the character.
    void StopForUse();
    void ReloadAmmo() const;
    bool ShowNpcThatOffers(bool BaseNpcDialog::* work) const;
    /// Says why a key that acts on what is at hand found nothing: names the nearest thing round about that `wanted`
    /// gives an entity for within `noticed`, and how far off it is, or says that nothing lies within the key's reach.
    void TellNothingInReach(float reach, float noticed, UIFormatKeys nothingWithin,
                            const std::function<BaseGameEntity*(Engine::Node&)>& wanted);
    /// Something round the character that a search found, and how far off its nearest side is.
    struct Found {
        BaseGameEntity* entity = nullptr;
        float away = 0.0f;
    };
    /// The first thing within `noticed` that `wanted` gives an entity for and that lies beyond `reach`.
    std::optional<Found> FindBeyondReach(float reach, float noticed,
                                         const std::function<BaseGameEntity*(Engine::Node&)>& wanted) const;
    /// Where a thing to harvest stands near by, says how to harvest it, after saying that no foe is within `reach`:
    /// with a tap or a click, and with which kind of tool in hand when none is held; at a fishing spot, by Attack while
    /// facing it with its kind of tool. False when there is none.
    bool TellHowToHarvestNear(float reach);

    // Pointing
    Gesture ReadGesture();
    /// Fills the physics' hits, and gives the world position under the pointer.
    Vector3 FindClickObjects(const Engine::Camera& camera);
    void TargetHeldEntity();
    /// What a click under the pointer would act on.
    struct ClickPick {
        Engine::Ref<ITargetableEntity> entity;
        TargetActionType action{};
        /// The clicked ground, when the click is on no entity.
        std::optional<Vector3> ground;
        /// Flat play: the click met nothing at all, and lets go of what was chosen.
        bool isOnNothing = false;
        /// Something drawn beyond the reach of a click, with nothing nearer to take it.
        Engine::Ref<BaseGameEntity> beyond;
        float beyondEntry = 0.0f;
    };
    /// Fills the physics' hits too.
    ClickPick PickClicked(const Engine::Camera& camera);
    ClickPick PickAlong(const Ray& ray) const;
    /// An entity that takes a click, and how far along the ray its drawn box begins.
    struct DrawnTarget {
        BaseGameEntity* entity = nullptr;
        TargetActionType action{};
        float entry = 0.0f;
    };
    /// The nearest entity that takes a click and is drawn where the ray passes, between these distances along it;
    /// with `isOnMarksOverAll`, by the plates and marks over it alone that are drawn over whatever stands before them.
    DrawnTarget NearestDrawnEntity(const Ray& ray, float reach, float from = 0.0f, bool isOnMarksOverAll = false) const;
    /// The drop whose name is drawn over the body that the ray meets in this hit, the nearest along the ray, if it
    /// takes a click: what a player sees there and means.
    DrawnTarget NameDrawnOver(const Ray& ray, const Engine::RaycastHit& body) const;
    /// Drops lie close together, often several from one kill, and what is drawn of one overlaps on the screen what is
    /// drawn of another: the box round a bag reaches past the bag, and a name stands over the bags behind its own.
    /// Among the drops that take a click, short of the reach, this is the one aimed at: of the bags whose box the ray
    /// enters and the names whose face it crosses, the one that the pointer lies deepest in, measured from its middle
    /// on the screen as a share of the way to its edge. Null when the ray meets none. `isByName` tells whether it was
    /// its name that the pointer lay deepest in.
    BaseDropEntity* DropAimedAt(const Ray& ray, float reach, bool* isByName = nullptr) const;
    /// The nearest living foe whose drawn body the ray enters short of the reach, and whose solid it crosses as far as
    /// the drop or beyond: a bag that lies before a foe is seen against its body, and a hand on the two means the foe,
    /// while a bag seen above a foe nearer the eye, past the foe's legs and claws, is the bag. A drop's name is there
    /// to be tapped for its drop.
    BaseCharacterEntity* FoeDrawnAlong(const Ray& ray, float reach, ITargetableEntity* drop) const;
    /// A living character that is the player's enemy and takes a click as an attack.
    bool IsLivingFoe(ITargetableEntity& entity) const;
    std::optional<TargetActionType> ActionOfClickOn(ITargetableEntity& entity) const;
    void SetTargetAction(TargetActionType action);

    // Following
    template <typename T>
    T* TryGetDoActionEntity(TargetActionType action) const {
        return _targetActionType == action ? Engine::Cast<T>(TargetEntity) : nullptr;
    }
    bool MayAttack(const IDamageableEntity* entity) const;
    /// False for null.
    bool IsAliveAndSeen(const IDamageableEntity* entity) const;
    IDamageableEntity* TryGetAttackingEntity() const;
    /// The entity, when it is a living foe that stands in a safe area, where nothing can harm it.
    const BaseGameEntity* FoeShieldedBySafeArea(const ITargetableEntity* entity) const;
    /// Names such a foe, and says that it cannot be attacked there.
    bool TellIfShieldedBySafeArea(const ITargetableEntity* entity) const;
    /// The attack target that only the character's own safe area shields, so that walking out lets it be hit.
    IDamageableEntity* TryGetEnemyBeyondSafeArea() const;
    IDamageableEntity* TryGetUsingSkillEntity() const;
    BaseCharacterEntity* TryGetSelectedTargetAsAttackingEntity() const;
    /// Only while a skill is queued.
    float CastDistance() const;
    /// The weapon's reach, less the distance at which the character stops short.
    float GetAttackDistanceAndFov(bool isLeftHand) const;
    /// The queued skill's reach, or the distance of a conversation without one, less the same.
    float GetUseSkillDistanceAndFov(bool isLeftHand) const;
    void UpdateFollowTarget();
    void FollowActivationTarget();
    void ApproachAndActivate(IBaseActivatableEntity& entity, const std::function<void()>& activate);
    /// Orders again a walk to a thing to act on that stands still short of it, and gives up with a word when the way
    /// does not lead nearer.
    void KeepApproaching(const ITargetableEntity& entity, const Vector3& target, float distance);
    /// Tells how to use a thing that a click chose without using it, by the key or the button the player has, once the
    /// use key would take it; false while it would not yet.
    bool TellHowToUseChosen(const IActivatableEntity& chosen) const;
    /// The other player chosen by a click, when the use key would open his window: listed in reach and willing.
    IActivatableEntity* ChosenPlayerToActivate() const;
    void StopFollowing();
    void TurnCharacterToEntity(const BaseGameEntity* entity) const;
    void TurnCharacterToPosition(const Vector3& position) const;
    void RequestAttack();

    // Keys and sticks
    Vector3 GetMoveDirection(const Vector2& axes) const;
    void InterruptForWalking();
    MovementState ReadJumpOrDash() const;
    /// The nearest foe within the distance that no safe area shields; with `inSafeArea`, the nearest that one does.
    BaseCharacterEntity* FindNearestEnemy(float distance, bool inSafeArea = false) const;
    void LockOn(BaseCharacterEntity& entity, TargetActionType action);
    void UpdateWASDAttack();
    void AttackByButton();
    void AttackAutomatically();

    // The queued skill
    void UpdateQueuedSkill();
    // These two answer whether the skill is still to be sent from where the character stands.
    bool AimAttackSkill(bool locksTarget);
    bool AimSupportSkill(bool locksTarget);
    void RequestUsePendingSkill();

    std::unique_ptr<IPhysicFunctions> _physicFunctions;
    InputStateManager _findEnemyInput{"FindEnemy"};
    int _findingEnemyIndex = -1;
    /// The foe struck last that fell, whose body may still lie in sight.
    Engine::Ref<BaseCharacterEntity> _fallenFoe;
    /// The thing to harvest that a press was last told of, and its health then: while the player's blows wear it down
    /// he is mining it, and is not told again how.
    Engine::Ref<HarvestableEntity> _harvestTold;
    int _harvestToldHp = 0;
    std::optional<Vector3> _destination;
    /// Where the last approach was sent, so that a target that stands still causes one order.
    Vector3 _previousPointClickPosition{Math::kInfinity};
    /// Where a walk to a thing to act on last stood, since when, and whether it was ordered again from there.
    struct ApproachStand {
        Vector3 place{Math::kInfinity};
        double since = 0;
        bool isOrderedAgain = false;
    };
    ApproachStand _approachStand;
    TargetActionType _targetActionType = TargetActionType::ClickActivate;
    TargetActionType _previousTargetActionType = TargetActionType::ClickActivate;
    bool _isFollowingTarget = false;
    /// Each click activates once.
    bool _didActionOnTarget = false;
    Vector2 _mouseDownPosition;
    double _mouseDownTime = 0.0;
    /// What the present press found, until the frame after the one that read it.
    std::optional<ClickPick> _pressPick;
    /// The present press can no longer become a click.
    bool _isMouseDragOrHoldOrOverUI = false;
    ExtraMovementState _gait = ExtraMovementState::None;
    bool _isBlockControllerLastFrame = false;
};

} // namespace Fenwyr
