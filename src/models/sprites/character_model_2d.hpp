#pragma once

#include "models/sprites/base_character_model_2d.hpp"

namespace Fenwyr {

namespace Engine {
class SpriteRenderer;
}

/// A 2D model that steps through sprites itself, in real time.
class CharacterModel2D : public BaseCharacterModel2D<AnimationClip2D*> {
public:
    FENWYR_MEMBER_ENUM(SampleAnimation, std::uint8_t, Idle, Move, Sprint, Walk, Dead, DefaultAttack, DefaultSkillCast);

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    /// The move set stands in for these, or for the straight directions that they lack.
    CharacterAnimation2D sprintAnimation2D;
    CharacterAnimation2D walkAnimation2D;
    /// What the author's tools preview, and how.
    SampleAnimation sampleAnimation = SampleAnimation::Idle;
    DirectionType2D sampleDirection = DirectionType2D::Down;
    bool sampleAlwaysLoop = true;

    /// Lists the actions `Stop` and `Resume`.
    void Describe(Engine::Fields& fields) override;

    /// Does nothing for the clip that is being shown, even a finished one, nor for one without frames.
    void Play(const AnimationClip2D* clip);
    void Stop() { _isPlaying = false; }
    void Resume() { _isPlaying = _playingAnim != nullptr; }

    ActionMotion PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                     float playSpeedMultiplier = 1.0f) override;
    ActionMotion PlaySkillCastClip(int dataId, float duration) override;
    void StopActionAnimation() override { _playingAction = false; }
    void StopSkillCastAnimation() override { _playingAction = false; }

protected:
    void SetupComponent() override;
    void PlayMoveAnimation() override;

private:
    void Update() override;
    const CharacterAnimation2D& MovementSet() const;
    /// Shows a clip, then stands idle for the pause and a little longer.
    Engine::Task<> RunAction(const AnimationClip2D* clip, float seconds, float pause);

    const AnimationClip2D* _playingAnim = nullptr;
    int _currentFrame = 0;
    double _nextFrameTime = 0.0;
    bool _isPlaying = false;
    bool _playingAction = false;
    /// Seconds before movement may replace the idle clip that follows an action.
    float _transitionToMoveAnim = 0.0f;
};

} // namespace Fenwyr
