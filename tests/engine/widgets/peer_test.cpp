/*
 * Runs two peers beside the test, each with its own screen, and checks that text typed in one
 * shows nowhere else while all frame numbers stay equal. The functions handed to a peer capture
 * nothing, so values go along as arguments.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "support/frames.hpp"
#include "support/peer.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

void ShowChat() {
    ShowScreen(R"({"name": "Chat", "components": {"InputField": {}}})");
}

std::string FrameNumber() {
    return std::to_string(Time::FrameNumber());
}

TEST(Peer, PeersPlayTheirOwnScreensInStepWithTheTest) {
    Peer guest(InstallScreens);
    Peer other(InstallScreens);
    ShowChat();
    guest.Do(ShowChat);
    guest.Do([](const std::string& line) { TypeInto("Chat", line); }, "selam");

    EXPECT_EQ(guest.Ask([] { return WidgetAs<InputField>("Chat").GetText(); }), "selam");
    EXPECT_FALSE(ShowsText("selam"));
    EXPECT_FALSE(other.Holds([] { return ShowsText("selam"); }));
    EXPECT_EQ(guest.Ask(FrameNumber), FrameNumber());
    EXPECT_EQ(other.Ask(FrameNumber), FrameNumber());
    EXPECT_NE(guest.Ask([] { return Application::DataFolder(); }), Application::DataFolder());
    // A failure inside a peer has to reach the test as an exception.
    EXPECT_THROW(guest.Do([] { Click("Nowhere"); }), std::runtime_error);

    other.Kill();
    // Time must go on for the others after one peer is gone, without waiting for it.
    PassTime(1);
    EXPECT_EQ(guest.Ask(FrameNumber), FrameNumber());
}

} // namespace
} // namespace Fenwyr::Engine
