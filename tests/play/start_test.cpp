/*
 * Starts the game in a guest peer and in the test itself, then quits only the guest's.
 */
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "support/game/play.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

TEST(Play, TwoProgramsStartAndClosingOneWindowEndsOnlyThatOne) {
    Peer guest([] { StartGame(); });
    StartGame();
    PassTime(1);

    guest.Do([] { Engine::Input::Post(Engine::InputEvents::Quit{}); });
    // The check below proves something only once the guest has stopped, so this wait comes first.
    WaitUntil([&] { return !guest.Holds(Engine::Application::IsRunning); });
    EXPECT_TRUE(Engine::Application::IsRunning());
}

} // namespace
} // namespace Fenwyr
