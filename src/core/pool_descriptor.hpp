#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

/// Makes a template poolable, and takes each of its instances back to the pool. `PoolSystem` hands them out.
class PoolDescriptor : public Engine::Component {
public:
    /// How many idle copies the pool starts with, and the most that it keeps.
    int poolSize = 30;
    Engine::Event<> onInitPrefab;
    Engine::Event<> onGetInstance;
    Engine::Event<> onPushBack;

    /// The template that this instance came from; null on a template and on a copy made without the pool.
    PoolDescriptor* ObjectPrefab() const { return _objectPrefab; }
    /// Whether the pool has taken this instance back.
    bool IsIdle() const { return _isIdle; }

    /// Runs on the template when its pool is made.
    virtual void InitPrefab();
    /// Runs on an instance each time it is handed out, once it is placed and active.
    virtual void OnGetInstance();
    /// Returns the instance, which ends its tasks and timers. Does nothing to an idle one.
    virtual void PushBack();
    /// The same after scaled seconds, unless the instance has been returned by then. An override of the form above
    /// keeps this one visible with `using PoolDescriptor::PushBack;`.
    void PushBack(float delay);

    void Describe(Engine::Fields& fields) override;

protected:
    virtual void OnPushBack();

private:
    friend class PoolSystem;

    Engine::Ref<PoolDescriptor> _objectPrefab;
    bool _isIdle = false;
};

/// A component that takes things from pools, which can therefore be filled in advance.
class IPoolDescriptorCollection {
public:
    virtual ~IPoolDescriptorCollection() = default;
    virtual std::vector<PoolDescriptor*> PoolDescriptors() const = 0;
};

} // namespace Fenwyr
