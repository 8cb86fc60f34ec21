#pragma once

#include "engine/core/Math.h"
#include "game/data/Measures.h"

/// The sizes on which rooms, doorways, stairs and the tower agree. World units.
namespace FloorMeasures {

inline constexpr float kRoomSize = Measures::kRoomSize;
inline constexpr float kHalfRoom = kRoomSize / 2;
/// Each room has walls of its own, inside its square.
inline constexpr float kWallThickness = 0.8F;
/// Between rooms and on the camera's side, where a wall must hide nobody.
inline constexpr float kLowWall = 3;
inline constexpr float kTallWall = 8;
/// However low a wall is drawn, it stops sight and shots up to here.
inline constexpr float kBarrierHeight = 7;
/// The middle piece of a wall, which a doorway or a stair removes. They clear 16, and must not touch the next piece.
inline constexpr float kGapWidth = 16.4F;

constexpr Vec3 CenterOf(Vec2i cell) {
    return {static_cast<float>(cell.x) * kRoomSize, 0, static_cast<float>(cell.y) * kRoomSize};
}

}  // namespace FloorMeasures
