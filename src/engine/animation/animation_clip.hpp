#pragma once

#include "engine/base/result.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

class Fields;
struct ModelAnimation;
struct ModelChannel;
struct ModelData;

/// A shared piece of motion: an animation of a model file, or a run of sprites.
///
/// It finds the nodes that it moves by their names, so it drives any model whose bones are named alike. Whatever it
/// does to the position of the bone called "Root" is root motion: that moves the character, not the bone.
///
/// Authored data gives a key such as "models/human.glb#Walk", or the fields of a sprite clip in place.
class AnimationClip {
public:
    std::string name;
    /// Otherwise it holds its last frame.
    bool loops = false;
    /// Keys of sprites, shown in turn in the field `sprite` of the first component that has one.
    std::vector<std::string> frames;
    float framesPerSecond = 10.0f;

    AnimationClip() = default;
    /// `animation` is one of the model's own.
    AnimationClip(std::shared_ptr<const ModelData> model, const ModelAnimation& animation);

    static Result<std::shared_ptr<AnimationClip>> Load(std::string_view key);
    /// Has no length and moves nothing.
    static const std::shared_ptr<AnimationClip>& Empty();

    void Describe(Fields& fields);

    /// Seconds.
    float Length() const;

    std::span<const ModelChannel> Channels() const;
    /// The name of the node that one of its channels moves.
    const std::string& TargetOf(const ModelChannel& channel) const;

private:
    std::shared_ptr<const ModelData> _model;
    const ModelAnimation* _animation = nullptr;
};

} // namespace Fenwyr::Engine
