#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"

#include <memory>
#include <optional>
#include <span>

class dtObstacleAvoidanceQuery;
class dtProximityGrid;

namespace Fenwyr::Engine {

/// How hard an agent looks for a way round other agents.
FENWYR_ENUM(ObstacleAvoidanceType, std::uint8_t, None, Low, Medium, Good, High);

namespace Navigation {

/// An agent as its neighbours see it. Velocities are level.
struct CrowdMember {
    Vector3 position;
    Vector3 velocity;
    Vector3 wantedVelocity;
    Vector3 destination;
    float radius = 0.0f;
    float height = 0.0f;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::None;
};

/// Steers agents round each other with Detour's sampling, which is run only for those about to bump into someone.
class Crowd {
public:
    Crowd();
    ~Crowd();

    /// The members must stay as they are while they are steered.
    void SetMembers(std::span<const CrowdMember> members);
    /// The velocity to take instead of the wanted one; nothing when the way is free.
    std::optional<Vector3> Steer(const CrowdMember& member);

private:
    void FillGrid();

    std::span<const CrowdMember> _members;
    std::unique_ptr<dtProximityGrid> _grid;
    std::size_t _gridCapacity = 0;
    bool _isGridFilled = false;
    std::unique_ptr<dtObstacleAvoidanceQuery> _sampler;
};

} // namespace Navigation
} // namespace Fenwyr::Engine
