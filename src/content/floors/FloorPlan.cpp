/*
 * Answers questions about a plan by searching its lists of rooms and doors.
 */
#include "content/floors/FloorPlan.h"

const PlannedRoom* FloorPlan::RoomAt(Vec2i cell) const {
    const auto found = std::ranges::find(rooms, cell, &PlannedRoom::cell);
    return found == rooms.end() ? nullptr : &*found;
}

bool FloorPlan::HasDoor(Vec2i cell, Side side) const {
    // Doors are stored as north or east only: the south side of (0, 1) is looked up as the north
    // side of (0, 0).
    if (side == Side::South) return HasDoor(cell + StepTo(side), Side::North);
    if (side == Side::West) return HasDoor(cell + StepTo(side), Side::East);
    return std::ranges::find(doors, PlannedDoor{cell, side}) != doors.end();
}

std::optional<Side> FloorPlan::StairSide(const PlannedRoom& room) const {
    if (!room.isExit) return std::nullopt;
    for (const Side side : {Side::North, Side::West, Side::East}) {
        if (IsOuterWall(room.cell, side)) return side;
    }
    return std::nullopt;
}
