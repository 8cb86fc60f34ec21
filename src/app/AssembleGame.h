#pragma once

#include "app/GameOptions.h"

/// Makes the current, empty world the game; its first scene comes in with the next frame.
/// Faulty tables and a save that cannot be used are a `FatalError`, the former before the save is touched.
/// When a damaged save had to be replaced, the line that tells the player so is printed and returned: at every start
/// until the player has read it in `ShowSaveNotice`.
std::optional<std::string> AssembleGame(const GameOptions& options);

/// Shows what `AssembleGame` returned, and once the player has read it, the boot scene.
void ShowSaveNotice(std::string notice);
