/*
 * Measures what it costs to move characters over hills, as one raw Bullet sweep and as whole
 * frames of walkers. The sweep builds its own collision world from the field's mesh, so its time
 * is a lower mark to hold the others against. The walkers take their steps through Move and are
 * then carried on by Frame::Step, and both calls are timed. One function serves three cases:
 * walking, at rest, and walking with the monsters' parts and zones added.
 */
#include "engine/physics/module.hpp"
#include "engine/physics/shapes/bullet_math.hpp"
#include "engine/scene/frame.hpp"
#include "monster_field.hpp"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

namespace Fenwyr::Benchmarks {
namespace {

using namespace Engine;

/// The yardstick: one bare Bullet sweep of a capsule onto the same hills.
void SweepFloor(benchmark::State& state) {
    const MonsterField field;
    const MeshData hills = field.Hills().BuildMesh();
    btTriangleMesh triangles;
    for (std::size_t first = 0; first < hills.indices.size(); first += 3) {
        const auto corner = [&](int step) { return Collision::ToBullet(hills.positions[hills.indices[first + step]]); };
        triangles.addTriangle(corner(0), corner(1), corner(2));
    }
    // Bullet keeps plain pointers to the triangles, the shape and the object. They are therefore
    // declared before what uses them and stay alive until the world is gone.
    btBvhTriangleMeshShape surface(&triangles, true);
    btCollisionObject ground;
    ground.setCollisionShape(&surface);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    world.addCollisionObject(&ground);

    // Bullet's height runs between the centres of the two caps, so this capsule stands 1.0 + 2 *
    // 0.4 = 1.8 tall and its middle is 0.9 above its feet. Starting at 1.2, its bottom is 0.3
    // above the ground point; ending at 0.7, it is 0.2 below, so the sweep has ground to meet.
    const btCapsuleShape capsule(0.4f, 1.0f);
    for (auto _ : state) {
        const btVector3 feet = Collision::ToBullet(field.Anywhere());
        const btTransform from(btQuaternion::getIdentity(), feet + btVector3(0.0f, 1.2f, 0.0f));
        const btTransform to(btQuaternion::getIdentity(), feet + btVector3(0.15f, 0.7f, 0.0f));
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        world.convexSweepTest(&capsule, from, to, result);
        benchmark::DoNotOptimize(result.m_closestHitFraction);
    }
}

/// One step of a thousand capsules that walk from place to place.
void Controllers(benchmark::State& state, float speed, bool areMonsters) {
    InstallPhysics();
    const MonsterField field;
    std::vector<std::pair<CharacterController*, Vector3>> walkers;
    for (int index = 0; index < kMonsterCount; ++index) {
        walkers.emplace_back(&Testing::AddWalker(field.Anywhere()), field.Anywhere());
        if (areMonsters) {
            MonsterField::MakeMonster(walkers.back().first->GetNode());
        }
    }
    if (areMonsters) {
        field.AddZones();
    }
    for (auto _ : state) {
        for (auto& [walker, goal] : walkers) {
            const Vector3 way = Math::Flattened(goal - walker->GetNode().Position());
            if (Math::SqrLength(way) < 1.0f) {
                // Both sides of the test are squares, so the goal changes within a distance of 1.
                // The way was worked out before, so this step still heads for the old goal and the
                // next one turns.
                goal = field.Near(goal, 15.0f);
            }
            walker->Move((Math::Normalized(way) * speed + Math::kDown * 9.6f) * kStepSeconds);
        }
        Frame::Step(kStepSeconds);
    }
}

BENCHMARK(SweepFloor)->Name("Physics/SweepFloor")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Controllers, , kWalkSpeed, false)->Name("Physics/Controllers")->Unit(benchmark::kMicrosecond);
// With a speed of zero only the downward part of the move is left, so the walkers press on the
// ground without getting nearer to their goals.
BENCHMARK_CAPTURE(Controllers, , 0.0f, false)->Name("Physics/ControllersAtRest")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Controllers, , kWalkSpeed, true)->Name("Physics/Monsters")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Benchmarks
