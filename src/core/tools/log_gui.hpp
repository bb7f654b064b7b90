#pragma once

#include "engine/base/log.hpp"
#include "engine/scene/component.hpp"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

/// Shows the last lines of the log at the bottom of the screen, once `SetupLogger` has been called.
class LogGUI final : public Engine::Component {
public:
    /// One shown line.
    struct LogData {
        std::string logText;
        Color logColor;
    };

    /// Relative to the data folder, unless it is absolute.
    std::string logFolder = "log";
    std::string logExtension = "log";
    /// Pixels.
    int logAreaHeight = 100;
    int showLogSize = 20;

    /// Starts showing lines, and sends errors to the file "<fileName>.err.<logExtension>" as well as to the console.
    void SetupLogger(const std::string& fileName);
    /// Writes each entry to the console and to the file "<fileName>.<logExtension>" in `logFolder`.
    Engine::Log::Sink CreateLoggerManager(const std::string& fileName) const;
    /// Adds a line; it may be called from any thread.
    void HandleLog(Engine::Log::Kind type, std::string logString);
    /// Oldest first.
    std::vector<LogData> PrintingLogs() const;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOverlay() override;

    std::atomic<bool> _loggingEnabled = false;
    mutable std::mutex _mutex;
    std::deque<LogData> _printingLogs;
    std::optional<Engine::Log::Listener> _listener;
};

} // namespace Fenwyr
