#pragma once

#include "engine/animation/human_bone.hpp"
#include "engine/animation/skeleton_driver.hpp"
#include "engine/animation/state_machine/state_behaviour.hpp"
#include "engine/base/digests.hpp"

namespace Fenwyr::Engine {

class AnimatorController;
class AnimatorOverrideController;
class StateMachine;

/// Says which node is a humanoid bone, where the node does not have that bone's name.
struct HumanBoneLink {
    HumanBone bone = HumanBone::Hips;
    Ref<Node> node;

    void Describe(Fields& fields);
};

/// Owns the skeleton below its node, and poses it by a controller's state machine or for an `AnimationGraph`.
///
/// Parameters, states and layers that the controller lacks are ignored and read as 0. Switching it off keeps its state.
class Animator final : public SkeletonDriver {
public:
    std::vector<HumanBoneLink> humanBones;
    /// Scales the time of the whole state machine.
    float speed = 1.0f;
    /// An event that counts, for all animators together, the listeners that it is given. It is no authored field, so
    /// it takes no bindings.
    class RootMotionEvent : public Event<> {
    public:
        template <typename... Args>
        ListenerId Add(Args&&... args) {
            Animator::NoteRootMotionUse();
            return Event<>::Add(std::forward<Args>(args)...);
        }
    };

    /// Raised after every pose that has root motion. The listener decides whether to call `ApplyRootMotion`.
    RootMotionEvent onRootMotion;

    void Describe(Fields& fields) override;

    /// What parameters and states are known by.
    static constexpr int Hash(std::string_view name) { return Digests::StableHash(name); }

    /// Null when the skeleton has no such bone.
    Node* FindBone(HumanBone bone);

    /// Advances in the fixed steps instead of once a frame.
    bool UpdatesWithPhysics() const { return _updatesWithPhysics; }
    void SetUpdatesWithPhysics(bool updatesWithPhysics);
    /// Whether root motion moves the node by itself when nobody listens to `onRootMotion`.
    bool AppliesRootMotion() const { return _appliesRootMotion; }
    void SetAppliesRootMotion(bool appliesRootMotion);
    /// Whether this animator's root motion goes anywhere, so that its pose matters even where nobody sees it.
    bool IsRootMotionUsed() const { return _appliesRootMotion || onRootMotion.HasListeners(); }
    /// Grows whenever any animator's root motion may have come into use: an owner that keeps an answer of
    /// `IsRootMotionUsed` keeps it for as long as this stays the same. Root motion that goes out of use may leave it.
    static std::uint64_t RootMotionUses() { return s_rootMotionUses; }

    // Setting another controller leaves the current states and starts afresh, with the parameters at their defaults.

    /// Under an override controller, its base.
    AnimatorController* Controller() const { return _controller; }
    void SetController(AnimatorController* controller);
    const std::shared_ptr<AnimatorOverrideController>& OverrideController() const { return _overrides; }
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);

    bool GetBool(int parameter) { return Get(parameter) != 0.0; }
    int GetInteger(int parameter) { return Math::ToInt(Get(parameter)); }
    float GetFloat(int parameter) { return static_cast<float>(Get(parameter)); }
    void SetBool(int parameter, bool value) { Set(parameter, value ? 1.0 : 0.0); }
    void SetInteger(int parameter, int value) { Set(parameter, value); }
    void SetFloat(int parameter, float value) { Set(parameter, value); }
    /// Eases towards the value: about two thirds of the way in `dampTime` seconds.
    void SetFloat(int parameter, float value, float dampTime, float deltaTime);
    /// It stays set until a transition uses it.
    void SetTrigger(int parameter) { SetBool(parameter, true); }
    void ResetTrigger(int parameter) { SetBool(parameter, false); }

    int LayerCount();
    /// During a transition, the state that is fading in.
    AnimatorStateInfo CurrentState(int layer);
    /// Cuts to a state, also to the current one. Its behaviours are entered inside the call.
    void Play(int state, int layer = 0, float normalizedTime = 0.0f);
    /// Advances the state machine and poses now. An owner that does this itself switches the component off.
    void Advance(float deltaTime);

    /// The root motion of the last pose, in world space.
    Vector3 DeltaPosition() const { return _deltaPosition; }
    /// Moves the node by `DeltaPosition`.
    void ApplyRootMotion();
    /// Applies the pose that has been blended on the skeleton, and hands on its root motion.
    void FinishPose();

private:
    void OnSkeletonMade(Skeleton& skeleton) override;
    void Animate(float deltaTime) override;
    /// Without a controller there is no state machine to advance: an animation graph poses this skeleton itself.
    bool HasWorkEachFrame() const override { return _controller && !_updatesWithPhysics; }
    void FixedUpdate() override;
    /// Puts this back into the walks that it may have left, after a change of controller or of the kind of step.
    void RelistEverywhere();

    /// Null without a controller. A caller that may run behaviours holds a copy, since they can replace it.
    const std::shared_ptr<StateMachine>& Machine();
    void Restart(AnimatorController* controller, std::shared_ptr<AnimatorOverrideController> overrides);
    double Get(int parameter);
    void Set(int parameter, double value);

    static void NoteRootMotionUse() { ++s_rootMotionUses; }

    static inline std::uint64_t s_rootMotionUses = 0;
    AnimatorController* _controller = nullptr;
    bool _updatesWithPhysics = false;
    bool _appliesRootMotion = false;
    std::shared_ptr<AnimatorOverrideController> _overrides;
    std::shared_ptr<StateMachine> _machine;
    Vector3 _deltaPosition = Math::kZero;
};

} // namespace Fenwyr::Engine
