/*
 * Exercises the services that touch the operating system: stored preferences, the keyring,
 * signals, the data folder, child processes and network interfaces. A temporary folder serves as
 * the data folder, and log messages are collected so that tests can also require silence or one
 * exact warning. Several tests change the environment or the application setup as they go, and the
 * calls under test must follow these changes without a restart.
 */
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/credentials.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/preferences.hpp"
#include "support/private_keyring.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace Fenwyr::Engine {
namespace {

class Platform : public testing::Test {
protected:
    // The folder is a member and therefore exists before this body runs.
    Platform() { Application::MutableSetup().dataFolder = data.Path(); }

    Testing::TemporaryFolder data;
    std::vector<std::string> logged;
    Log::Listener listener{[this](const Log::Entry& entry) { logged.push_back(entry.message); }};
};

TEST_F(Platform, PreferencesSurviveARestartOnceSaved) {
    Preferences::SetInt("level", -3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "Şule");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    // Reloading stands in for a restart: it drops what is in memory and reads the file, so the
    // value set after saving is lost.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Şule");
    // The key exists but holds text, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(Platform, PreferencesAreWrittenOnlyAfterAChange) {
    Preferences::SetFloat("zoom", 0.3f);
    Preferences::Save();
    Preferences::Reload();
    // Setting an equal value is no change. This also needs 0.3f to come back from the file bit for
    // bit.
    Preferences::SetFloat("zoom", 0.3f);
    // With the file gone, a needless write would be visible, because it would create the file
    // again.
    ASSERT_TRUE(Files::Delete(data / "preferences.json"));
    Preferences::Save();
    EXPECT_FALSE(Files::Exists(data / "preferences.json"));
}

TEST_F(Platform, DamagedPreferencesAreSetAsideWithoutReplacingAnEarlierCopy) {
    // The closing brace is missing, so this cannot be parsed.
    ASSERT_TRUE(Files::Write(data / "preferences.json", R"({"level": 3)"));
    EXPECT_EQ(Preferences::GetInt("level", 1), 1);
    EXPECT_EQ(*Files::Read(data / "preferences.json.damaged"), R"({"level": 3)");

    // Valid JSON, but a list instead of an object, which counts as damaged as well.
    ASSERT_TRUE(Files::Write(data / "preferences.json", "[4]"));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level", 1), 1);
    EXPECT_EQ(*Files::Read(data / "preferences.json.damaged"), R"({"level": 3)");
    // The name of the first copy is taken, so the second gets a number and both survive.
    EXPECT_EQ(*Files::Read(data / "preferences.json.damaged2"), "[4]");
}

TEST_F(Platform, CredentialsLiveInTheKeyringForEachDataFolder) {
    const Testing::PrivateKeyring keyring;
    EXPECT_EQ(Credentials::Get("password"), "");
    EXPECT_TRUE(Credentials::Set("password", "first"));
    // A second value under the same key replaces the first, and letters outside ASCII must come
    // back intact.
    EXPECT_TRUE(Credentials::Set("password", "gizli şifre"));
    EXPECT_EQ(Credentials::Get("password"), "gizli şifre");
    Application::MutableSetup().dataFolder = data / "other";
    // The same key in another data folder has no value of its own yet.
    EXPECT_EQ(Credentials::Get("password"), "");
    Application::MutableSetup().dataFolder = data / "";
    EXPECT_EQ(Credentials::Get("password"), "gizli şifre");
    EXPECT_TRUE(Credentials::Set("password", ""));
    EXPECT_EQ(Credentials::Get("password"), "");
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Platform, WithoutAKeyringNothingIsRemembered) {
    // No bus listens at this path, so the connection fails as on a machine without a keyring.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + data / "no-bus").c_str(), 1);
    EXPECT_FALSE(Credentials::Set("password", "secret"));
    EXPECT_EQ(Credentials::Get("password"), "");
    // Two calls failed but exactly one message is expected, so the warning is not repeated.
    EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("No keyring answers")));
    // The secret must not end up in a file as a substitute for the keyring.
    EXPECT_THAT(Files::ListRecursively(data.Path()), testing::IsEmpty());
}

TEST_F(Platform, TheFirstSignalAsksForAQuitAndTheSecondEnds) {
    Application::QuitOnSignals();
    EXPECT_TRUE(Application::IsRunning());
    // A signal raised by the thread itself is handled before raise returns, so the result can be
    // checked at once.
    std::raise(SIGTERM);
    EXPECT_FALSE(Application::IsRunning());
    // The second signal ends the process, so it is raised in a child process that the death test
    // starts. The child inherits the state after the first signal.
    EXPECT_EXIT(std::raise(SIGTERM), testing::KilledBySignal(SIGTERM), "");
}

TEST_F(Platform, TheStandardDataFolderFollowsTheEnvironment) {
    Application::MutableSetup().dataFolder.clear();
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Application::DataFolder(), "/data/fenwyr");
    // The XDG rules accept absolute paths only, so a relative one is ignored and the folder under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Application::DataFolder(), "/home/ann/.local/share/fenwyr");
}

TEST_F(Platform, OnlyChildrenAreKilled) {
    const pid_t child = fork();
    if (child == 0) {
        // The child sleeps until it is killed. If another signal wakes it, _exit ends it without
        // running the rest of the tests a second time.
        pause();
        _exit(0);
    }
    EXPECT_TRUE(Device::KillChildProcess(child));
    // By now the child has ended and been collected, so its number no longer names a child of this
    // process.
    EXPECT_FALSE(Device::KillChildProcess(child));
    EXPECT_FALSE(Device::KillChildProcess(getpid()));
}

TEST_F(Platform, TheDeviceAnswersWithoutAWindow) {
    Device::SetClipboard("kopya");
    EXPECT_EQ(Device::Clipboard(), "kopya");
    // A file address naming a program must be refused, not handed to the desktop.
    EXPECT_FALSE(Device::OpenAddress("file:///bin/true"));
    EXPECT_GT(Device::UsedMemoryBytes(), 1 << 20);
    // Shifting by 20 bits turns bytes into megabytes, the unit of the other side.
    EXPECT_LT(Device::UsedMemoryBytes() >> 20, Device::MemoryMegabytes());
}

TEST_F(Platform, AMachineWhoseNameResolvesNowhereGivesTheAddressesOfItsInterfaces) {
    // No name server is asked for a name with a label longer than 63 letters, so no lookup leaves the machine.
    const Result<std::vector<Device::Address>> addresses = Device::AddressesOf(std::string(64, 'n'));
    ASSERT_TRUE(addresses) << addresses.Reason();
    const auto isLoopback = [](const Device::Address& address) {
        return address.text.starts_with("127.") || address.text == "::1";
    };
    EXPECT_TRUE(std::ranges::any_of(
        *addresses, [](const Device::Address& address) { return address.text == "127.0.0.1" && address.isIpv4; }));
    const auto firstLoopback = std::ranges::find_if(*addresses, isLoopback);
    EXPECT_TRUE(std::all_of(firstLoopback, addresses->end(), isLoopback)) << "the loopback comes last";
    EXPECT_TRUE(std::ranges::none_of(*addresses, [](const Device::Address& address) { return address.text.empty(); }));
}

} // namespace
} // namespace Fenwyr::Engine
