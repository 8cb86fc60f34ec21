#pragma once

#include "playtest/bot/Hand.h"

/// Picks the next room by its door's icon: safes first, guarded ones while the squad is fit, and then the way up.
/// False while there is nothing to choose.
bool ChooseRoom(Hand& hand);
