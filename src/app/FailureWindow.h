#pragma once

#include <string>

/// Tells a player who started the game from a desktop, and so cannot see standard error, why it cannot go on, and waits
/// a while for that to be read. Does nothing when standard error is a terminal or a pipe, or when there is no display.
/// The game's own world and window have to be gone.
void ShowFailure(const std::string& message);
