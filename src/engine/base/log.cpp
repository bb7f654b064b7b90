/*
 * Makes an entry of each logged message, gives errors a stack trace, and passes the entry to the
 * sink of its channel and then to the listeners. Sinks, listeners and the notifying flag sit in
 * one shared state behind a mutex, which is held while they run, so a slow one delays the other
 * threads that log. The mutex is recursive so that a listener can log, or add and remove
 * listeners, from within its call.
 */
#include "engine/base/log.hpp"

#include <execinfo.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace Fenwyr::Engine::Log {
namespace {

constexpr int kMaxStackDepth = 24;

struct State {
    std::recursive_mutex mutex;
    std::array<Sink, 3> sinks{ConsoleSink(), ConsoleSink(), ConsoleSink()};
    // Ordered by id, which is also the order in which they hear an entry. The shared pointer lets
    // a listener's function outlast its removal from the map.
    std::map<std::uint64_t, std::shared_ptr<Sink>> listeners;
    std::uint64_t nextListenerId = 1;
    bool isNotifying = false;
};

State& TheState() {
    // Never destroyed: destructors of other statics may still log.
    static State* const s_state = new State;
    return *s_state;
}

Channel ChannelOf(const Entry& entry) {
    if (entry.IsError()) {
        return Channel::Error;
    }
    return entry.kind == Kind::Warning ? Channel::Warning : Channel::Default;
}

spdlog::level::level_enum LevelOf(const Entry& entry) {
    if (entry.IsError()) {
        return spdlog::level::err;
    }
    return entry.kind == Kind::Warning ? spdlog::level::warn : spdlog::level::info;
}

std::string CaptureStack() {
    std::array<void*, kMaxStackDepth> frames{};
    const int depth = backtrace(frames.data(), kMaxStackDepth);
    // backtrace_symbols returns one allocated block that holds the strings as well, so a single
    // free releases it all.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), depth), &std::free);
    std::string stack;
    // Starts at 1 to leave out the frame of CaptureStack itself. Without names the stack stays
    // empty.
    for (int frame = 1; names && frame < depth; ++frame) {
        stack += names.get()[frame];
        stack += '\n';
    }
    return stack;
}

Sink SinkOver(spdlog::sink_ptr target, const char* pattern, bool printsStack) {
    auto logger = std::make_shared<spdlog::logger>("fenwyr", std::move(target));
    logger->set_pattern(pattern);
    // LevelOf gives nothing below info, so each entry is flushed as it is written and is not lost
    // in a later crash.
    logger->flush_on(spdlog::level::info);
    return [logger, printsStack](const Entry& entry) {
        const bool showsStack = printsStack && !entry.stack.empty();
        logger->log(LevelOf(entry), "[{}] {}{}{}", entry.tag, entry.message, showsStack ? "\n" : "",
                    showsStack ? entry.stack : "");
    };
}

void NotifyListeners(State& state, const Entry& entry) {
    // What a listener logs reaches the sinks but no listener, since it would otherwise call itself
    // without end. The mutex is held, so only the notifying thread can find the flag set.
    if (state.isNotifying) {
        return;
    }
    state.isNotifying = true;
    // Walks by id, since a listener may remove itself or another.
    for (auto next = state.listeners.begin(); next != state.listeners.end();) {
        // Copies the pair, and with it the shared pointer, so the function stays alive even if the
        // listener is removed during its own call.
        const auto [id, hear] = *next;
        try {
            (*hear)(entry);
        } catch (const std::exception& exception) {
            Exception("Log", exception);
        }
        // Looks up the next higher id afresh, because the call may have erased any entry. If
        // listener 1 removes listener 2, the walk goes on with 3; one added meanwhile has a higher
        // id and still hears this entry.
        next = state.listeners.upper_bound(id);
    }
    state.isNotifying = false;
}

} // namespace

void Write(Kind kind, std::string_view tag, std::string_view message) {
    Entry entry{kind, std::string(tag), std::string(message), {}};
    if (entry.IsError()) {
        // Taken before the lock, so that looking up the names holds up no other thread.
        entry.stack = CaptureStack();
    }
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // An empty sink silences its channel, but the listeners still hear the entry.
    if (const Sink& sink = state.sinks[static_cast<std::size_t>(ChannelOf(entry))]) {
        sink(entry);
    }
    NotifyListeners(state, entry);
}

void WriteFormatted(Kind kind, std::string_view tag, fmt::string_view format, fmt::format_args arguments) {
    Write(kind, tag, fmt::vformat(format, arguments));
}

void Info(std::string_view tag, std::string_view message) {
    Write(Kind::Information, tag, message);
}

void Warning(std::string_view tag, std::string_view message) {
    Write(Kind::Warning, tag, message);
}

void Error(std::string_view tag, std::string_view message) {
    Write(Kind::Error, tag, message);
}

void Exception(std::string_view tag, const std::exception& exception) {
    Write(Kind::Exception, tag, exception.what());
}

Listener::Listener(Sink hear) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    _id = state.nextListenerId++;
    state.listeners.emplace(_id, std::make_shared<Sink>(std::move(hear)));
}

Listener::~Listener() {
    State& state = TheState();
    // Waits for a notification on another thread to end, so once the destructor is done the
    // function is not called again.
    const std::lock_guard lock(state.mutex);
    state.listeners.erase(_id);
}

void SetSink(Channel channel, Sink sink) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.sinks[static_cast<std::size_t>(channel)] = std::move(sink);
}

Sink ConsoleSink() {
    return SinkOver(std::make_shared<spdlog::sinks::stderr_color_sink_mt>(), "%T.%e %^%l%$ %v", false);
}

Sink FileSink(const std::string& path) {
    try {
        // The file sink throws when it cannot open its file, and the console then takes its place.
        // Unlike the console, the file gets the date and the stack traces.
        return SinkOver(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path), "%Y-%m-%d %T.%e %l %v", true);
    } catch (const spdlog::spdlog_ex& exception) {
        Warning("Log", "Logging to the console: {}", exception.what());
        return ConsoleSink();
    }
}

} // namespace Fenwyr::Engine::Log
