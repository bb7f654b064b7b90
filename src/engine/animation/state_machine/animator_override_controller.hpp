#pragma once

#include "engine/animation/animation_clip.hpp"

#include <unordered_map>

namespace Fenwyr::Engine {

class AnimatorController;
struct AnimatorMotion;

/// A controller with other clips in place of its placeholders. Changes show at once, also in a state that is playing.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(AnimatorController* base) : _base(base) {}

    AnimatorController* Base() const { return _base; }

    /// No clip clears the override.
    void SetClip(std::string_view placeholder, std::shared_ptr<AnimationClip> clip);
    /// Null when it is not overridden.
    AnimationClip* FindClip(std::string_view placeholder) const;
    /// The override, or else the motion's own clip, which may be none.
    const std::shared_ptr<AnimationClip>& ClipOf(const AnimatorMotion& motion) const;

private:
    AnimatorController* _base;
    std::unordered_map<int, std::shared_ptr<AnimationClip>> _clipByPlaceholderHash;
};

} // namespace Fenwyr::Engine
