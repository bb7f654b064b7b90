/*
 * Holds our velocity sampler to the choices of Detour's adaptive sampling, bit for bit. A
 * `Situation` describes one walker and the circles around it; it is handed to both samplers with
 * the same settings, and `ExpectTheLibrarysChoice` compares the results at four qualities.
 * Situations picked by hand cover the special cases, then thousands of random ones follow. One
 * sampler of ours serves throughout, so anything left over from an earlier situation would show as
 * a difference.
 */
#include "engine/navigation/crowd.hpp"
#include "engine/navigation/velocity_sampler.hpp"

#include <gtest/gtest.h>
#include <recastnavigation/DetourObstacleAvoidance.h>

#include <bit>
#include <random>
#include <vector>

namespace Fenwyr::Engine::Navigation {
namespace {

struct Circle {
    Vector3 position;
    float radius = 0.5f;
    Vector2 velocity;
    Vector2 wantedVelocity;
};

// One walker and its neighbours. Velocities left out are zero, so a circle given by its position
// alone stands still and wants to. The length of `wantedVelocity` also serves as the highest speed
// to be sampled.
struct Situation {
    const char* name;
    Vector3 position;
    float radius = 0.5f;
    Vector2 velocity;
    Vector2 wantedVelocity;
    std::vector<Circle> circles;
};

// Puts x and y of a level velocity into x and z, as both samplers take vectors with a height.
Vector3 Level(const Vector2& velocity) {
    return Math::FromXZ(velocity, 0.0f);
}

/// What the navigation library's own sampler chooses, handed the circles as the crowd once handed them.
Vector3 ChosenByTheLibrary(const Situation& situation, const VelocitySampling& sampling) {
    dtObstacleAvoidanceQuery query;
    // Room for one segment, though none is added. Detour ignores circles beyond the number given
    // here, so the sampler under test must drop the same ones.
    query.init(VelocitySampler::kMostCircles, 1);
    for (const Circle& circle : situation.circles) {
        const Vector3 velocity = Level(circle.velocity);
        const Vector3 wantedVelocity = Level(circle.wantedVelocity);
        // Detour reads three floats from each pointer, which relies on x, y and z lying next to
        // each other. It copies them, so the local velocities need not outlive the loop.
        query.addCircle(&circle.position.x, circle.radius, &velocity.x, &wantedVelocity.x);
    }
    // Hands over the same weights, horizon and pattern that our sampler gets. The grid size plays
    // no part in adaptive sampling.
    const dtObstacleAvoidanceParams params{.velBias = sampling.wantedBias,
                                           .weightDesVel = sampling.wantedWeight,
                                           .weightCurVel = sampling.currentWeight,
                                           .weightSide = sampling.sideWeight,
                                           .weightToi = sampling.impactWeight,
                                           .horizTime = sampling.horizon,
                                           .gridSize = 33,
                                           .adaptiveDivs = sampling.directions,
                                           .adaptiveRings = sampling.rings,
                                           .adaptiveDepth = sampling.refinements};
    const Vector3 velocity = Level(situation.velocity);
    const Vector3 wantedVelocity = Level(situation.wantedVelocity);
    Vector3 chosen;
    query.sampleVelocityAdaptive(&situation.position.x, situation.radius, Math::Length(wantedVelocity), &velocity.x,
                                 &wantedVelocity.x, &chosen.x, &params);
    return chosen;
}

Vector3 ChosenByOurs(VelocitySampler& sampler, const Situation& situation, const VelocitySampling& sampling) {
    // The sampler is shared between situations and qualities, so the circles of the call before
    // must go first.
    sampler.Clear();
    for (const Circle& circle : situation.circles) {
        sampler.AddCircle(circle.position, circle.radius, Level(circle.velocity), Level(circle.wantedVelocity));
    }
    const Vector3 wantedVelocity = Level(situation.wantedVelocity);
    return sampler.Sample(situation.position, situation.radius, Math::Length(wantedVelocity), Level(situation.velocity),
                          wantedVelocity, sampling);
}

/// Compares every bit, so that a zero's sign or a NaN counts too. Returns whether the choice strayed from the wanted
/// velocity.
bool ExpectTheLibrarysChoice(VelocitySampler& sampler, const Situation& situation) {
    bool isSwerved = false;
    for (const ObstacleAvoidanceType quality : {ObstacleAvoidanceType::Low, ObstacleAvoidanceType::Medium,
                                                ObstacleAvoidanceType::Good, ObstacleAvoidanceType::High}) {
        SCOPED_TRACE(ToNumber(quality));
        const VelocitySampling sampling = SamplingFor(quality);
        const Vector3 expected = ChosenByTheLibrary(situation, sampling);
        const Vector3 chosen = ChosenByOurs(sampler, situation, sampling);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(chosen[axis]), std::bit_cast<std::uint32_t>(expected[axis]))
                << "axis " << axis << ": " << chosen[axis] << " instead of " << expected[axis];
        }
        // One quality that strays is enough. The caller needs this to know that the situation put
        // avoidance to the test at all.
        isSwerved |= Math::XZ(chosen) != situation.wantedVelocity;
    }
    return isSwerved;
}

TEST(VelocitySamplers, ChooseBitForBitWhatTheNavigationLibraryChooses) {
    // Each entry aims at a case of its own. Head-on, the radii add up to 1 and the gap of 2 closes
    // at 6 a second, so contact is a sixth of a second off. The overlapping pair is 0.5 apart with
    // radii of 1.1 together. The slowest walker wants 1e-20, whose square is below the smallest
    // normal float. The circle straight above has no level offset from which to take a direction.
    const std::vector<Situation> situations{
        {.name = "head-on",
         .position = {0, 0, 0},
         .velocity = {3, 0},
         .wantedVelocity = {3, 0},
         .circles = {{.position = {2, 0, 0.05f}, .velocity = {-3, 0}, .wantedVelocity = {-3, 0}}}},
        {.name = "overlapping",
         .position = {1, 0, 1},
         .velocity = {1, 1},
         .wantedVelocity = {2, 0.5f},
         .circles = {{.position = {1.4f, 0, 1.3f}, .radius = 0.6f},
                     {.position = {0.7f, 0.2f, 1.2f}, .velocity = {0.5f, 0}, .wantedVelocity = {1, 0}}}},
        {.name = "crossing",
         .position = {0, 0, 0},
         .velocity = {2.5f, 0},
         .wantedVelocity = {2.5f, 0},
         .circles = {{.position = {2, 0, -2}, .velocity = {0, 2.5f}, .wantedVelocity = {0, 2.5f}},
                     {.position = {3, 0, 2.5f}, .velocity = {0, -2}, .wantedVelocity = {-0.5f, -2}}}},
        {.name = "on the far side",
         .position = {0, 0, 0},
         .velocity = {3, 0},
         .wantedVelocity = {3, 0},
         .circles = {{.position = {-1.5f, 0, 0.2f}, .velocity = {3, 0}, .wantedVelocity = {3, 0}}}},
        {.name = "at rest",
         .position = {-4, 0.5f, 7},
         .wantedVelocity = {0, -3.5f},
         .circles = {{.position = {-4.1f, 0.5f, 5.5f}}}},
        {.name = "wanting to go ever so slowly",
         .position = {0, 0, 0},
         .velocity = {1e-3f, 0},
         .wantedVelocity = {1e-20f, 0},
         .circles = {{.position = {0.8f, 0, 0}}}},
        {.name = "on another level, one straight above",
         .position = {0, 0, 0},
         .velocity = {2, 0},
         .wantedVelocity = {2, 0},
         .circles = {{.position = {1, 0.9f, 0.3f}}, {.position = {0, 1.5f, 0}}}},
        {.name = "the most neighbours and more",
         .position = {0, 0, 0},
         .radius = 0.4f,
         .velocity = {3, 1},
         .wantedVelocity = {3.5f, 0},
         .circles = {{.position = {1.2f, 0, 0.2f}, .velocity = {-1, 0}, .wantedVelocity = {-1, 0}},
                     {.position = {1.0f, 0, -0.9f}, .radius = 0.7f},
                     {.position = {2.2f, 0, 1.0f}, .velocity = {0, -1}, .wantedVelocity = {0.5f, -1}},
                     {.position = {-0.8f, 0, 0.6f}, .velocity = {3, 0}, .wantedVelocity = {3.5f, 0}},
                     {.position = {2.5f, 0.3f, -1.5f}, .velocity = {-2, 2}, .wantedVelocity = {-2, 2}},
                     {.position = {0.3f, 0, 1.4f}, .radius = 0.3f, .velocity = {1, -1}, .wantedVelocity = {1, -1}},
                     {.position = {0.9f, 0, 0.1f}, .radius = 1.0f}}},
    };
    VelocitySampler sampler;
    // Counts situations, not qualities, since each adds one at most.
    int swerves = 0;
    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.name);
        swerves += ExpectTheLibrarysChoice(sampler, situation);
    }
    // Equal choices prove nothing if neither ever swerved.
    EXPECT_GE(swerves, 4);

    // The fixed seed makes a failing round come back on the next run. The standard leaves the
    // distributions' algorithms to the library, so another one may draw other situations; both
    // samplers are still given the same.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> across(-4.0f, 4.0f);
    std::uniform_real_distribution<float> height(-0.6f, 0.6f);
    std::uniform_real_distribution<float> speed(-4.0f, 4.0f);
    std::uniform_real_distribution<float> radius(0.2f, 1.2f);
    // At least one circle and never too many, so these rounds do not depend on which circles are
    // dropped; the last situation above is there for that.
    std::uniform_int_distribution<int> count(1, VelocitySampler::kMostCircles);
    for (int round = 0; round < 3000; ++round) {
        Situation situation{.name = "random",
                            .position = {across(random), height(random), across(random)},
                            .radius = radius(random),
                            .velocity = {speed(random), speed(random)},
                            .wantedVelocity = {speed(random), speed(random)}};
        // Some stand still, some keep the velocity they want.
        if (round % 5 == 0) {
            situation.velocity = {};
        } else if (round % 5 == 1) {
            situation.velocity = situation.wantedVelocity;
        }
        for (int circle = count(random); circle > 0; --circle) {
            const Vector2 velocity(speed(random), speed(random));
            // Neighbours are placed relative to the walker, at most 2.4 away along x and z. As two
            // radii add up to between 0.4 and 2.4, touching, overlapping and clear pairs all come
            // up.
            situation.circles.push_back(
                {.position = situation.position + Vector3(across(random) * 0.6f, height(random), across(random) * 0.6f),
                 .radius = radius(random),
                 .velocity = round % 3 == 0 ? Vector2() : velocity,
                 .wantedVelocity = round % 4 == 0 ? velocity : Vector2(velocity.y, velocity.x)});
        }
        SCOPED_TRACE(round);
        ExpectTheLibrarysChoice(sampler, situation);
        // Stops at the first failing round instead of reporting thousands. A failure among the
        // situations above counts too and ends this loop after one round.
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
} // namespace Fenwyr::Engine::Navigation
