#pragma once

#include <memory>

namespace Fenwyr {
namespace Engine {
class AudioSource;
struct AudioClip;
} // namespace Engine

/// Plays sound effects at the player's volume setting.
class ISoundEffects {
public:
    /// Filled by the audio manager while it exists.
    static inline ISoundEffects* Instance = nullptr;

    /// Plays the clip once on the source; at full volume without an instance, and not at all in batch mode or a pause.
    static void Play(const std::shared_ptr<Engine::AudioClip>& clip, Engine::AudioSource& source,
                     float volumeScale = 1.0f);

    virtual ~ISoundEffects() = default;
    virtual float SfxVolumeLevel() const = 0;
};

} // namespace Fenwyr
