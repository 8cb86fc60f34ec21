#pragma once

#include <array>

#include "engine/core/Math.h"

/// How the board's slots lie. A cell is a column and a row, and row 0 is the far one.
namespace BoardGrid {

inline constexpr int kColumns = 4;

inline constexpr Vec2i kAbove{0, -1};
inline constexpr Vec2i kBelow{0, 1};
inline constexpr Vec2i kLeftOf{-1, 0};
inline constexpr Vec2i kRightOf{1, 0};
inline constexpr std::array kSides{kAbove, kBelow, kLeftOf, kRightOf};

constexpr Vec2i CellOf(int slot) {
    return {slot % kColumns, slot / kColumns};
}
constexpr int SlotOf(Vec2i cell) {
    return cell.y * kColumns + cell.x;
}

}  // namespace BoardGrid

/// For each of `BoardGrid::kSides`, whether a card is bonded with its neighbour there.
using BondLines = std::array<bool, BoardGrid::kSides.size()>;
