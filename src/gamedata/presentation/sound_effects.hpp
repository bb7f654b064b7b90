#pragma once

#include "engine/base/objects/enum.hpp"

#include <memory>
#include <string>

namespace Fenwyr {
namespace Engine {
class AudioSource;
struct AudioClip;
} // namespace Engine

/// The volume group of a sound; `Other` is named by an id of its own.
FENWYR_ENUM(AudioComponentSettingType, std::uint8_t, Master, Bgm, Sfx, Ambient, Other);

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
    virtual bool IsSfxOn() const = 0;
    /// The id of a group's volume setting; `otherSettingId` for `Other`.
    virtual std::string SettingIdOf(AudioComponentSettingType type, const std::string& otherSettingId) const = 0;
    virtual float GetVolumeLevel(const std::string& settingId) const = 0;
};

/// A component that plays a sound at its group's volume, as the effect that it is part of sees it.
class IAudioSourceSetter {
public:
    virtual ~IAudioSourceSetter() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// From here on it plays neither at creation nor when enabled.
    virtual void PlayOnlyOnRequest() = 0;
};

} // namespace Fenwyr
