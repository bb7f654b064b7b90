/*
 * Writes one clip at one moment into a pose. The growing time is first wrapped into the clip's
 * length, and each track then samples its channel there and stores the value on its bone. Root
 * motion is worked out apart from the tracks, from the previous and the current time, and a sprite
 * clip picks a frame.
 */
#include "engine/animation/bound_clip.hpp"

#include "engine/animation/channel_sampling.hpp"
#include "engine/assets/model_data.hpp"

namespace Fenwyr::Engine {
namespace {

using Property = ModelChannel::Property;

/// A time as whole passes and the seconds into the next.
struct ClipTime {
    float passes = 0.0f;
    float seconds = 0.0f;
};

ClipTime Wrap(double time, float length, bool loops) {
    // Without looping the time stops at either end. A clip of no length also goes this way, as the
    // division below needs a length.
    if (!loops || length <= 0.0f) {
        return {0.0f, Math::Clamp(static_cast<float>(time), 0.0f, length)};
    }
    // With a length of 2, time 5 is 2 passes and 1 second. Rounding down makes -0.5 into -1 passes
    // and 1.5 seconds, so playing backwards wraps too. Doubles keep the remainder exact enough
    // however large the time grows.
    const double passes = std::floor(time / length);
    return {static_cast<float>(passes), static_cast<float>(time - passes * length)};
}

void SampleTrack(const BoundClip::Track& track, float time, Pose& pose) {
    const ModelChannel& channel = *track.channel;
    BonePose& bone = pose.bones[track.bone];
    switch (channel.property) {
    case Property::Position:
        bone.position = SampleVector(channel, time);
        break;
    case Property::Rotation:
        bone.rotation = SampleRotation(channel, time);
        break;
    case Property::Scale:
        bone.scale = SampleVector(channel, time);
        break;
    case Property::BlendShapeWeights:
        for (int shape = 0; shape < channel.width; ++shape) {
            pose.Shape(track.bone, shape) = SampleShapeWeight(channel, time, shape);
        }
        break;
    }
}

void SubtractFirstFrame(const BoundClip::Track& track, Pose& pose) {
    const ModelChannel& channel = *track.channel;
    BonePose& bone = pose.bones[track.bone];
    switch (channel.property) {
    case Property::Position:
        bone.position -= SampleVector(channel, 0.0f);
        break;
    case Property::Rotation:
        // The inverse goes on the left, so that the first frame's rotation times this change gives
        // the sampled rotation back.
        bone.rotation = Math::Inverse(SampleRotation(channel, 0.0f)) * bone.rotation;
        break;
    case Property::Scale:
        // A change of scale is centred on one, not zero: from 2 in the first frame to 2.5 now
        // gives 1.5, and no change gives 1.
        bone.scale += Math::kOne - SampleVector(channel, 0.0f);
        break;
    case Property::BlendShapeWeights:
        for (int shape = 0; shape < channel.width; ++shape) {
            pose.Shape(track.bone, shape) -= SampleShapeWeight(channel, 0.0f, shape);
        }
        break;
    }
}

} // namespace

void BoundClip::Sample(const WeightedClip& moment, bool isAdditive, Pose& pose) const {
    const float length = clip->Length();
    const ClipTime now = Wrap(moment.time, length, moment.loops);
    for (const Track& track : tracks) {
        SampleTrack(track, now.seconds, pose);
        // This must follow the track's own sample, because it subtracts from the value just
        // written.
        if (isAdditive) {
            SubtractFirstFrame(track, pose);
        }
    }
    if (rootMotion) {
        const ClipTime before = Wrap(moment.previousTime, length, moment.loops);
        const Vector3 eachPass = SampleVector(*rootMotion, length) - SampleVector(*rootMotion, 0.0f);
        // The passes in between are added back, or a loop would jump to its start. Walking 2 units
        // evenly in 1 second, the step from 0.9 to 1.1 gives 0.2 - 1.8 + 2 * 1 = 0.4.
        pose.rootMotion = SampleVector(*rootMotion, now.seconds) - SampleVector(*rootMotion, before.seconds) +
                          eachPass * (now.passes - before.passes);
    }
    if (!frames.empty()) {
        const int last = static_cast<int>(frames.size()) - 1;
        // Of 8 frames at 10 per second, 0.35 seconds shows index 3. A clip held at its end, 0.8
        // seconds, would ask for index 8 and is kept at 7. The pose points into this list, so the
        // list must outlive that use.
        pose.frame = &frames[Math::Clamp(Math::FloorToInt(now.seconds * clip->framesPerSecond), 0, last)];
    }
}

} // namespace Fenwyr::Engine
