#pragma once

#include "engine/replication/objects/network_behaviour.hpp"

namespace Fenwyr {

/// A part of an entity. The entity on the same node, not the engine, calls its hooks, in the order of the components.
class IGameEntityComponent {
public:
    virtual ~IGameEntityComponent() = default;

    /// Its own switch, apart from the engine's. The entity turns it on right after `EntityAwake`.
    bool IsComponentEnabled() const { return _isComponentEnabled; }
    virtual void SetComponentEnabled(bool enabled) = 0;
    /// Whether it also runs while the server has paused an entity that nobody sees.
    virtual bool AlwaysUpdate() const { return false; }

    virtual void EntityAwake() {}
    virtual void EntityStart() {}
    // The two hooks of every frame note when they are the empty ones, so that the entity stops calling them. An
    // override never calls these.
    virtual void EntityUpdate() { _hooks |= kEmptyUpdate; }
    virtual void EntityLateUpdate() { _hooks |= kEmptyLateUpdate; }
    virtual void EntityOnDestroy() {}

    /// Prefetches what the next `EntityUpdate` reads beyond the start of this component; the entity prefetches the
    /// start itself. The walk over thousands of entities calls it one entity ahead of the update.
    /// It changes nothing.
    virtual void PrefetchEntityUpdate() const {}

    /// Until `WakeUpdate`, the entity does not call `EntityUpdate`, and a frame reads nothing of this component: for
    /// a component that has nothing to do until an event gives it work. It may be called from any code, the hook
    /// itself included.
    void SleepUpdate();
    /// Lets the entity call `EntityUpdate` again from its next turn on: in this frame too, if the entity's update has
    /// not yet passed this component.
    void WakeUpdate();
    bool IsUpdateAsleep() const { return (_hooks & kUpdateAsleep) != 0; }

protected:
    /// Beside the pointer that the entity follows to call the hooks, so that telling whether to costs no extra read.
    bool _isComponentEnabled = false;

    /// The engine's side of this component, on whose node the entity that calls the hooks lives.
    virtual const Engine::Component& AsComponent() const = 0;

private:
    friend class BaseGameEntity;

    static constexpr std::uint8_t kEmptyUpdate = 1;
    static constexpr std::uint8_t kEmptyLateUpdate = 2;
    static constexpr std::uint8_t kUpdateAsleep = 4;

    std::uint8_t _hooks = 0;
};

/// The shared body of the two bases below.
template <typename Base, typename EntityClass>
class EntityComponentOn : public Base, public virtual IGameEntityComponent {
public:
    void SetComponentEnabled(bool enabled) final {
        if (enabled == std::exchange(this->_isComponentEnabled, enabled)) {
            return;
        }
        if (enabled) {
            ComponentOnEnable();
        } else {
            ComponentOnDisable();
        }
    }

    /// Null where the node has no such entity, as on a preview model.
    EntityClass* FindEntity() const {
        if (!_cacheEntity) {
            _cacheEntity = this->template FindComponent<EntityClass>();
        }
        return _cacheEntity;
    }
    /// For the hooks, which only an entity calls.
    EntityClass& Entity() const { return *FindEntity(); }

protected:
    const Engine::Component& AsComponent() const final { return *this; }
    virtual void ComponentOnEnable() {}
    virtual void ComponentOnDisable() {}

private:
    /// On the same node, so it lasts as long as this component.
    mutable EntityClass* _cacheEntity = nullptr;
};

/// An entity component without synced state.
template <typename EntityClass>
using BaseGameEntityComponent = EntityComponentOn<Engine::Component, EntityClass>;

/// An entity component that may have synced fields and remote calls of its own.
template <typename EntityClass>
using BaseNetworkedGameEntityComponent = EntityComponentOn<Engine::NetworkBehaviour, EntityClass>;

} // namespace Fenwyr
