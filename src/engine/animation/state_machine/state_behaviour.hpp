#pragma once

#include "engine/assets/asset.hpp"

namespace Fenwyr::Engine {

class Animator;

/// How far a layer is through its state.
struct AnimatorStateInfo {
    /// `Animator::Hash` of the state's name; 0 when there is no state.
    int nameHash = 0;
    int layer = 0;
    /// Seconds for one pass at the state's own speed.
    float length = 0.0f;
    /// 0 at the start and 1 at the end of the first pass, and growing from there.
    float normalizedTime = 0.0f;
};

/// Code that a controller's author attaches to a state. Each animator runs a copy of its own, so a subclass must be
/// registered; the copy has the authored fields.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    /// In every advance that starts and ends in this state.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
    /// As soon as the state starts to fade out, and before the next one is entered.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};

} // namespace Fenwyr::Engine
