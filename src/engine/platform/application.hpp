#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

enum class PlatformKind : std::uint8_t { Desktop, Mobile, Console };

/// The running program: where its files are, how it was started, and when it ends.
namespace Application {

/// What is decided when the program starts.
struct Setup {
    /// Empty for the user's standard data folder.
    std::string dataFolder;
    std::string shippedFolder;
    /// The command line, with the program's name first.
    std::vector<std::string> arguments;
    PlatformKind kind = PlatformKind::Desktop;
    bool hasGraphicsDevice = true;
    /// Nobody watches or listens.
    bool isBatchMode = false;
};

/// The start-up code fills this in before the first frame; tests change it as they need.
Setup& MutableSetup();

/// The writable folder of saves, preferences and downloads.
std::string DataFolder();
/// The read-only folder of the files that come with the program.
const std::string& ShippedFolder();
/// The folder of the running program's own file.
std::string ProgramFolder();
const std::vector<std::string>& Arguments();
std::optional<std::string> EnvironmentVariable(const std::string& name);
std::string_view Version();

bool HasGraphicsDevice();
bool IsBatchMode();
bool IsMobile();
bool IsConsole();

/// Frames a second that the main loop keeps to; 0 or less for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Whether frames go on while the window is not in front. A desktop never suspends the program either way.
bool RunsInBackground();
void SetRunsInBackground(bool runsInBackground);
/// Whether the screen is kept from going dark.
bool NeverSleeps();
void SetNeverSleeps(bool neverSleeps);

/// True until a quit is asked for. The main loop then finishes its frame and shuts down.
bool IsRunning();
void Quit();
/// Quits because the program cannot go on, and has it end with this reason and a failure.
void QuitWithFailure(std::string reason);
/// The reason of such a quit; none while the program runs or after a plain quit.
std::optional<std::string> QuitFailure();
/// Makes SIGINT and SIGTERM ask for a quit. The same signal a second time ends the program at once.
void QuitOnSignals();

} // namespace Application
} // namespace Fenwyr::Engine
