#include "engine/core/WallClock.h"

#include <ctime>
#include <optional>

#include "engine/core/Time.h"

namespace {

/// What the simulated clock read when the run began.
std::optional<std::int64_t> simulatedOrigin;

std::int64_t SecondsRun() {
    return static_cast<std::int64_t>(Time::PreciseRealNow());
}

}  // namespace

std::int64_t WallClock::Now() {
    return simulatedOrigin ? *simulatedOrigin + SecondsRun() : std::time(nullptr);
}

void WallClock::Simulate(std::int64_t start) {
    simulatedOrigin = start - SecondsRun();
}
