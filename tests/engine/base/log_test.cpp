/*
 * Checks that log listeners can log or remove themselves while hearing an entry, and that a
 * channel can be sent to a sink of its own.
 */
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

TEST(Log, ListenersMayLogAndLeaveWhileTheyHear) {
    std::vector<std::string> heard;
    std::optional<Log::Listener> once;
    // Destroys the very listener that is running, so the log must cope with its list shrinking
    // during a call.
    once.emplace([&](const Log::Entry&) { once.reset(); });
    {
        const Log::Listener listener([&](const Log::Entry& entry) {
            heard.push_back(entry.tag + ": " + entry.message);
            // An entry logged from within a listener does not come back to it, which would
            // otherwise recurse without end.
            Log::Info("Echo", "not heard");
        });
        Log::Info("Bell", "rang {} times", 3);
        // A lone string is taken as it is, so its braces are not read as a format.
        Log::Warning("Bell", std::string("{cracked}"));
    }
    Log::Info("Bell", "too late");
    EXPECT_THAT(heard, testing::ElementsAre("Bell: rang 3 times", "Bell: {cracked}"));
}

TEST(Log, SendsEachChannelToItsOwnSink) {
    const Testing::TemporaryFolder folder;
    Log::SetSink(Log::Channel::Warning, Log::FileSink(folder / "logs/warnings.log"));
    Log::Info("Bell", "quiet");
    Log::Warning("Bell", "loud");
    // The sink outlasts this test, so the channel is turned away from the temporary folder's file.
    Log::SetSink(Log::Channel::Warning, Log::ConsoleSink());
    const std::string written = *Files::Read(folder / "logs/warnings.log");
    EXPECT_THAT(written, testing::HasSubstr("[Bell] loud"));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("quiet")));
}

} // namespace
} // namespace Fenwyr::Engine
