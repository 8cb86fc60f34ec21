#pragma once

/// What the game asks of its window: `Service<Display>()`. Without a window nobody reads it.
struct Display {
    int targetFrameRate = 60;
    bool systemCursorVisible = true;
};
