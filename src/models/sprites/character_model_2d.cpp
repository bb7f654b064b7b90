/*
 * Plays sprite clips by its own clock and decides which clip may show. Play selects a clip, and
 * Update later puts its frames on the renderer one at a time. PlayMoveAnimation ranks the claims:
 * death comes first, then a running action, then a short idle, then movement. RunAction holds
 * movement off through _playingAction, so whatever stops the routine must also clear that flag.
 */
#include "models/sprites/character_model_2d.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"

namespace Fenwyr {
namespace {

/// Keeps a clip that is replaced again at once, as in a quick turn, from flashing up.
constexpr float kFirstFrameDelay = 0.025f;
// In seconds, counted down by PlayMoveAnimation.
constexpr float kIdleAfterAction = 0.25f;

void CompleteFrom(CharacterAnimation2D& set, const CharacterAnimation2D& standIn) {
    if (set.IsEmpty()) {
        set = standIn;
    }
    for (const auto direction : {&CharacterAnimation2D::down, &CharacterAnimation2D::up, &CharacterAnimation2D::left,
                                 &CharacterAnimation2D::right}) {
        if (!(set.*direction)) {
            set.*direction = standIn.*direction;
        }
    }
}

} // namespace

void CharacterModel2D::Describe(Engine::Fields& fields) {
    BaseCharacterModel2D::Describe(fields);
    fields.Add("spriteRenderer", spriteRenderer);
    fields.Add("sprintAnimation2D", sprintAnimation2D);
    fields.Add("walkAnimation2D", walkAnimation2D);
    fields.Add("sampleAnimation", sampleAnimation, Engine::Effect::None);
    fields.Add("sampleDirection", sampleDirection, Engine::Effect::None);
    fields.Add("sampleAlwaysLoop", sampleAlwaysLoop, Engine::Effect::None);
    fields.Action("Stop", this, &CharacterModel2D::Stop);
    fields.Action("Resume", this, &CharacterModel2D::Resume);
}

void CharacterModel2D::SetupComponent() {
    CompleteFrom(sprintAnimation2D, moveAnimation2D);
    CompleteFrom(walkAnimation2D, moveAnimation2D);
    if (!spriteRenderer) {
        WarnOnce("it has no sprite renderer");
    }
}

void CharacterModel2D::Play(const AnimationClip2D* clip) {
    // Movement asks for its clip again on each pass, and without the second test it would restart
    // forever. A finished clip counts as playing too, so a death clip rests on its last frame.
    if (!clip || clip == _playingAnim || clip->Length() <= 0.0f) {
        return;
    }
    _playingAnim = clip;
    // One before the first frame, as Update advances before it shows.
    _currentFrame = -1;
    _isPlaying = true;
    _nextFrameTime = Engine::Time::PreciseUnscaledTime() + kFirstFrameDelay;
    if (spriteRenderer) {
        spriteRenderer->flipX = clip->flipX;
        spriteRenderer->flipY = clip->flipY;
    }
}

void CharacterModel2D::Update() {
    if (!_isPlaying) {
        // Moves the deadline along while stopped, so that Resume finds as much of the frame left
        // as there was.
        _nextFrameTime += Engine::Time::UnscaledDeltaTime();
        return;
    }
    const double now = Engine::Time::PreciseUnscaledTime();
    if (!spriteRenderer || now < _nextFrameTime) {
        return;
    }
    const int frameCount = static_cast<int>(_playingAnim->frames.size());
    // With four frames, frame 3 stays on show when a clip that does not loop ends here; a looping
    // one goes on to 4 % 4 = 0.
    if (_currentFrame + 1 >= frameCount && !_playingAnim->loop) {
        _isPlaying = false;
        return;
    }
    _currentFrame = (_currentFrame + 1) % frameCount;
    spriteRenderer->sprite = _playingAnim->frames[_currentFrame];
    // At 5 frames per second the next is due in 0.2 seconds. It counts from now, so a late update
    // delays the clip instead of skipping frames.
    _nextFrameTime = now + 1.0f / _playingAnim->framesPerSec;
}

void CharacterModel2D::PlayMoveAnimation() {
    if (IsDead()) {
        // A routine left running would put the idle clip over the death clip when its wait ended.
        StopActionRoutine();
        _transitionToMoveAnim = 0.0f;
        Play(Facing(deadAnimation2D));
        return;
    }
    if (_playingAction) {
        return;
    }
    // Nothing is played during the countdown, which leaves the idle clip from RunAction on show.
    // At 0.1 seconds a pass, 0.25 is used up after three passes and the fourth plays movement.
    if (_transitionToMoveAnim > 0.0f) {
        _transitionToMoveAnim -= Engine::Time::DeltaTime();
    } else {
        Play(Facing(MovementSet()));
    }
}

const CharacterAnimation2D& CharacterModel2D::MovementSet() const {
    // Standing still is idle even if the extra state says sprinting.
    if (!HasDirectionMovement(GetMovementState())) {
        return idleAnimation2D;
    }
    switch (GetExtraMovementState()) {
    case ExtraMovementState::IsWalking:
        return walkAnimation2D;
    case ExtraMovementState::IsSprinting:
        return sprintAnimation2D;
    default:
        return moveAnimation2D;
    }
}

ActionMotion CharacterModel2D::PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                                   float playSpeedMultiplier) {
    StopActionRoutine();
    const ActionAnimation2D* animation = GetActionAnimation(animActionType, dataId);
    if (const AnimationClip2D* clip = animation ? Facing(*animation) : nullptr) {
        const float speed = UsableSpeed(playSpeedMultiplier);
        PlaySound(animation->GetRandomAudioClip());
        // The pause shrinks with the speed as well: 1.2 seconds of clip and 0.4 of pause become
        // 0.6 and 0.2 at speed 2.
        _actionRoutine = RunAction(clip, clip->Length() / speed, animation->extraDuration / speed);
    }
    return {};
}

ActionMotion CharacterModel2D::PlaySkillCastClip(int dataId, float duration) {
    StopActionRoutine();
    if (const AnimationClip2D* clip = Facing(GetSkillCastAnimation(dataId))) {
        // The duration is the caller's: a looping clip repeats until then, and any other rests on
        // its last frame.
        _actionRoutine = RunAction(clip, duration, 0.0f);
    }
    return {};
}

Engine::Task<> CharacterModel2D::RunAction(const AnimationClip2D* clip, float seconds, float pause) {
    _playingAction = true;
    Play(clip);
    co_await Engine::RealSeconds(seconds);
    // The direction is read after the wait, so a turn made during the action counts.
    Play(Facing(idleAnimation2D));
    if (pause > 0.0f) {
        co_await Engine::RealSeconds(pause);
    }
    // Reached only if the routine runs to its end; one that is stopped sets no such delay.
    _transitionToMoveAnim = kIdleAfterAction;
    _playingAction = false;
}

} // namespace Fenwyr
