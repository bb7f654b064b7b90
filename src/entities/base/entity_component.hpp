#pragma once

#include "engine/replication/objects/network_behaviour.hpp"

namespace Fenwyr {

/// A part of an entity. The entity on the same node, not the engine, calls its hooks, in the order of the components.
class IGameEntityComponent {
public:
    virtual ~IGameEntityComponent() = default;

    /// Its own switch, apart from the engine's. The entity turns it on right after `EntityAwake`.
    virtual bool IsComponentEnabled() const = 0;
    virtual void SetComponentEnabled(bool enabled) = 0;
    /// Whether it also runs while the server has paused an entity that nobody sees.
    virtual bool AlwaysUpdate() const { return false; }

    virtual void EntityAwake() {}
    virtual void EntityStart() {}
    virtual void EntityUpdate() {}
    virtual void EntityLateUpdate() {}
    virtual void EntityOnDestroy() {}
};

/// The shared body of the two bases below.
template <typename Base, typename EntityClass>
class EntityComponentOn : public Base, public virtual IGameEntityComponent {
public:
    bool IsComponentEnabled() const final { return _isComponentEnabled; }
    void SetComponentEnabled(bool enabled) final {
        if (enabled == std::exchange(_isComponentEnabled, enabled)) {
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
    virtual void ComponentOnEnable() {}
    virtual void ComponentOnDisable() {}

private:
    /// On the same node, so it lasts as long as this component.
    mutable EntityClass* _cacheEntity = nullptr;
    bool _isComponentEnabled = false;
};

/// An entity component without synced state.
template <typename EntityClass>
using BaseGameEntityComponent = EntityComponentOn<Engine::Component, EntityClass>;

/// An entity component that may have synced fields and remote calls of its own.
template <typename EntityClass>
using BaseNetworkedGameEntityComponent = EntityComponentOn<Engine::NetworkBehaviour, EntityClass>;

} // namespace Fenwyr
