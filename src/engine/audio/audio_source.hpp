#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

/// Plays sounds from its node's place. A change to a field is heard in the same frame; disabling it stops its sounds.
class AudioSource final : public Component {
public:
    /// A sound is at its full volume up to this distance, and silent from the next.
    static constexpr float kDefaultMinDistance = 8.0f;
    static constexpr float kDefaultMaxDistance = 60.0f;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    /// Repeats `clip`; one-shots never repeat.
    bool loop = false;
    /// Plays `clip` each time the source is enabled.
    bool playOnAwake = true;
    /// From 0, the same everywhere like music, to 1, fading with distance and coming from a side.
    float spatialBlend = 0.0f;
    float minDistance = kDefaultMinDistance;
    float maxDistance = kDefaultMaxDistance;

    void Describe(Fields& fields) override;

    /// Plays `clip` from its start. Does nothing without one or while disabled.
    void Play();
    /// Plays a clip once over whatever is playing, at `volume` times the scale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    /// These three act on the one-shots too.
    void Pause();
    void UnPause();
    void Stop();
    /// Whether `clip` or a one-shot is under way and not paused by `Pause`.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr::Engine
