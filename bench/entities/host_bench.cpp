/*
 * Measures what a headless host spends on each step with thousands of monsters, along with its
 * allocations and heap use. The game runs in a second process, which populates the ground, lets it
 * warm up and times the steps. It then passes its figures back one by one as text. The benchmark
 * loop does no work of its own but reads those figures, so both sides must agree on their number
 * and order. The global operator new is replaced here to count allocations.
 */
#include "../busy_seconds.hpp"
#include "engine/base/math/random.hpp"
#include "engine/scene/frame.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/game/proving_ground.hpp"
#include "support/second_process.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>

namespace {

// One count for each thread, so a step's figure holds only what the stepping thread allocates.
thread_local std::int64_t s_allocations = 0;

} // namespace

// The standard array and nothrow forms call this one, so they are counted too. A size of zero is
// raised to one because malloc may answer zero with null, which would look like a lack of memory.
void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

constexpr float kStepSeconds = 0.05f;
// The ground reaches 128 from its middle, so monsters start at least 4 inside its edge.
constexpr float kSpawnReach = 124.0f;
/// Long enough for all to be seen, and for their strolls to fall out of step.
constexpr int kWarmUpSteps = 200;
constexpr int kTimedSteps = 200;

double HeapBytes() {
    const auto heap = mallinfo2();
    // Adds the bytes in use in malloc's arenas to those in blocks mapped on their own, where large
    // allocations go.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void StartHost() {
    Content::AddFile("scenes/yard.json", R"({ "children": [{ "name": "Ground", "components": {
        "BoxCollider": { "center": [0, -0.5, 0], "size": [256, 1, 256] }, "NavMeshSurface": {} } }] })");
    // The range of 400 exceeds the ground's diagonal of about 362, so distance hides no monster
    // from another place on it.
    Content::AddFile("templates/rover.json", R"({ "template": "templates/brute",
        "components": { "NetworkIdentity": { "visibleRange": 400 } } })");
    StartProvingGround();
    HostHeadless();
}

void Populate(int count) {
    // The first monster is spawned by name to learn its asset id, so the loop starts at one and
    // makes the rest.
    const int rover = Spawn("templates/rover", {5, 0, 5}).HashAssetId();
    for (int made = 1; made < count; ++made) {
        const Vector3 place(Random::Range(-kSpawnReach, kSpawnReach), 0, Random::Range(-kSpawnReach, kSpawnReach));
        Network().Objects().Spawn(rover, place, Math::kIdentity);
    }
    for (int step = 0; step < kWarmUpSteps; ++step) {
        Frame::Step(kStepSeconds);
    }
}

template <typename Test>
double ShareOfMonsters(Test test) {
    const auto monsters = Scenes::FindAll<BaseMonsterCharacterEntity>();
    return static_cast<double>(std::ranges::count_if(monsters, test)) / static_cast<double>(monsters.size());
}

/// Sends the time of each step, and then the counters in the order in which `HostMonsters` reads them.
void RunHost(Partner& benchmark, int count) {
    StartHost();
    // Read once the host is up, so the difference covers the monsters and what the warm-up adds,
    // but not the game itself.
    const double emptyHeap = HeapBytes();
    Populate(count);
    const double bytesEach = (HeapBytes() - emptyHeap) / count;

    // Sized in advance, so that storing a time does not allocate within the counted span.
    std::vector<double> figures(kTimedSteps);
    const std::int64_t allocationsBefore = s_allocations;
    for (double& seconds : figures) {
        const double start = BusySeconds();
        Frame::Step(kStepSeconds);
        seconds = BusySeconds() - start;
    }
    figures.push_back(static_cast<double>(s_allocations - allocationsBefore) / kTimedSteps);
    figures.push_back(bytesEach / 1000);
    figures.push_back(ShareOfMonsters(&BaseGameEntity::IsUpdateEntityComponents));
    figures.push_back(ShareOfMonsters([](auto* monster) { return HasDirectionMovement(monster->GetMovementState()); }));
    for (const double figure : figures) {
        // Sends 200 times and then 4 counters, each matched by one Exchange on the other side. A
        // figure added here needs its reader in the same place.
        benchmark.Exchange(fmt::format("{}", figure));
    }
}

/// The host is a process of its own, since a process holds only one game.
void HostMonsters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SecondProcess host([count](Partner& benchmark) { RunHost(benchmark, count); });
    for (auto _ : state) {
        state.SetIterationTime(std::stod(host.Exchange()));
    }
    for (const char* counter : {"allocationsPerStep", "kBPerMonster", "shareObserved", "shareWalking"}) {
        state.counters[counter] = std::stod(host.Exchange());
    }
}

// The iterations must equal the number of times sent, or the counters would be read from the wrong
// figures.
BENCHMARK(HostMonsters)
    ->Name("Host/Monsters")
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(kTimedSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fenwyr::Testing
