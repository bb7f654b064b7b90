/*
 * Fills the placeholder clips of an authored state machine with the model's own and steers it
 * through animator parameters. SetupComponent builds the override controller and has to run first,
 * since the clip groups are written through it. The movement groups are filled there once, while
 * the action and cast groups are refilled just before each use. PlayMoveAnimation sends speed,
 * direction and death, and an action or cast runs as a timed routine that raises a flag and lowers
 * it again.
 */
#include "models/sprites/animator_character_model_2d.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/state_machine/animator_controller.hpp"
#include "engine/animation/state_machine/animator_override_controller.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/wait.hpp"
#include "models/animator_driving.hpp"

namespace Fenwyr {
namespace {

using namespace AnimatorParameters;
using Set = AnimatorCharacterAnimation2D;

constexpr float kDiagonalTolerance = 0.01f;

/// In the order of each group's keys.
constexpr AnimatorClip2D Set::* kDirections[] = {&Set::down,     &Set::up,        &Set::left,   &Set::right,
                                                 &Set::downLeft, &Set::downRight, &Set::upLeft, &Set::upRight};

} // namespace

void AnimatorCharacterModel2D::Describe(Engine::Fields& fields) {
    BaseCharacterModel2D::Describe(fields);
    fields.Add("runAnimation2D", runAnimation2D);
    fields.Add("controllerType", controllerType);
    fields.Add("animator", animator);
    fields.Add("animatorController", animatorController);
    fields.Add("actionStateName", actionStateName);
    fields.Add("castSkillStateName", castSkillStateName);
}

void AnimatorCharacterModel2D::SetupComponent() {
    _overrides = MakeOverrideController(*this, animator, animatorController);
    _actionStateNameHash = Engine::Animator::Hash(actionStateName);
    _castSkillStateNameHash = Engine::Animator::Hash(castSkillStateName);
    OverrideClips(kIdleKeys, idleAnimation2D);
    OverrideClips(kMoveKeys, moveAnimation2D);
    OverrideClips(kSprintKeys, runAnimation2D);
    OverrideClips(kDeadKeys, deadAnimation2D);
}

// Pairs keys and set by index: entry 4 of kMoveKeys is "__MoveDownLeft" and receives set.downLeft.
// A change of order in kDirections has to be made in every key array too. An empty clip is passed
// on, not skipped.
void AnimatorCharacterModel2D::OverrideClips(const ClipKeys& keys, const Set& set) {
    for (std::size_t direction = 0; direction < keys.size(); ++direction) {
        _overrides->SetClip(keys[direction], set.*kDirections[direction]);
    }
}

void AnimatorCharacterModel2D::PlayMoveAnimation() {
    if (!animator || !animator->GetNode().IsActive()) {
        return;
    }
    animator->SetOverrideController(_overrides);
    // Only the flags are lowered here. A routine that is still waiting runs on, and merely writes
    // false once more at its end.
    if (IsDead()) {
        StopActionAnimation();
        StopSkillCastAnimation();
    }
    // The speed parameter is a level, not a velocity: 0 when standing or dead, 2 when sprinting,
    // otherwise 1.
    const float pace = GetExtraMovementState() == ExtraMovementState::IsSprinting ? 2.0f : 1.0f;
    animator->SetFloat(ANIM_MOVE_SPEED, HasDirectionMovement(GetMovementState()) && !IsDead() ? pace : 0.0f);
    animator->SetFloat(ANIM_MOVE_CLIP_MULTIPLIER, MoveAnimationSpeedMultiplier());

    // For example, (0.71, -0.71) is a diagonal and becomes (0, -1), while (0.8, 0.6) differs by
    // 0.2 and is kept. The new direction is stored in the model, so later clip choices see it as
    // well.
    const bool isDiagonal = std::abs(std::abs(Direction2D().x) - std::abs(Direction2D().y)) < kDiagonalTolerance;
    if (controllerType == AnimatorControllerType::FourDirections && isDiagonal) {
        SetDirection2D(Math::Normalized(Vector2(0.0f, Direction2D().y)));
    }
    animator->SetFloat(ANIM_DIRECTION_X, Direction2D().x);
    animator->SetFloat(ANIM_DIRECTION_Y, Direction2D().y);
    WriteIsDead(*animator, *this);
}

ActionMotion AnimatorCharacterModel2D::PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                                           float playSpeedMultiplier) {
    // Comes before the lookup, so a request without a clip still ends the running action.
    StopActionRoutine();
    const AnimatorActionAnimation2D* animation = GetActionAnimation(animActionType, dataId);
    if (_overrides && animator && animation && Facing(*animation)) {
        const float speed = UsableSpeed(playSpeedMultiplier);
        OverrideClips(kActionKeys, *animation);
        PlaySound(animation->GetRandomAudioClip());
        // The same speed scales the clip and the wait: a clip of 1.2 seconds at speed 2 is held
        // for 0.6.
        animator->SetFloat(ANIM_ACTION_CLIP_MULTIPLIER, speed);
        _actionRoutine = HoldState(_actionStateNameHash, ANIM_DO_ACTION, Facing(*animation)->Length() / speed);
    }
    return {};
}

ActionMotion AnimatorCharacterModel2D::PlaySkillCastClip(int dataId, float duration) {
    StopActionRoutine();
    const Set& set = GetSkillCastAnimation(dataId);
    if (_overrides && animator && !set.IsEmpty()) {
        OverrideClips(kCastSkillKeys, set);
        _actionRoutine = HoldState(_castSkillStateNameHash, ANIM_IS_CASTING_SKILL, duration);
    }
    return {};
}

Engine::Task<> AnimatorCharacterModel2D::HoldState(int stateNameHash, int flag, float seconds) {
    animator->SetBool(flag, true);
    animator->Play(stateNameHash);
    co_await Engine::RealSeconds(seconds);
    // The animator may have gone during the wait, so it is tested again.
    if (animator) {
        animator->SetBool(flag, false);
    }
}

void AnimatorCharacterModel2D::StopActionAnimation() {
    if (animator) {
        animator->SetBool(ANIM_DO_ACTION, false);
    }
}

void AnimatorCharacterModel2D::StopSkillCastAnimation() {
    if (animator) {
        animator->SetBool(ANIM_IS_CASTING_SKILL, false);
    }
}

} // namespace Fenwyr
