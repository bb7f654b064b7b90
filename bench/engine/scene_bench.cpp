/*
 * Times two basic scene costs: a frame over ten thousand nodes that each carry a component, and
 * the copying of a template of fifty linked nodes.
 */
#include "engine/scene/frame.hpp"
#include "engine/scene/instantiate.hpp"
#include "support/alarm_bell.hpp"

#include <benchmark/benchmark.h>

namespace Fenwyr::Engine {
namespace {

void IdleFrame(benchmark::State& state) {
    Node& root = Node::Create("Root");
    for (int index = 0; index < 10'000; ++index) {
        Node::Create("Bell", &root).AddComponent<Testing::AlarmBell>();
    }
    // Takes whatever the new components do in their first frame out of the timing.
    Frame::Step(0.02f);
    for (auto _ : state) {
        Frame::Step(0.02f);
    }
    DestroyNow(root);
}

void InstantiateTemplate(benchmark::State& state) {
    Node& source = Node::CreateTemplate("Root");
    std::vector<Testing::AlarmBell*> bells{&source.AddComponent<Testing::AlarmBell>()};
    for (int index = 1; index < 50; ++index) {
        // Builds a tree: bells 1 to 3 hang under bell 0, bells 4 to 7 under bell 1, and bell 49
        // under bell 12. Each echo refers to the bell above, so a copy also has references between
        // its own nodes to deal with.
        Testing::AlarmBell& above = *bells[index / 4];
        bells.push_back(&Node::Create("Bell", &above.GetNode()).AddComponent<Testing::AlarmBell>());
        bells.back()->echo = above;
    }
    for (auto _ : state) {
        Node& copy = Instantiate(source);
        // Removing the copy is not timed, and it keeps copies from piling up over the iterations.
        state.PauseTiming();
        Destroy(copy);
        Frame::Step(0);
        state.ResumeTiming();
    }
}

BENCHMARK(IdleFrame)->Name("Scene/IdleFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(InstantiateTemplate)->Name("Scene/Instantiate")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Engine
