#pragma once

#include "game/board/BoardGrid.h"

/// The board's measures, in world units.
namespace BoardShape {

inline constexpr int kRows = 3;
inline constexpr int kSlots = kRows * BoardGrid::kColumns;
/// From one slot's centre to the next, along x and z.
inline constexpr Vec2 kPitch{6.1F, 6.8F};
/// The top of the tiles, on which the cards stand.
inline constexpr float kTop = 0.3F;

/// The way from one cell to another that is `cells` further on.
constexpr Vec3 Span(Vec2 cells) {
    return {cells.x * kPitch.x, 0, -cells.y * kPitch.y};
}

}  // namespace BoardShape
