/*
 * Plays a character's footsteps and death sound on the client through an audio source that is
 * either already set or made at start. The start step has to come first, since it creates the
 * source and disables the component when there is no client. Each update then reads the entity's
 * state, decides whether a sound is due and checks that playing is possible before a random clip
 * is drawn and scaled by the player's volume setting. Between updates the footsteps keep a timer,
 * and the death sound keeps the last dead state it saw.
 */
#include "entities/character/character_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"

namespace Fenwyr {

void RandomSoundData::Describe(Engine::Fields& fields) {
    fields.Add("randomAudioClips", randomAudioClips);
}

void FootstepSettings::Describe(Engine::Fields& fields) {
    fields.Add("soundData", soundData);
    fields.Add("stepDelay", stepDelay);
    fields.Add("stepThreshold", stepThreshold, Engine::Effect::None);
    fields.Add("randomVolumeMin", randomVolumeMin);
    fields.Add("randomVolumeMax", randomVolumeMax);
    fields.Add("randomPitchMin", randomPitchMin);
    fields.Add("randomPitchMax", randomPitchMax);
}

void EntitySoundComponent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("audioSource", audioSource);
    fields.Add("settingType", settingType);
    fields.Add("otherSettingId", otherSettingId);
}

// True does not promise a source: in batch mode none is created, which is why CanPlay tests the
// pointer again.
bool EntitySoundComponent::StartSound(std::string sourceName) {
    if (!Entity().IsClient()) {
        SetComponentEnabled(false);
        return false;
    }
    if (!audioSource && !Engine::Application::IsBatchMode()) {
        audioSource = Engine::Node::Create(std::move(sourceName), &GetNode()).AddComponent<Engine::AudioSource>();
        audioSource->spatialBlend = 1.0f;
    }
    return true;
}

bool EntitySoundComponent::CanPlay() const {
    return audioSource && !Engine::Application::IsBatchMode() && !Engine::Audio::IsPaused();
}

// Dereferences audioSource unchecked, so callers must ask CanPlay first. An empty clip list is
// silent. Without a sound settings instance the level is 1; otherwise a volume of 0.8 at a level
// of 0.5 plays at 0.4.
void EntitySoundComponent::Play(const RandomSoundData& sounds, float volume) const {
    const auto& clips = sounds.randomAudioClips;
    if (clips.empty()) {
        return;
    }
    const ISoundEffects* volumes = ISoundEffects::Instance;
    const float level = volumes ? volumes->GetVolumeLevel(volumes->SettingIdOf(settingType, otherSettingId)) : 1.0f;
    audioSource->PlayOneShot(clips[Engine::Random::Range(0, static_cast<int>(clips.size()))], volume * level);
}

void CharacterFootstepSoundComponent::Describe(Engine::Fields& fields) {
    EntitySoundComponent::Describe(fields);
    fields.Add("walkFootstepSettings", walkFootstepSettings);
    fields.Add("moveFootstepSettings", moveFootstepSettings);
    fields.Add("sprintFootstepSettings", sprintFootstepSettings);
    fields.Add("crouchFootstepSettings", crouchFootstepSettings);
    fields.Add("crawlFootstepSettings", crawlFootstepSettings);
    fields.Add("swimFootstepSettings", swimFootstepSettings);
    // Described without a name of its own, so these fields sit beside the named sets rather than
    // nested under one.
    _olderSettings.Describe(fields);
}

void CharacterFootstepSoundComponent::EntityStart() {
    if (StartSound("_FootstepAudioSource")) {
        MigrateSettings();
    }
}

// Copies the whole older set, delay and ranges included, and returns true only if it did. A second
// call returns false, because the move set then has clips.
bool CharacterFootstepSoundComponent::MigrateSettings() {
    if (_olderSettings.soundData.randomAudioClips.empty() || !moveFootstepSettings.soundData.randomAudioClips.empty()) {
        return false;
    }
    Engine::Log::Warning(
        "CharacterFootstepSoundComponent",
        "Migration run to setup old footstep settings to new footstep settings due to codes structure changes");
    moveFootstepSettings = _olderSettings;
    return true;
}

void CharacterFootstepSoundComponent::EntityUpdate() {
    // Done before the movement check, so a changed sound setting also reaches the source while the
    // entity stands still.
    if (audioSource) {
        audioSource->mute = ISoundEffects::Instance && !ISoundEffects::Instance->IsSfxOn();
    }
    const MovementState state = Entity().GetMovementState();
    if (!HasDirectionMovement(state)) {
        // Standing still drops the time gathered so far, so the first step after a stop waits a
        // full delay.
        _delayCounter = 0;
        return;
    }
    const FootstepSettings& settings = CurrentFootstepSettings();
    _delayCounter += Engine::Time::DeltaTime();
    // Faster animation shortens the gap: a delay of 0.35 at multiplier 2 gives a step every 0.175
    // seconds.
    if (_delayCounter >= settings.stepDelay / Entity().MoveAnimationSpeedMultiplier()) {
        _delayCounter = 0;
        // In the air the timer has already restarted, so that step is skipped, not postponed until
        // landing.
        if (HasFlag(state, MovementState::IsGrounded) || HasFlag(state, MovementState::IsUnderWater)) {
            PlayFootstep(settings);
        }
    }
}

const FootstepSettings& CharacterFootstepSoundComponent::CurrentFootstepSettings() const {
    // Tested first, so being under water outranks sprinting, crouching and the other gaits.
    if (HasFlag(Entity().GetMovementState(), MovementState::IsUnderWater)) {
        return swimFootstepSettings;
    }
    switch (Entity().GetExtraMovementState()) {
    case ExtraMovementState::IsSprinting:
        return sprintFootstepSettings;
    case ExtraMovementState::IsWalking:
        return walkFootstepSettings;
    case ExtraMovementState::IsCrouching:
        return crouchFootstepSettings;
    case ExtraMovementState::IsCrawling:
        return crawlFootstepSettings;
    default:
        return moveFootstepSettings;
    }
}

void CharacterFootstepSoundComponent::PlayFootstep(const FootstepSettings& settings) const {
    if (CanPlay() && !Entity().MuteFootstepSound() && !Entity().PassengingVehicleEntity()) {
        audioSource->pitch = Engine::Random::Range(settings.randomPitchMin, settings.randomPitchMax);
        Play(settings.soundData, Engine::Random::Range(settings.randomVolumeMin, settings.randomVolumeMax));
    }
}

void CharacterDeathSoundComponent::Describe(Engine::Fields& fields) {
    EntitySoundComponent::Describe(fields);
    fields.Add("soundData", soundData);
}

void CharacterDeathSoundComponent::EntityStart() {
    _character = FindComponent<BaseCharacterEntity>();
    StartSound("_DeathAudioSource");
}

void CharacterDeathSoundComponent::EntityUpdate() {
    const bool isDead = _character && _character->IsDead();
    // The exchange stands first in the condition so that the state is stored on every update. A
    // death while audio is paused is therefore noted and not played later, and coming back to life
    // arms the sound again.
    if (!std::exchange(_dirtyIsDead, isDead) && isDead && CanPlay()) {
        Play(soundData, 1.0f);
    }
}

} // namespace Fenwyr
