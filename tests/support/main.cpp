#include "engine/base/math/random.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/frame.hpp"
#include "support/environment.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Fenwyr;

/// Gives each test what a process of its own would: its own data folder, preferences and setup, chance seeded afresh,
/// and nothing of the test before: no scene, task or listener, no held key, no strictness about logged errors.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _setup = Engine::Application::MutableSetup();
        Engine::Application::MutableSetup().dataFolder = _dataFolder.emplace().Path();
        Engine::Preferences::Reload();
        Engine::Random::Seed(1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        Engine::Frame::Shutdown();
        LetGoOfInput();
        Testing::StopFailingOnLoggedErrors();
        Engine::Application::MutableSetup() = _setup;
        _dataFolder.reset();
    }

    /// Lets go of every key, button and finger, and puts the pointer back in the corner, free and shown.
    static void LetGoOfInput() {
        using namespace Engine;
        Input::SetPointerLocked(false);
        Input::SetPointerHidden(false);
        Input::SetTextEntry(false);
        Input::Post(InputEvents::FocusLost{});
        Input::Post(InputEvents::MouseMove{Vector2(), -Input::PointerPosition()});
        Input::BeginFrame(0.0f);
        Input::BeginFrame(0.0f);
    }

    Engine::Application::Setup _setup;
    std::optional<Testing::TemporaryFolder> _dataFolder;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const Testing::Environment environment;
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
