#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/body_mask.hpp"
#include "engine/animation/state_machine/state_behaviour.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"

namespace Fenwyr::Engine {

/// A named value that code writes and a controller reads.
struct AnimatorParameter {
    /// A trigger is a flag that the transition which it starts lowers again.
    FENWYR_MEMBER_ENUM(Kind, std::uint8_t, Float, Int, Bool, Trigger);

    std::string name;
    Kind kind = Kind::Float;
    /// To start with; 1 is true.
    float value = 0.0f;

    void Describe(Fields& fields);
};

/// A name in a controller, with the place in its list that it turned out to mean.
struct ControllerLink {
    std::string name;
    /// -1 for an empty or unknown name.
    int index = -1;
};

/// One test of one parameter: `"Jump"`, `["IsDead", "IfNot"]` or `["MoveSpeed", "Greater", 0.1]`.
struct AnimatorCondition {
    FENWYR_MEMBER_ENUM(Test, std::uint8_t, If, IfNot, Greater, Less, Equals, NotEqual);

    ControllerLink parameter;
    Test test = Test::If;
    float threshold = 0.0f;

    void Describe(Fields& fields);
    bool HoldsFor(double value) const;
};

/// A way to another state, taken as soon as all its conditions hold; it may cut a running fade short.
struct AnimatorTransition {
    ControllerLink to;
    std::vector<AnimatorCondition> conditions;
    /// Seconds of cross-fade.
    float duration = 0.1f;
    /// The normalised time that the state must have reached first.
    float exitTime = 0.0f;
    /// Whether it may start the current state afresh.
    bool canReenter = false;

    void Describe(Fields& fields);
};

/// One clip of a state.
struct AnimatorMotion {
    /// What an override controller knows it by; the clip's own name when left out.
    std::string placeholder;
    /// The values of the state's two blend parameters at which it plays alone.
    Vector2 position{0.0f};
    /// Plays unless overridden. A motion with no clip at all leaves its place to its neighbours.
    std::shared_ptr<AnimationClip> clip;
    int placeholderHash = 0;

    void Describe(Fields& fields);
};

/// One clip, or several blended in step with each other. With none, the layers below show.
struct AnimatorState {
    std::string name;
    std::vector<AnimatorMotion> motions;
    /// The first that holds is taken.
    std::vector<AnimatorTransition> transitions;
    ControllerLink blendX;
    ControllerLink blendY;
    float speed = 1.0f;
    /// Multiplies `speed`.
    ControllerLink speedParameter;
    std::vector<StateBehaviour*> behaviours;
    int nameHash = 0;

    void Describe(Fields& fields);
};

/// A set of states of which one is current, starting with the first.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    /// Tried before those of the current state.
    std::vector<AnimatorTransition> anyStateTransitions;
    float weight = 1.0f;
    std::shared_ptr<BodyMask> mask;
    bool isAdditive = false;

    void Describe(Fields& fields);
};

/// The authored state machine of an animator. Later layers lie over earlier ones.
class AnimatorController final : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void Link(AnimatorState& state, const AnimatorLayer& layer) const;
    void Link(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer) const;
    template <typename Named>
    void Link(ControllerLink& link, const std::vector<Named>& candidates, std::string_view what) const;
};

} // namespace Fenwyr::Engine
