/*
 * Keeps the latest log entries in a short queue and draws them over the screen. While the
 * component is enabled, a listener passes entries to HandleLog, which drops them until SetupLogger
 * has been called. A mutex guards the queue, since entries may come from other threads than the
 * one that draws.
 */
#include "core/tools/log_gui.hpp"

#include "engine/base/files.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/font.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/text_layout.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

namespace Log = Engine::Log;

constexpr Color kBackground{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float kTextSize = 14.0f;
constexpr float kMargin = 4.0f;

Color ColorOf(Log::Kind type) {
    switch (type) {
    case Log::Kind::Error:
        return Color::Red();
    case Log::Kind::Warning:
        return Color::FromBytes(255, 235, 4);
    case Log::Kind::Exception:
        return Color::Magenta();
    default:
        return Color::White();
    }
}

} // namespace

// With the default extension, "game" gives the file "game.err.log".
void LogGUI::SetupLogger(const std::string& fileName) {
    Log::SetSink(Log::Channel::Error, CreateLoggerManager(fileName + ".err"));
    _loggingEnabled = true;
}

Engine::Log::Sink LogGUI::CreateLoggerManager(const std::string& fileName) const {
    const std::string folder =
        logFolder.starts_with('/') ? logFolder : Engine::Files::Join(Engine::Application::DataFolder(), logFolder);
    const Log::Sink console = Log::ConsoleSink();
    const Log::Sink file = Log::FileSink(Engine::Files::Join(folder, fileName + "." + logExtension));
    // Captures both sinks by value, because the returned function outlives this call.
    return [console, file](const Log::Entry& entry) {
        console(entry);
        file(entry);
    };
}

void LogGUI::HandleLog(Log::Kind type, std::string logString) {
    if (!_loggingEnabled) {
        return;
    }
    const std::scoped_lock lock(_mutex);
    _printingLogs.push_back({std::move(logString), ColorOf(type)});
    // A negative `showLogSize` counts as 0. Otherwise the loop would go on popping from an empty
    // queue.
    while (std::ssize(_printingLogs) > std::max(0, showLogSize)) {
        _printingLogs.pop_front();
    }
}

std::vector<LogGUI::LogData> LogGUI::PrintingLogs() const {
    const std::scoped_lock lock(_mutex);
    return {_printingLogs.begin(), _printingLogs.end()};
}

void LogGUI::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("logFolder", logFolder);
    fields.Add("logExtension", logExtension);
    fields.Add("logAreaHeight", logAreaHeight);
    fields.Add("showLogSize", showLogSize);
    fields.Action("SetupLogger", this, &LogGUI::SetupLogger);
}

void LogGUI::OnEnable() {
    _listener.emplace([this](const Log::Entry& entry) { HandleLog(entry.kind, entry.message); });
}

void LogGUI::OnDisable() {
    // Stops listening before the queue is cleared, so that later entries do not fill it again.
    _listener.reset();
    const std::scoped_lock lock(_mutex);
    _printingLogs.clear();
}

void LogGUI::OnOverlay() {
    // Works on a copy, so the mutex is not held while text is laid out and drawn.
    std::vector<LogData> lines = PrintingLogs();
    if (lines.empty()) {
        return;
    }
    const Rect area{0.0f, 0.0f, Engine::Screen::Size().x, static_cast<float>(logAreaHeight)};
    const Engine::TextStyle style{.size = kTextSize, .width = area.width - 2.0f * kMargin, .markup = false};
    Engine::DrawList& overlay = Engine::Drawing::Overlay();
    overlay.AddRect(area, kBackground);
    overlay.SetClip(area);
    // From the newest line upwards, so that the area always shows its end.
    for (float top = kMargin; !lines.empty() && top < area.height; lines.pop_back()) {
        const Engine::TextLayout layout(*Engine::Font::Default(), lines.back().logText, style);
        top += layout.Size().y;
        layout.AddTo(overlay, {kMargin, top}, lines.back().logColor);
    }
    overlay.SetClip(std::nullopt);
}

} // namespace Fenwyr
