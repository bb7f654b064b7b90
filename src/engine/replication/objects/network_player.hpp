#pragma once

#include "engine/replication/connection.hpp"

#include <set>
#include <vector>

namespace Fenwyr::Engine {

class GameNetworkManager;
class NetworkIdentity;

/// The server's record of a connection that has entered the game: what it owns and what it sees.
///
/// A ready player sees the objects that it owns and all that those subscribe to; one that is not ready sees nothing.
class NetworkPlayer {
public:
    NetworkPlayer(GameNetworkManager& manager, ConnectionId connection);
    NetworkPlayer(const NetworkPlayer&) = delete;
    NetworkPlayer& operator=(const NetworkPlayer&) = delete;

    ConnectionId GetConnectionId() const { return _connection; }
    /// In milliseconds; 0 for the host's own client.
    int Rtt() const;

    bool IsReady() const { return _isReady; }
    void SetReady(bool isReady);

    const std::vector<NetworkIdentity*>& OwnedObjects() const { return _owned; }
    const std::set<ObjectId>& SubscribedIds() const { return _subscribed; }

    /// Sets what one of its objects subscribes to. The client is told what has come into sight and what has left it.
    void ReplaceSubscriptions(NetworkIdentity& ownedObject, std::vector<ObjectId> ids);
    void AddSubscription(NetworkIdentity& ownedObject, ObjectId id);

private:
    friend class NetworkObjects;

    void Adopt(NetworkIdentity& object);
    /// Also ends what was seen only through it.
    void Disown(NetworkIdentity& object);
    /// The object has been despawned, and the client knows.
    void Forget(ObjectId id);

    bool Wants(const NetworkIdentity& object) const;
    /// Spawns or destroys the object on the client, if that is not as it should be.
    void Refresh(ObjectId id);

    GameNetworkManager& _manager;
    ConnectionId _connection;
    /// The host's own client shares the objects. Decided at entry, since the host forgets the connection first when
    /// that client leaves.
    bool _isHostsOwn;
    bool _isReady = false;
    std::vector<NetworkIdentity*> _owned;
    std::set<ObjectId> _subscribed;
};

} // namespace Fenwyr::Engine
