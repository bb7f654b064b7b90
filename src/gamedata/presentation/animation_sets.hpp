#pragma once

#include "gamedata/presentation/animation_states.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseSkill;
class WeaponType;

namespace Playables {

/// The states of standing, moving, falling, dashing and dying that every animation set has.
template <class State, class Moves>
struct LocomotionAnimations {
    State idleState;
    Moves moveStates;
    Moves sprintStates;
    Moves walkStates;
    State crouchIdleState;
    Moves crouchMoveStates;
    State crawlIdleState;
    Moves crawlMoveStates;
    State swimIdleState;
    Moves swimMoveStates;
    State jumpState;
    State fallState;
    State landedState;
    State deadState;
    State dashStartState;
    State dashLoopState;
    State dashEndState;

    // Each set lists its own states between these two runs.
    /// From `idleState` to `landedState`.
    void DescribeStances(Engine::Fields& fields);
    /// From `deadState` to `dashEndState`.
    void DescribeDeadAndDashes(Engine::Fields& fields);
};

/// What a weapon type's set and the model's default set have in common.
struct BodyAnimations : LocomotionAnimations<AnimState, MoveStates> {
    ActionState hurtState;
    ActionState pickupState;
    ActionState rightHandChargeState;
    ActionState leftHandChargeState;
    /// A weapon type's list that is left out means the default set's; an empty one means no attack animation.
    std::optional<std::vector<ActionAnimation>> rightHandAttackAnimations;
    std::optional<std::vector<ActionAnimation>> leftHandAttackAnimations;
    ActionAnimation rightHandReloadAnimation;
    ActionAnimation leftHandReloadAnimation;
    HolsterAnimation rightHandWeaponSheathingAnimation;
    HolsterAnimation leftHandWeaponSheathingAnimation;

    /// From `pickupState` to `leftHandReloadAnimation`.
    void DescribeActions(Engine::Fields& fields);
    /// The order in which these fields were once read by position: the stances, dead and dashes, the hurt state, the
    /// actions and the sheathing.
    void DescribeFormerBody(Engine::Fields& fields);
};

/// Replaces the default set while a weapon of the type is held.
struct WeaponAnimations : BodyAnimations {
    WeaponType* weaponType = nullptr;

    WeaponType* Data() const { return weaponType; }
    void Describe(Engine::Fields& fields);
    /// The weapon type came last.
    void DescribeFormerOrder(Engine::Fields& fields);
};

/// Plays on the left-hand layer while that hand holds a weapon of the type.
struct WieldWeaponAnimations : LocomotionAnimations<ActionState, WieldMoveStates> {
    WeaponType* weaponType = nullptr;

    WeaponType* Data() const { return weaponType; }
    void Describe(Engine::Fields& fields);
    /// The weapon type came last.
    void DescribeFormerOrder(Engine::Fields& fields);
};

/// A model's default set.
struct DefaultAnimations : BodyAnimations {
    EnterExitStates vehicleEnterExitStates;
    EnterExitStates climbBottomEnterExitStates;
    EnterExitStates climbTopEnterExitStates;
    AnimState climbIdleState;
    MoveStates climbMoveStates;
    ActionState skillCastState;
    ActionAnimation skillActivateAnimation;
    HolsterAnimation leftHandShieldSheathingAnimation;

    void Describe(Engine::Fields& fields);
    /// The body's fields came before the climbing and vehicle states.
    void DescribeFormerOrder(Engine::Fields& fields);

private:
    /// From `vehicleEnterExitStates` to `climbMoveStates`.
    void DescribeVehicleAndClimbing(Engine::Fields& fields);
};

/// Casting and activating one skill, with variants by weapon type; of two entries for a type the later counts.
struct SkillAnimations {
    BaseSkill* skill = nullptr;
    ActionState castState;
    std::vector<WeaponActionState> castStatesByWeaponTypes;
    SkillActivateAnimationType activateAnimationType = SkillActivateAnimationType::UseActivateAnimation;
    ActionAnimation activateAnimation;
    std::vector<WeaponActionAnimation> activateAnimationsByWeaponTypes;

    BaseSkill* Data() const { return skill; }
    /// A variant without a clip is passed over.
    const ActionState& GetCastState(int weaponTypeDataId) const;
    const ActionAnimation& GetActivateAnimation(int weaponTypeDataId) const;
    void Describe(Engine::Fields& fields);
};

} // namespace Playables

} // namespace Fenwyr
