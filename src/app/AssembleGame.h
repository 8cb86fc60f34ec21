#pragma once

#include "app/GameOptions.h"

/// Makes the current, empty world the game; its first scene comes in with the next frame.
/// Faulty tables and a save that cannot be used are a `FatalError`, the former before the save is touched.
void AssembleGame(const GameOptions& options);
