#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

/// The screen rectangles of the canvases that keep clear, in the order that they were placed, filed in a grid of
/// cells, so that a new one is compared only with those near it: the cost of placing one does not grow with the crowd.
class ClearanceGrid {
public:
    /// Forgets every rectangle. `cell` is at least as large as any of the `count` rectangles to come, and `area`
    /// holds most of them; both in pixels. Those beyond it are filed in the cells at its edge.
    void Reset(const Rect& area, Vec2 cell, std::size_t count);
    void Add(const Rect& rect);

    /// How far `rect` must rise, in pixels, to overlap none of the rectangles placed. It goes up the placed ones in
    /// the order that they came, over each that it meets, to `clearance` pixels above it, and round again until it
    /// meets none: a lower gap that a rise passed is not gone back to.
    float RiseClear(Rect rect, float clearance);

    /// How many placed rectangles have been compared with one that rises since `Reset`.
    std::size_t Lookups() const { return lookups_; }

private:
    struct Filed {
        std::uint32_t rect;
        std::int32_t next;  ///< In the same cell; -1 at the end.
    };

    /// The first placed rectangle that `rect` overlaps, from `from` on in the order of placing, and else from the
    /// start; -1 when there is none.
    std::int64_t NextOverlapped(const Rect& rect, std::size_t from);
    Vec2i CellOf(Vec2 point) const;
    std::size_t Index(int x, int y) const;

    Rect area_;
    Vec2 cell_{1};
    Vec2i cells_{0};
    std::vector<std::int32_t> firstInCell_;  ///< -1 where a cell holds none.
    std::vector<Filed> filed_;
    std::vector<Rect> rects_;
    std::size_t lookups_ = 0;
};
