#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/credentials.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/preferences.hpp"
#include "support/private_keyring.hpp"
#include "support/second_process.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Fenwyr::Engine {
namespace {

class Platform : public testing::Test {
protected:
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
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Şule");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(Platform, PreferencesAreWrittenOnlyAfterAChange) {
    Preferences::SetFloat("zoom", 0.3f);
    Preferences::Save();
    Preferences::Reload();
    Preferences::SetFloat("zoom", 0.3f);
    ASSERT_TRUE(Files::Delete(data / "preferences.json"));
    Preferences::Save();
    EXPECT_FALSE(Files::Exists(data / "preferences.json"));
}

TEST_F(Platform, DamagedPreferencesAreSetAsideWithoutReplacingAnEarlierCopy) {
    ASSERT_TRUE(Files::Write(data / "preferences.json", R"({"level": 3)"));
    EXPECT_EQ(Preferences::GetInt("level", 1), 1);
    EXPECT_EQ(*Files::Read(data / "preferences.json.damaged"), R"({"level": 3)");

    ASSERT_TRUE(Files::Write(data / "preferences.json", "[4]"));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level", 1), 1);
    EXPECT_EQ(*Files::Read(data / "preferences.json.damaged"), R"({"level": 3)");
    EXPECT_EQ(*Files::Read(data / "preferences.json.damaged2"), "[4]");
}

TEST_F(Platform, CredentialsLiveInTheKeyringForEachDataFolder) {
    const Testing::PrivateKeyring keyring;
    EXPECT_EQ(Credentials::Get("password"), "");
    EXPECT_TRUE(Credentials::Set("password", "first"));
    EXPECT_TRUE(Credentials::Set("password", "gizli şifre"));
    EXPECT_EQ(Credentials::Get("password"), "gizli şifre");
    Application::MutableSetup().dataFolder = data / "other";
    EXPECT_EQ(Credentials::Get("password"), "");
    Application::MutableSetup().dataFolder = data / "";
    EXPECT_EQ(Credentials::Get("password"), "gizli şifre");
    EXPECT_TRUE(Credentials::Set("password", ""));
    EXPECT_EQ(Credentials::Get("password"), "");
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Platform, WithoutAKeyringNothingIsRemembered) {
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + data / "no-bus").c_str(), 1);
    EXPECT_FALSE(Credentials::Set("password", "secret"));
    EXPECT_EQ(Credentials::Get("password"), "");
    EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("No keyring answers")));
    EXPECT_THAT(Files::ListRecursively(data.Path()), testing::IsEmpty());
}

TEST_F(Platform, TheFirstSignalAsksForAQuitAndTheSecondEnds) {
    Application::QuitOnSignals();
    EXPECT_TRUE(Application::IsRunning());
    std::raise(SIGTERM);
    EXPECT_FALSE(Application::IsRunning());
    EXPECT_EXIT(std::raise(SIGTERM), testing::KilledBySignal(SIGTERM), "");
}

TEST_F(Platform, TheStandardDataFolderFollowsTheEnvironment) {
    Application::MutableSetup().dataFolder.clear();
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Application::DataFolder(), "/data/fenwyr");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Application::DataFolder(), "/home/ann/.local/share/fenwyr");
}

TEST_F(Platform, OnlyChildrenAreKilled) {
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(0);
    }
    EXPECT_TRUE(Device::KillChildProcess(child));
    EXPECT_FALSE(Device::KillChildProcess(child));
    EXPECT_FALSE(Device::KillChildProcess(getpid()));
}

TEST_F(Platform, TheDeviceAnswersWithoutAWindow) {
    Device::SetClipboard("kopya");
    EXPECT_EQ(Device::Clipboard(), "kopya");
    EXPECT_FALSE(Device::OpenAddress("file:///bin/true"));
    EXPECT_GT(Device::UsedMemoryBytes(), 1 << 20);
    EXPECT_LT(Device::UsedMemoryBytes() >> 20, Device::MemoryMegabytes());
}

TEST_F(Platform, AMachineWhoseNameResolvesNowhereGivesTheAddressesOfItsInterfaces) {
    Testing::SecondProcess machine([](Testing::Partner& test) {
        // A name and a network of its own, so that no lookup can leave the machine.
        constexpr std::string_view kName = "fenwyr-nameless";
        const bool isAlone = unshare(CLONE_NEWUTS | CLONE_NEWNET) == 0 && sethostname(kName.data(), kName.size()) == 0;
        const auto ask = [] {
            // Its only interface, the loopback, is down at first.
            const Result<std::vector<Device::Address>> none = Device::OwnAddresses();
            ASSERT_FALSE(none);
            EXPECT_TRUE(none.Reason().starts_with("Cannot resolve fenwyr-nameless")) << none.Reason();

            const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
            ifreq request{};
            std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
            request.ifr_flags = IFF_UP;
            ASSERT_EQ(ioctl(socket, SIOCSIFFLAGS, &request), 0);
            close(socket);
            const Result<std::vector<Device::Address>> addresses = Device::OwnAddresses();
            ASSERT_TRUE(addresses) << addresses.Reason();
            ASSERT_EQ(addresses->size(), 2);
            EXPECT_EQ((*addresses)[0].text, "127.0.0.1");
            EXPECT_TRUE((*addresses)[0].isIpv4);
            EXPECT_EQ((*addresses)[1].text, "::1");
            EXPECT_FALSE((*addresses)[1].isIpv4);
        };
        if (isAlone) {
            ask();
        }
        test.Exchange(isAlone ? "" : "shared");
    });
    if (machine.Exchange() == "shared") {
        GTEST_SKIP() << "The system lends no network of its own";
    }
}

} // namespace
} // namespace Fenwyr::Engine
