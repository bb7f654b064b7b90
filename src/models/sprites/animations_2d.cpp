/*
 * Works out the timing of sprite clips, picks them by direction and lists the fields of the sets
 * built from them. The set templates take either a pointer to a frame clip or an `AnimatorClip2D`,
 * and use a clip's conversion to bool to tell whether it is there. An action's set is a
 * directional set with timing and sound added.
 */
#include "models/sprites/animations_2d.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/render/sprite.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/trigger_gaps.hpp"

namespace Fenwyr {

void AnimationClip2D::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("frames", frames);
    fields.Add("framesPerSec", framesPerSec);
    fields.Add("loop", loop);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
}

// Twelve frames at 8 per second last 1.5 s. A rate of zero or less gives a length of 0 and avoids
// the division.
float AnimationClip2D::Length() const {
    return framesPerSec > 0.0f ? static_cast<float>(frames.size()) / framesPerSec : 0.0f;
}

// Keeps the frames and changes the rate: 12 frames set to 2 s play at 6 per second. A length of
// zero or less leaves the clip as it was.
void AnimationClip2D::SetLength(float length) {
    if (length > 0.0f) {
        framesPerSec = static_cast<float>(frames.size()) / length;
    }
}

// A diagonal without a clip falls back to up or down, never to the side. The four straight
// directions come back as they are, empty or not, and the result refers to a member of this set.
template <class Clip>
const Clip& DirectionalClips<Clip>::GetClipByDirection(DirectionType2D direction) const {
    switch (direction) {
    case DirectionType2D::Up:
        return up;
    case DirectionType2D::Left:
        return left;
    case DirectionType2D::Right:
        return right;
    case DirectionType2D::DownLeft:
        return downLeft ? downLeft : down;
    case DirectionType2D::DownRight:
        return downRight ? downRight : down;
    case DirectionType2D::UpLeft:
        return upLeft ? upLeft : up;
    case DirectionType2D::UpRight:
        return upRight ? upRight : up;
    default:
        return down;
    }
}

template <class Clip>
bool DirectionalClips<Clip>::IsEmpty() const {
    return !(down || up || left || right || downLeft || downRight || upLeft || upRight);
}

template <class Clip>
void DirectionalClips<Clip>::Describe(Engine::Fields& fields) {
    fields.Add("down", down);
    fields.Add("up", up);
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("downLeft", downLeft);
    fields.Add("downRight", downRight);
    fields.Add("upLeft", upLeft);
    fields.Add("upRight", upRight);
}

template <class Clip>
std::vector<float> ActionClips<Clip>::GetTriggerDurations(float clipLength) const {
    return TriggerTimes(clipLength, multiHitTriggerDurationRates, triggerDurationRate);
}

// Null when there are no clips. The index relies on `Range` leaving out its upper bound: three
// clips allow 0 to 2.
template <class Clip>
std::shared_ptr<Engine::AudioClip> ActionClips<Clip>::GetRandomAudioClip() const {
    return audioClips.empty() ? nullptr : audioClips[Engine::Random::Range(0, static_cast<int>(audioClips.size()))];
}

template <class Clip>
void ActionClips<Clip>::Describe(Engine::Fields& fields) {
    DirectionalClips<Clip>::Describe(fields);
    fields.Add("triggerDurationRate", triggerDurationRate);
    fields.Add("multiHitTriggerDurationRates", multiHitTriggerDurationRates);
    fields.Add("extraDuration", extraDuration);
    fields.Add("audioClips", audioClips);
}

template <class Clip>
void WeaponClips<Clip>::Describe(Engine::Fields& fields) {
    fields.Add("weaponType", weaponType);
    fields.Add("rightHandAttackAnimation", rightHandAttackAnimation);
    fields.Add("leftHandAttackAnimation", leftHandAttackAnimation);
    fields.Add("rightHandReloadAnimation", rightHandReloadAnimation);
    fields.Add("leftHandReloadAnimation", leftHandReloadAnimation);
}

template <class Clip>
void SkillClips<Clip>::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    // One member goes by two field names, depending on the kind of clip.
    fields.Add(std::is_same_v<Clip, AnimatorClip2D> ? "castClip" : "castAnimation", castAnimation);
    fields.Add("activateAnimationType", activateAnimationType);
    fields.Add("activateAnimation", activateAnimation);
}

// The bodies above are visible in this source file alone, so a further clip type needs its own
// lines here or its users fail to link. `DirectionalClips` is listed too, because instantiating
// `ActionClips` explicitly does not do the same for its base.
template struct DirectionalClips<AnimationClip2D*>;
template struct DirectionalClips<AnimatorClip2D>;
template struct ActionClips<AnimationClip2D*>;
template struct ActionClips<AnimatorClip2D>;
template struct WeaponClips<AnimationClip2D*>;
template struct WeaponClips<AnimatorClip2D>;
template struct SkillClips<AnimationClip2D*>;
template struct SkillClips<AnimatorClip2D>;

} // namespace Fenwyr
