#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Signal.h"

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view message);

/// Switching the log off silences its output only; `OnMessage` still hears everything.
void SetEnabled(bool enabled);
bool IsEnabled();
Signal<LogLevel, std::string_view>& OnMessage();

/// Whether a name that finds nothing (an asset address, an animator trigger, an event's argument types) is an error.
/// It is in tests and tools, so that a mistyped name fails their run; a player's build switches it off and passes
/// over a miss as the game's rules say. On until switched off.
void SetMissesFail(bool fail);
bool MissesFail();

/// Formats on the stack, so that a message of a few hundred characters allocates nothing.
template <class... Args>
void WriteFormatted(LogLevel level, fmt::format_string<Args...> pattern, Args&&... args) {
    fmt::memory_buffer message;
    fmt::format_to(std::back_inserter(message), pattern, std::forward<Args>(args)...);
    Write(level, {message.data(), message.size()});
}

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Info, pattern, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Warning, pattern, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Error, pattern, std::forward<Args>(args)...);
}

/// A miss: an error where misses fail, else a message at `quietLevel`, or none without one.
template <class... Args>
void Miss(std::optional<LogLevel> quietLevel, fmt::format_string<Args...> pattern, Args&&... args) {
    const std::optional<LogLevel> level = MissesFail() ? LogLevel::Error : quietLevel;
    if (level) WriteFormatted(*level, pattern, std::forward<Args>(args)...);
}

}  // namespace Log
