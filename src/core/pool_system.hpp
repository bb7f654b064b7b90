#pragma once

#include "core/pool_descriptor.hpp"

#include <concepts>
#include <functional>
#include <type_traits>

namespace Fenwyr {

/// Reuses short-lived scene objects such as effects and missiles, with one pool for each template.
class PoolSystem {
public:
    template <typename T>
    using Preparation = std::type_identity_t<std::function<void(T&)>>;

    PoolSystem() = delete;

    /// Makes and fills the template's pool, unless it has one.
    static void InitPool(PoolDescriptor* prefab);

    /// A placed, active instance; null for no template. An empty pool makes a new copy.
    template <std::derived_from<PoolDescriptor> T>
    static T* GetInstance(T* prefab, const Vector3& position = {}, const Quaternion& rotation = {},
                          const Preparation<T>& onBeforeActivated = {}) {
        if (!prefab) {
            return nullptr;
        }
        T& instance = static_cast<T&>(Take(*prefab));
        if (onBeforeActivated) {
            onBeforeActivated(instance);
        }
        Activate(instance, position, rotation);
        return &instance;
    }

    /// Deactivates and keeps the instance, or destroys it when its pool is full. One without a pool is left as it is,
    /// with a warning.
    static void PushBack(PoolDescriptor* instance);

    /// Destroys all idle instances and forgets the pools.
    static void Clear();

private:
    static PoolDescriptor& Copy(PoolDescriptor& prefab);
    static PoolDescriptor& Take(PoolDescriptor& prefab);
    static void Activate(PoolDescriptor& instance, const Vector3& position, const Quaternion& rotation);
};

} // namespace Fenwyr
