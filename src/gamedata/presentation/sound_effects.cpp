/*
 * Plays a one-shot at the effect volume times the caller's scale, so a level of 0.5 and a scale of
 * 0.8 reach the source as 0.4.
 */
#include "gamedata/presentation/sound_effects.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/application.hpp"

namespace Fenwyr {

void ISoundEffects::Play(const std::shared_ptr<Engine::AudioClip>& clip, Engine::AudioSource& source,
                         float volumeScale) {
    if (clip && !Engine::Application::IsBatchMode() && !Engine::Audio::IsPaused()) {
        source.PlayOneShot(clip, (Instance ? Instance->SfxVolumeLevel() : 1.0f) * volumeScale);
    }
}

} // namespace Fenwyr
