/*
 * Keeps each client's view of the world in step with what its player should see. Changes to
 * readiness, ownership or watched ids first update the player's own records and then call
 * `Refresh` for the ids concerned. `Refresh` compares `Wants` with `_subscribed` and sends a spawn
 * or a destroy only where the two differ, so calling it too often does no harm.
 */
#include "engine/replication/objects/network_player.hpp"

#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/objects/network_identity.hpp"

#include <algorithm>
#include <iterator>

namespace Fenwyr::Engine {

NetworkPlayer::NetworkPlayer(GameNetworkManager& manager, ConnectionId connection)
    : _manager(manager), _connection(connection), _isHostsOwn(connection == manager.Server().LocalConnectionId()) {}

int NetworkPlayer::Rtt() const {
    return _manager.Server().Rtt(_connection);
}

void NetworkPlayer::SetReady(bool isReady) {
    if (std::exchange(_isReady, isReady) == isReady) {
        return;
    }
    // An id that several owned objects watch is refreshed more than once; only the first call
    // finds a difference.
    for (const NetworkIdentity* object : _owned) {
        Refresh(object->GetObjectId());
        for (const ObjectId id : object->_watched) {
            Refresh(id);
        }
    }
}

void NetworkPlayer::ReplaceSubscriptions(NetworkIdentity& ownedObject, std::vector<ObjectId> ids) {
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<ObjectId> changed;
    // Needs both lists sorted and free of duplicates. It yields the ids found in just one of them:
    // from {3, 5, 8} to {5, 8, 9} gives {3, 9}. The new list must be stored before the refreshes,
    // because `Wants` reads it; 3 stays in sight if another owned object watches it.
    std::ranges::set_symmetric_difference(ownedObject._watched, ids, std::back_inserter(changed));
    ownedObject._watched = std::move(ids);
    for (const ObjectId id : changed) {
        Refresh(id);
    }
}

void NetworkPlayer::AddSubscription(NetworkIdentity& ownedObject, ObjectId id) {
    std::vector<ObjectId>& watched = ownedObject._watched;
    // Inserting in place keeps the list sorted, which the binary search in `Wants` relies on.
    const auto place = std::ranges::lower_bound(watched, id);
    if (place == watched.end() || *place != id) {
        watched.insert(place, id);
    }
    Refresh(id);
}

// Sends nothing by itself: the client gets the object at the next `Refresh` of its id.
void NetworkPlayer::Adopt(NetworkIdentity& object) {
    _owned.push_back(&object);
}

void NetworkPlayer::Disown(NetworkIdentity& object) {
    // Removed first, so that `Wants` no longer counts this object or its watched ids in the
    // refreshes below.
    std::erase(_owned, &object);
    ReplaceSubscriptions(object, {});
    Refresh(object.GetObjectId());
}

// Unlike `Refresh`, this sends nothing. If the id stayed in `_subscribed`, an object spawned again
// under it would pass for one that the client already has.
void NetworkPlayer::Forget(ObjectId id) {
    _subscribed.erase(id);
    for (NetworkIdentity* object : _owned) {
        std::erase(object->_watched, id);
    }
}

bool NetworkPlayer::Wants(const NetworkIdentity& object) const {
    const auto seesIt = [&object](const NetworkIdentity* owned) {
        return owned == &object || std::ranges::binary_search(owned->_watched, object.GetObjectId());
    };
    return _isReady && std::ranges::any_of(_owned, seesIt);
}

void NetworkPlayer::Refresh(ObjectId id) {
    NetworkIdentity* object = _manager.Objects().Find(id);
    // While an object is being set up its subscriptions stay as they are; a later call has to
    // catch up.
    if (object == nullptr || object->_stage == NetworkIdentity::Stage::SettingUp) {
        return;
    }
    if (Wants(*object)) {
        if (_subscribed.insert(id).second) {
            object->_subscribers.push_back(_connection);
            // Only the host's own player changes this flag. For a remote player the line ORs in
            // false, and the matching line below ANDs with true.
            object->_isSeenByHost |= _isHostsOwn;
            object->ShareWithBehaviours();
            _manager.Objects().SendSpawn(*object, _connection);
        }
    } else if (_subscribed.erase(id) > 0) {
        std::erase(object->_subscribers, _connection);
        object->_isSeenByHost &= !_isHostsOwn;
        object->ShareWithBehaviours();
        _manager.Objects().SendDestroy(id, DestroyReason::Unsubscribed, _connection);
    }
}

} // namespace Fenwyr::Engine
