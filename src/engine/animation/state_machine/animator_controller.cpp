/*
 * Describes a controller's data by field name and, on loading, turns the names in it into list
 * indices and hashes. Describe passes on just the names of links, so OnLoad has to run after the
 * fields are filled in and before anything reads an index or hash. A transition's target is looked
 * up in its own layer, a parameter in the whole controller. The indices are valid while those
 * lists keep their order.
 */
#include "engine/animation/state_machine/animator_controller.hpp"

#include "engine/base/digests.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void AnimatorParameter::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("kind", kind);
    fields.Add("value", value);
}

void AnimatorCondition::Describe(Fields& fields) {
    fields.Add("parameter", parameter.name);
    fields.Add("test", test);
    fields.Add("threshold", threshold);
}

bool AnimatorCondition::HoldsFor(double value) const {
    switch (test) {
    case Test::If:
        // Ignores the threshold: any value other than 0 counts as true, 0.5 and -1 included.
        return value != 0.0;
    case Test::IfNot:
        return value == 0.0;
    case Test::Greater:
        return value > threshold;
    case Test::Less:
        return value < threshold;
    case Test::Equals:
        // Exact, with the threshold widened from float to double, so it suits whole numbers best.
        return value == threshold;
    case Test::NotEqual:
        return value != threshold;
    }
    // Reached only if the test holds a number outside the enumeration; such a condition never
    // holds.
    return false;
}

void AnimatorTransition::Describe(Fields& fields) {
    fields.Add("to", to.name);
    fields.Add("conditions", conditions);
    fields.Add("duration", duration);
    fields.Add("exitTime", exitTime);
    fields.Add("canReenter", canReenter);
}

void AnimatorMotion::Describe(Fields& fields) {
    fields.Add("placeholder", placeholder);
    fields.Add("position", position);
    fields.Add("clip", clip);
}

void AnimatorState::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("motions", motions);
    fields.Add("transitions", transitions);
    fields.Add("blendX", blendX.name);
    fields.Add("blendY", blendY.name);
    fields.Add("speed", speed);
    fields.Add("speedParameter", speedParameter.name);
    fields.Add("behaviours", behaviours);
}

void AnimatorLayer::Describe(Fields& fields) {
    fields.Add("states", states);
    fields.Add("anyStateTransitions", anyStateTransitions);
    fields.Add("weight", weight);
    fields.Add("mask", mask);
    fields.Add("isAdditive", isAdditive);
}

void AnimatorController::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("parameters", parameters);
    fields.Add("layers", layers);
}

void AnimatorController::OnLoad() {
    for (AnimatorLayer& layer : layers) {
        Link(layer.anyStateTransitions, layer);
        for (AnimatorState& state : layer.states) {
            Link(state, layer);
        }
    }
}

void AnimatorController::Link(AnimatorState& state, const AnimatorLayer& layer) const {
    state.nameHash = Digests::StableHash(state.name);
    for (ControllerLink* link : {&state.blendX, &state.blendY, &state.speedParameter}) {
        // These links are optional, so an empty name keeps its -1 without an error. Transition
        // targets and condition parameters are looked up even when empty.
        if (!link->name.empty()) {
            Link(*link, parameters, "parameter");
        }
    }
    for (AnimatorMotion& motion : state.motions) {
        // Must hash the same way as AnimatorOverrideController does, or overrides would miss. A
        // motion with no placeholder and a clip named "Walk" is replaced by an override for
        // "Walk".
        const bool usesClipName = motion.placeholder.empty() && motion.clip;
        motion.placeholderHash = Digests::StableHash(usesClipName ? motion.clip->name : motion.placeholder);
    }
    Link(state.transitions, layer);
}

void AnimatorController::Link(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer) const {
    for (AnimatorTransition& transition : transitions) {
        Link(transition.to, layer.states, "state");
        for (AnimatorCondition& condition : transition.conditions) {
            Link(condition.parameter, parameters, "parameter");
        }
    }
}

template <typename Named>
void AnimatorController::Link(ControllerLink& link, const std::vector<Named>& candidates, std::string_view what) const {
    const auto found = std::ranges::find(candidates, link.name, &Named::name);
    // The first of several equal names wins: if "Run" is the third entry, the index is 2. A failed
    // lookup is logged and leaves -1, and loading goes on.
    link.index = found == candidates.end() ? -1 : static_cast<int>(found - candidates.begin());
    if (link.index < 0) {
        Log::Error("Animation", "The controller \"{}\" has no {} \"{}\"", name, what, link.name);
    }
}

} // namespace Fenwyr::Engine
