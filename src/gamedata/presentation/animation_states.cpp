/*
 * Works out the speeds, lengths and hit timing of animation records, and lists their fields for
 * `Engine::Fields`. An `ActionAnimation` derives its trigger intervals from its own length, which
 * leaves playback speed out, so a caller that plays it faster has to apply `GetAnimSpeedRate`
 * itself. Derived records list their base's fields first, which keeps inherited fields at the same
 * positions throughout the chain.
 */
#include "gamedata/presentation/animation_states.hpp"

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/body_mask.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"

namespace Fenwyr {

namespace Playables {

// An unset `animSpeedRate` of 0 counts as 1 and leaves `rate` as it is; a value of 2 with a rate
// of 1.5 gives 3.
float AnimState::GetSpeed(float rate) const {
    return (animSpeedRate > 0.0f ? animSpeedRate : 1.0f) * rate;
}

// At a speed of 3 a clip of 6 seconds takes 2. The rate must not be 0, since the speed is the
// divisor.
float AnimState::GetClipLength(float rate) const {
    return clip ? clip->Length() / GetSpeed(rate) : 0.0f;
}

// A fixed duration wins over the clip and needs none.
float ActionAnimation::GetClipLength() const {
    if (durationType == AnimationDurationType::ByFixedDuration) {
        return fixedDuration;
    }
    return state.clip ? state.clip->Length() : 0.0f;
}

// Rates are measured from the start of the animation, while the results are gaps between triggers.
// A length of 2 seconds with rates 0.25 and 0.75 gives 0.5 and 1.0; the last 0.5 seconds are not
// in the list. Rates must be in ascending order, or a gap comes out negative.
std::vector<float> ActionAnimation::GetTriggerDurations() const {
    const float length = GetClipLength();
    if (triggerDurationRates.empty()) {
        return {length * 0.5f};
    }
    std::vector<float> durations;
    float previousRate = 0.0f;
    for (const float rate : triggerDurationRates) {
        durations.push_back(length * (rate - previousRate));
        previousRate = rate;
    }
    return durations;
}

// The size is passed as the upper bound, so this relies on `Range` leaving that bound out. The
// empty test comes first because there would be no index to pick.
std::shared_ptr<Engine::AudioClip> ActionAnimation::GetRandomAudioClip() const {
    return audioClips.empty() ? nullptr : audioClips[Engine::Random::Range(0, static_cast<int>(audioClips.size()))];
}

void AnimState::Describe(Engine::Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("animSpeedRate", animSpeedRate);
    fields.Add("transitionDuration", transitionDuration);
    fields.Add("isAdditive", isAdditive);
    fields.Add("applyFootIk", applyFootIk);
    fields.Add("applyPlayableIk", applyPlayableIk);
}

void AnimWithMaskState::Describe(Engine::Fields& fields) {
    AnimState::Describe(fields);
    fields.Add("avatarMask", avatarMask);
}

// The base call is qualified because this `Describe` hides the inherited one; unqualified, it
// would call itself without end.
void ActionState::Describe(Engine::Fields& fields) {
    AnimWithMaskState::Describe(fields);
    fields.Add("clipWhileMoving", clipWhileMoving);
    fields.Add("avatarMaskWhileMoving", avatarMaskWhileMoving);
    fields.Add("clipWhileSprinting", clipWhileSprinting);
    fields.Add("avatarMaskWhileSprinting", avatarMaskWhileSprinting);
    fields.Add("clipWhileAirbourne", clipWhileAirbourne);
    fields.Add("avatarMaskWhileAirbourne", avatarMaskWhileAirbourne);
    fields.Add("skipMovementValidation", skipMovementValidation);
    fields.Add("shouldUseRootMotion", shouldUseRootMotion);
}

void HolsterAnimation::Describe(Engine::Fields& fields) {
    fields.Add("sheathState", sheathState);
    fields.Add("sheathedDurationRate", sheathedDurationRate);
    fields.Add("unsheathState", unsheathState);
    fields.Add("unsheathedDurationRate", unsheathedDurationRate);
}

template <class State>
void DirectionalStates<State>::Describe(Engine::Fields& fields) {
    fields.Add("forwardState", forwardState);
    fields.Add("backwardState", backwardState);
    fields.Add("leftState", leftState);
    fields.Add("rightState", rightState);
    fields.Add("upState", upState);
    fields.Add("downState", downState);
    fields.Add("forwardLeftState", forwardLeftState);
    fields.Add("forwardRightState", forwardRightState);
    fields.Add("backwardLeftState", backwardLeftState);
    fields.Add("backwardRightState", backwardRightState);
}

// `MoveStates` and `WieldMoveStates` are these two forms; a further state type needs its own line
// to link.
template struct DirectionalStates<AnimState>;
template struct DirectionalStates<AnimWithMaskState>;

void ActionAnimation::Describe(Engine::Fields& fields) {
    fields.Add("state", state);
    fields.Add("triggerDurationRates", triggerDurationRates);
    fields.Add("durationType", durationType);
    fields.Add("fixedDuration", fixedDuration);
    fields.Add("extendDuration", extendDuration);
    fields.Add("audioClips", audioClips);
}

void EnterExitStates::Describe(Engine::Fields& fields) {
    fields.Add("enterState", enterState);
    fields.Add("exitState", exitState);
}

// The weapon type follows the 15 inherited fields as the 16th, whereas a weapon's animation set
// begins with it.
void WeaponActionState::Describe(Engine::Fields& fields) {
    ActionState::Describe(fields);
    fields.Add("weaponType", weaponType);
}

void WeaponActionAnimation::Describe(Engine::Fields& fields) {
    ActionAnimation::Describe(fields);
    fields.Add("weaponType", weaponType);
}

} // namespace Playables

} // namespace Fenwyr
