#pragma once

#include "engine/base/result.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// A sound in memory.
struct AudioClip {
    /// The key that it was loaded by.
    std::string name;
    /// 1 or 2.
    int channels = 1;
    int sampleRate = 44100;
    /// The channels take turns, left first.
    std::vector<std::int16_t> samples;

    /// Loads a WAV file of the content, such as "sounds/hit.wav".
    static Result<std::shared_ptr<AudioClip>> Load(std::string_view key);
    /// Reads a mono or stereo WAV file of 8-, 16-, 24- or 32-bit integers or of 32-bit floats.
    static Result<AudioClip> Decode(std::string_view wav);

    /// In seconds.
    float Length() const;
};

} // namespace Fenwyr::Engine
