/*
 * Plays a configured clip at a volume drawn from the settings' range. Play starts a coroutine that
 * gets the clip from the addressable reference or the direct asset, then hands it to ISoundEffects
 * with a freshly drawn volume.
 */
#include "gamedata/presentation/audio_clip_with_volume_settings.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/presentation/sound_effects.hpp"

namespace Fenwyr {
namespace {

// The settings come by value because the coroutine may still be waiting for the clip after the
// caller's object is gone.
Engine::Task<> PlayWhenLoaded(AudioClipWithVolumeSettings settings, Engine::Ref<Engine::AudioSource> source) {
    const auto clip = co_await AddressableAssetsManager::GetOrLoadObjectAsyncOrUseAsset(settings.addressableAudioClip,
                                                                                        settings.audioClip);
    // Both are tested only after the wait; a missing clip or source plays nothing.
    if (clip && source) {
        ISoundEffects::Play(clip, *source, settings.GetRandomedVolume());
    }
}

} // namespace

float AudioClipWithVolumeSettings::GetRandomedVolume() const {
    return Engine::Random::Range(minRandomVolume, maxRandomVolume);
}

void AudioClipWithVolumeSettings::Play(Engine::AudioSource* source) const {
    PlayWhenLoaded(*this, source);
}

void AudioClipWithVolumeSettings::Describe(Engine::Fields& fields) {
    fields.Add("audioClip", audioClip);
    fields.Add("addressableAudioClip", addressableAudioClip);
    fields.Add("minRandomVolume", minRandomVolume);
    fields.Add("maxRandomVolume", maxRandomVolume);
}

} // namespace Fenwyr
