#pragma once

#include "engine/base/objects/event.hpp"

namespace Fenwyr::Engine {

/// The places in a frame where the engine's modules do their work, in order.
enum class Phase : std::uint8_t {
    /// Right after the clocks have advanced.
    Input,
    /// Pointer and selection events.
    Pointer,
    /// In each due fixed step, after the fixed updates: simulation, then trigger and contact callbacks.
    Physics,
    /// After the updates and the due waits: finished loads and web requests.
    Completions,
    /// Before the late updates.
    Animation,
    /// After the late updates and the deferred destructions.
    Layout,
    /// Before the components' overlay pass.
    Draw,
    Present,
    /// Not part of a frame: raised once by `Shutdown`, after every node is destroyed.
    Shutdown,
};

/// What one frame cost, in nanoseconds of real time.
struct FrameTimes {
    std::int64_t mainThread = 0;
    std::int64_t render = 0;
    std::int64_t physics = 0;
    /// The components' updates and the tasks.
    std::int64_t script = 0;
};

namespace Frame {

Event<>& On(Phase phase);

/// Runs one whole frame that lasts this long.
void Step(float unscaledSeconds);
/// Of the last frame that has ended.
const FrameTimes& LastTimes();

/// Destroys all scenes and templates and ends every task.
void Shutdown();

} // namespace Frame
} // namespace Fenwyr::Engine
