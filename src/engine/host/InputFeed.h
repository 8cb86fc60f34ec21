#pragma once

#include "engine/core/Math.h"

union SDL_Event;
struct SDL_Window;

/// Hands a window's pointer and keyboard events to `Input`.
class InputFeed {
public:
    /// `origin` is the picture's bottom left corner in the window, in pixels.
    InputFeed(SDL_Window& window, Vec2i origin);

    void Take(const SDL_Event& event) const;

private:
    /// From the window's points, counted from its top left, to the picture's pixels.
    Vec2 ToScreen(int x, int y) const;

    Vec2i points_;
    Vec2i pixels_;
    Vec2i origin_;
};
