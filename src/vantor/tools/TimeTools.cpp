/*
 * Runs delayed callbacks as coroutine tasks, reads the wall clock, and writes durations as text.
 * Both delays share RunAfter and differ in the clock they wait on. The SecondsTo functions first
 * split their input with Span, then pick the parts to show.
 */
#include "vantor/tools/TimeTools.h"

#include <array>
#include <ctime>

#include "engine/core/NumberText.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"

namespace Vantor::inline Common::Tools {

namespace {

// A duration cut into whole units, with fractions of a second dropped. Each part is what the next
// larger unit leaves over: 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds.
struct Span {
    explicit Span(double totalSeconds) {
        const auto total = static_cast<long long>(totalSeconds);
        seconds = total % 60;
        minutes = total / 60 % 60;
        hours = total / 3600 % 24;
        days = total / 86400;
    }

    const char* DayWord() const { return days > 1 ? "days" : "day"; }

    long long days, hours, minutes, seconds;
};

/// "2m3s", or only the part that is not zero.
std::string WithoutZeros(long long major, const char* majorUnit, long long minor, const char* minorUnit) {
    // With both parts zero the minor one is still written, so a duration of 0 reads "0s" and not
    // an empty text.
    const std::string majorText = major > 0 ? ToText(major) + majorUnit : "";
    return major > 0 && minor <= 0 ? majorText : majorText + ToText(minor) + minorUnit;
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's arguments would dangle after the wait.
Task RunAfter(WaitAwaiter wait, Listener<> action) {
    co_await wait;
    action();
}

}  // namespace

void Delay(float seconds, Listener<> action) {
    StartTask(RunAfter(Seconds(seconds), std::move(action)));
}

void DelayNoTimeScale(float seconds, Listener<> action) {
    StartTask(RunAfter(RealSeconds(seconds), std::move(action)));
}

double GetCurrentTimestampInSeconds() {
    return static_cast<double>(WallClock::Now());
}

int GetTimeStamp() {
    return static_cast<int>(GetCurrentTimestampInSeconds());
}

std::string GetTime_YMDHM() {
    const std::time_t now = WallClock::Now();
    std::array<char, 32> text{};
    // strftime returns the number of characters written, which becomes the length of the string.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d%H%M", std::localtime(&now))};
}

std::string ConvertTime(int seconds) {
    return Formatted("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

std::string SecondsToTimeFormat(double seconds) {
    const Span span(seconds);
    return Formatted("{0:02}h{1:02}m{2:02}s", span.hours, span.minutes, span.seconds);
}

std::string SecondsToTimeFormatShort(double seconds, bool useColon) {
    const Span span(seconds);
    // 93784 seconds give "01day02h"; the minutes and seconds are left out.
    if (span.days > 0) return Formatted("{0:02}{1}{2:02}h", span.days, span.DayWord(), span.hours);
    if (span.hours > 0) return Formatted("{0:02}h{1:02}m", span.hours, span.minutes);
    return Filled(useColon ? "{0:02}:{1:02}" : "{0:02}m{1:02}s", span.minutes, span.seconds);
}

std::string SecondsToTimeFormatShort2(double seconds) {
    const Span span(seconds);
    if (span.days > 0) return WithoutZeros(span.days, span.DayWord(), span.hours, "h");
    // 3605 seconds give "1h": the minutes are zero, and the seconds are not looked at.
    if (span.hours > 0) return WithoutZeros(span.hours, "h", span.minutes, "m");
    return WithoutZeros(span.minutes, "m", span.seconds, "s");
}

}  // namespace Vantor::inline Common::Tools
