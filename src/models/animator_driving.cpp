/*
 * Holds two helpers for animator-driven models: one settles which animator and controller an
 * override table is built on, the other copies the death flag into the animator.
 */
#include "models/animator_driving.hpp"

#include "engine/animation/state_machine/animator_override_controller.hpp"
#include "models/base_character_model.hpp"

namespace Fenwyr {

std::shared_ptr<Engine::AnimatorOverrideController> MakeOverrideController(const BaseCharacterModel& model,
                                                                           Engine::Ref<Engine::Animator>& animator,
                                                                           Engine::AnimatorController* controller) {
    // The reference is the caller's own, so an animator found here stays with it.
    if (!animator) {
        animator = model.FindInChildren<Engine::Animator>();
    }
    if (!controller && animator) {
        controller = animator->Controller();
    }
    if (!animator || !controller) {
        model.WarnOnce("it has no animator with a controller");
    }
    // Even after the warning the caller gets a table, if need be on a null controller.
    return std::make_shared<Engine::AnimatorOverrideController>(controller);
}

void WriteIsDead(Engine::Animator& animator, const BaseCharacterModel& model) {
    animator.SetBool(AnimatorParameters::ANIM_IS_DEAD, model.IsDead());
    if (model.IsDead() && model.HasJustAppeared()) {
        // Normalized time 1 is the end of the state.
        animator.Play(animator.CurrentState(0).nameHash, 0, 1.0f);
    }
}

} // namespace Fenwyr
