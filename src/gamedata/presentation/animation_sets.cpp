/*
 * Picks a skill's animations by weapon type and lists the fields of each animation set for
 * `Engine::Fields`. The order of the `Add` calls is part of the data format, because a set may be
 * written by position. The weapon and default sets therefore have two listings, `Describe` for the
 * present order and `DescribeFormerOrder` for the earlier one, both built from shared runs of
 * fields. A field added to one listing has to be added to the other, and a change within a shared
 * run moves positions in every set that uses it.
 */
#include "gamedata/presentation/animation_sets.hpp"

#include "engine/base/objects/fields.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/presentation/animation_states.hpp"
#include "gamedata/skills/base_skill.hpp"

namespace Fenwyr {

namespace Playables {

// Starts from the general state and lets each match replace it, without stopping at the first.
// With entries for one weapon type holding clip A, clip B and no clip, the result is B. The
// reference points into this object, so it lasts only as long as the skill's lists stay unchanged.
const ActionState& SkillAnimations::GetCastState(int weaponTypeDataId) const {
    const ActionState* found = &castState;
    for (const WeaponActionState& variant : castStatesByWeaponTypes) {
        if (variant.weaponType && variant.clip && variant.weaponType->DataId() == weaponTypeDataId) {
            found = &variant;
        }
    }
    return *found;
}

// Unlike the cast state, a matching variant counts here even without a clip, so an empty entry
// hides the general animation.
const ActionAnimation& SkillAnimations::GetActivateAnimation(int weaponTypeDataId) const {
    const ActionAnimation* found = &activateAnimation;
    for (const WeaponActionAnimation& variant : activateAnimationsByWeaponTypes) {
        if (variant.weaponType && variant.weaponType->DataId() == weaponTypeDataId) {
            found = &variant;
        }
    }
    return *found;
}

// Adds 13 fields; the positions of whatever a set lists afterwards depend on that number.
template <class State, class Moves>
void LocomotionAnimations<State, Moves>::DescribeStances(Engine::Fields& fields) {
    fields.Add("idleState", idleState);
    fields.Add("moveStates", moveStates);
    fields.Add("sprintStates", sprintStates);
    fields.Add("walkStates", walkStates);
    fields.Add("crouchIdleState", crouchIdleState);
    fields.Add("crouchMoveStates", crouchMoveStates);
    fields.Add("crawlIdleState", crawlIdleState);
    fields.Add("crawlMoveStates", crawlMoveStates);
    fields.Add("swimIdleState", swimIdleState);
    fields.Add("swimMoveStates", swimMoveStates);
    fields.Add("jumpState", jumpState);
    fields.Add("fallState", fallState);
    fields.Add("landedState", landedState);
}

template <class State, class Moves>
void LocomotionAnimations<State, Moves>::DescribeDeadAndDashes(Engine::Fields& fields) {
    fields.Add("deadState", deadState);
    fields.Add("dashStartState", dashStartState);
    fields.Add("dashLoopState", dashLoopState);
    fields.Add("dashEndState", dashEndState);
}

// The template bodies above are visible in this source file only, so the two forms in use are
// instantiated here. A set built on another pair of types needs its own line, or its calls fail to
// link.
template struct LocomotionAnimations<AnimState, MoveStates>;
template struct LocomotionAnimations<ActionState, WieldMoveStates>;

void BodyAnimations::DescribeActions(Engine::Fields& fields) {
    fields.Add("pickupState", pickupState);
    fields.Add("rightHandChargeState", rightHandChargeState);
    fields.Add("leftHandChargeState", leftHandChargeState);
    fields.Add("rightHandAttackAnimations", rightHandAttackAnimations);
    fields.Add("leftHandAttackAnimations", leftHandAttackAnimations);
    fields.Add("rightHandReloadAnimation", rightHandReloadAnimation);
    fields.Add("leftHandReloadAnimation", leftHandReloadAnimation);
}

// Covers every body field, so a set's former order only has to append its own.
void BodyAnimations::DescribeFormerBody(Engine::Fields& fields) {
    DescribeStances(fields);
    DescribeDeadAndDashes(fields);
    fields.Add("hurtState", hurtState);
    DescribeActions(fields);
    fields.Add("rightHandWeaponSheathingAnimation", rightHandWeaponSheathingAnimation);
    fields.Add("leftHandWeaponSheathingAnimation", leftHandWeaponSheathingAnimation);
}

// Designers may write a set's fields in order, or its first field alone, so the order is theirs: a weapon type's set
// begins with the weapon type.
void WeaponAnimations::Describe(Engine::Fields& fields) {
    // The type takes position 1, the stances 2 to 14, `hurtState` 15, the dead and dash states 16
    // to 19, the actions 20 to 26 and the sheathing 27 and 28.
    fields.Add("weaponType", weaponType);
    DescribeStances(fields);
    fields.Add("hurtState", hurtState);
    DescribeDeadAndDashes(fields);
    DescribeActions(fields);
    fields.Add("rightHandWeaponSheathingAnimation", rightHandWeaponSheathingAnimation);
    fields.Add("leftHandWeaponSheathingAnimation", leftHandWeaponSheathingAnimation);
}

// The body fills positions 1 to 27 and the weapon type is 28th, so data written by position for
// one order does not fit the other.
void WeaponAnimations::DescribeFormerOrder(Engine::Fields& fields) {
    DescribeFormerBody(fields);
    fields.Add("weaponType", weaponType);
}

void WieldWeaponAnimations::Describe(Engine::Fields& fields) {
    fields.Add("weaponType", weaponType);
    DescribeStances(fields);
    DescribeDeadAndDashes(fields);
}

// The type is 18th here and first in `Describe`, which shifts the other 17 fields by one.
void WieldWeaponAnimations::DescribeFormerOrder(Engine::Fields& fields) {
    DescribeStances(fields);
    DescribeDeadAndDashes(fields);
    fields.Add("weaponType", weaponType);
}

void DefaultAnimations::DescribeVehicleAndClimbing(Engine::Fields& fields) {
    fields.Add("vehicleEnterExitStates", vehicleEnterExitStates);
    fields.Add("climbBottomEnterExitStates", climbBottomEnterExitStates);
    fields.Add("climbTopEnterExitStates", climbTopEnterExitStates);
    fields.Add("climbIdleState", climbIdleState);
    fields.Add("climbMoveStates", climbMoveStates);
}

// The first 13 positions agree with the former order. They part at the 14th, which is
// `vehicleEnterExitStates` here and `deadState` there.
void DefaultAnimations::Describe(Engine::Fields& fields) {
    DescribeStances(fields);
    DescribeVehicleAndClimbing(fields);
    fields.Add("hurtState", hurtState);
    DescribeDeadAndDashes(fields);
    DescribeActions(fields);
    fields.Add("skillCastState", skillCastState);
    fields.Add("skillActivateAnimation", skillActivateAnimation);
    fields.Add("rightHandWeaponSheathingAnimation", rightHandWeaponSheathingAnimation);
    fields.Add("leftHandWeaponSheathingAnimation", leftHandWeaponSheathingAnimation);
    fields.Add("leftHandShieldSheathingAnimation", leftHandShieldSheathingAnimation);
}

// The vehicle and climbing states start at position 28, after the whole body;
// `leftHandShieldSheathingAnimation` is 35th and last in both orders.
void DefaultAnimations::DescribeFormerOrder(Engine::Fields& fields) {
    DescribeFormerBody(fields);
    DescribeVehicleAndClimbing(fields);
    fields.Add("skillCastState", skillCastState);
    fields.Add("skillActivateAnimation", skillActivateAnimation);
    fields.Add("leftHandShieldSheathingAnimation", leftHandShieldSheathingAnimation);
}

void SkillAnimations::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("castState", castState);
    fields.Add("castStatesByWeaponTypes", castStatesByWeaponTypes);
    fields.Add("activateAnimationType", activateAnimationType);
    fields.Add("activateAnimation", activateAnimation);
    fields.Add("activateAnimationsByWeaponTypes", activateAnimationsByWeaponTypes);
}

} // namespace Playables

} // namespace Fenwyr
