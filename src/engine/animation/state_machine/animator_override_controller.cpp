/*
 * Swaps the clips of a controller's motions without changing the controller, by keeping
 * replacements under the hash of the placeholder. ClipOf looks them up by the hash that the
 * controller stored in the motion on loading.
 */
#include "engine/animation/state_machine/animator_override_controller.hpp"

#include "engine/animation/state_machine/animator_controller.hpp"
#include "engine/base/digests.hpp"

namespace Fenwyr::Engine {

void AnimatorOverrideController::SetClip(std::string_view placeholder, std::shared_ptr<AnimationClip> clip) {
    _clipByPlaceholderHash[Digests::StableHash(placeholder)] = std::move(clip);
}

AnimationClip* AnimatorOverrideController::FindClip(std::string_view placeholder) const {
    const auto found = _clipByPlaceholderHash.find(Digests::StableHash(placeholder));
    return found == _clipByPlaceholderHash.end() ? nullptr : found->second.get();
}

const std::shared_ptr<AnimationClip>& AnimatorOverrideController::ClipOf(const AnimatorMotion& motion) const {
    const auto found = _clipByPlaceholderHash.find(motion.placeholderHash);
    // A null replacement counts as none, so setting one brings back the motion's own clip.
    return found != _clipByPlaceholderHash.end() && found->second ? found->second : motion.clip;
}

} // namespace Fenwyr::Engine
