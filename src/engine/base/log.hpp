#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The program's log. The tag is the name of the class that speaks. Every function may be called from any thread.
namespace Fenwyr::Engine::Log {

enum class Kind : std::uint8_t { Error = 0, Assert = 1, Warning = 2, Information = 3, Exception = 4 };

/// One line of the log.
struct Entry {
    Kind kind = Kind::Information;
    std::string tag;
    std::string message;
    /// The calls that led here; empty for information and warnings.
    std::string stack;

    /// True for errors, failed assertions and exceptions.
    bool IsError() const { return kind != Kind::Warning && kind != Kind::Information; }
};

void Write(Kind kind, std::string_view tag, std::string_view message);
void WriteFormatted(Kind kind, std::string_view tag, fmt::string_view format, fmt::format_args arguments);

void Info(std::string_view tag, std::string_view message);
void Warning(std::string_view tag, std::string_view message);
void Error(std::string_view tag, std::string_view message);
void Exception(std::string_view tag, const std::exception& exception);

template <class... Args>
void Info(std::string_view tag, fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Kind::Information, tag, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Kind::Warning, tag, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Kind::Error, tag, format, fmt::make_format_args(arguments...));
}

using Sink = std::function<void(const Entry&)>;

/// Hears every entry for as long as it lives, on the thread that wrote it. What it logs itself it does not hear.
class Listener {
public:
    explicit Listener(Sink hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::uint64_t _id;
};

/// Information goes to the default channel, warnings to the warning channel and the rest to the error channel.
enum class Channel : std::uint8_t { Default, Warning, Error };

/// Sends a channel somewhere else; an empty sink silences it. Each channel starts on the console.
void SetSink(Channel channel, Sink sink);
/// Prints to the standard error stream.
Sink ConsoleSink();
/// Appends to a file, creating its folder. Falls back to the console when the file cannot be opened.
Sink FileSink(const std::string& path);

} // namespace Fenwyr::Engine::Log
