#pragma once

#include "engine/base/math/math.hpp"

#include <array>
#include <cstdint>

namespace Fenwyr::Engine::Navigation {

/// What a candidate velocity costs, and the pattern of candidates round the wanted velocity.
struct VelocitySampling {
    /// How far towards the wanted velocity the first pattern is centred, from zero to one.
    float wantedBias = 0.0f;
    float wantedWeight = 0.0f;
    float currentWeight = 0.0f;
    /// What passing a neighbour on its wrong side costs.
    float sideWeight = 0.0f;
    float impactWeight = 0.0f;
    /// How far ahead an impact counts, in seconds.
    float horizon = 0.0f;
    /// An odd number of directions, up to `VelocitySampler::kMostDirections`, on each of up to
    /// `VelocitySampler::kMostRings` rings.
    std::uint8_t directions = 0;
    std::uint8_t rings = 0;
    /// How often the pattern is sampled again, half as wide, round the best candidate of the time before.
    std::uint8_t refinements = 0;
};

/// Chooses the velocity of an agent among candidates round the one it wants, weighing how far each strays from the
/// wanted and the current velocity, which side it passes each neighbour on, and how soon it would bump into one.
/// The candidates of one pattern are judged several at a time; they are then taken in order, and the first of the
/// lowest cost wins.
class VelocitySampler {
public:
    static constexpr int kMostCircles = 6;
    static constexpr int kMostDirections = 31;
    static constexpr int kMostRings = 4;

    void Clear() { _circleCount = 0; }
    /// A neighbour, as a circle with the velocity it has and the one it wants; beyond the most circles, any further
    /// ones are left out.
    void AddCircle(const Vector3& position, float radius, const Vector3& velocity, const Vector3& wantedVelocity);
    /// The level velocity chosen for an agent that goes at most `fastest`.
    Vector3 Sample(const Vector3& position, float radius, float fastest, const Vector3& velocity,
                   const Vector3& wantedVelocity, const VelocitySampling& sampling);

private:
    /// The candidates are judged in groups of this many.
    static constexpr int kLanes = 4;
    static constexpr int kMostCandidates = (1 + kMostRings * kMostDirections + kLanes - 1) / kLanes * kLanes;

    struct Circle {
        Vector3 position;
        float radius = 0.0f;
        Vector3 velocity;
        Vector3 wantedVelocity;
    };
    /// A value repeated for each candidate of a group.
    using Repeated = std::array<float, kLanes>;
    /// What judging a candidate reads of a circle, the same for all candidates.
    struct alignas(16) Obstacle {
        /// From the agent to the circle, on the level.
        Repeated offsetX;
        Repeated offsetZ;
        /// The offset's square less that of the distance at which the two touch.
        Repeated clearance;
        Repeated velocityX;
        Repeated velocityZ;
        /// Towards the circle, and the side on which it is best passed.
        Repeated towardsX;
        Repeated towardsZ;
        Repeated sideX;
        Repeated sideZ;
    };
    /// The candidates of one pattern, and what each costs.
    struct Candidates {
        alignas(16) std::array<float, kMostCandidates> x;
        alignas(16) std::array<float, kMostCandidates> z;
        alignas(16) std::array<float, kMostCandidates> wantedCost;
        alignas(16) std::array<float, kMostCandidates> currentCost;
        alignas(16) std::array<float, kMostCandidates> impact;
        alignas(16) std::array<float, kMostCandidates> cost;
    };

    void PrepareObstacles(const Vector3& position, float radius, const Vector3& wantedVelocity);
    /// The pattern's points on a circle of radius one, turned towards the wanted velocity; returns how many.
    int MakePattern(const Vector3& wantedVelocity, const VelocitySampling& sampling);
    /// What each candidate costs, beyond all for one faster than the agent can go.
    void Judge(int count, float inverseFastest, float sqrReach, const Vector3& velocity, const Vector3& wantedVelocity,
               const VelocitySampling& sampling);

    std::array<Circle, kMostCircles> _circles;
    int _circleCount = 0;
    std::array<Obstacle, kMostCircles> _obstacles;
    alignas(16) std::array<float, kMostCandidates> _patternX;
    alignas(16) std::array<float, kMostCandidates> _patternZ;
    Candidates _candidates;
    /// The turns of the pattern last made, kept since each of their sines and cosines takes a call.
    int _turnsFor = 0;
    float _turnCos = 0.0f;
    float _turnSin = 0.0f;
    float _halfTurnCos = 0.0f;
    float _halfTurnSin = 0.0f;
};

} // namespace Fenwyr::Engine::Navigation
