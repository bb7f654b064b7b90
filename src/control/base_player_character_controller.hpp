#pragma once

#include "control/controller_screen.hpp"
#include "control/input/input_state_manager.hpp"
#include "core/movement_state.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"
#include "game/front/player_controller.hpp"
#include "gamedata/combat/aim_controls.hpp"
#include "world/buildings/placement/build_aim_controller.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

class BaseSkill;
class FollowCameraControls;
class IActivatableEntity;
class IAreaSkillAimController;
class IGameplayCameraController;
class IHoldActivatableEntity;
class IMinimapCameraController;
class IPickupActivatableEntity;
class IPlayerCharacterData;
class ITargetableEntity;
class PlayerCharacterBuildingComponent;
enum class HotkeyType : std::uint8_t;

/// A skill that waits until the controller can use it.
struct UsingSkillData {
    AimPosition aimPosition;
    /// Null while nothing waits.
    BaseSkill* skill = nullptr;
    int level = 0;
    /// The bag slot of the item that casts it; -1 for the character's own skill.
    int itemIndex = -1;
    int amount = -1;
};

/// What the local player's controllers share: the gameplay screen, the cameras, the selection, hotkeys and building.
class BasePlayerCharacterController : public Engine::Component,
                                      public IPlayerController,
                                      public IPlayerAimControls,
                                      public IBuildingPlacer {
public:
    /// For the camera controllers that are added when the template has none.
    FollowCameraControls* gameplayCameraTemplate = nullptr;
    FollowCameraControls* minimapCameraTemplate = nullptr;
    BuildRotationSettings buildRotation;

    /// Raised once the controller has made its gameplay screen for a character, and once it has taken it down.
    Engine::Event<BasePlayerCharacterController&> onSetup;
    Engine::Event<BasePlayerCharacterController&> onDesetup;
    /// Each gets the hotkey's relate id and aim.
    Engine::Event<std::string, AimPosition> onBeforeUseSkillHotkey;
    Engine::Event<std::string, AimPosition> onAfterUseSkillHotkey;
    Engine::Event<std::string, AimPosition> onBeforeUseItemHotkey;
    Engine::Event<std::string, AimPosition> onAfterUseItemHotkey;

    /// Null when the game has no gameplay screen.
    Engine::Ref<IControllerScreen> UISceneGameplay;
    /// What the screen shows as the target.
    Engine::Ref<ITargetableEntity> SelectedEntity;
    /// What the controller is acting on.
    Engine::Ref<ITargetableEntity> TargetEntity;
    /// The weapon set that was active when an item hotkey was last used.
    std::uint8_t HotkeyEquipWeaponSet = 0;

    // On the controller's own node, from creation on.
    IGameplayCameraController* CacheGameplayCameraController = nullptr;
    IMinimapCameraController* CacheMinimapCameraController = nullptr;
    IBuildAimController* BuildAimController = nullptr;
    IAreaSkillAimController* AreaSkillAimController = nullptr;

    /// The latest controller; null once that is destroyed.
    static BasePlayerCharacterController* Singleton();

    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override;

    BasePlayerCharacterEntity* PlayingCharacterEntity() const final;
    /// Ignores an entity that this client does not own.
    void SetPlayingCharacterEntity(BasePlayerCharacterEntity* entity) final;

    BaseGameEntity* SelectedGameEntity() const;
    /// 0 without one.
    std::uint32_t SelectedGameEntityObjectId() const;
    BaseGameEntity* TargetGameEntity() const;
    std::uint32_t TargetGameEntityObjectId() const;
    BuildingEntity* TargetBuildingEntity() const;

    // Hotkeys and skills

    /// `relateId` names a skill, a guild skill, a kind of item, or one of the character's own items.
    virtual void UseHotkey(HotkeyType type, const std::string& relateId, const AimPosition& aimPosition,
                           int amount = 1);
    const UsingSkillData& QueueUsingSkill() const { return _queueUsingSkill; }
    void SetQueueUsingSkill(const AimPosition& aimPosition, BaseSkill* skill, int level, int amount);
    void SetQueueUsingSkill(const AimPosition& aimPosition, BaseSkill* skill, int level, int itemIndex, int amount);
    void ClearQueueUsingSkill();
    /// Uses a bag item that is drunk, eaten or read rather than equipped, cast or placed. One that comes sooner after
    /// the last action or item than the game allows waits until then, as a queued skill waits for the one in use, and
    /// those that wait go in the order pressed, so that quick presses on two slots use both. A kind of item waits once.
    void UseItemWhenReady(int itemIndex, int amount);
    AimPosition UpdateAreaSkillAim(const Vector2& aimAxes, BaseAreaSkill& skill, int skillLevel) final;
    void FinishAreaSkillAim(bool isCancel) final;

    // Placing a building

    BuildingEntity* ConstructingBuildingEntity() const final { return _constructingBuildingEntity; }
    void InstantiateConstructingBuilding(BuildingEntity& prefab) override;
    virtual void DestroyConstructingBuilding();
    /// Asks the server to build where the ghost stands, if it may stand there. The ghost goes either way.
    virtual void ConfirmBuild();
    void CancelBuild() override { DestroyConstructingBuilding(); }
    AimPosition UpdateBuildAim(const Vector2& aimAxes, BuildingEntity& prefab) final;
    void FinishBuildAim(bool isCancel) final;

    // A building's menu. Each ignores null, and otherwise ends by deselecting.

    virtual void DeselectBuilding() { TargetEntity = nullptr; }
    virtual void RepairBuilding(BuildingEntity* building);
    virtual void DestroyBuilding(BuildingEntity* building);
    virtual void SetBuildingPassword(BuildingEntity* building);
    virtual void LockBuilding(BuildingEntity* building);
    virtual void UnlockBuilding(BuildingEntity* building);
    virtual void ActivateBuilding(BuildingEntity* building);

    // The gameplay screen, which may be missing

    /// A ghost that cannot be built is removed instead.
    void ShowConstructBuildingDialog();
    void HideConstructBuildingDialog() const;
    void ShowCurrentBuildingDialog() const;
    void HideCurrentBuildingDialog() const;
    void ShowItemsContainerDialog(ItemsContainerEntity& container) const;
    void HideItemsContainerDialog() const;
    void HideNpcDialog() const;
    bool IsBlockedByScreen() const final;
    Engine::Camera* GameplayCamera() const final;

    // Whether the entity is within reach and willing. False for null.
    bool CanActivate(const IActivatableEntity* entity) const;
    bool CanHoldActivate(const IHoldActivatableEntity* entity) const;
    bool CanPickupActivate(const IPickupActivatableEntity* entity) const;
    /// The drop, by its object id, that the player has chosen in the list of what lies around, which the pick-up key
    /// takes before the nearest while it lies in reach; none while nothing is chosen there.
    void ChooseToPickUp(std::optional<std::uint32_t> dropObjectId) { _chosenToPickUp = dropObjectId; }

    // Which action buttons the screen shows
    virtual bool ShouldShowActivateButtons() const;
    virtual bool ShouldShowHoldActivateButtons() const;
    virtual bool ShouldShowPickUpButtons() const;
    virtual bool ShouldShowRefineItem() const { return ShouldShowActivateButtons(); }
    virtual bool ShouldShowCraftItem() const { return ShouldShowActivateButtons(); }
    /// Whether the character is in a fight: striking a foe, or bitten at by one. What would cover the world waits.
    virtual bool IsFighting() const { return false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void Setup(BasePlayerCharacterEntity& characterEntity);
    /// The character is null the first time, and once it is gone.
    virtual void Desetup(BasePlayerCharacterEntity* characterEntity);

    /// The aim with which the skill of a hotkey is queued.
    virtual AimPosition HotkeySkillAim(const BaseSkill& skill, const AimPosition& aimPosition) const {
        return aimPosition;
    }
    /// Called when a building item's hotkey is used, normally with its ghost in place.
    virtual void OnUseBuildingItem() = 0;
    /// The bag index of the building item being placed; -1 after construction.
    int BuildingItemIndex() const { return _buildingItemIndex; }

    /// Whether there is a playing character and this client owns it.
    bool HasCharacter() const;
    /// Only while `HasCharacter`.
    BasePlayerCharacterEntity& Character() const { return *PlayingCharacterEntity(); }
    /// Null without a camera.
    FollowCameraControls* CameraRig() const;
    /// Points the minimap camera at the character and the gameplay camera.
    void UpdateMinimapCamera() const;
    void ShowTargetOnScreen(BaseGameEntity* entity) const;
    /// Sends the item use that waits, once it may go; a character that died lets it go.
    void UpdateHeldItemUse();
    /// Sends the queued skill at the selection, and answers whether the character took it.
    bool SendQueuedSkill(bool isLeftHand) const;
    /// Whether the queued skill, cast now, lands on the character itself rather than on the selection.
    bool QueuedSkillLandsOnCharacter() const;
    /// The slot where a bag item remembered by its id lies now, which a sort may have changed; -1, after telling the
    /// player that it is not found, once it has left the bag.
    static int FindBagItemAgain(const IPlayerCharacterData& character, const std::string& itemId);
    void SwitchToNextWeaponSet() const;
    bool HasEmptyMagazine() const;

    /// The two move axes; keys are not eased on a desktop.
    static Vector2 ReadMoveAxes();
    /// `Up` or `Down` by the swim buttons, while the character swims or climbs.
    MovementState ReadVerticalMove() const;
    void UpdateInputStates();
    void LateUpdateInputStates();

    UsingSkillData _queueUsingSkill;
    /// The hand of the next attack or skill.
    bool _isLeftHandAttacking = false;
    InputStateManager _activateInput{"Activate"};
    InputStateManager _pickupItemInput{"PickUpItem"};
    InputStateManager _reloadInput{"Reload"};
    InputStateManager _exitVehicleInput{"ExitVehicle"};
    InputStateManager _switchEquipWeaponSetInput{"SwitchEquipWeaponSet"};
    std::optional<std::uint32_t> _chosenToPickUp;

private:
    using BuildingCommand = bool (PlayerCharacterBuildingComponent::*)(std::uint32_t objectId);

    std::array<InputStateManager*, 5> InputStates();
    void SendBuildingCommand(const BuildingEntity* building, BuildingCommand command);
    void UseSkill(const std::string& id, const AimPosition& aimPosition, int amount);
    void UseItem(const std::string& id, const AimPosition& aimPosition, int amount);
    void UseBagItem(int itemIndex, const AimPosition& aimPosition, int amount);
    void UseGuildSkill(const std::string& id) const;

    Engine::Ref<Engine::Node> _screenNode;
    Engine::Ref<BuildingEntity> _constructingBuildingEntity;
    /// The bag slot of the item that is being placed.
    int _buildingItemIndex = -1;
    /// The id of that item, by which the confirm finds it again: the bag may change while the player decides.
    std::string _buildingItemId;
    /// The id of the item that casts the queued skill, by which it is found again when the skill is sent: the bag may
    /// change while the character walks to the target.
    std::string _queueUsingSkillItemId;
    /// An item use that waits for the least time between two uses, by the item's id and kind: the bag may change
    /// meanwhile, and the first stack of a kind may be used up.
    struct HeldItemUse {
        std::string itemId;
        int dataId = 0;
        int amount = 1;
    };
    /// The first goes first.
    std::vector<HeldItemUse> _heldItemUses;
    /// The entity whose plate is on screen; a new selection clears the plates of the old one first.
    mutable Engine::Ref<BaseGameEntity> _shownTarget;
};

} // namespace Fenwyr
