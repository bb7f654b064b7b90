#include "engine/base/math/random.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/frame.hpp"
#include "support/environment.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Fenwyr;

/// Gives each test what a process of its own would: a data folder, preferences and setup of its own, chance seeded
/// afresh, and no scene, task or listener left by the test before.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _setup = Engine::Application::MutableSetup();
        Engine::Application::MutableSetup().dataFolder = _dataFolder.emplace().Path();
        Engine::Preferences::Reload();
        Engine::Random::Seed(1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        Engine::Frame::Shutdown();
        Engine::Application::MutableSetup() = _setup;
        _dataFolder.reset();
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
