/*
 * Two state behaviours tie animation to gameplay. The first listens to the entity's movement check
 * from enter to exit and refuses movement once the state has played far enough, using the progress
 * that each update stores. The second acts only on enter, handing the action manager the hit
 * timing and the state's length.
 */
#include "models/state_behaviours.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/base/base_game_entity.hpp"
#include "entities/combat/actions/action_manager.hpp"
#include "models/trigger_gaps.hpp"

namespace Fenwyr {

void PauseMovementBehaviour::Describe(Engine::Fields& fields) {
    StateBehaviour::Describe(fields);
    fields.Add("minNormalizedTime", minNormalizedTime);
}

void PauseMovementBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    if (!_entity) {
        _entity = animator.FindInParents<BaseGameEntity>();
    }
    if (_entity) {
        _entity->onCanMoveValidated.Add(this, &PauseMovementBehaviour::ValidateCanMove);
    }
    // Taken on enter too, so that a check before the first update does not read the previous
    // visit's progress.
    _normalizedTime = state.normalizedTime;
}

void PauseMovementBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    _normalizedTime = state.normalizedTime;
}

void PauseMovementBehaviour::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    if (_entity) {
        _entity->onCanMoveValidated.RemoveAll(this);
    }
}

void PauseMovementBehaviour::ValidateCanMove(bool& canMove) const {
    // Only ever writes false, so a refusal by another listener stands.
    if (_normalizedTime >= minNormalizedTime) {
        canMove = false;
    }
}

void PrepareActionDurationsBehaviour::Describe(Engine::Fields& fields) {
    StateBehaviour::Describe(fields);
    fields.Add("triggerDurationRates", triggerDurationRates);
}

void PrepareActionDurationsBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) {
    if (auto* actions = animator.FindInParents<CharacterActionComponentManager>()) {
        // With a length of 2 and rates 0.25 and 0.75, the times 0.5 and 1.5 become gaps 0.5 and
        // 1.0.
        actions->SetPreparingActionDurations(ToTriggerGaps(TriggerTimes(state.length, triggerDurationRates, 0.5f)),
                                             state.length);
    }
}

} // namespace Fenwyr
