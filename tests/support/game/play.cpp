/*
 * Brings the application up for a test in two stages, preparing and starting, and turns a failure
 * of either into an exception with its reason.
 */
#include "support/game/play.hpp"

#include "app/application.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/drawing.hpp"
#include "support/environment.hpp"

#include <stdexcept>

namespace Fenwyr::Testing {

using namespace Engine;

namespace {

void Require(const Result<>& result) {
    if (!result) {
        throw std::runtime_error(result.Reason());
    }
}

} // namespace

void PrepareGame(Options options) {
    FailOnLoggedErrors();
    // A clock that is already simulated is left alone, so its time does not jump back to the
    // epoch.
    if (!Clock::IsSimulated()) {
        Clock::Simulate(kTestEpochMilliseconds);
    }
    Drawing::SetDrawsEveryFrame(false);
    if (options.dataFolder.empty()) {
        options.dataFolder = Application::DataFolder();
    }
    Require(App::Prepare(options));
}

void StartGame(Options options, const std::function<void()>& prepared) {
    PrepareGame(options);
    if (prepared) {
        prepared();
    }
    Require(App::Start(options));
    StepFrames(1);
}

} // namespace Fenwyr::Testing
