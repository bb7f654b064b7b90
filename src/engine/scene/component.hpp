#pragma once

#include "engine/base/memory.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/node.hpp"

namespace Fenwyr::Engine {

/// One piece of a node's behaviour or data.
class Component : public Object, public ComponentSearch {
public:
    /// Lists the field `enabled` and the action `SetEnabled`.
    void Describe(Fields& fields) override;

    /// Not yet usable in the constructor.
    Node& GetNode() const { return *_node; }

    /// The component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True from the enable callback until the disable callback.
    bool IsActiveAndEnabled() const { return _isRunning; }
    bool IsCreated() const { return _isCreated; }
    bool IsDoomed() const { return _isDoomed || _node->IsDoomed(); }

    /// Asks for what a change of its node's pose reads of it first: its table, its switches and the first fields of the
    /// class derived from it. It changes nothing.
    void PrefetchWatch() const {
        Memory::Prefetch(this, reinterpret_cast<const char*>(this) + sizeof(Component) + kDerivedFieldsRead);
    }

    /// Every pass runs in ascending order, as do creation and enable within one activation. Ties go by age.
    virtual int ExecutionOrder() const { return 0; }

    /// Timers in scaled seconds. They go on while the node is inactive, and end with the component's life.
    Timer After(float delay, std::function<void()> call);
    Timer Every(float firstDelay, float period, std::function<void()> call);
    void CancelTimers() { _timers.Restart(); }

    /// Ends this component's `Routine`s; its tasks and timers go on.
    void StopAllRoutines() { _routines.Restart(); }
    /// What a routine started now would live by.
    LifeToken RoutineLife() const;

protected:
    /// Once, when the node is first active, even if the component is disabled. All creations of one activation run
    /// before its enables.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if creation has run.
    virtual void OnDestroy() {}

    /// After `WatchTransform`: the node's world pose has changed since it was last read. Only take note here.
    virtual void OnTransformChanged() {}
    /// After `WatchTransform`: the node's own position, rotation or scale was set to something new.
    virtual void OnLocalPoseChanged() {}
    void WatchTransform();

    /// Takes this component off the fixed updates, or puts it back on them: for one whose fixed work comes and goes.
    void SetFixedUpdating(bool isFixedUpdating);

    // These three reach created components only.

    /// The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved among its siblings, switched or doomed.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Lifecycle;
    friend class Node;

    /// How far into a derived class's fields a change of pose reads: a collider's place in its space.
    static constexpr std::size_t kDerivedFieldsRead = 16;

    // Override these like the others. They are private because the first call of a default takes the component off
    // that pass for good (but for `SetFixedUpdating`), which is why components without them cost nothing.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    /// Runs after the screen is drawn, for what must lie on top of everything.
    virtual void OnOverlay();

    // The switches that every pass and every change of pose read lie beside the node and the class's table. The last
    // one ends the component, so that a derived class's first small fields still fill the space after it.

    /// One bit for each pass: listed in it, and known to have nothing to do in it.
    std::uint8_t _listedPasses = 0;
    std::uint8_t _idlePasses = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _watchesTransform = false;
    ObjectFactory _make = nullptr;
    Lifetime _routines;
    Lifetime _timers;
    std::uint64_t _age = 0;
    bool _isBeingDestroyed = false;
};

/// A task of a component that also ends when its node goes inactive or on `StopAllRoutines`, and does not start on
/// an inactive node. Calling a component's method that returns one starts it.
class Routine : public Task<> {
public:
    class promise_type;

    Routine() = default;
    explicit Routine(Task<> task) : Task<>(std::move(task)) {}
};

class Routine::promise_type : public Detail::Promise<void> {
public:
    /// Runs on at once, or ends the routine before its first statement.
    struct StartGate {
        bool isOpen;

        bool await_ready() const { return isOpen; }
        void await_suspend(std::coroutine_handle<promise_type> frame) const {
            frame.promise().State().Suspend(frame).task->Resume();
        }
        void await_resume() const {}
    };

    template <typename... Rest>
    explicit promise_type(const Component& owner, Rest&...) {
        State().SetOwner(owner.RoutineLife());
    }

    Routine get_return_object() { return Routine(Task<>(_state)); }
    StartGate initial_suspend() { return {!State().IsOrphaned()}; }
};

} // namespace Fenwyr::Engine
