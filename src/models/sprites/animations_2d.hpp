#pragma once

#include "core/movement_state.hpp"
#include "engine/assets/asset.hpp"
#include "gamedata/presentation/animation_states.hpp"

#include <array>

namespace Fenwyr {

namespace Engine {
struct Sprite;
}

class BaseSkill;

/// A run of sprites for the model that has its own frame player.
class AnimationClip2D final : public Engine::Asset {
public:
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    float framesPerSec = 5.0f;
    bool loop = true;
    bool flipX = false;
    bool flipY = false;

    void Describe(Engine::Fields& fields) override;
    float Length() const;
    /// Changes the frame rate to fit.
    void SetLength(float length);
};

// Both 2D models have the same records; `Clip` is the one's `AnimationClip2D*` or the other's engine clip.

/// One clip for each way that a sprite can face.
template <class Clip>
struct DirectionalClips {
    Clip down{};
    Clip up{};
    Clip left{};
    Clip right{};
    Clip downLeft{};
    Clip downRight{};
    Clip upLeft{};
    Clip upRight{};

    /// A diagonal without a clip faces up or down.
    const Clip& GetClipByDirection(DirectionType2D direction) const;
    bool IsEmpty() const;
    void Describe(Engine::Fields& fields);
};

/// The clips of an attack, a reload or a skill's activation, with the timing of its hits.
template <class Clip>
struct ActionClips : DirectionalClips<Clip> {
    /// The share of the clip at which the hit lands, unless there are several.
    float triggerDurationRate = 0.0f;
    std::vector<float> multiHitTriggerDurationRates;
    /// A pause after the clip, before the next action.
    float extraDuration = 0.0f;
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;

    /// Each counts from the clip's start.
    std::vector<float> GetTriggerDurations(float clipLength) const;
    float GetExtraDuration() const { return extraDuration; }
    float GetTotalDuration(float clipLength) const { return clipLength + extraDuration; }
    std::shared_ptr<Engine::AudioClip> GetRandomAudioClip() const;
    void Describe(Engine::Fields& fields);
};

/// The actions of one weapon type. One that is left empty plays nothing, rather than the model's default.
template <class Clip>
struct WeaponClips {
    WeaponType* weaponType = nullptr;
    ActionClips<Clip> rightHandAttackAnimation;
    ActionClips<Clip> leftHandAttackAnimation;
    ActionClips<Clip> rightHandReloadAnimation;
    ActionClips<Clip> leftHandReloadAnimation;

    WeaponType* Data() const { return weaponType; }
    void Describe(Engine::Fields& fields);
};

/// Casting and activating one skill.
template <class Clip>
struct SkillClips {
    BaseSkill* skill = nullptr;
    /// The animator model's authors know it as "castClip".
    DirectionalClips<Clip> castAnimation;
    SkillActivateAnimationType activateAnimationType = SkillActivateAnimationType::UseActivateAnimation;
    ActionClips<Clip> activateAnimation;

    BaseSkill* Data() const { return skill; }
    void Describe(Engine::Fields& fields);
};

using CharacterAnimation2D = DirectionalClips<AnimationClip2D*>;
using ActionAnimation2D = ActionClips<AnimationClip2D*>;
using WeaponAnimations2D = WeaponClips<AnimationClip2D*>;
using SkillAnimations2D = SkillClips<AnimationClip2D*>;

using AnimatorClip2D = std::shared_ptr<Engine::AnimationClip>;
using AnimatorCharacterAnimation2D = DirectionalClips<AnimatorClip2D>;
using AnimatorActionAnimation2D = ActionClips<AnimatorClip2D>;
using AnimatorWeaponAnimations2D = WeaponClips<AnimatorClip2D>;
using AnimatorSkillAnimations2D = SkillClips<AnimatorClip2D>;

} // namespace Fenwyr
