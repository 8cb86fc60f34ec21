#pragma once

#include "app/GameOptions.h"
#include "bench/Figures.h"

/// `fightSpeed` and `fightOverLibraries`.
void MeasureUndrawnFights(GameOptions options, Figures& figures);
