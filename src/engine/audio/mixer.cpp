/*
 * Moves every voice on by a frame and keeps its speaker channel in step. Update calls Advance for
 * each voice, which works out the sound with MixOf, counts the time and, while the voice lasts,
 * calls Render. Time is counted here and not by the speaker, so voices end the same way when no
 * speaker is open. HeardSounds uses the same MixOf, and therefore agrees with what is rendered.
 */
#include "engine/audio/mixer.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr::Engine {
namespace {

// Staying above zero keeps a voice moving towards its end.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3.0f;

/// Where a sound is and how far it carries.
struct Reach {
    Vector3 position;
    float spatialBlend = 1.0f;
    float minDistance = AudioSource::kDefaultMinDistance;
    float maxDistance = AudioSource::kDefaultMaxDistance;
};

/// Not-a-number gives the lower end.
float Within(float value, float lowest, float highest) {
    return value >= lowest ? std::min(value, highest) : lowest;
}

Reach ReachOf(const Voice& voice) {
    const AudioSource* source = voice.source;
    if (!source) {
        return {voice.point};
    }
    return {source->GetNode().Position(), Within(source->spatialBlend, 0.0f, 1.0f), source->minDistance,
            source->maxDistance};
}

/// Falls inversely with distance, and is bent down so that it reaches nothing at the greatest one.
float Loudness(const Reach& reach, float distance) {
    if (distance <= reach.minDistance) {
        return 1.0f;
    }
    // Written so that a distance that is not a number is silent too. For finite distances the
    // divisor below is then positive. With 8 and 60 as the limits, a distance of 34 gives 26 / 52
    // * 8 / 34, about 0.12.
    if (!(distance < reach.maxDistance)) {
        return 0.0f;
    }
    const float fade = (reach.maxDistance - distance) / (reach.maxDistance - reach.minDistance);
    return reach.minDistance / distance * fade;
}

void Place(SoundMix& mix, const Reach& reach, const Node& ears) {
    const Vector3 offset = ears.InverseTransformDirection(reach.position - ears.Position());
    mix.gain *= std::lerp(1.0f, Loudness(reach, glm::length(offset)), reach.spatialBlend);
    if (Math::IsFinite(offset)) {
        // A sound that is only partly placed leans towards straight ahead.
        mix.direction = glm::mix(Vector3(0.0f, 0.0f, 1.0f), Math::Normalized(offset), reach.spatialBlend);
    }
}

} // namespace

Mixer& Mixer::Instance() {
    static Mixer s_mixer;
    return s_mixer;
}

template <typename Predicate>
void Mixer::StopIf(Predicate isStopped) {
    // The channels are stopped first, since erasing a voice loses its channel. The predicate runs
    // twice for a voice with a channel and must answer alike both times.
    for (const Voice& voice : _voices) {
        if (voice.channel && isStopped(voice)) {
            _speaker->Stop(*voice.channel);
        }
    }
    std::erase_if(_voices, isStopped);
}

void Mixer::Add(Voice voice) {
    if (!voice.isOneShot) {
        // This comes before the clip is looked at, so playing a null or empty clip still ends the
        // source's earlier one.
        StopIf([&](const Voice& earlier) { return earlier.source == voice.source && !earlier.isOneShot; });
    }
    // Samples must not be empty, as Advance takes a remainder by the clip's length when looping.
    // Under the global pause only one-shots are dropped; other voices wait.
    if (voice.clip && !voice.clip->samples.empty() && !(isPaused && voice.isOneShot)) {
        _voices.push_back(std::move(voice));
    }
}

void Mixer::Stop(const AudioSource& source) {
    StopIf([&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::SetPaused(const AudioSource& source, bool isSourcePaused) {
    for (Voice& voice : _voices) {
        if (voice.source == &source) {
            voice.isPaused = isSourcePaused;
        }
    }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source == &source && !voice.isPaused; });
}

std::vector<Audio::HeardSound> Mixer::HeardSounds() const {
    std::vector<Audio::HeardSound> sounds;
    for (const Voice& voice : _voices) {
        if (const SoundMix mix = MixOf(voice); !mix.isPaused && mix.gain > 0.0f) {
            sounds.push_back({voice.clip, mix.gain});
        }
    }
    return sounds;
}

void Mixer::Update(float seconds) {
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = Advance(*voice, seconds) ? voice + 1 : _voices.erase(voice);
    }
    if (_speaker) {
        _speaker->Tidy();
    }
}

SoundMix Mixer::MixOf(const Voice& voice) const {
    SoundMix mix{.gain = voice.volumeScale, .isPaused = isPaused || voice.isPaused};
    if (const AudioSource* source = voice.source) {
        mix.gain *= source->mute ? 0.0f : source->volume;
        mix.pitch = Within(source->pitch, kMinPitch, kMaxPitch);
        mix.loops = source->loop && !voice.isOneShot;
    }
    const Reach reach = ReachOf(voice);
    if (const AudioListener* listener = AudioListener::Current(); listener && reach.spatialBlend > 0.0f) {
        Place(mix, reach, listener->GetNode());
    }
    // Clamped after the distance is applied, so a volume of 2 at a loudness of 0.4 still gives
    // 0.8.
    mix.gain = Within(mix.gain, 0.0f, 1.0f);
    return mix;
}

bool Mixer::Advance(Voice& voice, float seconds) {
    const SoundMix mix = MixOf(voice);
    // The exchange stands first so that the first update marks the voice as started even when it
    // is paused.
    if (std::exchange(voice.hasStarted, true) && !mix.isPaused) {
        voice.playedSeconds += seconds * mix.pitch;
    }
    if (mix.loops) {
        // In a clip of 2 seconds, 2.3 seconds become 0.3, so the overshoot is kept.
        voice.playedSeconds = std::fmod(voice.playedSeconds, voice.clip->Length());
    }
    if (voice.playedSeconds < voice.clip->Length()) {
        Render(voice, mix);
        return true;
    }
    if (voice.channel) {
        _speaker->LetFinish(*voice.channel);
    }
    return false;
}

void Mixer::Render(Voice& voice, const SoundMix& mix) {
    if (voice.channel) {
        _speaker->Adjust(*voice.channel, mix);
        return;
    }
    // Channels are few, so a voice takes one only once it can be heard.
    if (mix.isPaused || mix.gain == 0.0f || Application::IsBatchMode()) {
        return;
    }
    // Opening is tried once, so a missing device is not asked for again each frame.
    if (!std::exchange(_hasTriedSpeaker, true)) {
        _speaker = Speaker::Open();
    }
    if (_speaker) {
        // A voice that becomes audible late starts at the time it has already counted.
        voice.channel = _speaker->Start(voice.clip, mix, voice.playedSeconds);
    }
}

} // namespace Fenwyr::Engine
