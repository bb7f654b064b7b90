/*
 * Runs a frame as one fixed order of phase events, component passes and due waits, and times the
 * stretches between them. Modules join in through the events that `On` hands out. Doomed objects
 * are destroyed before layout, but freed only after the frame is presented.
 */
#include "engine/scene/frame.hpp"

#include "engine/base/memory.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/lifecycle.hpp"

#include <array>
#include <chrono>

namespace Fenwyr::Engine::Frame {
namespace {

// Replaced at the end of `Step`, so code that asks during a frame gets the frame before.
FrameTimes s_lastTimes;

/// Splits a frame's real time into the stretches between its calls.
class LapTimer {
public:
    FrameTimes times;

    /// Counts the stretch that ends here for the whole frame, and gives its length.
    std::int64_t Lap() {
        // The end of one lap is the start of the next, so no time is lost between them: laps of 2
        // ms and 3 ms add 5 ms to `mainThread`.
        const auto start = std::exchange(_lapStart, std::chrono::steady_clock::now());
        const std::int64_t length = std::chrono::nanoseconds(_lapStart - start).count();
        times.mainThread += length;
        return length;
    }

private:
    std::chrono::steady_clock::time_point _lapStart = std::chrono::steady_clock::now();
};

} // namespace

Event<>& On(Phase phase) {
    // Sized by the last enumerator: `Shutdown` is 8, which gives nine events. A phase added after
    // it would index past the end.
    static std::array<Event<>, static_cast<int>(Phase::Shutdown) + 1> events;
    return events[static_cast<int>(phase)];
}

void Step(float unscaledSeconds) {
    using Pass = Lifecycle::Pass;

    LapTimer timer;
    Time::Advance(unscaledSeconds);
    On(Phase::Input).Raise();
    On(Phase::Pointer).Raise();
    // The length is dropped, so input and pointer work counts for `mainThread` alone.
    timer.Lap();

    // Runs once for each fixed step that is due, which may be none. Waits resumed at the end of a
    // step fall into the next lap, which is also counted as script.
    while (Time::NextFixedStep()) {
        Lifecycle::Run(Pass::FixedUpdate);
        timer.times.script += timer.Lap();
        On(Phase::Physics).Raise();
        timer.times.physics += timer.Lap();
        Waits::ResumeDue(WaitPoint::FixedStep);
    }

    Lifecycle::Run(Pass::Update);
    Waits::ResumeDue(WaitPoint::AfterUpdates);
    On(Phase::Completions).Raise();
    timer.times.script += timer.Lap();
    On(Phase::Animation).Raise();
    // Closes the animation's stretch, which would otherwise be counted as script.
    timer.Lap();
    Lifecycle::Run(Pass::LateUpdate);
    Lifecycle::DestroyDoomed();
    timer.times.script += timer.Lap();

    On(Phase::Layout).Raise();
    On(Phase::Draw).Raise();
    Lifecycle::Run(Pass::Overlay);
    On(Phase::Present).Raise();
    timer.times.render = timer.Lap();
    // Comes after the last lap, so freeing is in none of the frame's figures.
    Lifecycle::FreeDestroyed();
    Memory::KeepLargePages();
    s_lastTimes = timer.times;
}

const FrameTimes& LastTimes() {
    return s_lastTimes;
}

void Shutdown() {
    Lifecycle::DestroyAllScenes();
    Waits::EndAll();
    Lifecycle::FreeDestroyed();
    On(Phase::Shutdown).Raise();
}

} // namespace Fenwyr::Engine::Frame
