/*
 * Finds how far a new rectangle must rise to clear those already placed, without comparing it with
 * all of them. `Reset` shapes the grid and must come first, as there are no cells to file in
 * before it. `Add` files a rectangle in each cell that it touches, and `RiseClear` asks
 * `NextOverlapped` again after each rise until nothing is met.
 */
#include "engine/ui/ClearanceGrid.h"

#include <algorithm>

namespace {

/// For each rectangle to come: more would make the grid cost more to wipe than to search, when they are small.
constexpr float kMostCellsEach = 4;

}  // namespace

void ClearanceGrid::Reset(const Rect& area, Vec2 cell, std::size_t count) {
    area_ = area;
    const float mostCells = kMostCellsEach * static_cast<float>(count + 1);
    // The square root limits the number of cells: 24 rectangles on 1000 by 1000 pixels allow about
    // 100, so a cell is at least 100 pixels wide. The floor of 1 keeps later divisions from being
    // by zero.
    cell_ = glm::max(glm::max(cell, Vec2(std::sqrt(area.Area() / mostCells))), Vec2(1));
    cells_ = glm::max(Vec2i(glm::ceil(area.Size() / cell_)), Vec2i(1));
    firstInCell_.assign(static_cast<std::size_t>(cells_.x) * static_cast<std::size_t>(cells_.y), -1);
    filed_.clear();
    rects_.clear();
    lookups_ = 0;
}

void ClearanceGrid::Add(const Rect& rect) {
    const auto index = static_cast<std::uint32_t>(rects_.size());
    rects_.push_back(rect);
    const Vec2i low = CellOf(rect.min);
    const Vec2i high = CellOf(rect.max);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            std::int32_t& first = firstInCell_[Index(x, y)];
            filed_.push_back({index, first});
            // The newest goes to the head of its cell's chain, so chains run from late to early
            // and a search for the earliest must walk them to the end.
            first = static_cast<std::int32_t>(filed_.size() - 1);
        }
    }
}

float ClearanceGrid::RiseClear(Rect rect, float clearance) {
    const float start = rect.min.y;
    for (std::int64_t met = NextOverlapped(rect, 0); met >= 0; met = NextOverlapped(rect, met + 1)) {
        // With a clearance of 4, a bottom at 10 that meets a top at 30 rises by 24, to 34.
        const float rise = rects_[static_cast<std::size_t>(met)].max.y + clearance - rect.min.y;
        rect = {rect.min + Vec2(0, rise), rect.max + Vec2(0, rise)};
    }
    return rect.min.y - start;
}

std::int64_t ClearanceGrid::NextOverlapped(const Rect& rect, std::size_t from) {
    std::int64_t next = -1;   // From `from` on.
    std::int64_t first = -1;  // From the start.
    const Vec2i low = CellOf(rect.min);
    const Vec2i high = CellOf(rect.max);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            for (std::int32_t at = firstInCell_[Index(x, y)]; at >= 0;) {
                const Filed& filed = filed_[static_cast<std::size_t>(at)];
                at = filed.next;
                ++lookups_;
                // A rectangle filed in several cells is compared once in each; taking the lowest
                // index makes the repeats harmless.
                if (!rects_[filed.rect].Overlaps(rect)) continue;
                const std::int64_t index = filed.rect;
                if (first < 0 || index < first) first = index;
                if (filed.rect >= from && (next < 0 || index < next)) next = index;
            }
        }
    }
    return next >= 0 ? next : first;
}

std::size_t ClearanceGrid::Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(cells_.x) + static_cast<std::size_t>(x);
}

Vec2i ClearanceGrid::CellOf(Vec2 point) const {
    // Clamping keeps the order of points, so two rectangles that overlap beyond the area still
    // share an edge cell.
    return Vec2i(glm::clamp(glm::floor((point - area_.min) / cell_), Vec2(0), Vec2(cells_ - 1)));
}
