/*
 * Finds a clip in a model file by its key, and tells sampling how long it is and which channels it
 * has. A clip from a model shares ownership of the whole model, so it can point straight at the
 * animation inside it. A sprite clip leaves that pointer null and works from its list of frames
 * instead.
 */
#include "engine/animation/animation_clip.hpp"

#include "engine/assets/model_data.hpp"
#include "engine/base/objects/fields.hpp"

#include <fmt/core.h>

namespace Fenwyr::Engine {

AnimationClip::AnimationClip(std::shared_ptr<const ModelData> model, const ModelAnimation& animation)
    : name(animation.name), loops(animation.loops), _model(std::move(model)), _animation(&animation) {}

Result<std::shared_ptr<AnimationClip>> AnimationClip::Load(std::string_view key) {
    const Result<std::shared_ptr<ModelData>> model = ModelData::Load(key);
    if (!model) {
        return Failure{model.Reason()};
    }
    const ModelKey parts = ModelKey::Split(key);
    const ModelAnimation* animation = (*model)->FindAnimation(parts.piece);
    if (!animation) {
        return Failure{fmt::format("{} has no clip \"{}\"", parts.file, parts.piece)};
    }
    return std::make_shared<AnimationClip>(*model, *animation);
}

const std::shared_ptr<AnimationClip>& AnimationClip::Empty() {
    // Made on first use and shared from then on, so a pointer to it, such as a graph puts in its
    // mix, stays valid.
    static const auto empty = std::make_shared<AnimationClip>();
    return empty;
}

void AnimationClip::Describe(Fields& fields) {
    fields.Add("frames", frames);
    fields.Add("framesPerSecond", framesPerSecond);
    fields.Add("loops", loops);
    fields.Add("name", name);
}

float AnimationClip::Length() const {
    if (_animation) {
        return _animation->length;
    }
    // Twelve frames at 10 per second last 1.2 seconds. A rate of zero or less gives 0 instead of
    // dividing by it.
    return framesPerSecond > 0.0f ? static_cast<float>(frames.size()) / framesPerSecond : 0.0f;
}

std::span<const ModelChannel> AnimationClip::Channels() const {
    return _animation ? std::span(_animation->channels) : std::span<const ModelChannel>();
}

// Only for a channel of this clip's own model, whose nodes the channel's index counts.
const std::string& AnimationClip::TargetOf(const ModelChannel& channel) const {
    return _model->nodes[channel.node].name;
}

} // namespace Fenwyr::Engine
