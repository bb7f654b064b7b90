#pragma once

#include "engine/base/math/math.hpp"

#include <memory>
#include <vector>

namespace Fenwyr::Engine {

struct AudioClip;

/// Sound as a whole. Sounds last by the frames' unscaled time, so the game behaves the same with no sound device.
namespace Audio {

/// Plays a clip once at a place in the world, with nothing to clean up afterwards.
void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume = 1.0f);

/// The global pause holds every sound where it is. One-shots asked for meanwhile are dropped.
bool IsPaused();
void SetPaused(bool isPaused);

/// A sound that is playing, and how loud it is at the listener, from 0 to 1.
struct HeardSound {
    std::shared_ptr<AudioClip> clip;
    float gain = 0.0f;
};

/// What a player would hear now, oldest first.
std::vector<HeardSound> HeardSounds();

} // namespace Audio
} // namespace Fenwyr::Engine
