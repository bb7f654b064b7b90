#include "core/pool_system.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/instantiate.hpp"

#include <deque>
#include <unordered_map>

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "PoolSystem";

/// Idle instances, oldest first. They belong to a scene, so any of them may be destroyed while it waits.
using Pool = std::deque<Engine::Ref<PoolDescriptor>>;

/// One pool and the template that it is for, whose address another template may get once it is gone.
struct PoolEntry {
    Engine::Ref<PoolDescriptor> prefab;
    Pool pool;
};

std::unordered_map<const PoolDescriptor*, PoolEntry> s_pooledObjects;

Pool* FindPool(const PoolDescriptor* prefab) {
    const auto found = s_pooledObjects.find(prefab);
    return found != s_pooledObjects.end() && found->second.prefab ? &found->second.pool : nullptr;
}

bool IsGone(const Engine::Ref<PoolDescriptor>& instance) {
    return !instance || instance->IsDoomed();
}

} // namespace

void PoolSystem::InitPool(PoolDescriptor* prefab) {
    if (!prefab) {
        Engine::Log::Warning(kTag, "[PoolSystem] Cannot init prefab: null");
        return;
    }
    if (FindPool(prefab)) {
        return;
    }
    // Registered first, so that templates which prepare each other's pools come to an end.
    s_pooledObjects[prefab] = {prefab, {}};
    prefab->InitPrefab();
    for (int made = 0; made < prefab->poolSize; ++made) {
        PushBack(&Copy(*prefab));
    }
}

void PoolSystem::PushBack(PoolDescriptor* instance) {
    if (!instance) {
        Engine::Log::Warning(kTag, "[PoolSystem] Cannot push back. The instance's is empty.");
        return;
    }
    if (instance->_isIdle) {
        return;
    }
    Engine::Node& node = instance->GetNode();
    const PoolDescriptor* prefab = instance->ObjectPrefab();
    if (!prefab) {
        Engine::Log::Warning(kTag, "[PoolSystem] Cannot push back ({}). The instance's prefab is empty", node.name);
        return;
    }
    Pool* pool = FindPool(prefab);
    if (!pool) {
        Engine::Log::Warning(
            kTag, "[PoolSystem] Cannot push back ({}). The instance's prefab does not initailized yet.", node.name);
        return;
    }

    instance->_isIdle = true;
    if (std::ssize(*pool) < prefab->poolSize) {
        pool->push_back(instance);
        node.SetActive(false);
    } else {
        Engine::Destroy(node);
    }
    node.EndLife();
}

void PoolSystem::Clear() {
    for (const auto& [prefab, entry] : std::exchange(s_pooledObjects, {})) {
        for (const Engine::Ref<PoolDescriptor>& instance : entry.pool) {
            if (instance) {
                Engine::Destroy(instance->GetNode());
            }
        }
    }
}

PoolDescriptor& PoolSystem::Copy(PoolDescriptor& prefab) {
    PoolDescriptor& instance = Engine::Instantiate(prefab);
    instance._objectPrefab = prefab;
    return instance;
}

PoolDescriptor& PoolSystem::Take(PoolDescriptor& prefab) {
    InitPool(&prefab);
    for (Pool* pool = FindPool(&prefab); pool && !pool->empty();) {
        const Engine::Ref<PoolDescriptor> instance = pool->front();
        pool->pop_front();
        if (!IsGone(instance)) {
            instance->_isIdle = false;
            return *instance;
        }
    }
    return Copy(prefab);
}

void PoolSystem::Activate(PoolDescriptor& instance, const Vector3& position, const Quaternion& rotation) {
    instance.GetNode().SetPositionAndRotation(position, rotation);
    instance.GetNode().SetActive(true);
    instance.OnGetInstance();
}

} // namespace Fenwyr
