#include "engine/replication/objects/network_behaviour.hpp"

#include "engine/scene/node.hpp"

namespace Fenwyr::Engine {

NetworkIdentity* NetworkBehaviour::Identity() const {
    if (_identity == nullptr) {
        _identity = FindComponent<NetworkIdentity>();
    }
    return _identity;
}

GameNetworkManager* NetworkBehaviour::Manager() const {
    return Identity() != nullptr ? _identity->Manager() : nullptr;
}

ObjectId NetworkBehaviour::GetObjectId() const {
    return Identity() != nullptr ? _identity->GetObjectId() : 0;
}

ConnectionId NetworkBehaviour::GetConnectionId() const {
    return Identity() != nullptr ? _identity->GetConnectionId() : kNoConnection;
}

NetworkPlayer* NetworkBehaviour::Player() const {
    return Identity() != nullptr ? _identity->Player() : nullptr;
}

bool NetworkBehaviour::IsServer() const {
    return Identity() != nullptr && _identity->IsServer();
}

bool NetworkBehaviour::IsClient() const {
    return Identity() != nullptr && _identity->IsClient();
}

bool NetworkBehaviour::IsOwnerClient() const {
    return Identity() != nullptr && _identity->IsOwnerClient();
}

bool NetworkBehaviour::IsOwnedByServer() const {
    return Identity() != nullptr && _identity->IsOwnedByServer();
}

void NetworkBehaviour::NetworkDestroy(float delay) {
    if (IsSpawned()) {
        _spawnedIdentity->NetworkDestroy(delay);
    }
}

} // namespace Fenwyr::Engine
