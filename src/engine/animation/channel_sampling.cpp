/*
 * Reads a channel at a time by searching for the keys on either side and mixing their values in
 * the channel's way. Vectors and shape weights go part by part through one scalar routine.
 * Rotations do so only on cubic splines, and otherwise blend as whole quaternions. A channel needs
 * at least one key, with its times in ascending order.
 */
#include "engine/animation/channel_sampling.hpp"

#include "engine/assets/model_data.hpp"

namespace Fenwyr::Engine {
namespace {

using Interpolation = ModelChannel::Interpolation;

/// Keys this close (about 16 degrees) blend along a straight line with no error that could be seen.
constexpr float kNearRotationDot = 0.99f;

/// The two keys around a time.
struct KeySpan {
    std::size_t before = 0;
    std::size_t after = 0;
    float share = 0.0f;
    float seconds = 0.0f;
};

KeySpan FindKeys(const ModelChannel& channel, float time) {
    const std::vector<float>& times = channel.times;
    // Finds the first key later than `time`, so a key exactly at `time` counts as the one before.
    // With keys at 0, 1 and 2, time 1 gives keys 1 and 2 and a share of 0.
    const auto after = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (after == 0) {
        return {};
    }
    const std::size_t before = after - 1;
    if (after == times.size() || channel.interpolation == Interpolation::Step) {
        // The same key on both sides with a share of 0 yields that key's own value, in the cubic
        // formula too.
        return {before, before};
    }
    // Above zero, since the later key lies after `time` and the earlier one does not.
    const float seconds = times[after] - times[before];
    return {before, after, (time - times[before]) / seconds, seconds};
}

float Interpolate(const ModelChannel& channel, const KeySpan& keys, int part) {
    const auto value = [&](std::size_t row) { return channel.values[row * channel.width + part]; };
    const float t = keys.share;
    if (channel.interpolation != Interpolation::CubicSpline) {
        return Math::LerpUnclamped(value(keys.before), value(keys.after), t);
    }
    // A cubic channel has three rows for each key: the arriving tangent, the value and the leaving
    // tangent. The value of key 2 is therefore in row 7.
    const float eased = Math::LerpUnclamped(value(3 * keys.before + 1), value(3 * keys.after + 1), t * t * (3 - 2 * t));
    const float leaving = value(3 * keys.before + 2);
    const float arriving = value(3 * keys.after);
    // The two tangent terms of a Hermite curve with t(1 - t) taken out. The tangents are rates per
    // second, so they are scaled by the time between the keys. At both keys the term is zero.
    return eased + keys.seconds * t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

Quaternion RotationKey(const ModelChannel& channel, std::size_t key) {
    const float* parts = &channel.values[4 * key];
    // The channel stores x, y, z, w, while the quaternion is built with w first.
    return {parts[3], parts[0], parts[1], parts[2]};
}

} // namespace

Vector3 SampleVector(const ModelChannel& channel, float time) {
    const KeySpan keys = FindKeys(channel, time);
    return {Interpolate(channel, keys, 0), Interpolate(channel, keys, 1), Interpolate(channel, keys, 2)};
}

Quaternion SampleRotation(const ModelChannel& channel, float time) {
    const KeySpan keys = FindKeys(channel, time);
    if (channel.interpolation == Interpolation::CubicSpline) {
        // Parts that are blended one by one do not keep unit length, so the result is normalised.
        return Math::Normalized(Quaternion(Interpolate(channel, keys, 3), Interpolate(channel, keys, 0),
                                           Interpolate(channel, keys, 1), Interpolate(channel, keys, 2)));
    }
    const Quaternion from = RotationKey(channel, keys.before);
    const Quaternion to = RotationKey(channel, keys.after);
    // The dot product of unit quaternions is the cosine of half the angle between them: 0.99 is
    // about 8 degrees, so 16 in full.
    const bool areNear = std::abs(glm::dot(from, to)) > kNearRotationDot;
    return areNear ? Math::Lerp(from, to, keys.share) : Math::Slerp(from, to, keys.share);
}

float SampleShapeWeight(const ModelChannel& channel, float time, int shape) {
    return Interpolate(channel, FindKeys(channel, time), shape);
}

} // namespace Fenwyr::Engine
