#pragma once

#include "engine/base/objects/enum.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace Fenwyr {
namespace Engine {
class AnimationClip;
struct BodyMask;
class Fields;
struct AudioClip;
} // namespace Engine

class WeaponType;

FENWYR_ENUM(AnimationDurationType, std::uint8_t, ByClipLength, ByFixedDuration);
FENWYR_ENUM(SkillActivateAnimationType, std::uint8_t, UseActivateAnimation, UseAttackAnimation);

/// The animation records of the graph-driven character model; the older models have records of the same names.
namespace Playables {

/// One clip and how it plays; without a clip the state counts as absent.
struct AnimState {
    std::shared_ptr<Engine::AnimationClip> clip;
    /// 0 or below means 1.
    float animSpeedRate = 0.0f;
    /// The fade-in in seconds; 0 or below means the model's default.
    float transitionDuration = 0.0f;
    bool isAdditive = false;
    bool applyFootIk = false;
    bool applyPlayableIk = false;

    float GetSpeed(float rate) const;
    /// The time that the clip takes at that rate; 0 without a clip.
    float GetClipLength(float rate) const;
    void Describe(Engine::Fields& fields);
};

struct AnimWithMaskState : AnimState {
    /// Null means the model's default mask.
    std::shared_ptr<Engine::BodyMask> avatarMask;

    void Describe(Engine::Fields& fields);
};

/// An action's clip, with variants by movement; a sprinting variant falls back to the moving one.
struct ActionState : AnimWithMaskState {
    std::shared_ptr<Engine::AnimationClip> clipWhileMoving;
    std::shared_ptr<Engine::BodyMask> avatarMaskWhileMoving;
    std::shared_ptr<Engine::AnimationClip> clipWhileSprinting;
    std::shared_ptr<Engine::BodyMask> avatarMaskWhileSprinting;
    std::shared_ptr<Engine::AnimationClip> clipWhileAirbourne;
    std::shared_ptr<Engine::BodyMask> avatarMaskWhileAirbourne;
    bool skipMovementValidation = false;
    bool shouldUseRootMotion = false;

    void Describe(Engine::Fields& fields);
};

/// Putting a weapon away and drawing it; the models swap after the given share of each animation.
struct HolsterAnimation {
    ActionState sheathState;
    float sheathedDurationRate = 0.0f;
    ActionState unsheathState;
    float unsheathedDurationRate = 0.0f;

    void Describe(Engine::Fields& fields);
};

/// One state for each direction of movement.
template <class State>
struct DirectionalStates {
    State forwardState;
    State backwardState;
    State leftState;
    State rightState;
    State upState;
    State downState;
    State forwardLeftState;
    State forwardRightState;
    State backwardLeftState;
    State backwardRightState;

    void Describe(Engine::Fields& fields);
};

using MoveStates = DirectionalStates<AnimState>;
using WieldMoveStates = DirectionalStates<AnimWithMaskState>;

/// An action's animation with the timing of its hits.
struct ActionAnimation {
    ActionState state;
    /// The shares of the animation at which a hit lands or the skill applies.
    std::vector<float> triggerDurationRates;
    AnimationDurationType durationType = AnimationDurationType::ByClipLength;
    float fixedDuration = 0.0f;
    /// A pause after the clip, before the next action.
    float extendDuration = 0.0f;
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;

    /// Without the state's speed applied.
    float GetClipLength() const;
    float GetExtendDuration() const { return extendDuration; }
    float GetAnimSpeedRate() const { return state.GetSpeed(1.0f); }
    /// The intervals from one trigger to the next; one trigger halfway when none is authored.
    std::vector<float> GetTriggerDurations() const;
    float GetTotalDuration() const { return GetClipLength() + extendDuration; }
    std::shared_ptr<Engine::AudioClip> GetRandomAudioClip() const;
    void Describe(Engine::Fields& fields);
};

struct EnterExitStates {
    ActionState enterState;
    ActionState exitState;

    void Describe(Engine::Fields& fields);
};

struct WeaponActionState : ActionState {
    WeaponType* weaponType = nullptr;

    void Describe(Engine::Fields& fields);
};

struct WeaponActionAnimation : ActionAnimation {
    WeaponType* weaponType = nullptr;

    void Describe(Engine::Fields& fields);
};

} // namespace Playables

} // namespace Fenwyr
