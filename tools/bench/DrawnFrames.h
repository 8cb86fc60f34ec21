#pragma once

#include "app/GameOptions.h"
#include "bench/Figures.h"

/// The three frame times, `drawCalls`, `idleAllocations` and `fightAllocations`.
void MeasureDrawnFrames(const GameOptions& options, Figures& figures);
