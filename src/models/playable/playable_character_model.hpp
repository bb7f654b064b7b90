#pragma once

#include "gamedata/presentation/animation_sets.hpp"
#include "models/animation_lod.hpp"
#include "models/base_character_model.hpp"
#include "models/playable/animation_playable_behaviour.hpp"
#include "models/shared_authored.hpp"

namespace Fenwyr {

struct HandDifference;

namespace Playables {

/// The character model that needs no state machine: it blends authored clips in a graph of its own.
class PlayableCharacterModel : public BaseCharacterModel,
                               public ICustomAnimationModel,
                               public IModelWithAnimator,
                               public IModelWithSkinnedMeshRenderer,
                               public IVehicleEnterExitModel,
                               public ILadderEnterExitModel {
public:
    static constexpr int OFFSET_FOR_CUSTOM_ANIMATION_ACTION_ID = 1000;

private:
    // What every animated frame reads lies together, in one line: the graph in a block of its own, and beside it the
    // updater. The animator and `_areBonesRead` follow, which only a frame that evaluates the graph reads.
    alignas(64) std::unique_ptr<AnimationPlayableBehaviour> _behaviour;

public:
    PlayableGraphLODUpdater animationLodUpdater;
    /// When left empty, the first on the node or below it.
    Engine::Ref<Engine::Animator> animator;

private:
    /// Whether anything but the skeleton itself hangs on the bones or refers to them; found again on a new outfit.
    std::optional<bool> _areBonesRead;
    bool _isRootMotionUsed = false;
    /// The animator and the count of root motion uses for which `_isRootMotionUsed` was found.
    const void* _rootMotionAnimator = nullptr;
    std::uint64_t _rootMotionUses = 0;

public:
    /// When left empty, the first on the node or below it.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    /// These two serve the states that name none of their own.
    std::shared_ptr<Engine::BodyMask> actionAvatarMask;
    float transitionDuration = 0.1f;
    // The animation sets are shared by the copies of one template, as they seldom differ between them.
    SharedAuthored<DefaultAnimations> defaultAnimations;
    /// These win over the sets that weapon types and skills bring along.
    SharedAuthored<std::vector<WeaponAnimations>> weaponAnimations;
    SharedAuthored<std::vector<WieldWeaponAnimations>> leftHandWeaponAnimations;
    SharedAuthored<WieldWeaponAnimations> leftHandShieldAnimations;
    SharedAuthored<std::vector<SkillAnimations>> skillAnimations;
    SharedAuthored<std::vector<ActionState>> customAnimations;

    PlayableCharacterModel();
    void Describe(Engine::Fields& fields) override;

    /// It exists from the model's creation on.
    AnimationPlayableBehaviour* Behaviour() { return _behaviour.get(); }
    float TransitionDurationOf(const AnimState& state) const;
    Engine::Animator* GetAnimator() const override { return animator; }
    Engine::SkinnedMeshRenderer* GetSkinnedMeshRenderer() const override { return skinnedMeshRenderer; }

    bool TakesStateOnChangeOnly() const override { return true; }
    void SetIsDead(bool isDead) override;
    void SetMoveAnimationSpeedMultiplier(float moveAnimationSpeedMultiplier) override;
    void SetMovementState(MovementState movementState, ExtraMovementState extraMovementState, Vector2 direction2D,
                          bool isFreezeAnimation) override;
    void UpdateAnimation(float deltaTime) override;
    void UpdateAnimationOf(const Engine::Node& entityNode, float deltaTime) override;
    const CharacterFrameAnimation& FrameAnimationOf() const override;
    const CharacterOutfit& Outfit() const override;
    /// The move states follow at once; weapons that have changed are swapped in the course of a drawing animation.
    void SetOutfit(CharacterOutfit outfit) override;

    void PlayHitAnimation() override;
    void PlayJumpAnimation() override;
    void PlayPickupAnimation() override;
    ActionMotion PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                     float playSpeedMultiplier = 1.0f) override;
    ActionMotion PlaySkillCastClip(int dataId, float duration) override;
    ActionMotion PlayWeaponChargeClip(int dataId, bool isLeftHand) override;
    void StopActionAnimation() override;
    void StopSkillCastAnimation() override { StopActionAnimation(); }
    void StopWeaponChargeAnimation() override { StopActionAnimation(); }

    void PlayCustomAnimation(int id, bool loop) override;
    void StopCustomAnimation() override;
    const Engine::AnimationClip* GetCustomAnimationClip(int id) const override;
    float GetEnterVehicleAnimationDuration(IVehicleEntity* vehicle) const override;
    void PlayEnterVehicleAnimation(IVehicleEntity* vehicle) override;
    float GetExitVehicleAnimationDuration(IVehicleEntity* vehicle) const override;
    void PlayExitVehicleAnimation(IVehicleEntity* vehicle) override;
    float GetEnterLadderAnimationDuration(LadderEntranceType entranceType) const override;
    void PlayEnterLadderAnimation(LadderEntranceType entranceType) override;
    float GetExitLadderAnimationDuration(LadderEntranceType entranceType) const override;
    void PlayExitLadderAnimation(LadderEntranceType entranceType) override;

    const WeaponAnimations* TryGetWeaponAnimations(int dataId) const;
    const SkillAnimations* TryGetSkillAnimations(int dataId) const;
    /// Null for a kind of action that has no animation. An index outside the attack list means its first.
    const ActionAnimation* GetActionAnimation(AnimActionType animActionType, int dataId, int index) const;
    const ActionState& GetSkillCastState(int dataId) const;

    int GetAttackRandomMax(int dataId, bool isLeftHand) const override;
    ActionTiming GetAttackAnimation(int dataId, bool isLeftHand, int animationIndex) const override;
    ActionTiming GetReloadAnimation(int dataId, bool isLeftHand) const override;
    ActionTiming GetSkillActivateAnimation(int dataId) const override;
    SkillActivateAnimationType GetSkillActivateAnimationType(int dataId) const override;

protected:
    void SetupComponent() override;
    void OnEnable() override;
    void OnStart() override;
    /// The graph reads the movement state for itself.
    void PlayMoveAnimation() override {}
    void OnSwitchingToAnotherModel() override;
    void OnSwitchingToThisModel() override;
    void OnSwitchedToThisModel() override;
    Engine::Node* ArmatureForEquipment() const override { return animator ? newArmature.Get() : nullptr; }
    void OnEquipmentChanged() override;

private:
    /// One hand's part in a change of weapons.
    struct Holstering {
        const ActionState* state;
        /// The share of it after which the weapons are swapped.
        float swapRate;
    };

    // Looking up
    int EquippedWeaponTypeDataId() const;
    std::span<const ActionAnimation> AttackAnimations(int dataId, bool isLeftHand) const;
    const ActionAnimation& ReloadAnimation(int dataId, bool isLeftHand) const;
    const ActionAnimation& SkillActivateAnimation(int dataId) const;
    /// The weapon type's state if it has a clip, and otherwise the default one.
    const ActionState& WeaponState(int dataId, ActionState BodyAnimations::* state) const;
    const EnterExitStates& LadderStates(LadderEntranceType entranceType) const;

    // Playing
    /// Advances the graph as often as the distance from the entity to the player asks for.
    void Animate(float deltaTime, const Engine::Node* entityNode);
    /// Whether posing the skeleton can matter here: something shows it, moves by its root, or reads its bones.
    bool PoseMatters();
    float Play(const ActionState& state, const ActionRequest& request = {});
    void PlayIfAuthored(const ActionState& state);
    void OnUpdatingChanged(bool isUpdating);
    void ResumePosing();
    /// Ends the running routine; weapons that it had yet to swap are swapped now.
    void StopActionRoutine();
    Engine::Task<> StayBusy(float seconds);

    // Changing weapons
    Holstering ChooseHolstering(const EquipWeapons& weapons, bool isLeftHand, bool isSheathing) const;
    Engine::Task<> PlayEquipWeaponsAnimationRoutine(HandDifference difference);
    void ShowPendingOutfit();
    void SetNewEquipWeapons(CharacterOutfit outfit);

    const WeaponType* _equippedWeaponType = nullptr;
    Engine::Task<> _actionRoutine;
    /// While this holds, pickups and custom animations are not played.
    bool _isDoingAction = false;
    std::optional<int> _latestCustomAnimationActionId;
    /// None until the first outfit.
    std::optional<EquipWeapons> _oldEquipWeapons;
    /// Waits for the moment of the swap in the running routine.
    std::optional<CharacterOutfit> _pendingOutfit;
    Engine::Timer _posingPause;
    bool _isPosingPaused = false;
};

} // namespace Playables

using Playables::PlayableCharacterModel;

} // namespace Fenwyr
