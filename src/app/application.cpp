#include "app/application.hpp"

#include "app/engine_setup.hpp"
#include "app/game_setup.hpp"
#include "engine/assets/content.hpp"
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

using namespace Engine;

constexpr std::string_view kStartScene = "start";
constexpr std::string_view kOnlineStartScene = "start_online";
// While nothing is shown there is no vertical sync to keep the loop from spinning.
constexpr int kHeadlessFrameRate = 60;

int FrameRateLimit() {
    const int target = Application::TargetFrameRate();
    const bool isUnseen = !Application::HasGraphicsDevice() || Screen::IsMinimized();
    return target <= 0 && isUnseen ? kHeadlessFrameRate : target;
}

} // namespace

Result<> Prepare(const Options& options) {
    const std::string programFolder = Application::ProgramFolder();
    const std::string content =
        options.contentFolder.empty() ? Files::Join(programFolder, "content") : options.contentFolder;
    Application::MutableSetup() = {
        .dataFolder = options.dataFolder,
        .shippedFolder = content,
        .arguments = options.arguments,
        .kind = options.usesTouch ? PlatformKind::Mobile : PlatformKind::Desktop,
        .hasGraphicsDevice = !options.isHeadless,
        .isBatchMode = options.isHeadless,
    };

    Content::Mount(Files::Join(programFolder, "generated"));
    Content::Mount(content);
    const std::string_view startScene = options.isOnline ? kOnlineStartScene : kStartScene;
    if (!Content::HasScene(startScene)) {
        return Failure{fmt::format("{} is not a content folder: it has no scenes/{}.json", content, startScene)};
    }
    if (Result<> created = Files::CreateFolder(Application::DataFolder()); !created) {
        return created;
    }
    InstallEngine();
    InstallGame();
    return {};
}

Result<> Start(const Options& options) {
    if (!options.isHeadless) {
        if (Result<> opened = Screen::Open(); !opened) {
            return opened;
        }
    }
    return Content::LoadScene(options.isOnline ? kOnlineStartScene : kStartScene);
}

void Run() {
    using SteadyClock = std::chrono::steady_clock;

    Log::Info("App", "Fenwyr {} is running", Application::Version());
    SteadyClock::time_point lastFrame = SteadyClock::now();
    while (Application::IsRunning()) {
        const SteadyClock::time_point now = SteadyClock::now();
        Frame::Step(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        if (const int limit = FrameRateLimit(); limit > 0) {
            std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / limit));
        }
    }
}

void Stop() {
    // Leaving the game saves it, which needs the world still to stand.
    if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton()) {
        manager->StopHost();
    }
    Frame::Shutdown();
}

} // namespace Fenwyr::App
