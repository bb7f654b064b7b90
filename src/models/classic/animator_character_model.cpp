/*
 * Drives a state-machine animator by swapping clips into an override controller and writing
 * parameters. Each movement update writes stance, speeds and condition, while actions, casts and
 * charges put their clip under a fixed key and raise flags that are lowered when they end. Hurt,
 * jump and pick-up are triggers, sent only when their group has a clip. Setup must have made the
 * override controller before clips are filed, and `IsAnimating` guards the writes to the animator.
 */
#include "models/classic/animator_character_model.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/state_machine/animator_controller.hpp"
#include "engine/animation/state_machine/animator_override_controller.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "models/animator_driving.hpp"

#include <algorithm>
#include <iterator>

namespace Fenwyr {
namespace {

using namespace AnimatorParameters;

/// How one stance shows in the parameters.
struct Stance {
    // Used to look up the playback rates; the clip itself is chosen by the controller from the
    // parameters.
    ClipGroup move;
    ClipGroup idle;
    /// The size of the two speed parameters.
    float stride;
    // 0 for upright, 1 for crouching, 2 for crawling. Sprinting and walking stay at 0 and differ
    // only in stride, so the controller's conditions must agree with these numbers.
    int moveType;
};

Stance StanceOf(ExtraMovementState extra) {
    switch (extra) {
    case ExtraMovementState::IsSprinting:
        return {ClipGroup::Sprint, ClipGroup::Idle, 2.0f, 0};
    case ExtraMovementState::IsWalking:
        return {ClipGroup::Walk, ClipGroup::Idle, 0.5f, 0};
    case ExtraMovementState::IsCrouching:
        return {ClipGroup::CrouchMove, ClipGroup::CrouchIdle, 1.0f, 1};
    case ExtraMovementState::IsCrawling:
        return {ClipGroup::CrawlMove, ClipGroup::CrawlIdle, 1.0f, 2};
    default:
        return {ClipGroup::Move, ClipGroup::Idle, 1.0f, 0};
    }
}

float Axis(MovementState movement, MovementState positive, MovementState negative) {
    // When both flags are set the positive one wins; the two do not cancel out.
    if (HasFlag(movement, positive)) {
        return 1.0f;
    }
    return HasFlag(movement, negative) ? -1.0f : 0.0f;
}

// Keeps the order of the names, because a hash's position in the list is the layer it is played
// on.
std::vector<int> HashesOf(const std::vector<std::string>& stateNames) {
    std::vector<int> hashes;
    std::ranges::transform(stateNames, std::back_inserter(hashes), Engine::Animator::Hash);
    return hashes;
}

// Groups whose rate goes to a parameter unchanged. The rates for moving and standing are missing
// because `WriteStride` combines them first.
constexpr std::pair<int, ClipGroup> kSpeedParameters[] = {
    {ANIM_HURT_CLIP_MULTIPLIER, ClipGroup::Hurt},     {ANIM_DEAD_CLIP_MULTIPLIER, ClipGroup::Dead},
    {ANIM_JUMP_CLIP_MULTIPLIER, ClipGroup::Jump},     {ANIM_FALL_CLIP_MULTIPLIER, ClipGroup::Fall},
    {ANIM_LANDED_CLIP_MULTIPLIER, ClipGroup::Landed}, {ANIM_PICKUP_CLIP_MULTIPLIER, ClipGroup::Pickup},
};

} // namespace

void AnimatorCharacterModel::Describe(Engine::Fields& fields) {
    BaseRemakeCharacterModel::Describe(fields);
    fields.Add("movementDampingTme", movementDampingTme);
    fields.Add("controllerType", controllerType, Engine::Effect::None);
    fields.Add("animator", animator);
    fields.Add("animatorController", animatorController);
    fields.Add("actionStateLayer", actionStateLayer);
    fields.Add("actionStateNames", actionStateNames);
    fields.Add("castSkillStateLayer", castSkillStateLayer);
    fields.Add("castSkillStateNames", castSkillStateNames);
}

void AnimatorCharacterModel::SetupComponent() {
    BaseRemakeCharacterModel::SetupComponent();
    _overrides = MakeOverrideController(*this, animator, animatorController);
    // Hashed once here, so that playing a state needs no work on strings.
    _actionStateNameHashes = HashesOf(actionStateNames);
    _castSkillStateNameHashes = HashesOf(castSkillStateNames);
}

bool AnimatorCharacterModel::IsAnimating() const {
    // Not `IsActiveAndEnabled`, which is still false while the model is being created.
    return _overrides && animator && animator->IsEnabled() && animator->GetNode().IsActive();
}

void AnimatorCharacterModel::SetupClips(const MovementAnimations& record) {
    if (!_overrides) {
        return;
    }
    // Cleared for each record, or a group that had a clip with the last weapon would still count
    // as having one.
    _hasClip.reset();
    for (const ClipSlot& slot : ClipSlot::All()) {
        OverrideAnimationClip(slot, ClipFor(record, slot));
        const float ownRate = record.SpeedRate(slot.group);
        // A rate of zero or less in the record means unset. With 0 there and 1.5 in the default
        // animations, 1.5 is used; `UsableSpeed` then has the last word, since the rate later
        // serves as a divisor.
        _speedRates[Engine::ToNumber(slot.group)] =
            UsableSpeed(ownRate > 0.0f ? ownRate : defaultAnimations.SpeedRate(slot.group));
    }
}

void AnimatorCharacterModel::OverrideAnimationClip(const ClipSlot& slot, const SharedClip& clip) {
    // A key left without a clip keeps what the controller had, but counts as missing.
    if (clip) {
        _overrides->SetClip(slot.key, clip);
        // Marked by group, not by slot: one clip for any direction is enough for the whole group
        // to count as present.
        _hasClip.set(Engine::ToNumber(slot.group));
    }
}

void AnimatorCharacterModel::PlayMoveAnimation() {
    if (!IsAnimating()) {
        return;
    }
    // A seat model may share the animator, so whoever is asked to move takes it over.
    animator->SetOverrideController(_overrides);
    if (IsDead()) {
        // Lowered on every update while dead, so an action or cast begun before death cannot hold
        // the controller in its state.
        ClearFlags({ANIM_DO_ACTION, ANIM_IS_CASTING_SKILL});
    }
    WriteStride();
    for (const auto& [parameter, group] : kSpeedParameters) {
        animator->SetFloat(parameter, Rate(group));
    }
    WriteIsDead(*animator, *this);
    const bool isUnderWater = HasFlag(GetMovementState(), MovementState::IsUnderWater);
    // Water wins over ground: a character wading with both flags set is written as under water and
    // not grounded.
    animator->SetBool(ANIM_IS_GROUNDED, !isUnderWater && HasFlag(GetMovementState(), MovementState::IsGrounded));
    animator->SetBool(ANIM_IS_UNDER_WATER, isUnderWater);
    // Freezing stops the playback but not the writes above, so the parameters are up to date when
    // it ends.
    animator->speed = IsFreezeAnimation() ? 0.0f : 1.0f;
}

void AnimatorCharacterModel::WriteStride() {
    const MovementState movement = GetMovementState();
    const Stance stance = StanceOf(GetExtraMovementState());
    const bool isUnderWater = HasFlag(movement, MovementState::IsUnderWater);
    // In water the swim rate multiplies the stance's rate. With a multiplier of 1.2, a move rate
    // of 1 and a swim rate of 0.5, the result is 0.6. The idle rate below is replaced instead, not
    // multiplied.
    const float moveRate =
        MoveAnimationSpeedMultiplier() * Rate(stance.move) * (isUnderWater ? Rate(ClipGroup::SwimMove) : 1.0f);
    const float idleRate = Rate(isUnderWater ? ClipGroup::SwimIdle : stance.idle);
    // A move rate of zero counts as standing, so a character whose speed multiplier is 0 idles at
    // the idle rate and does not hang in the middle of a step.
    const bool isMoving = HasDirectionMovement(movement) && moveRate > 0.0f;

    const float stride = isMoving && !IsDead() ? stance.stride : 0.0f;
    // Damping has to advance by the time step the animator itself uses, or the speeds would settle
    // too fast or too slowly.
    const float step = animator->UpdatesWithPhysics() ? Engine::Time::FixedDeltaTime() : Engine::Time::DeltaTime();
    // Sprinting forward and to the left aims at 2 here and -2 for the side speed; walking straight
    // back aims at -0.5 and 0.
    animator->SetFloat(ANIM_MOVE_SPEED, stride * Axis(movement, MovementState::Forward, MovementState::Backward),
                       movementDampingTme, step);
    animator->SetFloat(ANIM_SIDE_MOVE_SPEED, stride * Axis(movement, MovementState::Right, MovementState::Left),
                       movementDampingTme, step);
    animator->SetFloat(ANIM_MOVE_CLIP_MULTIPLIER, isMoving ? moveRate : idleRate);
    animator->SetInteger(ANIM_MOVE_TYPE, stance.moveType);
}

void AnimatorCharacterModel::ClearFlags(std::initializer_list<int> parameters) {
    // Tested again here because the routines call this after a wait, by which time the animator
    // may be disabled or gone.
    if (!IsAnimating()) {
        return;
    }
    for (const int parameter : parameters) {
        animator->SetBool(parameter, false);
    }
}

// Entry n of the list belongs to layer n, and the shorter of list and layer count sets the limit.
// With three layers and two names, layer 1 plays the second name, all layers play both, and layer
// 2 plays nothing. Callers must have checked `IsAnimating`, as the animator is used untested.
void AnimatorCharacterModel::PlayStates(const std::vector<int>& stateNameHashes, int layer, bool onAllLayers) {
    const int count = std::min(animator->LayerCount(), static_cast<int>(stateNameHashes.size()));
    for (int candidate = 0; candidate < count; ++candidate) {
        if (onAllLayers || candidate == layer) {
            animator->Play(stateNameHashes[candidate], candidate);
        }
    }
}

ActionMotion AnimatorCharacterModel::PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                                         float playSpeedMultiplier) {
    StopAllActions();
    _actionRoutine = PlayActionAnimation_Animator(GetActionAnimation(animActionType, dataId, index),
                                                  UsableSpeed(playSpeedMultiplier));
    return {};
}

Engine::Task<> AnimatorCharacterModel::PlayActionAnimation_Animator(ActionAnimation animation, float speed) {
    _isDoingAction = true;
    PlaySound(animation.GetRandomAudioClip());
    if (animation.clip && IsAnimating()) {
        // The clip goes in before the flag is raised, so the state does not start with the clip of
        // the previous action.
        _overrides->SetClip(CLIP_ACTION, animation.clip);
        animator->SetFloat(ANIM_ACTION_CLIP_MULTIPLIER, speed);
        animator->SetBool(ANIM_DO_ACTION, true);
        animator->SetBool(ANIM_DO_ACTION_ALL_LAYERS, animation.playClipAllLayers);
        PlayStates(_actionStateNameHashes, actionStateLayer, animation.playClipAllLayers);
    }
    // The waits run even without a clip or a working animator, so the action lasts equally long. A
    // one-second clip with an extension of 0.5 at speed 0.5 takes 2 seconds, then 1 more. In that
    // last second the flags are already down, but `_isDoingAction` still keeps hurt and pick-up
    // away.
    co_await Engine::RealSeconds(animation.GetClipLength() / speed);
    ClearFlags({ANIM_DO_ACTION, ANIM_DO_ACTION_ALL_LAYERS});
    co_await Engine::RealSeconds(animation.extendDuration / speed);
    _isDoingAction = false;
}

ActionMotion AnimatorCharacterModel::PlaySkillCastClip(int dataId, float duration) {
    StopAllActions();
    _actionRoutine = PlaySkillCastClip_Animator(dataId, duration);
    return {};
}

Engine::Task<> AnimatorCharacterModel::PlaySkillCastClip_Animator(int dataId, float duration) {
    _isDoingAction = true;
    // The clip is held by reference only within this block, which ends before the wait.
    if (const SharedClip& clip = GetSkillCastClip(dataId); clip && IsAnimating()) {
        const bool onAllLayers = IsSkillCastClipPlayingAllLayers(dataId);
        _overrides->SetClip(CLIP_CAST_SKILL, clip);
        // Casts share this parameter with actions, so the speed of the last attack, say 1.8, must
        // be reset.
        animator->SetFloat(ANIM_ACTION_CLIP_MULTIPLIER, 1.0f);
        animator->SetBool(ANIM_IS_CASTING_SKILL, true);
        animator->SetBool(ANIM_IS_CASTING_SKILL_ALL_LAYERS, onAllLayers);
        PlayStates(_castSkillStateNameHashes, castSkillStateLayer, onAllLayers);
    }
    co_await Engine::RealSeconds(duration);
    StopSkillCastAnimation();
}

// No routine times the charge and no state is played directly; the flag alone leads the controller
// in, and it stays up until it is cleared.
ActionMotion AnimatorCharacterModel::PlayWeaponChargeClip(int dataId, bool isLeftHand) {
    StopAllActions();
    _isDoingAction = true;
    if (const SharedClip& clip = GetWeaponChargeClip(dataId, isLeftHand); clip && IsAnimating()) {
        _overrides->SetClip(CLIP_WEAPON_CHARGE, clip);
        animator->SetBool(ANIM_IS_WEAPON_CHARGE, true);
    }
    return {};
}

void AnimatorCharacterModel::StopActionAnimation() {
    ClearFlags({ANIM_DO_ACTION, ANIM_DO_ACTION_ALL_LAYERS});
    _isDoingAction = false;
}

// Called by the cast routine at its end as well as from outside. Each stop method lowers only the
// flags of its own kind.
void AnimatorCharacterModel::StopSkillCastAnimation() {
    ClearFlags({ANIM_IS_CASTING_SKILL, ANIM_IS_CASTING_SKILL_ALL_LAYERS});
    _isDoingAction = false;
}

void AnimatorCharacterModel::StopWeaponChargeAnimation() {
    ClearFlags({ANIM_IS_WEAPON_CHARGE});
    _isDoingAction = false;
}

void AnimatorCharacterModel::PlayHitAnimation() {
    // Without a clip of its own the key still has what the controller came with, and the trigger
    // would play that.
    if (!_isDoingAction && HasClip(ClipGroup::Hurt)) {
        FireTrigger(ANIM_HURT);
    }
}

void AnimatorCharacterModel::PlayJumpAnimation() {
    // A running action does not hold back a jump, unlike the other two triggers.
    if (HasClip(ClipGroup::Jump)) {
        FireTrigger(ANIM_JUMP);
    }
}

void AnimatorCharacterModel::PlayPickupAnimation() {
    if (!_isDoingAction && HasClip(ClipGroup::Pickup)) {
        FireTrigger(ANIM_PICKUP);
    }
}

Engine::Task<> AnimatorCharacterModel::FireTrigger(int parameter) {
    // The trigger is raised one frame later, so the model is tested after the wait and not before
    // it.
    co_await Engine::NextFrame();
    if (IsAnimating()) {
        animator->SetTrigger(parameter);
    }
}

float AnimatorCharacterModel::GetJumpAnimationDuration() const {
    // This test also protects the line below: a group is only marked once `_overrides` exists and
    // has been given a clip. A jump of 1.2 seconds at rate 2 returns 0.6.
    if (!HasClip(ClipGroup::Jump)) {
        return 0.0f;
    }
    return _overrides->FindClip(ClipSlot::KeyOf(ClipGroup::Jump))->Length() / Rate(ClipGroup::Jump);
}

} // namespace Fenwyr
