/*
 * Runs one effect from its start to its return to the pool, with `_destroyTime` as the clock for
 * both its run and its fade. Play sets that time, or none for a loop, and DestroyEffect replaces
 * it. Update compares it with scaled time, and also starts the fade when the followed node is
 * gone. PushBack makes a pooled effect forget its target, so that the next use begins without one.
 */
#include "models/effects/game_effect.hpp"

#include "core/pool_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"

namespace Fenwyr {

void GameEffect::Describe(Engine::Fields& fields) {
    PoolDescriptor::Describe(fields);
    fields.Add("destroyOnServer", destroyOnServer);
    fields.Add("effectSocket", effectSocket);
    fields.Add("isLoop", isLoop);
    fields.Add("lifeTime", lifeTime);
    fields.Add("playMode", playMode);
    fields.Add("settingType", settingType);
    fields.Add("otherSettingId", otherSettingId);
    fields.Add("randomSoundEffects", randomSoundEffects);
    fields.Action("Play", this, &GameEffect::Play);
    fields.Action("DestroyEffect", this, &GameEffect::DestroyEffect);
}

std::string GameEffect::SettingId() const {
    return ISoundEffects::Instance ? ISoundEffects::Instance->SettingIdOf(settingType, otherSettingId) : otherSettingId;
}

const FxCollection& GameEffect::GetFxCollection() {
    return _fxCollection ? *_fxCollection : _fxCollection.emplace(GetNode());
}

void GameEffect::SetFollowingTarget(Engine::Node* target) {
    if (target) {
        _followingTarget = target;
        _targetLife = target->Life();
        _intendsToFollow = true;
    }
}

void GameEffect::OnCreate() {
    // The source is needed only in this mode and where sound is played at all. One that is already
    // on the node is used with its own settings.
    if (playMode != PlayMode::PlayClipAtAudioSource || Engine::Application::IsBatchMode()) {
        return;
    }
    _audioSource = FindComponent<Engine::AudioSource>();
    if (!_audioSource) {
        _audioSource = GetNode().AddComponent<Engine::AudioSource>();
        _audioSource->spatialBlend = 1.0f;
        _audioSource->playOnAwake = false;
    }
}

void GameEffect::Play() {
    const double now = Engine::Time::PreciseScaledTime();
    if (Engine::Application::IsBatchMode()) {
        // Due at once: the next Update puts the effect away, with nothing shown or sounded.
        _destroyTime = now;
        return;
    }
    GetNode().SetActive(true);
    // With a `lifeTime` of 2, a play at 10 ends at 12, and a DestroyEffect at 11 moves the end to
    // 13. A loop has no end until DestroyEffect sets one.
    _destroyTime = isLoop ? std::nullopt : std::optional(now + lifeTime);
    // The parts go first, because playing them resets the volume and the loop flag of every audio source.
    GetFxCollection().Play();
    PlayRandomSound();
}

void GameEffect::PlayRandomSound() {
    if (randomSoundEffects.empty() || Engine::Audio::IsPaused()) {
        return;
    }
    const auto& clip = randomSoundEffects[Engine::Random::Range(0, static_cast<int>(randomSoundEffects.size()))];
    const float volume = ISoundEffects::Instance ? ISoundEffects::Instance->GetVolumeLevel(SettingId()) : 1.0f;
    if (playMode == PlayMode::PlayClipAtPoint) {
        Engine::Audio::PlayClipAtPoint(clip, GetNode().Position(), volume);
    } else if (_audioSource) {
        _audioSource->clip = clip;
        _audioSource->volume = volume;
        _audioSource->loop = isLoop;
        _audioSource->Play();
    }
}

void GameEffect::Update() {
    // An effect that was never played is put away as well, since `_destroyTime` starts at 0.
    if (_destroyTime && *_destroyTime <= Engine::Time::PreciseScaledTime()) {
        PushBack();
    } else if (_intendsToFollow && !FollowingTarget()) {
        DestroyEffect();
    }
}

void GameEffect::LateUpdate() {
    // After animation and movement, or an effect in a hand would trail it by a frame.
    if (const Engine::Node* target = FollowingTarget()) {
        GetNode().SetPositionAndRotation(target->Position(), target->Rotation());
    }
}

void GameEffect::DestroyEffect() {
    GetFxCollection().SetLoop(false);
    _destroyTime = Engine::Time::PreciseScaledTime() + lifeTime;
    // Update would otherwise call this again on each frame after the target is gone, and the end
    // would keep moving away.
    _intendsToFollow = false;
}

void GameEffect::DestroyOnServer() {
    // The list is emptied before its nodes are destroyed, so a second call finds nothing to do.
    for (Engine::Node* part : std::exchange(destroyOnServer, {})) {
        if (part) {
            Engine::DestroyNow(*part);
        }
    }
}

void GameEffect::InitPrefab() {
    GetFxCollection().InitPrefab();
    PoolDescriptor::InitPrefab();
}

void GameEffect::OnGetInstance() {
    Play();
    PoolDescriptor::OnGetInstance();
}

void GameEffect::PushBack() {
    // An idle effect is left alone, so a repeated call does not hand it back twice.
    if (IsIdle()) {
        return;
    }
    OnPushBack();
    // An effect without a pool keeps its target, and Play can show it again because it switches
    // the node on.
    if (!ObjectPrefab()) {
        GetNode().SetActive(false);
        return;
    }
    _targetLife = {};
    _intendsToFollow = false;
    PoolSystem::PushBack(this);
}

} // namespace Fenwyr
