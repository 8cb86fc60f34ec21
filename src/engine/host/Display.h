#pragma once

#include <optional>

#include "engine/core/Math.h"

/// What the game asks of its window: `Service<Display>()`. Without a window nobody reads it.
struct Display {
    int targetFrameRate = 60;
    bool systemCursorVisible = true;
    bool wantsToClose = false;
    /// The picture changes only in answer to the player, and for a moment after: the window then waits for input, as
    /// an idle program should, instead of drawing `targetFrameRate` frames a second.
    bool isStillBetweenInputs = false;
    std::optional<Vec2i> requestedSize;  ///< Of the window; the host takes it once.
};
