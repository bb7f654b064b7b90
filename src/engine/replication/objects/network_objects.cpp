/*
 * Holds the table of spawned objects and drives each from spawn to despawn, telling remote
 * subscribers on the way. `Spawn` takes an instance, begins its life, registers it, runs its hooks
 * and then hands it to the interest manager. `Despawn` runs the destroy hooks, then `Withdraw`
 * cuts the ties to peers and players, and `PutAway` pools or deactivates the instance. Hooks may
 * call back into these methods at nearly every step, so loops walk copies and conditions are
 * tested again after each hook.
 */
#include "engine/replication/objects/network_objects.hpp"

#include "engine/base/log.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/interest_manager.hpp"
#include "engine/replication/protocol.hpp"
#include "engine/scene/scenes.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "NetworkObjects";
/// Set in the ids of scene objects, and in no id that a server counts out.
constexpr ObjectId kSceneObjectBit = 0x8000'0000;

} // namespace

NetworkIdentity* NetworkObjects::Find(ObjectId id) const {
    const auto found = _spawned.find(id);
    return found == _spawned.end() ? nullptr : found->second;
}

// Gives a copy, so that a caller can despawn objects while walking it; `Withdraw` erases from
// `_spawned`.
std::vector<NetworkIdentity*> NetworkObjects::Spawned() const {
    std::vector<NetworkIdentity*> objects;
    objects.reserve(_spawned.size());
    for (const auto& [id, object] : _spawned) {
        objects.push_back(object);
    }
    return objects;
}

NetworkIdentity* NetworkObjects::Spawn(int hashAssetId, Vector3 position, Quaternion rotation, ConnectionId owner) {
    NetworkIdentity* object = _templates.Take(hashAssetId, position, rotation);
    if (object != nullptr && !Spawn(*object, owner)) {
        _templates.GiveBack(*object);
        return nullptr;
    }
    return object;
}

bool NetworkObjects::Spawn(NetworkIdentity& object, ConnectionId owner) {
    if (!_manager.IsServer() || _isDespawningAll || object.IsSpawned() || object.GetNode().IsDoomed()) {
        Log::Error(kTag, "Cannot spawn {}: it is spawned or destroyed, or no server is running", object.GetNode().name);
        return false;
    }
    object._manager = _manager;
    object.GetNode().SetActive(true);
    object.CollectBehaviours();

    NetworkPlayer* player = _manager.GetPlayer(owner);
    // A scene object keeps the id it was claimed with. Others count up from 1 if the counter
    // starts at 0, and an id is not reused for a later life.
    const ObjectId id = object.IsSceneObject() ? object.GetObjectId() : ++_lastObjectId;
    object.BeginLife(id, player != nullptr ? owner : kNoConnection);
    // Registered and adopted before the set-up, so that hooks can already find the object by its
    // id and reach its owner.
    _spawned[id] = &object;
    if (player != nullptr) {
        player->Adopt(object);
    }
    if (object.SetUp(object.AllElements())) {
        // The owner is looked up again because a set-up hook may have changed it.
        if (NetworkPlayer* finalOwner = object.Player()) {
            finalOwner->Refresh(id);
        }
        _manager.Interest().OnObjectSpawned(object);
        RaiseArrival(object);
    }
    // True means that the spawn was accepted, even if a hook has already ended the life. False
    // would make the other `Spawn` give the instance back a second time.
    return true;
}

void NetworkObjects::RaiseArrival(NetworkIdentity& object) {
    // The listeners are taken out of the map before they are called, so each hears of one arrival
    // only, and a listener that registers anew does not disturb this round.
    if (const auto listeners = _arrivals.extract(object.GetObjectId())) {
        listeners.mapped().Raise(object);
    }
}

void NetworkObjects::ClaimSceneObjects() {
    std::erase_if(_sceneObjects, [](const auto& entry) { return entry.second == nullptr; });
    for (NetworkIdentity* object : Scenes::FindAll<NetworkIdentity>()) {
        if (object->Manager() != nullptr || object->IsDoomed()) {
            continue;
        }
        // Objects with one path are told apart by their order in the scene.
        auto id = static_cast<ObjectId>(NetworkIdentity::HashOf(object->GetNode().Path())) | kSceneObjectBit;
        while (!_sceneObjects.emplace(id, object).second) {
            // If a path gives 0x80000012 and that id is taken, the next object tries 0x80000013.
            // Setting the bit again keeps the id among those of scene objects even if the addition
            // carries the bit away.
            id = (id + 1) | kSceneObjectBit;
        }
        object->_manager = _manager;
        object->_objectId = id;
        object->_isSceneObject = true;
        object->GetNode().SetActive(false);
    }
}

void NetworkObjects::SpawnSceneObjects() {
    // Walks a copy, as spawn hooks may change `_sceneObjects`. The tests are made anew for each
    // object, since an earlier hook may have spawned it, destroyed it or stopped the server.
    for (const auto& [id, object] : std::map(_sceneObjects)) {
        if (object && !object->IsSpawned() && _manager.IsServer()) {
            Spawn(*object);
        }
    }
}

void NetworkObjects::ChangeOwner(NetworkIdentity& object, ConnectionId owner) {
    NetworkPlayer* const previous = object.Player();
    NetworkPlayer* const next = _manager.GetPlayer(owner);
    // Compares players rather than connections, so a connection without a player counts as no
    // owner, and giving such an object to the server again sends nothing and runs no hooks.
    if (previous == next) {
        return;
    }
    object.AssignOwner(next != nullptr ? owner : kNoConnection);
    const ObjectId id = object.GetObjectId();
    for (const ConnectionId subscriber : object.Subscribers()) {
        SendIfRemote(subscriber, Protocol::kOwnerChange,
                     [&](ByteWriter& writer) { writer.Write(id, object.GetConnectionId()); });
    }
    if (previous != nullptr) {
        // Without this the former owner would lose sight of the object until the next interest update.
        _manager.Interest().ShowToWatchers(object, *previous);
        previous->Disown(object);
    }
    if (next != nullptr) {
        // Only a new owner that already sees the object needs the owner's elements on their own.
        // For one that does not, `SendSpawn` includes them in the full state.
        if (object.HasSubscriber(owner)) {
            SendIfRemote(owner, Protocol::kInitialFields, [&](ByteWriter& writer) {
                writer.Write(id);
                object.WriteState(writer, NetworkIdentity::StateFor::NewOwner);
            });
        }
        next->Adopt(object);
        next->Refresh(id);
    }
    // Last, because a hook may change the owner again or end the life, and nothing after it may
    // rely on the state set above.
    object.RunOwnerHooks();
}

void NetworkObjects::ReleaseObjectsOf(NetworkPlayer& player) {
    // The hooks may remove the player, so it is not touched again.
    const ConnectionId owner = player.GetConnectionId();
    for (NetworkIdentity* object : std::vector(player.OwnedObjects())) {
        // Hooks run for an earlier object may have despawned this one or passed it to somebody
        // else, so it is released only if it still belongs to the leaving owner.
        if (!object->IsSpawned() || object->GetConnectionId() != owner) {
            continue;
        }
        if (object->survivesOwnerDisconnect) {
            ChangeOwner(*object, kNoConnection);
        } else {
            Despawn(*object, DestroyReason::Requested);
        }
    }
}

void NetworkObjects::DespawnAll() {
    // While the flag is set no object can be spawned and no destroy messages go out. The former
    // value is restored at the end, so a nested call from a hook does not lift the flag while the
    // outer one is still at work.
    const bool wasDespawningAll = std::exchange(_isDespawningAll, true);
    for (NetworkIdentity* object : Spawned()) {
        Despawn(*object, DestroyReason::Requested);
        // This finishes an object whose own destroy hook has brought us here.
        if (object->IsSpawned()) {
            Withdraw(*object);
            PutAway(*object);
        }
    }
    _isDespawningAll = wasDespawningAll;
    _arrivals.clear();
    _templates.EmptyPools();
}

void NetworkObjects::Despawn(NetworkIdentity& object, DestroyReason reason) {
    if (!object.IsSpawned() || object._stage == NetworkIdentity::Stage::Ending) {
        return;
    }
    const LifeToken life = object._networkLife.Watch();
    object.RunDestroyHooks(reason);
    // A hook may have finished the object already, for example through `DespawnAll`. Going on
    // would withdraw it twice and give it back twice.
    if (life.IsAlive()) {
        Withdraw(object);
        PutAway(object);
    }
}

void NetworkObjects::Withdraw(NetworkIdentity& object) {
    const ObjectId id = object.GetObjectId();
    _spawned.erase(id);
    object._isSeenByHost = false;
    // The list is emptied before the walk, and `_isSeenByHost` is cleared with it, so that
    // anything asked during the walk finds no subscribers left.
    for (const ConnectionId subscriber : std::exchange(object._subscribers, {})) {
        SendDestroy(id, DestroyReason::Requested, subscriber);
        if (NetworkPlayer* player = _manager.GetPlayer(subscriber)) {
            player->Forget(id);
        }
    }
    if (NetworkPlayer* owner = object.Player()) {
        owner->Disown(object);
    }
    object._watched.clear();
    object.EndLife();
}

void NetworkObjects::PutAway(NetworkIdentity& object) {
    if (object.IsSceneObject()) {
        object.GetNode().SetActive(false);
        object.GetNode().EndLife();
        // The life is over by now, so this resets the owner fields without sharing any bits with
        // the components.
        object.AssignOwner(kNoConnection);
    } else {
        _templates.GiveBack(object);
    }
}

void NetworkObjects::SendSpawn(const NetworkIdentity& object, ConnectionId connection) {
    using StateFor = NetworkIdentity::StateFor;
    const MessageId id = object.IsSceneObject() ? Protocol::kSpawnSceneObject : Protocol::kSpawnObject;
    SendIfRemote(connection, id, [&](ByteWriter& writer) {
        // A scene object is already present on the client and is found by its id, so only other
        // objects need the hash that names their template.
        if (!object.IsSceneObject()) {
            writer.WriteInt32(object.HashAssetId());
        }
        const Node& node = object.GetNode();
        writer.Write(object.GetObjectId(), object.GetConnectionId(), node.Position(), node.Rotation());
        // The state goes last, since its reader goes on to the end of the message.
        object.WriteState(writer, connection == object.GetConnectionId() ? StateFor::Owner : StateFor::Watcher);
    });
}

void NetworkObjects::SendDestroy(ObjectId id, DestroyReason reason, ConnectionId connection) {
    if (!_isDespawningAll) {
        SendIfRemote(connection, Protocol::kDestroyObject, [&](ByteWriter& writer) { writer.Write(id, reason); });
    }
}

void NetworkObjects::SendIfRemote(ConnectionId connection, MessageId id, Payload payload) {
    // The host's own connection is passed over here, so callers can walk all subscribers without
    // singling it out.
    if (connection != _manager.Server().LocalConnectionId()) {
        _manager.Server().Send(connection, id, payload);
    }
}

} // namespace Fenwyr::Engine
