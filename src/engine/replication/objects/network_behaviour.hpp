#pragma once

#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/sync/remote_call.hpp"
#include "engine/replication/sync/sync_field.hpp"
#include "engine/replication/sync/sync_list.hpp"

namespace Fenwyr::Engine {

/// A component with synced fields, synced lists and remote calls, beside a `NetworkIdentity`. Each is one member:
///
///     Engine::SyncField<int> _level{*this, Engine::Delivery::ReliableOrdered};
///     Engine::SyncList<CharacterItem> _items{*this};
///     Engine::Command<ObjectId> CallCmdPickup{*this, &Hero::CmdPickup};
///     Engine::CallToAll<> CallRpcOnDead{*this, &Hero::RpcOnDead};
///
/// On every peer a spawn stores the initial values, then runs `OnSetup`, `OnSetOwnerClient` and the initial
/// callbacks. `OnStart` follows in the first life. All peers must have the same behaviours, in the same order, by the
/// end of creation.
class NetworkBehaviour : public Component {
public:
    /// The identity on this node, or null. Without one, all below read as for an object that no manager knows.
    NetworkIdentity* Identity() const { return _spawnedIdentity != nullptr ? _spawnedIdentity : FindIdentity(); }

    GameNetworkManager* Manager() const;
    ObjectId GetObjectId() const;
    /// The owner's connection, or `kNoConnection`.
    ConnectionId GetConnectionId() const;
    /// The owner's record on the server; null on a client and without an owner.
    NetworkPlayer* Player() const;

    bool IsSpawned() const { return _spawnedIdentity != nullptr; }
    bool IsServer() const;
    bool IsClient() const;
    bool IsOwnerClient() const;
    bool IsOwnedByServer() const;
    bool IsOwnerClientOrOwnedByServer() const { return IsOwnerClient() || IsOwnedByServer(); }

    /// Server only: ends the object's life on every peer, now or after scaled seconds.
    void NetworkDestroy(float delay = 0);

protected:
    /// Once in each life, and once on a host. The place for sync settings and change handlers.
    virtual void OnSetup() {}
    /// After the set-up, and on every peer whenever the owner changes.
    virtual void OnSetOwnerClient(bool isOwnerClient) {}
    /// The life is ending; calls can still be made. Not called when the node itself is destroyed first.
    virtual void OnNetworkDestroy(DestroyReason reason) {}

private:
    friend class NetworkElement;
    friend class NetworkIdentity;

    NetworkIdentity* FindIdentity() const;

    // The identity that every question about the object goes through comes first, beside the component's switches.
    std::uint16_t _index = 0;
    /// Set for the length of a life.
    NetworkIdentity* _spawnedIdentity = nullptr;
    std::vector<NetworkElement*> _elements;
    mutable Ref<NetworkIdentity> _identity;
};

} // namespace Fenwyr::Engine
