/*
 * Plays a character's movement, actions and reactions as whole-body clips on a single clip player,
 * each filed under a string key. Movement calls choose a clip by priority, while actions and casts
 * run as timed routines that return to the idle clip. Almost every clip start passes through one
 * cross-fade method, which refuses missing clips, clips already playing and a repeated death. The
 * shared `_isDoingAction` mark keeps hurt and pick-up clips from breaking into an action.
 */
#include "models/classic/animation_character_model.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/wait.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

using Engine::WrapMode;

/// The first that fits counts.
constexpr std::pair<MovementState, ClipDirection> kDirections[] = {
    {MovementState::Forward | MovementState::Right, ClipDirection::ForwardRight},
    {MovementState::Forward | MovementState::Left, ClipDirection::ForwardLeft},
    {MovementState::Backward | MovementState::Right, ClipDirection::BackwardRight},
    {MovementState::Backward | MovementState::Left, ClipDirection::BackwardLeft},
    {MovementState::Forward, ClipDirection::Forward},
    {MovementState::Backward, ClipDirection::Backward},
    {MovementState::Right, ClipDirection::Right},
    {MovementState::Left, ClipDirection::Left},
};

/// The clips that the movement's clips wait for. A charge, a hurt and a pick-up are played once and would otherwise be
/// replaced by the standing or moving clip as soon as they had faded in.
constexpr std::string_view kPlayedThrough[] = {CLIP_ACTION, CLIP_CAST_SKILL, CLIP_WEAPON_CHARGE, CLIP_HURT,
                                               CLIP_PICKUP};

/// The groups for standing and for moving.
std::pair<ClipGroup, ClipGroup> GroupsOf(ExtraMovementState extra) {
    // Sprinting and walking stand with the ordinary idle clip; crouching and crawling bring their
    // own.
    switch (extra) {
    case ExtraMovementState::IsSprinting:
        return {ClipGroup::Idle, ClipGroup::Sprint};
    case ExtraMovementState::IsWalking:
        return {ClipGroup::Idle, ClipGroup::Walk};
    case ExtraMovementState::IsCrouching:
        return {ClipGroup::CrouchIdle, ClipGroup::CrouchMove};
    case ExtraMovementState::IsCrawling:
        return {ClipGroup::CrawlIdle, ClipGroup::CrawlMove};
    default:
        return {ClipGroup::Idle, ClipGroup::Move};
    }
}

} // namespace

void AnimationCharacterModel::Describe(Engine::Fields& fields) {
    BaseRemakeCharacterModel::Describe(fields);
    fields.Add("actionClipFadeLength", actionClipFadeLength);
    fields.Add("idleClipFadeLength", idleClipFadeLength);
    fields.Add("moveClipFadeLength", moveClipFadeLength);
    fields.Add("jumpClipFadeLength", jumpClipFadeLength);
    fields.Add("fallClipFadeLength", fallClipFadeLength);
    fields.Add("landClipFadeLength", landClipFadeLength);
    fields.Add("hurtClipFadeLength", hurtClipFadeLength);
    fields.Add("deadClipFadeLength", deadClipFadeLength);
    fields.Add("pickupClipFadeLength", pickupClipFadeLength);
    fields.Add("legacyAnimation", legacyAnimation);
}

void AnimationCharacterModel::SetupComponent() {
    BaseRemakeCharacterModel::SetupComponent();
    // A player set by hand is kept. If none is found either, the model lives on without animation,
    // as the methods here test for the player before using it.
    if (!legacyAnimation) {
        legacyAnimation = FindInChildren<Engine::ClipPlayer>();
    }
    if (!legacyAnimation) {
        WarnOnce("it has no clip player");
    }
}

void AnimationCharacterModel::SetupClips(const MovementAnimations& record) {
    if (!legacyAnimation) {
        return;
    }
    for (const ClipSlot& slot : ClipSlot::All()) {
        // Slots are filed again for each record, so a change of weapon or vehicle replaces the
        // clips under the same keys.
        legacyAnimation->AddClip(slot.key, ClipFor(record, slot));
        legacyAnimation->SetSpeed(slot.key, UsableSpeed(record.SpeedRate(slot.group)));
    }
    // A fade length of zero leaves no blend from the clips of the former record.
    CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Idle), 0.0f, WrapMode::Loop);
}

// Called again and again with the same key by the movement update, so a clip that is playing must
// not be restarted. The death clip runs once and then no longer counts as playing;
// `_isShowingDeath` is what stops the next update from starting it over.
void AnimationCharacterModel::CrossFadeLegacyAnimation(std::string_view key, float fadeLength, WrapMode wrapMode) {
    const bool isDeath = key == ClipSlot::KeyOf(ClipGroup::Dead);
    if (!legacyAnimation || !legacyAnimation->FindClip(key) || legacyAnimation->IsPlaying(key) ||
        (isDeath && _isShowingDeath)) {
        return;
    }
    // Any other clip that gets through clears the mark, so a character that has risen to idle can
    // show its next death.
    _isShowingDeath = isDeath;
    legacyAnimation->CrossFade(key, fadeLength, wrapMode);
}

void AnimationCharacterModel::FadeToIdle() {
    // An action that ends after death must not stand the body up to die again.
    if (!IsDead()) {
        CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Idle), idleClipFadeLength, WrapMode::Loop);
    }
}

void AnimationCharacterModel::PlayMoveAnimation() {
    // The order of the tests is the priority: death, then clips that must finish, then water, air
    // and ground. Death comes first so that a running action clip cannot hold it back.
    if (IsDead()) {
        CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Dead), deadClipFadeLength, WrapMode::Once);
        return;
    }
    if (!legacyAnimation ||
        std::ranges::any_of(kPlayedThrough, [this](std::string_view key) { return legacyAnimation->IsPlaying(key); })) {
        return;
    }
    // Tested before the ground, because a swimmer without ground contact would otherwise be shown
    // falling.
    if (HasFlag(GetMovementState(), MovementState::IsUnderWater)) {
        CrossFadeMoveAnimaton(ClipGroup::SwimIdle, ClipGroup::SwimMove);
        return;
    }
    if (!HasFlag(GetMovementState(), MovementState::IsGrounded)) {
        CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Fall), fallClipFadeLength, WrapMode::Loop);
        // Remembers the time in the air, so the first grounded update afterwards counts as a
        // landing and later ones do not. The mark starts true, so a model created on the ground
        // does not land.
        _isLanded = false;
        return;
    }
    if (!std::exchange(_isLanded, true)) {
        PlayLandedAnimation();
    }
    const auto [idle, move] = GroupsOf(GetExtraMovementState());
    CrossFadeMoveAnimaton(idle, move);
}

void AnimationCharacterModel::PlayLandedAnimation() {
    CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Landed), landClipFadeLength, WrapMode::Once);
}

void AnimationCharacterModel::CrossFadeMoveAnimaton(ClipGroup idle, ClipGroup move) {
    // The diagonal pairs stand first in the table. With Forward and Right both set, the first
    // entry gives ForwardRight; were the single directions first, Forward would match and the
    // diagonals would never be reached.
    for (const auto& [flags, direction] : kDirections) {
        if (HasFlag(GetMovementState(), flags)) {
            CrossFadeLegacyAnimation(ClipSlot::KeyOf(move, direction), moveClipFadeLength, WrapMode::Loop);
            return;
        }
    }
    CrossFadeLegacyAnimation(ClipSlot::KeyOf(idle), idleClipFadeLength, WrapMode::Loop);
}

void AnimationCharacterModel::StartClip(std::string_view key, const SharedClip& clip, WrapMode wrapMode, float speed) {
    // Without a clip the current one simply goes on, and the callers still keep their timing.
    if (clip && legacyAnimation) {
        legacyAnimation->AddClip(key, clip);
        legacyAnimation->SetSpeed(key, speed);
        CrossFadeLegacyAnimation(key, actionClipFadeLength, wrapMode);
    }
}

ActionMotion AnimationCharacterModel::PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                                          float playSpeedMultiplier) {
    // An earlier routine still waiting would otherwise wake in the middle of the new action, fade
    // to idle and clear `_isDoingAction` too soon.
    _actionRoutine.Stop();
    _actionRoutine = PlayActionAnimation_LegacyAnimation(GetActionAnimation(animActionType, dataId, index),
                                                         UsableSpeed(playSpeedMultiplier));
    return {};
}

// The animation is taken by value, since it is read again after the first wait. `speed` divides
// both waits, so it must not be zero; the caller passes it through `UsableSpeed`. With a clip of
// 1.2 seconds, an extension of 0.4 and speed 2, idle returns after 0.6 seconds and the action ends
// 0.2 seconds later.
Engine::Task<> AnimationCharacterModel::PlayActionAnimation_LegacyAnimation(ActionAnimation animation, float speed) {
    _isDoingAction = true;
    PlaySound(animation.GetRandomAudioClip());
    StartClip(CLIP_ACTION, animation.clip, WrapMode::Once, speed);
    co_await Engine::RealSeconds(animation.GetClipLength() / speed);
    // Also without a clip of its own, since it may have cut short a cast, whose clip would loop for ever.
    FadeToIdle();
    co_await Engine::RealSeconds(animation.extendDuration / speed);
    _isDoingAction = false;
}

ActionMotion AnimationCharacterModel::PlaySkillCastClip(int dataId, float duration) {
    _actionRoutine.Stop();
    _actionRoutine = PlaySkillCastClip_LegacyAnimation(dataId, duration);
    return {};
}

Engine::Task<> AnimationCharacterModel::PlaySkillCastClip_LegacyAnimation(int dataId, float duration) {
    _isDoingAction = true;
    // Looped because the cast sets the time, not the clip: a one-second clip fills a three-second
    // cast by playing three times.
    StartClip(CLIP_CAST_SKILL, GetSkillCastClip(dataId), WrapMode::Loop);
    co_await Engine::RealSeconds(duration);
    StopSkillCastAnimation();
}

// The charge has no set length, so no routine is started here; the caller ends it through
// `StopWeaponChargeAnimation`.
ActionMotion AnimationCharacterModel::PlayWeaponChargeClip(int dataId, bool isLeftHand) {
    _isDoingAction = true;
    StartClip(CLIP_WEAPON_CHARGE, GetWeaponChargeClip(dataId, isLeftHand), WrapMode::Once);
    return {};
}

void AnimationCharacterModel::StopActionAnimation() {
    // For a dead character this does nothing and only the mark below is cleared.
    FadeToIdle();
    _isDoingAction = false;
}

void AnimationCharacterModel::PlayHitAnimation() {
    if (!_isDoingAction && !IsDead()) {
        CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Hurt), hurtClipFadeLength, WrapMode::Once);
    }
}

void AnimationCharacterModel::PlayJumpAnimation() {
    // Unlike hurt and pick-up, a jump is allowed to break into an action.
    CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Jump), jumpClipFadeLength, WrapMode::Once);
}

void AnimationCharacterModel::PlayPickupAnimation() {
    if (!_isDoingAction) {
        CrossFadeLegacyAnimation(ClipSlot::KeyOf(ClipGroup::Pickup), pickupClipFadeLength, WrapMode::Once);
    }
}

float AnimationCharacterModel::GetJumpAnimationDuration() const {
    const std::string_view key = ClipSlot::KeyOf(ClipGroup::Jump);
    const Engine::AnimationClip* clip = legacyAnimation ? legacyAnimation->FindClip(key) : nullptr;
    // A clip of 0.9 seconds at speed 1.5 gives 0.6. Zero means that there is no player or no jump
    // clip to wait for.
    return clip ? clip->Length() / UsableSpeed(legacyAnimation->Speed(key)) : 0.0f;
}

} // namespace Fenwyr
