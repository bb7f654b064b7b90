#include "engine/input/key_code.hpp"
#include "engine/render/drawing.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/game/starter_game.hpp"
#include "support/second_process.hpp"
#include "support/temporary_folder.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

namespace Fenwyr::Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCrowd = 100;
constexpr int kTimedFrames = 60;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Makes a character through the home screens, as a new player does, and leaves it saved in the folder.
void MakeCharacter(const std::string& dataFolder) {
    SecondProcess maker([&](Partner& parent) {
        StartStarterGame({.dataFolder = dataFolder});
        Click("Play alone");
        Click("New deckhand");
        Click("Slender Shaman");
        TypeInto("NameInput", "Marrow");
        Click("CreateButton");
        WaitUntil([] { return FindText("Set sail") != nullptr; });
        parent.Exchange("made");
    });
    maker.Exchange();
}

/// From the start of a process to a home screen that takes clicks, and from there into the town with the last played
/// character, as a returning player goes.
void Start(benchmark::State& state) {
    const TemporaryFolder data;
    const std::string dataFolder = data.Path();
    MakeCharacter(dataFolder);
    double toHome = 0;
    double toTown = 0;
    for (auto _ : state) {
        SecondProcess timed([&](Partner& parent) {
            const Clock::time_point start = Clock::now();
            StartStarterGame({.dataFolder = dataFolder});
            WaitUntil([] { return ReachablePoint(WidgetNamed("Play alone")).has_value(); });
            const double home = SecondsSince(start);
            const Clock::time_point leaving = Clock::now();
            Click("Play alone");
            Click("Set sail");
            WaitUntil([] { return Network().OwnCharacterEntity() != nullptr && !FindWidget("Loading"); });
            parent.Exchange(fmt::format("{} {}", home, SecondsSince(leaving)));
        });
        std::istringstream(timed.Exchange()) >> toHome >> toTown;
        state.SetIterationTime(toHome + toTown);
        state.counters["toHomeSeconds"] = toHome;
        state.counters["toTownSeconds"] = toTown;
    }
}

/// The town with a crowd and their plates, the heads-up display and the bag open: a frame's main-thread time, the
/// graphics driver's share left out.
double MeasureFrame() {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetIsImmune(true);
    const char* kinds[] = {"dock_otter", "cockle_hopper", "dab_waddler", "bilgeling"};
    const Vector3 centre = hero.Position();
    for (int index = 0; index < kCrowd; ++index) {
        const float across = static_cast<float>(index % 10) * 1.6f - 7.2f;
        const float ahead = static_cast<float>(index / 10) * 1.6f + 3.0f;
        Spawn(fmt::format("templates/monsters/{}", kinds[index % 4]), centre + Vector3(across, 0.0f, ahead))
            .SetIsImmune(true);
    }
    PressKey(Engine::KeyCode::I);
    PassTime(1);
    Engine::Drawing::SetDrawsEveryFrame(true);
    StepFrames(5);
    double total = 0;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        StepFrames(1);
        const Engine::DrawStatistics& drawn = Engine::Drawing::Statistics();
        total += SecondsSince(start) - (drawn.totalMilliseconds - drawn.prepareMilliseconds) / 1000.0;
    }
    Engine::Drawing::SetDrawsEveryFrame(false);
    return total / kTimedFrames;
}

void FieldFrame(benchmark::State& state) {
    for (auto _ : state) {
        SecondProcess timed([](Partner& parent) { parent.Exchange(fmt::format("{}", MeasureFrame())); });
        state.SetIterationTime(std::stod(timed.Exchange()));
    }
}

BENCHMARK(Start)->Name("Client/Start")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FieldFrame)->Name("Client/Frame")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fenwyr::Testing
