/*
 * Puts hit boxes back to where one client saw them, runs an action against them, and restores
 * them; it also decides in which frames poses are sampled. Both forms of simulation go through the
 * same rewind, which notes each entity it moved so that the end can restore exactly those. A
 * caller that begins a simulation directly must end it itself, or the boxes stay in the past.
 */
#include "entities/combat/hits/lag_compensation.hpp"

#include "engine/base/guarded.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/physics.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {
namespace {

/// Null on a client too.
const Engine::NetworkPlayer* FindPlayer(Engine::ConnectionId connectionId) {
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager ? manager->GetPlayer(connectionId) : nullptr;
}

// Both physics worlds are synced after every move, so that queries meet the boxes where they now
// stand.
void ShowMovesToQueries() {
    Engine::Physics::SyncTransforms();
    Engine::Physics2D::SyncTransforms();
}

} // namespace

void DefaultLagCompensationManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("snapShotInterval", snapShotInterval);
    fields.Add("maxHistorySize", maxHistorySize);
}

void DefaultLagCompensationManager::LateUpdate() {
    const double now = Engine::Time::PreciseUnscaledTime();
    // The flag holds until the next LateUpdate. Frames of 25 ms with an interval of 60 ms raise it
    // on every third, 75 ms apart.
    _shouldStoreHitBoxesTransformHistory = now - _lastHistoryStoreTime >= snapShotInterval;
    if (_shouldStoreHitBoxesTransformHistory) {
        _lastHistoryStoreTime = now;
    }
}

bool DefaultLagCompensationManager::SimulateHitBoxes(Engine::ConnectionId connectionId, std::int64_t targetTime,
                                                     const std::function<void()>& action) {
    // An empty action is turned away before anything is rewound.
    return action && BeginSimlateHitBoxes(connectionId, targetTime) && FinishSimulation(action);
}

bool DefaultLagCompensationManager::SimulateHitBoxesByHalfRtt(Engine::ConnectionId connectionId,
                                                              const std::function<void()>& action) {
    return action && BeginSimlateHitBoxesByHalfRtt(connectionId) && FinishSimulation(action);
}

bool DefaultLagCompensationManager::FinishSimulation(const std::function<void()>& action) {
    Engine::Guarded("DefaultLagCompensationManager", action);
    EndSimulateHitBoxes();
    // True even when the action threw: it says that the rewind took place.
    return true;
}

bool DefaultLagCompensationManager::BeginSimlateHitBoxesByHalfRtt(Engine::ConnectionId connectionId) {
    const Engine::NetworkPlayer* player = FindPlayer(connectionId);
    // A round trip of 90 ms rewinds by 45 ms.
    return player && BeginSimlateHitBoxes(connectionId,
                                          BaseGameNetworkManager::Singleton()->ServerTimestamp() - player->Rtt() / 2);
}

bool DefaultLagCompensationManager::BeginSimlateHitBoxes(Engine::ConnectionId connectionId, std::int64_t targetTime) {
    const Engine::NetworkPlayer* player = FindPlayer(connectionId);
    if (!player) {
        return false;
    }
    for (const Engine::ObjectId objectId : player->SubscribedIds()) {
        auto* entity = BaseGameNetworkManager::Singleton()->Objects().Find<DamageableEntity>(objectId);
        // Only registered entities are rewound; a null lookup is never in the set, so it is
        // skipped here too.
        if (_damageableEntities.contains(entity)) {
            entity->RewindHitBoxes(targetTime);
            _simulatedDamageableEntities.emplace_back(entity);
        }
    }
    ShowMovesToQueries();
    return true;
}

void DefaultLagCompensationManager::EndSimulateHitBoxes() {
    for (DamageableEntity* entity : _simulatedDamageableEntities) {
        if (entity) {
            entity->RestoreHitBoxes();
        }
    }
    _simulatedDamageableEntities.clear();
    ShowMovesToQueries();
}

} // namespace Fenwyr
