/*
 * Passes each call on to the one Mixer, whose `isPaused` is the global pause.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/mixer.hpp"

namespace Fenwyr::Engine::Audio {

// The voice has no source, so the mixer fades it over the default distances.
void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume) {
    Mixer::Instance().Add({.clip = std::move(clip), .point = position, .volumeScale = volume});
}

bool IsPaused() {
    return Mixer::Instance().isPaused;
}

void SetPaused(bool isPaused) {
    Mixer::Instance().isPaused = isPaused;
}

std::vector<HeardSound> HeardSounds() {
    return Mixer::Instance().HeardSounds();
}

} // namespace Fenwyr::Engine::Audio
