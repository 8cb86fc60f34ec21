#pragma once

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

}  // namespace Log
