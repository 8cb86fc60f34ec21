/*
 * Finds how long one tick of `Stopwatch::Ticks()` lasts by comparing the clock and the counter now
 * with a pair of readings taken as the program started.
 */
#include "engine/core/Stopwatch.h"

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// A stretch shorter than this would give the counter's rate too coarsely.
constexpr std::chrono::milliseconds kShortestCalibration{20};

struct Reading {
    Clock::time_point time;
    std::uint64_t ticks;
};

Reading ReadBoth() {
    return {Clock::now(), Stopwatch::Ticks()};
}

const Reading kAtStart = ReadBoth();

}  // namespace

double Stopwatch::SecondsPerTick() {
    // Right after the start the two readings would lie too close together; the sleep puts at least
    // 20 ms between them.
    if (Clock::now() - kAtStart.time < kShortestCalibration) std::this_thread::sleep_for(kShortestCalibration);
    const Reading now = ReadBoth();
    const double seconds = std::chrono::duration<double>(now.time - kAtStart.time).count();
    return seconds / static_cast<double>(now.ticks - kAtStart.ticks);
}
