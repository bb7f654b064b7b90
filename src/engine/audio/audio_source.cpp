/*
 * Offers a source's controls and leaves the playing to the Mixer, which holds the voices and reads
 * the source's fields anew for each mix. Play and PlayOneShot add voices tied to this source; the
 * other controls act on all of its voices.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/base/objects/fields.hpp"

namespace Fenwyr::Engine {

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("mute", mute);
    fields.Add("loop", loop);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("spatialBlend", spatialBlend);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
    fields.Action("Play", this, &AudioSource::Play);
    fields.Action("Pause", this, &AudioSource::Pause);
    fields.Action("UnPause", this, &AudioSource::UnPause);
    fields.Action("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
    if (IsActiveAndEnabled()) {
        Mixer::Instance().Add({.clip = clip, .source = this, .isOneShot = false});
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (IsActiveAndEnabled()) {
        Mixer::Instance().Add({.clip = std::move(oneShot), .source = this, .volumeScale = volumeScale});
    }
}

void AudioSource::Pause() {
    Mixer::Instance().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    Mixer::Instance().SetPaused(*this, false);
}

void AudioSource::Stop() {
    Mixer::Instance().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Instance().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

// Voices hold a bare pointer to this source, so they must be gone before it is. Play and
// PlayOneShot refuse while it is disabled, so they add none after this.
void AudioSource::OnDisable() {
    Stop();
}

} // namespace Fenwyr::Engine
