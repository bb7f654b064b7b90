/*
 * Starts a session bus and a keyring in a shell child, then points this process at that bus
 * through its environment. The shell writes the bus address into the temporary folder, and the
 * constructor polls for that file. The script then waits in `cat` until the pipe to it closes.
 */
#include "support/private_keyring.hpp"

#include "engine/base/files.hpp"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Fenwyr::Testing {
namespace {

namespace Files = Engine::Files;

constexpr std::chrono::milliseconds kPollInterval(20);
constexpr int kMaxPolls = 1500;

// It is passed inside single quotes to `sh -c`, so it must contain none itself. The rename makes
// the address appear whole, never half written.
constexpr std::string_view kSessionScript = R"(
printf test | gnome-keyring-daemon --foreground --unlock --components=secrets &
keyring=$!
for attempt in $(seq 500); do
    dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
        string:org.freedesktop.secrets && break
    sleep 0.05
done
printf %s "$DBUS_SESSION_BUS_ADDRESS" > address.new && mv address.new address
cat
kill $keyring
wait $keyring
)";

} // namespace

PrivateKeyring::PrivateKeyring() {
    const std::string command = fmt::format("cd '{0}' && HOME=$PWD XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD "
                                            "dbus-run-session -- sh -c '{1}' > log 2>&1",
                                            _home.Path(), kSessionScript);
    _session = popen(command.c_str(), "we");
    for (int poll = 0; _session && poll < kMaxPolls; ++poll) {
        if (const auto address = Files::Read(_home / "address")) {
            setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    throw std::runtime_error("The keyring did not start");
}

PrivateKeyring::~PrivateKeyring() {
    // Closes the pipe and waits for the shell, before `_home` is deleted as a member.
    pclose(_session);
}

} // namespace Fenwyr::Testing
