#pragma once

#include <numbers>

/// Sizes that the rules, the table checks and the builders in content share. World units.
namespace Measures {

/// The side of a room's square, wall to wall.
inline constexpr float kRoomSize = 36;
/// From corner to corner: how far a unit must see, and the most that a push or a splash may reach.
inline constexpr float kRoomDiagonal = kRoomSize * std::numbers::sqrt2_v<float>;
/// Of every unit's body, which is also its crowd radius.
inline constexpr float kSoldierRadius = 1.6F;
/// A unit whose `atk_range` is below this fights hand to hand.
inline constexpr float kLeastRangedReach = 2;

}  // namespace Measures
