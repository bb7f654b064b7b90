/*
 * Hands out instances by asset hash and takes them back for reuse. `Take` prefers a pooled
 * instance and otherwise instantiates the template, which is loaded on first need if only its key
 * is known. `GiveBack` returns an instance to the pool of its hash, or destroys it when there is
 * no room.
 */
#include "engine/replication/objects/network_templates.hpp"

#include "engine/assets/keyed_asset.hpp"
#include "engine/base/log.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/scene/instantiate.hpp"

namespace Fenwyr::Engine {

void NetworkTemplates::Register(const NetworkIdentity& source) {
    // Replaces only the source; an existing entry keeps its key and its pool.
    _entries[source.HashAssetId()].source = source;
}

void NetworkTemplates::RegisterKey(const std::string& key) {
    // A source that is already present goes on being used, as the key is loaded only while there
    // is none.
    _entries[NetworkIdentity::HashOf(key)].key = key;
}

NetworkIdentity* NetworkTemplates::Take(int hashAssetId, Vector3 position, Quaternion rotation) {
    NetworkIdentity* instance = nullptr;
    if (const auto found = _entries.find(hashAssetId); found != _entries.end()) {
        instance = TakeFromPool(found->second);
        instance = instance != nullptr ? instance : MakeInstance(found->second);
    }
    // Reached for an unknown hash and also for a key whose template could not be loaded.
    if (instance == nullptr) {
        Log::Error("NetworkTemplates", "There is no network template with the asset hash {}", hashAssetId);
        return nullptr;
    }
    // Manager and pose are set before activation, so that activation callbacks can use them;
    // `onGetInstance` comes last, on an active instance.
    instance->_manager = _manager;
    instance->_takenHash = hashAssetId;
    instance->_isInPool = false;
    instance->GetNode().SetPositionAndRotation(position, rotation);
    instance->GetNode().SetActive(true);
    instance->onGetInstance.Raise();
    return instance;
}

NetworkIdentity* NetworkTemplates::TakeFromPool(Entry& entry) {
    while (!entry.pool.empty()) {
        NetworkIdentity* instance = entry.pool.back();
        entry.pool.pop_back();
        // A pooled instance may have been destroyed meanwhile. Such entries are dropped here and
        // the search goes on with the next most recent one.
        if (instance != nullptr && !instance->IsDoomed()) {
            return instance;
        }
    }
    return nullptr;
}

NetworkIdentity* NetworkTemplates::MakeInstance(Entry& entry) {
    if (!entry.source && !entry.key.empty()) {
        entry.source = LoadByKey<NetworkIdentity>(entry.key);
    }
    // Inactive, so that the creation callbacks already find the manager and the pose.
    return entry.source ? &Instantiate(*entry.source, {.active = false}) : nullptr;
}

void NetworkTemplates::GiveBack(NetworkIdentity& instance) {
    // Makes a repeated call harmless.
    if (instance.IsSpawned() || instance._isInPool || instance.IsDoomed()) {
        return;
    }
    Node& node = instance.GetNode();
    const auto found = _entries.find(instance.HashAssetId());
    // With a `poolSize` of 2, a third instance is destroyed; with 0, every one is.
    if (found == _entries.end() || std::ssize(found->second.pool) >= instance.poolSize) {
        // It keeps its id and owner, for its destroy callbacks to read.
        Destroy(node);
        return;
    }
    std::vector<Ref<NetworkIdentity>>& pool = found->second.pool;
    // Set before the node is put to sleep, so that a callback which gives the instance back again
    // returns at once. The id and owner are cleared only after `EndLife`, and the instance enters
    // the pool last, when it is ready to be taken.
    instance._isInPool = true;
    node.SetActive(false);
    node.EndLife();
    node.SetParent(nullptr);
    instance._objectId = 0;
    instance.AssignOwner(kNoConnection);
    pool.emplace_back(instance);
}

void NetworkTemplates::EmptyPools() {
    for (auto& [hash, entry] : _entries) {
        // `TakeFromPool` removes each instance before it is destroyed, so the loop ends with an
        // empty pool. The templates stay registered.
        while (NetworkIdentity* instance = TakeFromPool(entry)) {
            Destroy(instance->GetNode());
        }
    }
}

} // namespace Fenwyr::Engine
