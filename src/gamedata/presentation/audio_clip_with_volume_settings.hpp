#pragma once

#include "core/assets/asset_references.hpp"

#include <memory>

namespace Fenwyr {
namespace Engine {
class AudioSource;
class Fields;
struct AudioClip;
} // namespace Engine

/// A sound that plays at a volume drawn from a range.
struct AudioClipWithVolumeSettings {
    std::shared_ptr<Engine::AudioClip> audioClip{};
    AssetReferenceAudioClip addressableAudioClip{};
    float minRandomVolume = 1.0f;
    float maxRandomVolume = 1.0f;

    float GetRandomedVolume() const;
    /// Plays the clip once as a sound effect, as soon as it is loaded.
    void Play(Engine::AudioSource* source) const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
