#pragma once

#include "engine/audio/audio.hpp"
#include "engine/audio/speaker.hpp"

namespace Fenwyr::Engine {

class AudioSource;

/// One playing of one clip.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    /// Null for a sound at `point`. A source stops its voices when it is disabled.
    const AudioSource* source = nullptr;
    Vector3 point{0.0f};
    float volumeScale = 1.0f;
    bool isOneShot = true;
    bool isPaused = false;
    /// The frame in which a voice is added does not count towards its length.
    bool hasStarted = false;
    float playedSeconds = 0.0f;
    std::optional<Speaker::Channel> channel;
};

/// Keeps every voice, moves them on once a frame, and tells the speaker how they sound.
class Mixer {
public:
    bool isPaused = false;

    static Mixer& Instance();

    /// A voice that is no one-shot replaces its source's earlier one. One without a clip is dropped.
    void Add(Voice voice);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool isSourcePaused);
    bool IsPlaying(const AudioSource& source) const;
    std::vector<Audio::HeardSound> HeardSounds() const;

    void Update(float seconds);

private:
    template <typename Predicate>
    void StopIf(Predicate isStopped);
    SoundMix MixOf(const Voice& voice) const;
    /// Gives whether the voice goes on.
    bool Advance(Voice& voice, float seconds);
    void Render(Voice& voice, const SoundMix& mix);

    std::vector<Voice> _voices;
    std::unique_ptr<Speaker> _speaker;
    bool _hasTriedSpeaker = false;
};

} // namespace Fenwyr::Engine
