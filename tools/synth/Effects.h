#pragma once

#include "Tape.h"

/// What a soft room of medium size answers, without the sound itself.
Tape Reverb(const Tape& dry);

/// Repeats that bounce between left and right and grow duller, without the sound itself.
Tape Echo(const Tape& dry, float seconds);
