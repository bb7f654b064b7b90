/*
 * Times navigation on a hilly field: a frame with a thousand agents walking among obstacles, and
 * the baking of a mesh from the ground alone. The agents are measured bare and again with the
 * colliders, hit boxes and zones of monsters, so the difference shows what those add. The field
 * has to live as long as the measurement, since its destructor empties the scene.
 */
#include "engine/navigation/mesh/baker.hpp"
#include "engine/navigation/module.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/module.hpp"
#include "engine/scene/frame.hpp"
#include "monster_field.hpp"

#include <benchmark/benchmark.h>

namespace Fenwyr::Benchmarks {
namespace {

using namespace Engine;

/// One step of a thousand agents that wander among five hundred trees, finding their paths as they go.
void Agents(benchmark::State& state, bool areMonsters) {
    InstallPhysics();
    InstallNavigation();
    const MonsterField field;
    Testing::Place<NavMeshSurface>(Math::kZero);
    for (int tree = 0; tree < 500; ++tree) {
        Testing::Place<NavMeshObstacle>(field.Anywhere()).SetCapsule({0.0f, 2.0f, 0.0f}, 0.3f, 4.0f);
    }
    std::vector<NavMeshAgent*> agents;
    for (int index = 0; index < kMonsterCount; ++index) {
        NavMeshAgent& agent = *agents.emplace_back(&Testing::Place<NavMeshAgent>(field.Anywhere()));
        agent.speed = kWalkSpeed;
        if (areMonsters) {
            agent.GetNode().AddComponent<CapsuleCollider>().SetTrigger(true);
            MonsterField::MakeMonster(agent.GetNode());
        }
    }
    if (areMonsters) {
        field.AddZones();
    }
    // One frame passes before the timing starts, which keeps its first-time work out of the
    // figure.
    Frame::Step(kStepSeconds);
    for (auto _ : state) {
        for (NavMeshAgent* agent : agents) {
            // An agent gets a new goal only when it has no path, at most 15 m off along each axis
            // and kept inside the field.
            if (!agent->HasPath()) {
                agent->SetDestination(field.Near(agent->GetNode().Position(), 15.0f));
            }
        }
        Frame::Step(kStepSeconds);
    }
}

void Bake(benchmark::State& state) {
    const MonsterField field;
    // The terrain collider comes from the field, so the field must be made first.
    const Navigation::BakeSource ground{Scenes::Find<TerrainCollider>()->MakeGroundShape(), 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Navigation::Bake({&ground, 1}, {})->size());
    }
}

BENCHMARK_CAPTURE(Agents, , false)->Name("Navigation/Agents")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Agents, , true)->Name("Navigation/Monsters")->Unit(benchmark::kMicrosecond);
BENCHMARK(Bake)->Name("Navigation/Bake")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fenwyr::Benchmarks
