#pragma once

#include "engine/replication/connection.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

namespace Fenwyr {

class DamageableEntity;

/// Says when hit boxes note their pose, and can put those that one client sees back to where it saw them.
class ILagCompensationManager {
public:
    virtual ~ILagCompensationManager() = default;

    virtual float SnapShotInterval() const = 0;
    virtual int MaxHistorySize() const = 0;
    virtual bool ShouldStoreHitBoxesTransformHistory() const = 0;

    // Times are the server's, in milliseconds. All four are false, and move nothing, on a client and for an unknown
    // connection.
    /// Rewinds, runs the action, and restores.
    virtual bool SimulateHitBoxes(Engine::ConnectionId connectionId, std::int64_t targetTime,
                                  const std::function<void()>& action) = 0;
    virtual bool BeginSimlateHitBoxes(Engine::ConnectionId connectionId, std::int64_t targetTime) = 0;
    virtual bool SimulateHitBoxesByHalfRtt(Engine::ConnectionId connectionId, const std::function<void()>& action) = 0;
    virtual bool BeginSimlateHitBoxesByHalfRtt(Engine::ConnectionId connectionId) = 0;
    virtual void EndSimulateHitBoxes() = 0;

    virtual void AddDamageableEntity(DamageableEntity& entity) = 0;
    virtual void RemoveDamageableEntity(DamageableEntity& entity) = 0;
};

/// Has all hit boxes sampled in the same frame, at a fixed interval.
class DefaultLagCompensationManager final : public Engine::Component, public ILagCompensationManager {
public:
    /// Unscaled seconds between two samples.
    float snapShotInterval = 0.06f;
    int maxHistorySize = 16;

    void Describe(Engine::Fields& fields) override;

    float SnapShotInterval() const override { return snapShotInterval; }
    int MaxHistorySize() const override { return maxHistorySize; }
    bool ShouldStoreHitBoxesTransformHistory() const override { return _shouldStoreHitBoxesTransformHistory; }

    bool SimulateHitBoxes(Engine::ConnectionId connectionId, std::int64_t targetTime,
                          const std::function<void()>& action) override;
    bool BeginSimlateHitBoxes(Engine::ConnectionId connectionId, std::int64_t targetTime) override;
    bool SimulateHitBoxesByHalfRtt(Engine::ConnectionId connectionId, const std::function<void()>& action) override;
    bool BeginSimlateHitBoxesByHalfRtt(Engine::ConnectionId connectionId) override;
    void EndSimulateHitBoxes() override;

    void AddDamageableEntity(DamageableEntity& entity) override { _damageableEntities.insert(&entity); }
    void RemoveDamageableEntity(DamageableEntity& entity) override { _damageableEntities.erase(&entity); }

private:
    void LateUpdate() override;
    /// Runs the action and ends the simulation, also if the action throws.
    bool FinishSimulation(const std::function<void()>& action);

    /// Only looked up, never followed. They are not kept by object id, since a pooled entity has a new one in each
    /// life.
    std::unordered_set<const DamageableEntity*> _damageableEntities;
    std::vector<Engine::Ref<DamageableEntity>> _simulatedDamageableEntities;
    double _lastHistoryStoreTime = 0;
    bool _shouldStoreHitBoxesTransformHistory = false;
};

} // namespace Fenwyr
