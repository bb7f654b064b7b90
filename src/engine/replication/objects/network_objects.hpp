#pragma once

#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/objects/network_templates.hpp"
#include "engine/replication/sync/sync_schedule.hpp"

#include <map>

namespace Fenwyr::Engine {

/// A game manager's spawned objects: spawning on the server, and following the server on a client.
class NetworkObjects {
public:
    explicit NetworkObjects(GameNetworkManager& manager) : _manager(manager), _templates(manager) {}

    /// Where instances come from.
    NetworkTemplates& Templates() { return _templates; }

    /// Server only: spawns a taken instance, or a scene object again, as it stands; what was written to it travels as
    /// its initial values. An owner that is not a player counts as none. False, with a logged error, if it cannot be.
    bool Spawn(NetworkIdentity& object, ConnectionId owner = kNoConnection);
    /// Takes an instance and spawns it; null if either fails.
    NetworkIdentity* Spawn(int hashAssetId, Vector3 position, Quaternion rotation, ConnectionId owner = kNoConnection);

    /// Null when no such object is spawned on this peer.
    NetworkIdentity* Find(ObjectId id) const;

    /// The same for a component of the object.
    template <typename T>
    T* Find(ObjectId id) const {
        NetworkIdentity* object = Find(id);
        return object != nullptr ? object->template FindComponent<T>() : nullptr;
    }

    /// In the order of their ids.
    std::vector<NetworkIdentity*> Spawned() const;
    /// True while every object goes at once, because the scene changes or the network stops.
    bool IsDespawningAll() const { return _isDespawningAll; }
    int Count() const { return static_cast<int>(_spawned.size()); }

    /// Raised once, when an object with this id has next been set up here; then its listeners are gone.
    Event<NetworkIdentity&>& OnArrival(ObjectId id) { return _arrivals[id]; }

private:
    friend class GameNetworkManager;
    friend class NetworkIdentity;
    friend class NetworkPlayer;
    friend class SyncFieldBase;

    SyncSchedule& Schedule() { return _schedule; }

    /// Gives the active identities that no manager knows their ids, and puts them to sleep until they are spawned.
    void ClaimSceneObjects();
    void SpawnSceneObjects();
    /// Tells no client: each does the same when its scene changes or its connection ends.
    void DespawnAll();
    /// Destroys the player's objects, or passes to the server those that are marked to survive.
    void ReleaseObjectsOf(NetworkPlayer& player);

    void ChangeOwner(NetworkIdentity& object, ConnectionId owner);
    /// Runs the destroy hooks, withdraws the object and puts its node away.
    void Despawn(NetworkIdentity& object, DestroyReason reason);
    /// Ends the life here and on the subscribers, and leaves the node alone.
    void Withdraw(NetworkIdentity& object);
    void PutAway(NetworkIdentity& object);
    void RaiseArrival(NetworkIdentity& object);

    void SendSpawn(const NetworkIdentity& object, ConnectionId connection);
    void SendDestroy(ObjectId id, DestroyReason reason, ConnectionId connection);
    /// The host's own client shares the server's objects, and is told nothing about them.
    void SendIfRemote(ConnectionId connection, MessageId id, Payload payload);

    void RegisterMessages();
    void HandleElementAtServer(Message& message);
    void HandleElementAtClient(Message& message);
    void HandleSpawn(Message& message);
    void HandleDestroy(Message& message);
    void HandleOwnerChange(Message& message);
    void HandleInitialFields(Message& message);
    NetworkIdentity* WakeSceneObject(ObjectId id, Vector3 position, Quaternion rotation);

    GameNetworkManager& _manager;
    NetworkTemplates _templates;
    SyncSchedule _schedule;
    /// An identity takes itself out when it is destroyed.
    std::map<ObjectId, NetworkIdentity*> _spawned;
    std::map<ObjectId, Ref<NetworkIdentity>> _sceneObjects;
    std::map<ObjectId, Event<NetworkIdentity&>> _arrivals;
    ObjectId _lastObjectId = 0;
    bool _isDespawningAll = false;
};

} // namespace Fenwyr::Engine
