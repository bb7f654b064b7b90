/*
 * Receives the object messages on both peers. On a client, a spawn message takes an instance from
 * the templates or wakes a scene object, fills it from the state in the message and enters it in
 * `_spawned`; later messages start with the object's id and find it there. On the server, remote
 * calls and field updates go on to an object only when they come from its owner's connection.
 */
#include "engine/base/log.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/objects/network_objects.hpp"
#include "engine/replication/protocol.hpp"
#include "engine/scene/node.hpp"

// A message for an object that is not here is no fault: it may have crossed the object's destruction on the way.

namespace Fenwyr::Engine {

void NetworkObjects::RegisterMessages() {
    ServerTransportHandler& server = _manager.Server();
    server.RegisterMessage(Protocol::kRemoteCall, this, &NetworkObjects::HandleElementAtServer);
    server.RegisterMessage(Protocol::kFieldUpdate, this, &NetworkObjects::HandleElementAtServer);

    ClientTransportHandler& client = _manager.Client();
    client.RegisterMessage(Protocol::kRemoteCall, this, &NetworkObjects::HandleElementAtClient);
    client.RegisterMessage(Protocol::kFieldUpdate, this, &NetworkObjects::HandleElementAtClient);
    // List operations are registered on the client side alone, since they travel only from the
    // server to the clients.
    client.RegisterMessage(Protocol::kListOperation, this, &NetworkObjects::HandleElementAtClient);
    client.RegisterMessage(Protocol::kSpawnSceneObject, this, &NetworkObjects::HandleSpawn);
    client.RegisterMessage(Protocol::kSpawnObject, this, &NetworkObjects::HandleSpawn);
    client.RegisterMessage(Protocol::kDestroyObject, this, &NetworkObjects::HandleDestroy);
    client.RegisterMessage(Protocol::kOwnerChange, this, &NetworkObjects::HandleOwnerChange);
    client.RegisterMessage(Protocol::kInitialFields, this, &NetworkObjects::HandleInitialFields);
}

void NetworkObjects::HandleElementAtServer(Message& message) {
    NetworkIdentity* object = Find(message.reader.Read<ObjectId>());
    // A sender that does not own the object is ignored without an error: it may have sent this
    // before it learned of an owner change. Only the id has been read by now; the rest of the
    // element address is left in the reader for `Deliver`.
    if (object != nullptr && object->GetConnectionId() == message.connectionId) {
        object->Deliver(message);
    }
}

void NetworkObjects::HandleElementAtClient(Message& message) {
    if (NetworkIdentity* object = Find(message.reader.Read<ObjectId>())) {
        object->Deliver(message);
    }
}

void NetworkObjects::HandleSpawn(Message& message) {
    ByteReader& reader = message.reader;
    const bool isSceneObject = message.id == Protocol::kSpawnSceneObject;
    const int hashAssetId = isSceneObject ? 0 : reader.ReadInt32();
    const auto id = reader.Read<ObjectId>();
    const auto owner = reader.Read<ConnectionId>();
    const auto position = reader.Read<Vector3>();
    const auto rotation = reader.Read<Quaternion>();
    // Checked before an instance is taken, so a refused message leaves nothing to put away. An
    // ordinary spawn may not use the id of a scene object either, even one that is still asleep.
    if (id == 0 || _spawned.contains(id) || (!isSceneObject && _sceneObjects.contains(id))) {
        throw MalformedBytes("The object id is taken");
    }

    NetworkIdentity* object =
        isSceneObject ? WakeSceneObject(id, position, rotation) : _templates.Take(hashAssetId, position, rotation);
    if (object == nullptr) {
        return;
    }
    if (!_manager.IsClientConnected()) {
        // One of the object's own callbacks has stopped the client.
        PutAway(*object);
        return;
    }
    std::vector<NetworkElement*> filled;
    try {
        // The state is read into the collected components, so they must be known first. The object
        // is not in `_spawned` yet, so when the bytes turn out malformed it is enough to put it
        // away and pass the exception on.
        object->CollectBehaviours();
        filled = object->ReadState(reader);
    } catch (const std::exception&) {
        PutAway(*object);
        throw;
    }
    object->BeginLife(id, owner);
    // Entered before `SetUp`, so that code run during the set-up can already find the object by
    // its id. The arrival is raised only if `SetUp` returns true.
    _spawned[id] = object;
    if (object->SetUp(filled)) {
        RaiseArrival(*object);
    }
}

NetworkIdentity* NetworkObjects::WakeSceneObject(ObjectId id, Vector3 position, Quaternion rotation) {
    const auto found = _sceneObjects.find(id);
    if (found == _sceneObjects.end() || !found->second) {
        Log::Error("NetworkObjects", "The server has a scene object that is not in this scene (id {})", id);
        return nullptr;
    }
    NetworkIdentity* object = found->second;
    // The pose is set while the node still sleeps, so whatever runs on activation sees the
    // server's position.
    object->GetNode().SetPositionAndRotation(position, rotation);
    object->GetNode().SetActive(true);
    return object;
}

void NetworkObjects::HandleDestroy(Message& message) {
    if (NetworkIdentity* object = Find(message.reader.Read<ObjectId>())) {
        // Any value other than `Unsubscribed` counts as `Requested`, so no other reason from the
        // wire reaches the destroy hooks.
        const bool isUnsubscribed = message.reader.Read<DestroyReason>() == DestroyReason::Unsubscribed;
        Despawn(*object, isUnsubscribed ? DestroyReason::Unsubscribed : DestroyReason::Requested);
    }
}

void NetworkObjects::HandleOwnerChange(Message& message) {
    if (NetworkIdentity* object = Find(message.reader.Read<ObjectId>())) {
        object->AssignOwner(message.reader.Read<ConnectionId>());
        // Run after the assignment, so the hooks see the new owner.
        object->RunOwnerHooks();
    }
}

void NetworkObjects::HandleInitialFields(Message& message) {
    if (NetworkIdentity* object = Find(message.reader.Read<ObjectId>())) {
        // The state is read in full before anything is announced; if reading throws, no initial
        // callback runs.
        object->Announce(object->ReadState(message.reader));
    }
}

} // namespace Fenwyr::Engine
