#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

class Canvas;

/// The enabled canvases. It keeps those on the screen fitted to it, and has the renderer paint them all.
class CanvasStack {
public:
    CanvasStack();

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// Lifts the world canvases that keep clear off each other; see `Canvas::keepsClear`.
    void KeepClear();

    // Both last until the next call of either.
    std::span<const Canvas* const> BackToFront();
    std::span<const Canvas* const> TakingPointerBackToFront();

private:
    void FitToScreen();
    std::span<const Canvas* const> Sort();

    std::vector<Canvas*> canvases_;  ///< In the order they were enabled.
    std::vector<const Canvas*> sorted_;
    std::vector<Canvas*> clearing_;  ///< Nearest first.
    std::vector<Rect> taken_;        ///< Where those nearer stand, in pixels.
    double clearedAt_ = -1e9;        ///< Real seconds.
};
