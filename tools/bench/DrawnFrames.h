#pragma once

#include "app/GameOptions.h"
#include "bench/Figures.h"

/// The three frame times, `drawCalls` and `idleAllocations`.
void MeasureDrawnFrames(const GameOptions& options, Figures& figures);
