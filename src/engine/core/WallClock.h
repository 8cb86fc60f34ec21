#pragma once

#include <cstdint>

/// The date and time outside the game, in seconds since 1970 (UTC).
namespace WallClock {

std::int64_t Now();

/// Reads `start` now and moves on with the frames' real time, so that a run repeats.
void Simulate(std::int64_t start);

}  // namespace WallClock
