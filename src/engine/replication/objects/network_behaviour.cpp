/*
 * Answers a networked component's questions about its object along two paths. During a life most
 * answers come from the bits, id and manager that the `NetworkIdentity` has copied into the
 * component, so the identity is not read at all. Outside a life they are asked of the identity
 * found on the node, and come out as null, 0, `kNoConnection` or false when there is none. The
 * owner's connection and player record are not copied, so those two go through the identity in
 * either case.
 */
#include "engine/replication/objects/network_behaviour.hpp"

#include "engine/replication/game_network_manager.hpp"

namespace Fenwyr::Engine {

// Components ask for the identity of every entity each frame; during a life it is at hand without a reference check.
NetworkIdentity* NetworkBehaviour::FindIdentity() const {
    if (!_identityExistence.IsAlive()) {
        _identity = FindComponent<NetworkIdentity>();
        _identityExistence = _identity != nullptr ? _identity->Existence() : LifeToken();
    }
    // The token decides, not the pointer: `_identity` may still hold an old address here, and is
    // handed out only while its existence lasts.
    return _identityExistence.IsAlive() ? _identity : nullptr;
}

GameNetworkManager* NetworkBehaviour::Manager() const {
    if (IsSpawned()) {
        return _spawnedManager;
    }
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr ? identity->Manager() : nullptr;
}

ObjectId NetworkBehaviour::GetObjectId() const {
    if (IsSpawned()) {
        return _objectId;
    }
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr ? identity->GetObjectId() : 0;
}

ConnectionId NetworkBehaviour::GetConnectionId() const {
    const NetworkIdentity* identity = Identity();
    return identity != nullptr ? identity->GetConnectionId() : kNoConnection;
}

NetworkPlayer* NetworkBehaviour::Player() const {
    const NetworkIdentity* identity = Identity();
    return identity != nullptr ? identity->Player() : nullptr;
}

bool NetworkBehaviour::IsServer() const {
    if (IsSpawned()) {
        return _spawnedManager->IsServer();
    }
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr && identity->IsServer();
}

bool NetworkBehaviour::IsClient() const {
    if (IsSpawned()) {
        return _spawnedManager->IsClient();
    }
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr && identity->IsClient();
}

bool NetworkBehaviour::IsOwnerClientUnspawned() const {
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr && identity->IsOwnerClient();
}

bool NetworkBehaviour::IsOwnedByServer() const {
    if (IsSpawned()) {
        // A missing owner is not enough, since a client sees ownerless objects too. With `_shared`
        // at 9 (`kSpawned` 1 and `kSubscribed` 8) the `kHasOwner` bit 4 is clear, so the answer is
        // true on a server and false on a pure client.
        return (_shared & kHasOwner) == 0 && _spawnedManager->IsServer();
    }
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr && identity->IsOwnedByServer();
}

bool NetworkBehaviour::IsSubscribedUnspawned() const {
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr && identity->SubscriberCount() > 0;
}

bool NetworkBehaviour::HasRemoteSubscriberUnspawned() const {
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr && identity->HasRemoteSubscriber();
}

bool NetworkBehaviour::HasStateEventUnspawned() const {
    const NetworkIdentity* identity = FindIdentity();
    return identity != nullptr && identity->HasStateEvent();
}

void NetworkBehaviour::NetworkDestroy(float delay) {
    // `_identity` needs no null check in here: `BeginLife` sets it before the spawned bit is
    // shared, and `EndLife` clears both together. Outside a life the call does nothing.
    if (IsSpawned()) {
        _identity->NetworkDestroy(delay);
    }
}

} // namespace Fenwyr::Engine
