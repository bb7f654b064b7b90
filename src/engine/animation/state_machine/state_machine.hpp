#pragma once

#include "engine/animation/bound_clip.hpp"
#include "engine/animation/cross_fader.hpp"
#include "engine/animation/state_machine/animator_controller.hpp"
#include "engine/animation/state_machine/animator_override_controller.hpp"

namespace Fenwyr::Engine {

class Skeleton;

/// One animator's run through a controller: its parameters, its current states and its copies of the behaviours.
class StateMachine {
public:
    /// `clips` has a base controller.
    StateMachine(Animator& animator, std::shared_ptr<const AnimatorOverrideController> clips);

    /// Null for a name that the controller lacks. Every kind fits a double exactly.
    double* FindParameter(int nameHash);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    AnimatorStateInfo CurrentState(int layer);
    void Play(int stateHash, int layer, float normalizedTime);

    /// Moves time on, takes at most one transition on each layer and calls the behaviours.
    void Advance(float deltaTime);
    void BlendInto(Skeleton& skeleton);
    /// Leaves the current states.
    void Stop();

private:
    using Callback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    struct Playback {
        int state = 0;
        /// Normalised.
        double time = 0.0;
        double previousTime = 0.0;
        float weight = 0.0f;
    };

    struct Layer {
        CrossFader<Playback> fader;
        /// For each state.
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
        /// Whether the current state's behaviours have been entered and not yet left.
        bool isEntered = false;
    };

    void AdvanceLayer(int layer, float deltaTime);
    const AnimatorTransition* ChooseTransition(int layer) const;
    bool Holds(const AnimatorTransition& transition, const Playback& current) const;
    void NoteTriggers(const AnimatorTransition& transition);
    void Switch(int layer, int state, double time, float fadeSeconds);
    void Enter(int layer);
    void Exit(int layer);
    void Notify(int layer, Callback callback);

    const AnimatorState& StateOf(int layer, const Playback& playback) const;
    float Value(const ControllerLink& parameter, float fallback) const;
    float SpeedOf(const AnimatorState& state) const;
    /// Fills `_motions` with the state's clips and their weights, and gives the length of their blend in seconds.
    float WeighMotions(const AnimatorState& state);

    Animator& _animator;
    const AnimatorController& _controller;
    std::shared_ptr<const AnimatorOverrideController> _clips;
    std::vector<int> _parameterHashes;
    std::vector<double> _parameters;
    std::vector<Layer> _layers;

    // Kept between frames so that advancing allocates nothing.
    std::vector<int> _usedTriggers;
    std::vector<Vector2> _positions;
    std::vector<WeightedClip> _motions;
    std::vector<WeightedClip> _mix;
};

} // namespace Fenwyr::Engine
