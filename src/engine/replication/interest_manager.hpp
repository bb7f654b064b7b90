#pragma once

#include "engine/replication/connection.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

class GameNetworkManager;
class NetworkIdentity;
class NetworkPlayer;

/// Decides what each player sees. A game manager uses the one on its node, and adds this class if there is none.
///
/// This class measures every object against every owned object once a second; a subclass can do that better, and
/// publishes its result with `NetworkPlayer::ReplaceSubscriptions`. That update measures the ranges itself, as
/// `ShouldSubscribe` does, and asks `ShouldSubscribe` without a range only of the objects in range.
class InterestManager : public Component {
public:
    /// For objects without a visible range of their own.
    float defaultVisibleRange = 80.0f;

    void Describe(Fields& fields) override;

    /// Called when it becomes the manager's interest manager, at each server start. An override calls its base.
    virtual void Setup(GameNetworkManager& manager);
    /// Called every server tick with the seconds since the last.
    virtual void UpdateInterestManagement(float deltaTime);

    /// False when either is missing or the subscriber has no owner; true when they have the same owner; otherwise
    /// true unless the target is out of range (if that is checked) or a force-hide test hides it.
    virtual bool ShouldSubscribe(NetworkIdentity* subscriber, NetworkIdentity* target, bool checksRange = true) const;
    float GetVisibleRange(const NetworkIdentity& object) const;
    /// The range test of `ShouldSubscribe`: whether what stands at `target` and is seen that far is in sight from
    /// `watcher`.
    static bool IsInSight(const Vector3& watcher, const Vector3& target, float visibleRange);

    /// Shows a new object to those near it, and its surroundings to its owner, without waiting for the next update.
    virtual void OnObjectSpawned(NetworkIdentity& object);
    /// Subscribes each of the player's other objects that may see this one.
    void ShowToWatchers(NetworkIdentity& object, NetworkPlayer& player) const;

protected:
    /// Null before the set-up.
    GameNetworkManager* Manager() const { return _manager; }

private:
    /// An object as the update measures it: where it stands, and how far it is seen.
    struct Target {
        NetworkIdentity* object;
        Vector3 position;
        float visibleRange;
        ConnectionId owner;
    };

    void LookAround(NetworkIdentity& watcher, NetworkPlayer& player, std::span<NetworkIdentity* const> objects) const;
    void LookAround(NetworkIdentity& watcher, NetworkPlayer& player, std::span<const Target> targets) const;

    Ref<GameNetworkManager> _manager;
    /// Gathered anew at each update; it keeps its room from one to the next.
    std::vector<Target> _targets;
    float _secondsToUpdate = 0;
};

} // namespace Fenwyr::Engine
