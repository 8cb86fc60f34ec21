#pragma once

#include <functional>

#include "app/GameOptions.h"
#include "playtest/Driver.h"

using Play = std::function<void(Driver&)>;

/// Lets `play` have the game from its first frame, on a new save.
void PlayAsNewcomer(GameOptions options, const Play& play);

/// Lets `play` have the game at home, on a save with every soldier, the whole base and the tallest opponents.
void PlayAsVeteran(GameOptions options, const Play& play);

/// From the home tab to the first prepare phase, once the board can be seen.
void StartRaid(Driver& driver);
