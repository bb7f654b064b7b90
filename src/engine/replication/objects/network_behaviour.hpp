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
    NetworkIdentity* Identity() const { return IsSpawned() ? _identity : FindIdentity(); }

    GameNetworkManager* Manager() const;
    ObjectId GetObjectId() const;
    /// The owner's connection, or `kNoConnection`.
    ConnectionId GetConnectionId() const;
    /// The owner's record on the server; null on a client and without an owner.
    NetworkPlayer* Player() const;

    bool IsSpawned() const { return (_shared & kSpawned) != 0; }
    bool IsServer() const;
    bool IsClient() const;
    bool IsOwnerClient() const { return IsSpawned() ? (_shared & kOwnerClient) != 0 : IsOwnerClientUnspawned(); }
    bool IsOwnedByServer() const;
    bool IsOwnerClientOrOwnedByServer() const { return IsOwnerClient() || IsOwnedByServer(); }
    /// As the identity's subscribers and state event tell: whether any connection sees the object, and so on.
    bool IsSubscribed() const { return IsSpawned() ? (_shared & kSubscribed) != 0 : IsSubscribedUnspawned(); }
    bool HasRemoteSubscriber() const {
        return IsSpawned() ? (_shared & kRemotelySubscribed) != 0 : HasRemoteSubscriberUnspawned();
    }
    bool HasStateEvent() const { return IsSpawned() ? (_shared & kStateEvent) != 0 : HasStateEventUnspawned(); }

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
    bool IsOwnerClientUnspawned() const;
    bool IsSubscribedUnspawned() const;
    bool HasRemoteSubscriberUnspawned() const;
    bool HasStateEventUnspawned() const;

    /// What the identity knows of its object in a life, as the bits below. The identity copies it into each of its
    /// components whenever it changes, since nearly every component asks for some of it in every frame and its own
    /// first line is then all that they read.
    enum Shared : std::uint8_t {
        kSpawned = 1 << 0,
        kOwnerClient = 1 << 1,
        kHasOwner = 1 << 2,
        kSubscribed = 1 << 3,
        kRemotelySubscribed = 1 << 4,
        kStateEvent = 1 << 5,
    };

    // The bits and the manager lie together, in one line whichever way the component lies in memory.
    std::uint8_t _shared = 0;
    std::uint16_t _index = 0;
    /// The identity's during a life.
    ObjectId _objectId = 0;
    /// The manager of the life, which ends every life before it goes.
    GameNetworkManager* _spawnedManager = nullptr;
    /// During a life the identity that spawned it; otherwise the one found on the node, while `_identityExistence`
    /// lasts.
    mutable NetworkIdentity* _identity = nullptr;
    mutable LifeToken _identityExistence;
    std::vector<NetworkElement*> _elements;
};

} // namespace Fenwyr::Engine
