/*
 * Lists the enabled listeners in the order of enabling; when the last is disabled, the one before
 * it counts again.
 */
#include "engine/audio/audio_listener.hpp"

#include <vector>

namespace Fenwyr::Engine {
namespace {

std::vector<AudioListener*> s_enabled;

} // namespace

AudioListener* AudioListener::Current() {
    return s_enabled.empty() ? nullptr : s_enabled.back();
}

void AudioListener::OnEnable() {
    s_enabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(s_enabled, this);
}

} // namespace Fenwyr::Engine
