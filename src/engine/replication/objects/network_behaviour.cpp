#include "engine/replication/objects/network_behaviour.hpp"

namespace Fenwyr::Engine {

// Components ask for the identity of every entity each frame; during a life it is at hand without a reference check.
NetworkIdentity* NetworkBehaviour::FindIdentity() const {
    if (_identity == nullptr) {
        _identity = FindComponent<NetworkIdentity>();
    }
    return _identity;
}

GameNetworkManager* NetworkBehaviour::Manager() const {
    const NetworkIdentity* identity = Identity();
    return identity != nullptr ? identity->Manager() : nullptr;
}

ObjectId NetworkBehaviour::GetObjectId() const {
    const NetworkIdentity* identity = Identity();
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
    const NetworkIdentity* identity = Identity();
    return identity != nullptr && identity->IsServer();
}

bool NetworkBehaviour::IsClient() const {
    const NetworkIdentity* identity = Identity();
    return identity != nullptr && identity->IsClient();
}

bool NetworkBehaviour::IsOwnerClient() const {
    const NetworkIdentity* identity = Identity();
    return identity != nullptr && identity->IsOwnerClient();
}

bool NetworkBehaviour::IsOwnedByServer() const {
    const NetworkIdentity* identity = Identity();
    return identity != nullptr && identity->IsOwnedByServer();
}

void NetworkBehaviour::NetworkDestroy(float delay) {
    if (IsSpawned()) {
        _spawnedIdentity->NetworkDestroy(delay);
    }
}

} // namespace Fenwyr::Engine
