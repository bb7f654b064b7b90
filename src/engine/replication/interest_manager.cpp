/*
 * Works out which objects each player is subscribed to, by looking out from every object the
 * player owns. Once a second the update copies the place, range and owner of all spawned objects
 * into `_targets`, and `LookAround` replaces each watcher's list from that. Between updates
 * `OnObjectSpawned` handles a single new object, both as a watcher and as something to be seen.
 * `ShouldSubscribe` has the last word on both paths, and players who are not ready are passed
 * over. `Setup` must come first, because the manager is used without a null test.
 */
#include "engine/replication/interest_manager.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "engine/scene/node.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr float kUpdateInterval = 1.0f;
/// How many objects ahead of its turn each stage of asking for an object's memory comes.
constexpr std::size_t kPrefetchDistance = 4;

} // namespace

void InterestManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("defaultVisibleRange", defaultVisibleRange);
}

void InterestManager::Setup(GameNetworkManager& manager) {
    _manager = manager;
    // The first full update comes an interval after the set-up; until then only spawns create
    // subscriptions here.
    _secondsToUpdate = kUpdateInterval;
}

void InterestManager::UpdateInterestManagement(float deltaTime) {
    _secondsToUpdate -= deltaTime;
    if (_secondsToUpdate > 0) {
        return;
    }
    // Time overshot is not carried over: with ticks of 0.3 seconds the update runs at every
    // fourth, 1.2 seconds apart.
    _secondsToUpdate = kUpdateInterval;
    // Each object's place is read once, not once for every watcher.
    _targets.clear();
    const std::vector<NetworkIdentity*> objects = _manager->Objects().Spawned();
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // Thousands of objects lie over more memory than the cache holds, so each is asked for some places ahead of
        // its turn, and its node a few places later, once the object that names the node has arrived.
        for (int stage = 0; stage < NetworkIdentity::kSightPrefetchStages; ++stage) {
            // Earlier stages reach further ahead. With two stages, index 10 asks stage 0 of object
            // 18 and stage 1 of object 14, so every object gets its stages in order, four places
            // apart.
            const std::size_t later = index + kPrefetchDistance * (NetworkIdentity::kSightPrefetchStages - stage);
            if (later < objects.size()) {
                objects[later]->PrefetchSight(stage);
            }
        }
        NetworkIdentity* object = objects[index];
        // The entries hold raw pointers, so they serve this update alone and are not read between
        // updates, when objects may be destroyed.
        _targets.push_back({object, object->GetNode().Position(), GetVisibleRange(*object), object->GetConnectionId()});
    }
    for (NetworkPlayer* player : _manager->Players()) {
        for (NetworkIdentity* watcher : player->OwnedObjects()) {
            LookAround(*watcher, *player, _targets);
        }
    }
}

bool InterestManager::ShouldSubscribe(NetworkIdentity* subscriber, NetworkIdentity* target, bool checksRange) const {
    if (subscriber == nullptr || target == nullptr || subscriber->GetConnectionId() == kNoConnection) {
        return false;
    }
    // Comes before the range and hiding tests, so players see their own objects at any distance
    // and whatever the force-hide tests say. A watcher also passes for itself.
    if (subscriber->GetConnectionId() == target->GetConnectionId()) {
        return true;
    }
    if (checksRange &&
        !IsInSight(subscriber->GetNode().Position(), target->GetNode().Position(), GetVisibleRange(*target))) {
        return false;
    }
    // Last, because it runs the game's own tests, which are needed only for what is in range. The
    // target goes first, as the object that may be hidden.
    return !_manager->IsForceHidden(*target, *subscriber);
}

float InterestManager::GetVisibleRange(const NetworkIdentity& object) const {
    // Zero or less means no range of its own: 25 stays 25, while 0 gives the default.
    return object.visibleRange > 0 ? object.visibleRange : defaultVisibleRange;
}

bool InterestManager::IsInSight(const Vector3& watcher, const Vector3& target, float visibleRange) {
    // The limit is included: at a range of 80, an object exactly 80 away is in sight.
    return glm::distance(watcher, target) <= visibleRange;
}

void InterestManager::OnObjectSpawned(NetworkIdentity& object) {
    // An object without an owner sees nothing for anyone, so it is only shown to others.
    if (NetworkPlayer* owner = object.Player()) {
        LookAround(object, *owner, _manager->Objects().Spawned());
    }
    for (NetworkPlayer* player : _manager->Players()) {
        ShowToWatchers(object, *player);
    }
}

void InterestManager::ShowToWatchers(NetworkIdentity& object, NetworkPlayer& player) const {
    for (NetworkIdentity* watcher : player.OwnedObjects()) {
        // The new object is skipped as its own watcher, since `LookAround` has already built its
        // list. This only adds to the other watchers' lists; what has gone out of sight is removed
        // by the next update.
        if (player.IsReady() && watcher != &object && ShouldSubscribe(watcher, &object)) {
            player.AddSubscription(*watcher, object.GetObjectId());
        }
    }
}

void InterestManager::LookAround(NetworkIdentity& watcher, NetworkPlayer& player,
                                 std::span<NetworkIdentity* const> objects) const {
    if (!player.IsReady()) {
        return;
    }
    std::vector<ObjectId> visible;
    for (NetworkIdentity* target : objects) {
        if (ShouldSubscribe(&watcher, target)) {
            visible.push_back(target->GetObjectId());
        }
    }
    // Called even when nothing is visible, so that an empty list clears what the watcher saw
    // before.
    player.ReplaceSubscriptions(watcher, std::move(visible));
}

void InterestManager::LookAround(NetworkIdentity& watcher, NetworkPlayer& player,
                                 std::span<const Target> targets) const {
    if (!player.IsReady()) {
        return;
    }
    std::vector<ObjectId> visible;
    const ConnectionId owner = watcher.GetConnectionId();
    if (owner != kNoConnection) {
        const Vector3 position = watcher.GetNode().Position();
        for (std::size_t index = 0; index < targets.size(); ++index) {
            // The hiding test of an object in range reads its entity, which the walk that gathered the targets did not.
            if (index + kPrefetchDistance < targets.size()) {
                targets[index + kPrefetchDistance].object->PrefetchSight(1);
            }
            const Target& target = targets[index];
            // Measured from the copied values, so that a distant object costs no visit to its
            // memory: one 50 away with a range of 40 is dropped here. Objects of the same owner
            // skip the distance, as they do in `ShouldSubscribe`, which is then asked without a
            // range so as not to measure twice.
            const bool isInRange = target.owner == owner || IsInSight(position, target.position, target.visibleRange);
            if (isInRange && ShouldSubscribe(&watcher, target.object, false)) {
                visible.push_back(target.object->GetObjectId());
            }
        }
    }
    // A watcher without an owner skips the loop and arrives here with an empty list.
    player.ReplaceSubscriptions(watcher, std::move(visible));
}

} // namespace Fenwyr::Engine
