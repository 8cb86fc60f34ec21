#pragma once

#include <span>

#include "app/GameOptions.h"
#include "bench/Timing.h"

/// The longest undrawn frame of a newcomer's match and of a veteran's, played by probes with these `arguments`.
double MeasureWorstStepMs(std::span<char* const> arguments);

// The probes. Each gives the time of every frame from the first prepare phase to the result, floor changes excepted.
inline constexpr const char* kNewcomerProbe = "newcomer";
inline constexpr const char* kVeteranProbe = "veteran";
Samples TimeNewcomerMatch(const GameOptions& options);
Samples TimeVeteranMatch(const GameOptions& options);
