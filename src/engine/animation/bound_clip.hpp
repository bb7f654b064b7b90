#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/pose.hpp"

namespace Fenwyr::Engine {

/// One clip's part in a layer's pose.
struct WeightedClip {
    /// Never null, and holds a clip.
    const std::shared_ptr<AnimationClip>* clip = nullptr;
    float weight = 1.0f;
    /// Seconds, growing across loops. The root motion is what lies between the two times.
    double time = 0.0;
    double previousTime = 0.0;
    bool loops = false;
};

/// A clip whose channels have been matched to the bones of one skeleton.
struct BoundClip {
    struct Track {
        const ModelChannel* channel;
        int bone;
    };

    std::shared_ptr<AnimationClip> clip;
    std::vector<Track> tracks;
    const ModelChannel* rootMotion = nullptr;
    std::vector<std::shared_ptr<void>> frames;

    /// Writes what the clip moves into a pose, and leaves the rest. An additive sample is the change from its first
    /// frame.
    void Sample(const WeightedClip& moment, bool isAdditive, Pose& pose) const;
};

} // namespace Fenwyr::Engine
