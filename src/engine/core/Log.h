#pragma once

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

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// A miss: an error where misses fail, else a message at `quietLevel`, or none without one.
template <class... Args>
void Miss(std::optional<LogLevel> quietLevel, fmt::format_string<Args...> pattern, Args&&... args) {
    const std::optional<LogLevel> level = MissesFail() ? LogLevel::Error : quietLevel;
    if (level) Write(*level, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace Log
