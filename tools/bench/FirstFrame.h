#pragma once

#include <span>

#include "app/GameOptions.h"
#include "bench/Timing.h"

/// From the start of a probe with these `arguments` until its window shows the loading page.
double MeasureFirstFrameMs(std::span<char* const> arguments);

/// The probe. It starts the game as a player has it, on a new save, and gives the moment of its first picture.
inline constexpr const char* kStartUpProbe = "start-up";
Samples TimeStartUp(const GameOptions& options);
