#pragma once

#include "engine/animation/animator.hpp"

namespace Fenwyr {

class BaseCharacterModel;

/// The table in which a model fills a controller's placeholders. Without an `animator` it finds the first below the
/// model, and without a `controller` it takes that animator's.
std::shared_ptr<Engine::AnimatorOverrideController> MakeOverrideController(const BaseCharacterModel& model,
                                                                           Engine::Ref<Engine::Animator>& animator,
                                                                           Engine::AnimatorController* controller);

/// A character that is found dead is shown lying, not falling.
void WriteIsDead(Engine::Animator& animator, const BaseCharacterModel& model);

/// The parameters that the animator-driven models write, and that their controllers are built on.
namespace AnimatorParameters {

inline constexpr int ANIM_IS_DEAD = Engine::Animator::Hash("IsDead");
inline constexpr int ANIM_IS_GROUNDED = Engine::Animator::Hash("IsGrounded");
inline constexpr int ANIM_IS_UNDER_WATER = Engine::Animator::Hash("IsUnderWater");
inline constexpr int ANIM_MOVE_SPEED = Engine::Animator::Hash("MoveSpeed");
inline constexpr int ANIM_SIDE_MOVE_SPEED = Engine::Animator::Hash("SideMoveSpeed");
inline constexpr int ANIM_MOVE_TYPE = Engine::Animator::Hash("MoveType");
inline constexpr int ANIM_DIRECTION_X = Engine::Animator::Hash("DirectionX");
inline constexpr int ANIM_DIRECTION_Y = Engine::Animator::Hash("DirectionY");
inline constexpr int ANIM_DO_ACTION = Engine::Animator::Hash("DoAction");
inline constexpr int ANIM_DO_ACTION_ALL_LAYERS = Engine::Animator::Hash("DoActionAllLayers");
inline constexpr int ANIM_IS_CASTING_SKILL = Engine::Animator::Hash("IsCastingSkill");
inline constexpr int ANIM_IS_CASTING_SKILL_ALL_LAYERS = Engine::Animator::Hash("IsCastingSkillAllLayers");
inline constexpr int ANIM_IS_WEAPON_CHARGE = Engine::Animator::Hash("IsWeaponCharge");
inline constexpr int ANIM_HURT = Engine::Animator::Hash("Hurt");
inline constexpr int ANIM_JUMP = Engine::Animator::Hash("Jump");
inline constexpr int ANIM_PICKUP = Engine::Animator::Hash("Pickup");
inline constexpr int ANIM_MOVE_CLIP_MULTIPLIER = Engine::Animator::Hash("MoveSpeedMultiplier");
inline constexpr int ANIM_ACTION_CLIP_MULTIPLIER = Engine::Animator::Hash("ActionSpeedMultiplier");
inline constexpr int ANIM_HURT_CLIP_MULTIPLIER = Engine::Animator::Hash("HurtSpeedMultiplier");
inline constexpr int ANIM_DEAD_CLIP_MULTIPLIER = Engine::Animator::Hash("DeadSpeedMultiplier");
inline constexpr int ANIM_JUMP_CLIP_MULTIPLIER = Engine::Animator::Hash("JumpSpeedMultiplier");
inline constexpr int ANIM_FALL_CLIP_MULTIPLIER = Engine::Animator::Hash("FallSpeedMultiplier");
inline constexpr int ANIM_LANDED_CLIP_MULTIPLIER = Engine::Animator::Hash("LandedSpeedMultiplier");
inline constexpr int ANIM_PICKUP_CLIP_MULTIPLIER = Engine::Animator::Hash("PickupSpeedMultiplier");

} // namespace AnimatorParameters

} // namespace Fenwyr
