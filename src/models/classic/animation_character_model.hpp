#pragma once

#include "engine/animation/clip_player.hpp"
#include "models/classic/base_remake_character_model.hpp"

namespace Fenwyr {

/// The simplest 3D model: it cross-fades from one whole-body clip to the next.
class AnimationCharacterModel : public BaseRemakeCharacterModel {
public:
    /// Seconds of fading into each kind of clip.
    float actionClipFadeLength = 0.1f;
    float idleClipFadeLength = 0.1f;
    float moveClipFadeLength = 0.1f;
    float jumpClipFadeLength = 0.1f;
    float fallClipFadeLength = 0.1f;
    float landClipFadeLength = 0.1f;
    float hurtClipFadeLength = 0.1f;
    float deadClipFadeLength = 0.1f;
    float pickupClipFadeLength = 0.1f;
    /// When left empty, the first on the node or below it.
    Engine::Ref<Engine::ClipPlayer> legacyAnimation;

    void Describe(Engine::Fields& fields) override;

    void PlayHitAnimation() override;
    float GetJumpAnimationDuration() const override;
    void PlayJumpAnimation() override;
    void PlayPickupAnimation() override;
    ActionMotion PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                     float playSpeedMultiplier = 1.0f) override;
    ActionMotion PlaySkillCastClip(int dataId, float duration) override;
    ActionMotion PlayWeaponChargeClip(int dataId, bool isLeftHand) override;
    void StopActionAnimation() override;
    void StopSkillCastAnimation() override { StopActionAnimation(); }
    void StopWeaponChargeAnimation() override { StopActionAnimation(); }

protected:
    void SetupComponent() override;
    void SetupClips(const MovementAnimations& record) override;
    void PlayMoveAnimation() override;

private:
    /// Leaves a clip that is playing alone, and plays death only once.
    void CrossFadeLegacyAnimation(std::string_view key, float fadeLength, Engine::WrapMode wrapMode);
    /// The group's clip for the way the character moves, or the idle clip when it stands.
    void CrossFadeMoveAnimaton(ClipGroup idle, ClipGroup move);
    void PlayLandedAnimation();
    void FadeToIdle();
    /// Files a clip under a key and fades to it; nothing without a clip.
    void StartClip(std::string_view key, const SharedClip& clip, Engine::WrapMode wrapMode, float speed = 1.0f);
    Engine::Task<> PlayActionAnimation_LegacyAnimation(ActionAnimation animation, float speed);
    Engine::Task<> PlaySkillCastClip_LegacyAnimation(int dataId, float duration);

    bool _isShowingDeath = false;
    bool _isLanded = true;
};

} // namespace Fenwyr
