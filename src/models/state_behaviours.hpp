#pragma once

#include "engine/animation/state_machine/state_behaviour.hpp"

#include <vector>

namespace Fenwyr {

class BaseGameEntity;

/// Roots the character from some way into its state until the state is left.
class PauseMovementBehaviour final : public Engine::StateBehaviour {
public:
    /// A share of the state's length.
    float minNormalizedTime = 0.15f;

    void Describe(Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    void ValidateCanMove(bool& canMove) const;

    Engine::Ref<BaseGameEntity> _entity;
    float _normalizedTime = 0.0f;
};

/// Tells the character when the hits of its state come, for actions whose timing the model does not know.
class PrepareActionDurationsBehaviour final : public Engine::StateBehaviour {
public:
    /// Shares of the state's length; without any there is one hit, halfway.
    std::vector<float> triggerDurationRates;

    void Describe(Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

} // namespace Fenwyr
