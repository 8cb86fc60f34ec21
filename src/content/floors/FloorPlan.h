#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// What a room is furnished as. The squad prepares in the start room.
enum class RoomKind { Start, Office, Lounge, Store, Lab };
/// What the tower is clad in.
enum class Facade { Brick, Sandstone, Concrete, Glass };

/// North is +z, which is up the screen.
enum class Side { North, East, South, West };
inline constexpr std::array kSides{Side::North, Side::East, Side::South, Side::West};

/// From a cell to its neighbour on that side.
constexpr Vec2i StepTo(Side side) {
    constexpr std::array kSteps{Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1), Vec2i(-1, 0)};
    return kSteps.at(static_cast<std::size_t>(side));
}
/// The yaw that faces that side.
constexpr float YawOf(Side side) {
    return 90.0F * static_cast<float>(side);
}

struct PlannedRoom {
    RoomKind kind = RoomKind::Office;
    Vec2i cell{};         ///< Rooms east and north of the start room.
    bool isExit = false;  ///< It may get the stair, or on the top floor the leader.
    int line = 0;         ///< In the plan's file.
};

struct PlannedDoor {
    Vec2i cell{};
    Side side = Side::North;  ///< North or east, so that each door has one description.

    bool operator==(const PlannedDoor&) const = default;
};

/// A floor as its designer drew it: square rooms on a grid, and the doors between them.
struct FloorPlan {
    Facade facade = Facade::Brick;
    std::vector<PlannedRoom> rooms;  ///< The start room first, then outward by the number of doors on the way.
    std::vector<PlannedDoor> doors;

    /// Null where there is none.
    const PlannedRoom* RoomAt(Vec2i cell) const;
    bool HasDoor(Vec2i cell, Side side) const;
    bool IsOuterWall(Vec2i cell, Side side) const { return RoomAt(cell + StepTo(side)) == nullptr; }
    /// The outer wall that an exit's stair climbs through: never the south one, where it would hide the room.
    std::optional<Side> StairSide(const PlannedRoom& room) const;
};
