/*
 * Runs the layers of an animator controller and hands the mixed clips to a skeleton. Each advance
 * enters a layer's state if that is still due, moves the times of its playbacks on, and then
 * either takes one transition or updates the behaviours. The newest entry of a layer's fader is
 * its current state. Behaviours may play another state from inside a callback, so the entered flag
 * is changed before they run. Weighing a state overwrites shared buffers, whose contents hold only
 * until the next weighing.
 */
#include "engine/animation/state_machine/state_machine.hpp"

#include "engine/animation/skeleton.hpp"
#include "engine/animation/state_machine/blend_weights.hpp"
#include "engine/base/digests.hpp"

namespace Fenwyr::Engine {
namespace {

/// What a state without clips counts as, so that its exit times are still reached.
constexpr float kEmptyStateSeconds = 1.0f;

// A null entry or a type that is not registered is left out, so there can be fewer copies than
// authored behaviours.
std::vector<std::unique_ptr<StateBehaviour>> CopyBehaviours(const AnimatorState& state) {
    std::vector<std::unique_ptr<StateBehaviour>> copies;
    for (StateBehaviour* authored : state.behaviours) {
        if (const RegisteredType* type = authored ? Types::Find(Types::NameOf(typeid(*authored))) : nullptr) {
            copies.emplace_back(static_cast<StateBehaviour*>(type->make().release()));
            FieldCopier().Copy(*authored, *copies.back());
        }
    }
    return copies;
}

} // namespace

// The controller is bound before clips is moved from, because members are initialised in the order
// of their declaration.
StateMachine::StateMachine(Animator& animator, std::shared_ptr<const AnimatorOverrideController> clips)
    : _animator(animator), _controller(*clips->Base()), _clips(std::move(clips)) {
    // Both lists keep the controller's order, so the index in a parameter link fits them too.
    for (const AnimatorParameter& parameter : _controller.parameters) {
        _parameterHashes.push_back(Digests::StableHash(parameter.name));
        _parameters.push_back(parameter.value);
    }
    for (const AnimatorLayer& authored : _controller.layers) {
        Layer& layer = _layers.emplace_back();
        for (const AnimatorState& state : authored.states) {
            layer.behaviours.push_back(CopyBehaviours(state));
        }
        // A default playback stands on state 0, so the first authored state is the starting one.
        // It is entered in the first advance, not here. A layer without states keeps an empty
        // fader, which other methods test for.
        if (!authored.states.empty()) {
            layer.fader.FadeTo({}, 0.0f);
        }
    }
}

// The pointer goes into _parameters, which does not change size after construction, so it stays
// good as long as the machine lives.
double* StateMachine::FindParameter(int nameHash) {
    const auto found = std::ranges::find(_parameterHashes, nameHash);
    return found == _parameterHashes.end() ? nullptr : &_parameters[found - _parameterHashes.begin()];
}

AnimatorStateInfo StateMachine::CurrentState(int layer) {
    if (layer < 0 || layer >= LayerCount() || _layers[layer].fader.entries.empty()) {
        return {};
    }
    const Playback& current = _layers[layer].fader.entries.back();
    const AnimatorState& state = StateOf(layer, current);
    const float speed = std::abs(SpeedOf(state));
    const float length = WeighMotions(state);
    // The sign of the speed is dropped and a speed of 0 ignored: a blend of 2 seconds is given as
    // 1 at speed -2 and as 2 at speed 0.
    return {state.nameHash, layer, speed > 0.0f ? length / speed : length, static_cast<float>(current.time)};
}

// An unknown layer or state is ignored. Playing the current state again leaves it and starts it
// anew, without a fade.
void StateMachine::Play(int stateHash, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount()) {
        return;
    }
    const std::vector<AnimatorState>& states = _controller.layers[layer].states;
    const auto found = std::ranges::find(states, stateHash, &AnimatorState::nameHash);
    if (found != states.end()) {
        Switch(layer, static_cast<int>(found - states.begin()), normalizedTime, 0.0f);
    }
}

void StateMachine::Advance(float deltaTime) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (!_layers[layer].fader.entries.empty()) {
            AdvanceLayer(layer, deltaTime);
        }
    }
    // Lowered only now, so that one trigger reaches every layer.
    for (const int trigger : _usedTriggers) {
        _parameters[trigger] = 0.0;
    }
    _usedTriggers.clear();
}

void StateMachine::BlendInto(Skeleton& skeleton) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        _mix.clear();
        for (const Playback& playback : _layers[layer].fader.entries) {
            WeighMotions(StateOf(layer, playback));
            for (const WeightedClip& motion : _motions) {
                const AnimationClip& clip = **motion.clip;
                // Normalised time keeps clips of different lengths in step: at 0.5, a clip of 1
                // second is read at 0.5 seconds and one of 0.6 at 0.3.
                _mix.push_back({motion.clip, motion.weight * playback.weight, playback.time * clip.Length(),
                                playback.previousTime * clip.Length(), clip.loops});
            }
        }
        const AnimatorLayer& authored = _controller.layers[layer];
        skeleton.BlendLayer(_mix, authored.weight, authored.mask, authored.isAdditive);
    }
}

// The faders keep their entries, so a later advance would enter the same states again.
void StateMachine::Stop() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        Exit(layer);
    }
}

void StateMachine::AdvanceLayer(int layer, float deltaTime) {
    Enter(layer);
    CrossFader<Playback>& fader = _layers[layer].fader;
    fader.Advance(deltaTime);
    for (Playback& playback : fader.entries) {
        const AnimatorState& state = StateOf(layer, playback);
        const float length = WeighMotions(state);
        playback.previousTime = playback.time;
        // At speed 1, a step of 0.1 seconds in a blend of 2 seconds adds 0.05.
        playback.time += deltaTime * SpeedOf(state) / (length > 0.0f ? length : kEmptyStateSeconds);
    }
    if (const AnimatorTransition* transition = ChooseTransition(layer)) {
        NoteTriggers(*transition);
        Switch(layer, transition->to.index, 0.0, transition->duration);
    } else {
        Notify(layer, &StateBehaviour::OnStateUpdate);
    }
}

// Any-state transitions go before the state's own, and within each list the first that holds wins.
const AnimatorTransition* StateMachine::ChooseTransition(int layer) const {
    const Playback& current = _layers[layer].fader.entries.back();
    for (const auto* transitions :
         {&_controller.layers[layer].anyStateTransitions, &StateOf(layer, current).transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            if (Holds(transition, current)) {
                return &transition;
            }
        }
    }
    return nullptr;
}

// The absolute time lets a state that plays backwards reach its exit time too: -0.9 passes an exit
// time of 0.9. With no conditions the exit time alone decides, while a condition without a
// parameter never holds.
bool StateMachine::Holds(const AnimatorTransition& transition, const Playback& current) const {
    const int target = transition.to.index;
    if (target < 0 || (target == current.state && !transition.canReenter) ||
        std::abs(current.time) < transition.exitTime) {
        return false;
    }
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.parameter.index >= 0 && condition.HoldsFor(_parameters[condition.parameter.index]);
    });
}

// Needs a transition that Holds has accepted, since the parameter indices are not checked again.
void StateMachine::NoteTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (_controller.parameters[condition.parameter.index].kind == AnimatorParameter::Kind::Trigger) {
            _usedTriggers.push_back(condition.parameter.index);
        }
    }
}

void StateMachine::Switch(int layer, int state, double time, float fadeSeconds) {
    // This has to come before the fade, because Notify takes the newest fader entry as the state
    // to leave.
    Exit(layer);
    // An exit behaviour has played another state, which stands.
    if (_layers[layer].isEntered) {
        return;
    }
    _layers[layer].fader.FadeTo({state, time, time}, fadeSeconds);
    Enter(layer);
}

void StateMachine::Enter(int layer) {
    if (!std::exchange(_layers[layer].isEntered, true)) {
        Notify(layer, &StateBehaviour::OnStateEnter);
    }
}

void StateMachine::Exit(int layer) {
    if (std::exchange(_layers[layer].isEntered, false)) {
        Notify(layer, &StateBehaviour::OnStateExit);
    }
}

void StateMachine::Notify(int layer, Callback callback) {
    const auto& behaviours = _layers[layer].behaviours[_layers[layer].fader.entries.back().state];
    if (behaviours.empty()) {
        return;
    }
    // Taken once, so each behaviour gets the same state even when an earlier one plays another.
    const AnimatorStateInfo state = CurrentState(layer);
    for (const std::unique_ptr<StateBehaviour>& behaviour : behaviours) {
        (*behaviour.*callback)(_animator, state);
    }
}

const AnimatorState& StateMachine::StateOf(int layer, const Playback& playback) const {
    return _controller.layers[layer].states[playback.state];
}

float StateMachine::Value(const ControllerLink& parameter, float fallback) const {
    return parameter.index < 0 ? fallback : static_cast<float>(_parameters[parameter.index]);
}

float StateMachine::SpeedOf(const AnimatorState& state) const {
    return state.speed * Value(state.speedParameter, 1.0f);
}

float StateMachine::WeighMotions(const AnimatorState& state) {
    _motions.clear();
    _positions.clear();
    // Motions without a clip are left out of both lists, so that an index means the same motion in
    // each.
    for (const AnimatorMotion& motion : state.motions) {
        if (const std::shared_ptr<AnimationClip>& clip = _clips->ClipOf(motion)) {
            _motions.push_back({&clip});
            _positions.push_back(motion.position);
        }
    }
    const Vector2 point(Value(state.blendX, 0.0f), Value(state.blendY, 0.0f));
    float total = 0.0f;
    for (std::size_t index = 0; index < _motions.size(); ++index) {
        _motions[index].weight = BlendWeight(_positions, index, point);
        total += _motions[index].weight;
    }
    float length = 0.0f;
    // Weights of 0.75 and 0.25 on clips of 1 and 0.6 seconds give a length of 0.9. Without clips
    // the loop does not run, so nothing is divided by a total of 0 and the length is 0.
    for (WeightedClip& motion : _motions) {
        // The motion nearest to the point always has weight, so the total is above 0.
        motion.weight /= total;
        length += motion.weight * (*motion.clip)->Length();
    }
    return length;
}

} // namespace Fenwyr::Engine
