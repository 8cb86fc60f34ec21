#pragma once

#include <functional>

#include "app/GameOptions.h"
#include "playtest/Driver.h"

/// Lets `player` play the real game from its first frame, with no window and a simulated wall clock. Without a save
/// folder it plays on a new save that is thrown away afterwards.
/// An error in the log ends the run; every `PlaytestFailure` that comes out names the seed and the frame.
void Playtest(GameOptions options, int framesPerSecond, const std::function<void(Driver&)>& player);
