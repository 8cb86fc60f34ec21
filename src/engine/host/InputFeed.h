#pragma once

#include "engine/core/Screen.h"

union SDL_Event;
struct SDL_Window;

/// Hands a window's pointer and keyboard events to `Input`.
class InputFeed {
public:
    InputFeed(SDL_Window& window, const WindowFit& fit);

    void Take(const SDL_Event& event) const;

private:
    /// From the window's points, counted from its top left, to the picture's pixels.
    Vec2 ToScreen(int x, int y) const;

    Vec2i points_;
    Vec2i pixels_;
    WindowFit fit_;
};
