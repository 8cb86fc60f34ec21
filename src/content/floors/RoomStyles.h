#pragma once

#include <span>
#include <vector>

#include "content/floors/FloorPlan.h"
#include "content/floors/Rug.h"

struct PropDesign;

/// A prop's place, seen from above and counted from the room's centre. At yaw 0 it faces south, and at 90 west.
struct PlacedProp {
    const PropDesign* design;
    Vec2 position;
    float yaw = 0;
};

/// Furniture that belongs together, as it would stand in the north-east corner or along the north wall.
using Arrangement = std::vector<PlacedProp>;

/// One way to furnish a room. Furniture keeps to the corners and to walls without a way through, which leaves a cross
/// of lanes between the doors and room in the middle for the squad's formation.
struct RoomStyle {
    Rug rug;
    std::array<Arrangement, 4> corners;  ///< North-west, north-east, south-west, south-east.
    std::array<Arrangement, 2> walls;    ///< Blank walls take these in turn.
};

std::span<const RoomStyle> StylesOf(RoomKind kind);
