/*
 * Takes the program through its life: Prepare sets up folders, content and modules, Start opens
 * the window and first scene, Run steps frames, and Stop ends the session before the engine shuts
 * down. Prepare and Start pick the scene through the same function, so the one that was checked is
 * the one that loads. Failures come back as results, and the first one ends its step early.
 */
#include "app/application.hpp"

#include "app/engine_setup.hpp"
#include "app/game_setup.hpp"
#include "engine/assets/content.hpp"
#include "engine/assets/scene_check.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/frame.hpp"
#include "net/base_game_network_manager.hpp"

#include <chrono>
#include <thread>

namespace Fenwyr::App {
namespace {

constexpr std::string_view kStartScene = "start";
constexpr std::string_view kOnlineStartScene = "start_online";
// While nothing is shown there is no vertical sync to keep the loop from spinning.
constexpr int kHeadlessFrameRate = 60;

// The result is in frames per second, and 0 or less means no limit. A target of -1 gives 60 while
// minimized or headless but stays -1 in a visible window; a target of 30 is kept in both cases.
int FrameRateLimit() {
    const int target = Engine::Application::TargetFrameRate();
    const bool isUnseen = !Engine::Application::HasGraphicsDevice() || Engine::Screen::IsMinimized();
    return target <= 0 && isUnseen ? kHeadlessFrameRate : target;
}

std::string_view StartScene(const Options& options) {
    return options.isOnline ? kOnlineStartScene : kStartScene;
}

} // namespace

Engine::Result<> Prepare(const Options& options) {
    const std::string programFolder = Engine::Application::ProgramFolder();
    const std::string content =
        options.contentFolder.empty() ? Engine::Files::Join(programFolder, "content") : options.contentFolder;
    // This comes before the data folder is asked for and created below.
    Engine::Application::MutableSetup() = {
        .dataFolder = options.dataFolder,
        .shippedFolder = content,
        .arguments = options.arguments,
        .kind = options.usesTouch ? Engine::PlatformKind::Mobile : Engine::PlatformKind::Desktop,
        .hasGraphicsDevice = !options.isHeadless,
        .isBatchMode = options.isHeadless,
    };

    Engine::Content::Mount(Engine::Files::Join(programFolder, "generated"));
    Engine::Content::Mount(content);
    const std::string_view startScene = StartScene(options);
    // Checked before the data folder is created and the modules are installed, so a wrong content
    // folder fails without either having happened.
    if (!Engine::Content::HasScene(startScene)) {
        return Engine::Failure{
            fmt::format("{} is not a content folder: it has no scenes/{}.json", content, startScene)};
    }
    if (Engine::Result<> readable = Engine::Content::CheckScene(startScene); !readable) {
        return readable;
    }
    if (Engine::Result<> created = Engine::Files::CreateFolder(Engine::Application::DataFolder()); !created) {
        return created;
    }
    InstallEngine();
    InstallGame();
    return {};
}

Engine::Result<> Start(const Options& options) {
    if (!options.isHeadless) {
        if (Engine::Result<> opened = Engine::Screen::Open(); !opened) {
            return opened;
        }
    }
    return Engine::Content::LoadScene(StartScene(options));
}

void Run() {
    using SteadyClock = std::chrono::steady_clock;

    Engine::Log::Info("App", "Fenwyr {} is running", Engine::Application::Version());
    SteadyClock::time_point lastFrame = SteadyClock::now();
    while (Engine::Application::IsRunning()) {
        const SteadyClock::time_point now = SteadyClock::now();
        // Each step gets the seconds since the previous one began, sleep included; the first gets
        // nearly zero.
        Engine::Frame::Step(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        if (const int limit = FrameRateLimit(); limit > 0) {
            // The wait counts from the start of the frame, so its work is part of the period. At a
            // limit of 60 the period is 16666 microseconds: a frame that took 5000 sleeps for
            // about 11666, and one that took longer does not sleep.
            std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / limit));
        }
    }
}

void Stop() {
    // Leaving the game saves it, which needs the world still to stand.
    if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton()) {
        manager->StopHost();
    }
    Engine::Frame::Shutdown();
}

} // namespace Fenwyr::App
