#pragma once

#include <optional>

#include "engine/core/Math.h"

/// What the game asks of its window: `Service<Display>()`. Without a window nobody reads it.
struct Display {
    int targetFrameRate = 60;
    bool systemCursorVisible = true;
    bool wantsToClose = false;
    std::optional<Vec2i> requestedSize;  ///< Of the window; the host takes it once.
};
