#pragma once

#include <span>
#include <vector>

#include "engine/ui/ClearanceGrid.h"

class Canvas;

/// The enabled canvases. It keeps those on the screen fitted to it, and has the renderer paint them all.
class CanvasStack {
public:
    CanvasStack();

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// Lifts the world canvases that keep clear off each other; see `Canvas::keepsClear`.
    void KeepClear();
    /// How many rectangles of canvases placed before it the last `KeepClear` compared canvases with.
    std::size_t Lookups() const { return placed_.Lookups(); }

    // Both last until the next call of either.
    std::span<const Canvas* const> BackToFront();
    std::span<const Canvas* const> TakingPointerBackToFront();

private:
    struct Clearing {
        Canvas* canvas;
        float depth;        ///< Along the view, in world units.
        std::size_t order;  ///< Of enabling.
        Rect bounds;        ///< Painted, in pixels.
    };

    void FitToScreen();
    std::span<const Canvas* const> Sort();
    void GatherClearing();

    std::vector<Canvas*> canvases_;  ///< In the order they were enabled.
    std::vector<const Canvas*> sorted_;
    std::vector<Clearing> clearing_;  ///< Nearest first.
    ClearanceGrid placed_;            ///< Where those nearer stand.
    double clearedAt_ = -1e9;         ///< Real seconds.
};
