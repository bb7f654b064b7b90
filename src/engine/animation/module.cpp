/*
 * Registers the animation types and has all skeleton drivers walked in the animation phase of
 * every frame once this is installed.
 */
#include "engine/animation/module.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/animation/state_machine/animator_controller.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {

void InstallAnimation() {
    RegisterTypes<Animator, AnimatorController, ClipPlayer>();
    Frame::On(Phase::Animation).Add(&SkeletonDriver::AnimateAll);
}

} // namespace Fenwyr::Engine
