/*
 * Runs a controller's state machine and turns each step into a pose and root motion. The machine
 * is made by the first call that needs it and dropped when the controller or its overrides change.
 * The frame walk and the fixed walk lead to the same `Advance`, and one flag decides which of them
 * may take the step. Posing ends in `FinishPose`, which an animation graph also calls after
 * blending its own layers.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/skeleton.hpp"
#include "engine/animation/state_machine/state_machine.hpp"
#include "engine/base/tasks/clock.hpp"

namespace Fenwyr::Engine {

void HumanBoneLink::Describe(Fields& fields) {
    fields.Add("bone", bone);
    fields.Add("node", node);
}

void Animator::Describe(Fields& fields) {
    SkeletonDriver::Describe(fields);
    fields.Add("controller", _controller);
    fields.Add("humanBones", humanBones);
    fields.Add("speed", speed);
    fields.Add("updatesWithPhysics", _updatesWithPhysics);
    fields.Add("applyRootMotion", _appliesRootMotion);
    // The controller, the kind of step and the root motion may be written through these fields while this runs.
    RelistEverywhere();
    NoteRootMotionUse();
}

void Animator::SetAppliesRootMotion(bool appliesRootMotion) {
    // The exchange stores the new value and returns the old one, so setting the same value again
    // does not count as a change.
    if (appliesRootMotion != std::exchange(_appliesRootMotion, appliesRootMotion)) {
        NoteRootMotionUse();
    }
}

void Animator::SetUpdatesWithPhysics(bool updatesWithPhysics) {
    if (updatesWithPhysics != std::exchange(_updatesWithPhysics, updatesWithPhysics)) {
        RelistEverywhere();
    }
}

void Animator::RelistEverywhere() {
    // Each walk drops it again if it has nothing to do there.
    Relist();
    SetFixedUpdating(true);
}

Node* Animator::FindBone(HumanBone bone) {
    return GetSkeleton().FindBone(EnumName(bone));
}

void Animator::SetController(AnimatorController* controller) {
    // With overrides in place even the same controller restarts, because the overrides have to go.
    if (controller != _controller || _overrides) {
        Restart(controller, nullptr);
    }
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    if (overrides != _overrides) {
        // Clearing the overrides keeps the controller that was their base.
        AnimatorController* controller = overrides ? overrides->Base() : _controller;
        Restart(controller, std::move(overrides));
    }
}

void Animator::SetFloat(int parameter, float value, float dampTime, float deltaTime) {
    // Exponential easing, so that towards a fixed target the result does not depend on how the
    // time is cut into frames. With `dampTime` 0.2 and `deltaTime` 0.1 the share is 1 - e^-0.5,
    // about 0.39, so a value of 0 heading for 10 gets to about 3.9. A `dampTime` of 0 arrives at
    // once.
    const float share = dampTime > 0.0f ? 1.0f - std::exp(-deltaTime / dampTime) : 1.0f;
    const float eased = Math::Lerp(GetFloat(parameter), value, share);
    // Arriving exactly lets a blend drop the clips that it has left behind.
    SetFloat(parameter, std::abs(eased - value) < Math::kTinyLength ? value : eased);
}

int Animator::LayerCount() {
    return Machine() ? _machine->LayerCount() : 0;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    return Machine() ? _machine->CurrentState(layer) : AnimatorStateInfo();
}

void Animator::Play(int state, int layer, float normalizedTime) {
    if (const std::shared_ptr<StateMachine> machine = Machine()) {
        machine->Play(state, layer, Math::IsFinite(normalizedTime) ? normalizedTime : 0.0f);
    }
}

void Animator::Advance(float deltaTime) {
    const std::shared_ptr<StateMachine> machine = Machine();
    const float step = deltaTime * speed;
    // A step that is not finite leaves both the machine and the last pose as they are.
    if (!machine || !Math::IsFinite(step)) {
        return;
    }
    machine->Advance(step);
    // Code that runs while the machine advances may destroy this animator, and then there is
    // nothing left to pose.
    if (IsDestroyed()) {
        return;
    }
    GetSkeleton().BeginPose();
    // Blends the machine that was advanced, even if `_machine` has been replaced in the meantime.
    machine->BlendInto(GetSkeleton());
    FinishPose();
}

void Animator::ApplyRootMotion() {
    GetNode().SetPosition(GetNode().Position() + _deltaPosition);
}

void Animator::FinishPose() {
    // Stored even when it is zero, so that `DeltaPosition` does not go on reporting the motion of
    // an earlier pose.
    _deltaPosition = GetSkeleton().ApplyPose();
    if (_deltaPosition == Math::kZero) {
        return;
    }
    // A listener takes precedence over the flag: while there is one, the node moves only if
    // something calls `ApplyRootMotion`.
    if (onRootMotion.HasListeners()) {
        onRootMotion.Raise();
    } else if (_appliesRootMotion) {
        ApplyRootMotion();
    }
}

void Animator::OnSkeletonMade(Skeleton& skeleton) {
    for (const HumanBoneLink& link : humanBones) {
        // A link without a node adds no alias, and that bone is then found only under its own
        // name.
        if (link.node) {
            skeleton.AddAlias(EnumName(link.bone), *link.node);
        }
    }
}

void Animator::Animate(float deltaTime) {
    if (!_updatesWithPhysics) {
        Advance(deltaTime);
    }
}

void Animator::FixedUpdate() {
    // With no work here it leaves the fixed walk, and `RelistEverywhere` brings it back when the
    // controller or the kind of step changes.
    if (_updatesWithPhysics && _controller) {
        Advance(Time::FixedDeltaTime());
    } else {
        SetFixedUpdating(false);
    }
}

const std::shared_ptr<StateMachine>& Animator::Machine() {
    if (!_machine && _controller) {
        // Without overrides the controller is wrapped in a plain override controller, so the
        // machine is made from the same type either way.
        auto clips = _overrides ? _overrides : std::make_shared<AnimatorOverrideController>(_controller);
        _machine = std::make_shared<StateMachine>(*this, std::move(clips));
    }
    return _machine;
}

void Animator::Restart(AnimatorController* controller, std::shared_ptr<AnimatorOverrideController> overrides) {
    // The local copy keeps the old machine alive until `Stop` returns, even if that call leads to
    // `_machine` being replaced.
    if (const std::shared_ptr<StateMachine> machine = _machine) {
        machine->Stop();
    }
    _machine = nullptr;
    _controller = controller;
    _overrides = std::move(overrides);
    // Either walk may have dropped this animator while it had no controller.
    RelistEverywhere();
}

double Animator::Get(int parameter) {
    // `Machine()` comes first because it makes the machine that `_machine` then refers to. An
    // unknown parameter reads as 0.
    const double* value = Machine() ? _machine->FindParameter(parameter) : nullptr;
    return value ? *value : 0.0;
}

void Animator::Set(int parameter, double value) {
    double* stored = Machine() ? _machine->FindParameter(parameter) : nullptr;
    // A value that is not finite is dropped, and the parameter keeps the one it had.
    if (stored && std::isfinite(value)) {
        *stored = value;
    }
}

} // namespace Fenwyr::Engine
