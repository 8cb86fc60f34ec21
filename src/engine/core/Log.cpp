/*
 * Sends each message to a stderr logger while output is enabled, and to the signal's listeners
 * either way. The switches are process-wide and unlocked; `Miss` in the header reads the second to
 * choose a level.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

bool outputEnabled = true;
bool missesFail = true;

spdlog::logger& Output() {
    // Built on first use. The `_st` sink takes no lock, so writes must not overlap across threads.
    static spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    return logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (outputEnabled) Output().log(ToSpdlog(level), message);
    OnMessage().Emit(level, message);
}

void Log::SetEnabled(bool enabled) {
    outputEnabled = enabled;
}

bool Log::IsEnabled() {
    return outputEnabled;
}

void Log::SetMissesFail(bool fail) {
    missesFail = fail;
}

bool Log::MissesFail() {
    return missesFail;
}

Signal<LogLevel, std::string_view>& Log::OnMessage() {
    static Signal<LogLevel, std::string_view> signal;
    return signal;
}
