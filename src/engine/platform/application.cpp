/*
 * Holds the process-wide settings and the flag that keeps the program running. Quitting merely
 * clears that flag, whether code or a signal asks for it, and whoever polls `IsRunning` does the
 * actual shutdown.
 */
#include "engine/platform/application.hpp"

#include "engine/base/files.hpp"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace Fenwyr::Engine::Application {
namespace {

std::atomic<bool> s_isRunning = true;
int s_targetFrameRate = -1;
bool s_runsInBackground = false;
bool s_neverSleeps = false;
// Written on the main thread only, unlike the flag, which a signal may clear.
std::optional<std::string> s_quitFailure;

std::string StandardDataFolder() {
    std::string base = EnvironmentVariable("XDG_DATA_HOME").value_or("");
    // An unset, empty or relative value fails this test alike. With HOME as /home/me the result is
    // then /home/me/.local/share/fenwyr.
    if (!base.starts_with('/')) {
        base = Files::Join(EnvironmentVariable("HOME").value_or("."), ".local/share");
    }
    return Files::Join(base, "fenwyr");
}

} // namespace

Setup& MutableSetup() {
    // Made on first use, so it is there even for code that runs during static initialisation.
    static Setup s_setup;
    return s_setup;
}

std::string DataFolder() {
    const std::string& chosen = MutableSetup().dataFolder;
    return chosen.empty() ? StandardDataFolder() : chosen;
}

const std::string& ShippedFolder() {
    return MutableSetup().shippedFolder;
}

std::string ProgramFolder() {
    // On Linux this link leads to the running executable, wherever the program was started from.
    // `canonical` throws if it cannot be resolved.
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

const std::vector<std::string>& Arguments() {
    return MutableSetup().arguments;
}

std::optional<std::string> EnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // Copied, because a later change to the environment may invalidate the pointer. A variable set
    // to nothing gives an empty string, not none.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string_view Version() {
    return FENWYR_VERSION;
}

bool HasGraphicsDevice() {
    return MutableSetup().hasGraphicsDevice;
}

bool IsBatchMode() {
    return MutableSetup().isBatchMode;
}

bool IsMobile() {
    return MutableSetup().kind == PlatformKind::Mobile;
}

bool IsConsole() {
    return MutableSetup().kind == PlatformKind::Console;
}

int TargetFrameRate() {
    return s_targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    s_targetFrameRate = framesPerSecond;
}

bool RunsInBackground() {
    return s_runsInBackground;
}

void SetRunsInBackground(bool runsInBackground) {
    s_runsInBackground = runsInBackground;
    // With "0" SDL keeps the event loop going on Android while the app is paused; other systems
    // take no notice of it.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, runsInBackground ? "0" : "1");
}

bool NeverSleeps() {
    return s_neverSleeps;
}

void SetNeverSleeps(bool neverSleeps) {
    s_neverSleeps = neverSleeps;
    if (neverSleeps) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool IsRunning() {
    return s_isRunning;
}

void Quit() {
    s_isRunning = false;
}

void QuitWithFailure(std::string reason) {
    // The first reason stays; later calls only repeat the request to quit.
    if (!s_quitFailure) {
        s_quitFailure = std::move(reason);
    }
    Quit();
}

std::optional<std::string> QuitFailure() {
    return s_quitFailure;
}

void QuitOnSignals() {
    struct sigaction action{};
    // A signal can interrupt any code, even an allocation, so the handler must do no more than
    // store the atomic flag.
    action.sa_handler = [](int) { Quit(); };
    // SA_RESETHAND restores the default action for the signal that arrived, so SIGINT followed by
    // SIGTERM is still handled twice. SA_RESTART resumes many interrupted system calls instead of
    // failing them.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace Fenwyr::Engine::Application
