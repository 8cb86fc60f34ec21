#pragma once

#include "playtest/Driver.h"

/// Sets up twelve soldiers against six in a furnished room of the largest floor. Only the cast and the place are
/// arranged: the squad is sent in through the pointer, and fights by the game's own rules.
namespace BusiestFight {

/// From the home tab to a full board, with every kind of soldier on it.
void Prepare(Driver& driver);

/// From that board to the moment at which the fight is under way. Nobody can fall in it, so that it stays as busy.
void Begin(Driver& driver);

/// Throws `PlaytestFailure` unless all eighteen are fighting.
void RequireFullCast();

}  // namespace BusiestFight
