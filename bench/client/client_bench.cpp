#include "engine/input/key_code.hpp"
#include "engine/render/drawing.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/game/starter_game.hpp"
#include "support/second_process.hpp"
#include "support/temporary_folder.hpp"
#include "ui/framework/views/ui_window.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

namespace Fenwyr::Testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCrowd = 100;
constexpr int kTimedFrames = 60;
/// Fewer, for a view that may take seconds a frame.
constexpr int kCloseFrames = 10;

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

/// What frames took on the main thread, on average: all of it, and the share outside the graphics driver.
struct FrameTimes {
    double whole = 0;
    double outsideDriver = 0;
};

/// Draws every frame for a while, as the game does with a window.
FrameTimes TimeFrames(int count) {
    Engine::Drawing::SetDrawsEveryFrame(true);
    StepFrames(5);
    FrameTimes times;
    for (int frame = 0; frame < count; ++frame) {
        const Clock::time_point start = Clock::now();
        StepFrames(1);
        const Engine::DrawStatistics& drawn = Engine::Drawing::Statistics();
        const double whole = SecondsSince(start);
        times.whole += whole / count;
        times.outsideDriver += (whole - (drawn.totalMilliseconds - drawn.prepareMilliseconds) / 1000.0) / count;
    }
    Engine::Drawing::SetDrawsEveryFrame(false);
    return times;
}

/// The town with a crowd and their plates, the heads-up display and the bag open.
FrameTimes MeasureFrame() {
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
    return TimeFrames(kTimedFrames);
}

/// A frame's main-thread time, the graphics driver's share left out; `wholeFrameMs` counts it in.
void FieldFrame(benchmark::State& state) {
    for (auto _ : state) {
        SecondProcess timed([](Partner& parent) {
            const FrameTimes times = MeasureFrame();
            parent.Exchange(fmt::format("{} {}", times.outsideDriver, times.whole));
        });
        FrameTimes times;
        std::istringstream(timed.Exchange()) >> times.outsideDriver >> times.whole;
        state.SetIterationTime(times.outsideDriver);
        state.counters["wholeFrameMs"] = times.whole * 1000.0;
    }
}

/// The town with the heads-up display and every window that a key opens on it: a frame's main-thread time, the
/// graphics driver's share left out, as `Client/Frame` counts it.
void WindowsOpen(benchmark::State& state) {
    using Engine::KeyCode;
    for (auto _ : state) {
        SecondProcess timed([](Partner& parent) {
            EnterTown("Warrior").SetIsImmune(true);
            for (const KeyCode key : {KeyCode::C, KeyCode::K, KeyCode::I, KeyCode::O, KeyCode::J, KeyCode::G,
                                      KeyCode::H, KeyCode::L, KeyCode::T, KeyCode::M, KeyCode::F4}) {
                PressKey(key);
            }
            PassTime(1);
            const std::size_t open = Engine::Scenes::FindAll<UIWindow>().size();
            const FrameTimes times = TimeFrames(kTimedFrames);
            parent.Exchange(fmt::format("{} {} {}", times.outsideDriver, times.whole, open));
        });
        FrameTimes times;
        std::size_t open = 0;
        std::istringstream(timed.Exchange()) >> times.outsideDriver >> times.whole >> open;
        state.SetIterationTime(times.outsideDriver);
        state.counters["wholeFrameMs"] = times.whole * 1000.0;
        state.counters["windows"] = static_cast<double>(open);
    }
}

/// The player's camera low behind a lantern post that fills the middle of the view, with the ground beyond seen nearly
/// edge-on: a whole frame's main-thread time, the graphics driver's share counted in, since that is where such a view
/// cost. Compare it with the `wholeFrameMs` of `Client/Frame`.
void CloseView(benchmark::State& state) {
    for (auto _ : state) {
        SecondProcess timed([](Partner& parent) {
            EnterTown("Warrior").SetIsImmune(true);
            LookPastLanternPost();
            const FrameTimes times = TimeFrames(kCloseFrames);
            const Engine::DrawStatistics& drawn = Engine::Drawing::Statistics();
            parent.Exchange(fmt::format("{} {} {}", times.whole, drawn.drawCalls, drawn.shadowDrawCalls));
        });
        double whole = 0;
        int drawCalls = 0;
        int shadowDrawCalls = 0;
        std::istringstream(timed.Exchange()) >> whole >> drawCalls >> shadowDrawCalls;
        state.SetIterationTime(whole);
        state.counters["drawCalls"] = drawCalls;
        state.counters["shadowDrawCalls"] = shadowDrawCalls;
    }
}

BENCHMARK(Start)->Name("Client/Start")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FieldFrame)->Name("Client/Frame")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowsOpen)->Name("Client/Windows")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CloseView)->Name("Client/CloseView")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fenwyr::Testing
