#pragma once

#include "Score.h"
#include "Tape.h"

/// Plays the score and masters the result. The same score always gives the same samples.
Tape Mixdown(const Score& score);
