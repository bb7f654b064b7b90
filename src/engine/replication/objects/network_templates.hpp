#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/object.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace Fenwyr::Engine {

class GameNetworkManager;
class NetworkIdentity;

/// The templates that a game manager can spawn, by asset hash, each with its pool of instances.
class NetworkTemplates {
public:
    explicit NetworkTemplates(GameNetworkManager& manager) : _manager(manager) {}

    /// Every peer registers the same ones. Registering a hash again replaces its template.
    void Register(const NetworkIdentity& source);
    /// Under the hash of the key. The template is loaded when an instance is first taken.
    void RegisterKey(const std::string& key);
    bool Contains(int hashAssetId) const { return _entries.contains(hashAssetId); }

    /// An active, unspawned instance at this pose, new or reused, that has raised `onGetInstance`. It works locally,
    /// even without a network. Null, with a logged error, when there is no such template.
    NetworkIdentity* Take(int hashAssetId, Vector3 position = {}, Quaternion rotation = {});
    /// Puts an unspawned instance to sleep in its pool, ending its tasks and timers; destroys it if the pool is full.
    void GiveBack(NetworkIdentity& instance);
    void EmptyPools();

private:
    struct Entry {
        Ref<const NetworkIdentity> source;
        std::string key;
        std::vector<Ref<NetworkIdentity>> pool;
    };

    static NetworkIdentity* TakeFromPool(Entry& entry);
    static NetworkIdentity* MakeInstance(Entry& entry);

    GameNetworkManager& _manager;
    std::unordered_map<int, Entry> _entries;
};

} // namespace Fenwyr::Engine
