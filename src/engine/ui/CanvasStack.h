#pragma once

#include <span>
#include <vector>

class Canvas;

/// The enabled canvases. It keeps those on the screen fitted to it, and has the renderer paint them all.
class CanvasStack {
public:
    CanvasStack();

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    // Both last until the next call of either.
    std::span<const Canvas* const> BackToFront();
    std::span<const Canvas* const> TakingPointerBackToFront();

private:
    void FitToScreen();
    std::span<const Canvas* const> Sort();

    std::vector<Canvas*> canvases_;  ///< In the order they were enabled.
    std::vector<const Canvas*> sorted_;
};
