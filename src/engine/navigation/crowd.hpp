#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/navigation/velocity_sampler.hpp"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Fenwyr::Engine {

/// How hard an agent looks for a way round other agents.
FENWYR_ENUM(ObstacleAvoidanceType, std::uint8_t, None, Low, Medium, Good, High);

namespace Navigation {

/// The sampling by which an agent that takes any care finds its way round others.
VelocitySampling SamplingFor(ObstacleAvoidanceType quality);

/// An agent as its neighbours see it, in as few bytes as a crowd of thousands is worth.
struct CrowdMember {
    Vector3 position;
    float radius = 0.0f;
    /// Level velocities, as x and z.
    Vector2 velocity;
    Vector2 wantedVelocity;
    float height = 0.0f;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::None;
};

/// Steers agents round each other by sampling velocities, which is done only for those about to bump into someone.
/// Neighbours are found in a grid of square cells, made afresh for each set of members.
class Crowd {
public:
    /// The members must stay as they are while they are steered.
    void SetMembers(std::span<const CrowdMember> members);
    /// The velocity to take instead of the wanted one; nothing when the way is free. The destination is where the
    /// member's path ends, asked only when someone in sight is in the way.
    std::optional<Vector3> Steer(const CrowdMember& member, const std::function<Vector3()>& destination);

private:
    /// A member in the square cell of the grid that holds it, while the grid is filled.
    struct Cell {
        std::int16_t x = 0;
        std::int16_t z = 0;
        std::uint16_t index = 0;
    };
    /// A member in the grid, with its level position, which rules out most members of the cells that a search meets
    /// before the members themselves are read.
    struct Entry {
        Vector2 position;
        Cell cell;
    };

    void FillGrid();
    /// The members other than `member` in its sight, among the first `nearby.size()` members of the cells that a level
    /// box round it meets, twice its radius and its sight from it on each side; the cells are taken row by row and then
    /// cell by cell, the later members of a cell first.
    std::size_t FindInSight(const CrowdMember& member, std::span<std::uint16_t> nearby) const;

    std::span<const CrowdMember> _members;
    /// The entries of each bucket of cells lie together, between one start and the next. Both are kept between
    /// frames, so that filling the grid allocates nothing once the crowd has stopped growing.
    std::vector<std::uint32_t> _bucketStarts;
    std::vector<Entry> _entries;
    /// The cell of each member in the order of the members, while the grid is filled.
    std::vector<Cell> _cells;
    /// The widest radius of any member, and whether any is below zero, which would turn the bound on sight round.
    float _widestRadius = 0.0f;
    bool _isAnyRadiusNegative = false;
    bool _isGridFilled = false;
    VelocitySampler _sampler;
};

} // namespace Navigation
} // namespace Fenwyr::Engine
