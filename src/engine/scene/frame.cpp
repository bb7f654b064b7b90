#include "engine/scene/frame.hpp"

#include "engine/base/clock.hpp"
#include "engine/scene/lifecycle.hpp"

#include <array>

namespace Fenwyr::Engine::Frame {

Event<>& On(Phase phase) {
    static std::array<Event<>, static_cast<int>(Phase::Shutdown) + 1> events;
    return events[static_cast<int>(phase)];
}

void Step(float unscaledSeconds) {
    using Pass = Lifecycle::Pass;

    Time::Advance(unscaledSeconds);
    On(Phase::Input).Raise();
    On(Phase::Pointer).Raise();

    while (Time::NextFixedStep()) {
        Lifecycle::Run(Pass::FixedUpdate);
        On(Phase::Physics).Raise();
        Waits::ResumeDue(WaitPoint::FixedStep);
    }

    Lifecycle::Run(Pass::Update);
    Waits::ResumeDue(WaitPoint::AfterUpdates);
    On(Phase::Completions).Raise();
    On(Phase::Animation).Raise();
    Lifecycle::Run(Pass::LateUpdate);
    Waits::ResumeDue(WaitPoint::EndOfFrame);
    Lifecycle::DestroyDoomed();

    On(Phase::Layout).Raise();
    On(Phase::Draw).Raise();
    Lifecycle::Run(Pass::Overlay);
    On(Phase::Present).Raise();
    Lifecycle::FreeDestroyed();
}

void Shutdown() {
    Lifecycle::DestroyAllScenes();
    Waits::EndAll();
    Lifecycle::FreeDestroyed();
    On(Phase::Shutdown).Raise();
}

} // namespace Fenwyr::Engine::Frame
