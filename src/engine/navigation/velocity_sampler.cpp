#include "engine/navigation/velocity_sampler.hpp"

#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace Fenwyr::Engine::Navigation {
namespace {

/// Four floats, one candidate each: every lane does the very operations, in the very order, that judging one
/// candidate alone would, so that no lane's result depends on the others.
using Lanes = float __attribute__((vector_size(16)));

Lanes Load(const float* at) {
    Lanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

Lanes Load(const std::array<float, 4>& repeated) {
    return Load(repeated.data());
}

void Store(float* at, const Lanes& lanes) {
    std::memcpy(at, &lanes, sizeof lanes);
}

Lanes Splat(float value) {
    return Lanes{value, value, value, value};
}

/// Below this squared closing speed a neighbour is as good as not approached.
constexpr float kStill = 0.0001f;

} // namespace

void VelocitySampler::AddCircle(const Vector3& position, float radius, const Vector3& velocity,
                                const Vector3& wantedVelocity) {
    if (_circleCount < kMostCircles) {
        _circles[_circleCount++] = {position, radius, velocity, wantedVelocity};
    }
}

void VelocitySampler::PrepareObstacles(const Vector3& position, float radius, const Vector3& wantedVelocity) {
    for (int index = 0; index < _circleCount; ++index) {
        const Circle& circle = _circles[index];
        Obstacle& obstacle = _obstacles[index];
        const Vector3 offset = circle.position - position;
        // Towards the circle in full, height and all, then on the level.
        const float inverseDistance = 1.0f / std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        const float towardsX = offset.x * inverseDistance;
        const float towardsZ = offset.z * inverseDistance;
        const float closingX = circle.wantedVelocity.x - wantedVelocity.x;
        const float closingZ = circle.wantedVelocity.z - wantedVelocity.z;
        // The side away from where the circle's wanted velocity takes it relative to the agent's.
        const bool isLeft = closingX * towardsZ - towardsX * closingZ < 0.01f;
        const float contact = radius + circle.radius;
        obstacle.offsetX.fill(offset.x);
        obstacle.offsetZ.fill(offset.z);
        obstacle.clearance.fill((offset.x * offset.x + offset.z * offset.z) - contact * contact);
        obstacle.velocityX.fill(circle.velocity.x);
        obstacle.velocityZ.fill(circle.velocity.z);
        obstacle.towardsX.fill(towardsX);
        obstacle.towardsZ.fill(towardsZ);
        obstacle.sideX.fill(isLeft ? -towardsZ : towardsZ);
        obstacle.sideZ.fill(isLeft ? towardsX : -towardsX);
    }
}

int VelocitySampler::MakePattern(const Vector3& wantedVelocity, const VelocitySampling& sampling) {
    const int directions = sampling.directions;
    const int rings = sampling.rings;
    assert(directions % 2 == 1 && directions <= kMostDirections && rings >= 1 && rings <= kMostRings);
    if (directions != _turnsFor) {
        const float turn = (1.0f / static_cast<float>(directions)) * Math::kPi * 2;
        _turnCos = std::cos(turn);
        _turnSin = std::sin(turn);
        _halfTurnCos = std::cos(turn * 0.5f);
        _halfTurnSin = std::sin(turn * 0.5f);
        _turnsFor = directions;
    }
    // The wanted direction, and that turned by half a step, on which the odd rings start.
    float aheadX = wantedVelocity.x;
    float aheadZ = wantedVelocity.z;
    const float speed = std::sqrt(aheadX * aheadX + aheadZ * aheadZ);
    if (speed != 0.0f) {
        const float inverseSpeed = 1.0f / speed;
        aheadX *= inverseSpeed;
        aheadZ *= inverseSpeed;
    }
    const std::array<float, 2> startX{aheadX, aheadX * _halfTurnCos - aheadZ * _halfTurnSin};
    const std::array<float, 2> startZ{aheadZ, aheadX * _halfTurnSin + aheadZ * _halfTurnCos};

    int count = 0;
    _patternX[count] = 0.0f;
    _patternZ[count] = 0.0f;
    ++count;
    for (int ring = 0; ring < rings; ++ring) {
        const float scale = static_cast<float>(rings - ring) / static_cast<float>(rings);
        _patternX[count] = startX[ring % 2] * scale;
        _patternZ[count] = startZ[ring % 2] * scale;
        // Round the ring both ways at once, one step to the right and one to the left.
        int right = count;
        int left = count;
        ++count;
        for (int step = 1; step < directions - 1; step += 2) {
            _patternX[count] = _patternX[right] * _turnCos + _patternZ[right] * _turnSin;
            _patternZ[count] = -_patternX[right] * _turnSin + _patternZ[right] * _turnCos;
            _patternX[count + 1] = _patternX[left] * _turnCos - _patternZ[left] * _turnSin;
            _patternZ[count + 1] = _patternX[left] * _turnSin + _patternZ[left] * _turnCos;
            right = count;
            left = count + 1;
            count += 2;
        }
    }
    // The last group's spare lanes judge harmless candidates that are never taken.
    for (int spare = count; spare % kLanes != 0; ++spare) {
        _patternX[spare] = 0.0f;
        _patternZ[spare] = 0.0f;
    }
    return count;
}

void VelocitySampler::Judge(int count, float inverseFastest, float sqrReach, const Vector3& velocity,
                            const Vector3& wantedVelocity, const VelocitySampling& sampling) {
    const float inverseHorizon = 1.0f / sampling.horizon;
    const Lanes zero = Splat(0.0f);
    const Lanes one = Splat(1.0f);
    for (int first = 0; first < count; first += kLanes) {
        const Lanes x = Load(&_candidates.x[first]);
        const Lanes z = Load(&_candidates.z[first]);
        const Lanes wantedX = Splat(wantedVelocity.x) - x;
        const Lanes wantedZ = Splat(wantedVelocity.z) - z;
        const Lanes wantedCost = sampling.wantedWeight *
                                 (__builtin_elementwise_sqrt(wantedX * wantedX + wantedZ * wantedZ) * inverseFastest);
        const Lanes currentX = Splat(velocity.x) - x;
        const Lanes currentZ = Splat(velocity.z) - z;
        const Lanes currentCost =
            sampling.currentWeight *
            (__builtin_elementwise_sqrt(currentX * currentX + currentZ * currentZ) * inverseFastest);
        // The closing velocity of reciprocal avoidance, where each of the two is taken to do half the avoiding, is this
        // less the circle's velocity.
        const Lanes pushX = x * 2.0f - velocity.x;
        const Lanes pushZ = z * 2.0f - velocity.z;
        Lanes impact = Splat(sampling.horizon);
        Lanes side = zero;
        for (int index = 0; index < _circleCount; ++index) {
            const Obstacle& obstacle = _obstacles[index];
            const Lanes closingX = pushX - Load(obstacle.velocityX);
            const Lanes closingZ = pushZ - Load(obstacle.velocityZ);
            const Lanes towards =
                (Load(obstacle.towardsX) * closingX + Load(obstacle.towardsZ) * closingZ) * 0.5f + 0.5f;
            const Lanes across = (Load(obstacle.sideX) * closingX + Load(obstacle.sideZ) * closingZ) * 2.0f;
            const Lanes least = towards < across ? towards : across;
            side += least < zero ? zero : (least > one ? one : least);

            // When the two circles touch, as the roots of a quadratic in time.
            const Lanes a = closingX * closingX + closingZ * closingZ;
            const Lanes b = closingX * Load(obstacle.offsetX) + closingZ * Load(obstacle.offsetZ);
            const Lanes discriminant = b * b - a * Load(obstacle.clearance);
            const Lanes inverseA = one / a;
            const Lanes root = __builtin_elementwise_sqrt(discriminant);
            Lanes enter = (b - root) * inverseA;
            const Lanes leave = (b + root) * inverseA;
            // Circles that overlap already are avoided the harder, the deeper they overlap.
            enter = ((enter < zero) & (leave > zero)) ? -enter * 0.5f : enter;
            const auto isHit = ~(a < kStill) & ~(discriminant < zero) & (enter >= zero) & (enter < impact);
            impact = isHit ? enter : impact;
        }
        if (_circleCount != 0) {
            side = side / static_cast<float>(_circleCount);
        }
        const Lanes sideCost = sampling.sideWeight * side;
        const Lanes impactCost = sampling.impactWeight * (one / (0.1f + impact * inverseHorizon));
        Store(&_candidates.wantedCost[first], wantedCost);
        Store(&_candidates.currentCost[first], currentCost);
        Store(&_candidates.impact[first], impact);
        // A candidate out of reach is never taken, as none is at a cost beyond all.
        const auto isOutOfReach = x * x + z * z > sqrReach;
        const Lanes cost = wantedCost + currentCost + sideCost + impactCost;
        Store(&_candidates.cost[first], isOutOfReach ? Splat(Math::kInfinity) : cost);
    }
}

Vector3 VelocitySampler::Sample(const Vector3& position, float radius, float fastest, const Vector3& velocity,
                                const Vector3& wantedVelocity, const VelocitySampling& sampling) {
    PrepareObstacles(position, radius, wantedVelocity);
    const float inverseFastest = fastest > 0.0f ? 1.0f / fastest : FLT_MAX;
    const int count = MakePattern(wantedVelocity, sampling);
    const float sqrReach = (fastest + 0.001f) * (fastest + 0.001f);
    float spread = fastest * (1.0f - sampling.wantedBias);
    float centreX = wantedVelocity.x * sampling.wantedBias;
    float centreZ = wantedVelocity.z * sampling.wantedBias;
    for (int refinement = 0; refinement < sampling.refinements; ++refinement) {
        for (int first = 0; first < count; first += kLanes) {
            Store(&_candidates.x[first], centreX + Load(&_patternX[first]) * spread);
            Store(&_candidates.z[first], centreZ + Load(&_patternZ[first]) * spread);
        }
        Judge(count, inverseFastest, sqrReach, velocity, wantedVelocity, sampling);
        // In order, the first of the lowest cost wins. A candidate is passed over, though, when its stray from the two
        // velocities alone leaves room for no impact, or its impact comes sooner than the room left, which may round
        // either way at the edge; that is asked only of one that costs less than the best so far, which few do.
        float leastCost = FLT_MAX;
        int best = -1;
        for (int index = 0; index < count; ++index) {
            if (!(_candidates.cost[index] < leastCost)) {
                continue;
            }
            const float room = leastCost - _candidates.wantedCost[index] - _candidates.currentCost[index];
            const float soonest = (sampling.impactWeight / room - 0.1f) * sampling.horizon;
            if (soonest - sampling.horizon > -FLT_EPSILON || _candidates.impact[index] < soonest) {
                continue;
            }
            leastCost = _candidates.cost[index];
            best = index;
        }
        centreX = best < 0 ? 0.0f : _candidates.x[best];
        centreZ = best < 0 ? 0.0f : _candidates.z[best];
        spread *= 0.5f;
    }
    return {centreX, 0.0f, centreZ};
}

} // namespace Fenwyr::Engine::Navigation
