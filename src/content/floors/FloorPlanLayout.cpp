/*
 * Turns a raw drawing into a plan that can be played, or throws a fault with the line to blame.
 * The start room is moved to the origin first, since the search and the limits on cells both count
 * from there. The search then builds a new list of rooms, and each room of the drawing is checked
 * against it, so a plan that is returned holds them all.
 */
#include "content/floors/FloorPlanLayout.h"

#include "content/floors/PlanFault.h"
#include "engine/core/NumberText.h"

namespace {

constexpr std::size_t kFewestRooms = 4;
constexpr std::size_t kMostRooms = 9;
/// The cells that the player can drag the camera over.
constexpr Vec2i kFirstCell{-1, 0};
constexpr Vec2i kLastCell{1, 5};

PlannedRoom FindStart(const FloorPlan& plan) {
    std::optional<PlannedRoom> start;
    for (const PlannedRoom& room : plan.rooms) {
        if (room.kind != RoomKind::Start) continue;
        if (start) throw PlanFault{room.line, "a floor has only one start room"};
        if (room.isExit) throw PlanFault{room.line, "the start room cannot be an exit"};
        start = room;
    }
    // No room is to blame for this, so the fault names the first line.
    if (!start) throw PlanFault{1, "the floor has no start room"};
    return *start;
}

void Shift(FloorPlan& plan, Vec2i offset) {
    for (PlannedRoom& room : plan.rooms) room.cell += offset;
    for (PlannedDoor& door : plan.doors) door.cell += offset;
}

/// The squad leaves from a cleared stair room at once, so no way leads on through an exit.
FloorPlan ReachablePart(const FloorPlan& plan) {
    // Needs the start room at the origin, so `Shift` must come first.
    FloorPlan reached{.facade = plan.facade, .rooms = {*plan.RoomAt({0, 0})}, .doors = plan.doors};
    // The list grows as it is walked, which makes this a breadth-first search: rooms one door away
    // come before those two doors away. An index and a copy of the room outlast the moves that
    // `push_back` can cause.
    for (std::size_t i = 0; i < reached.rooms.size(); ++i) {
        const PlannedRoom room = reached.rooms[i];
        if (room.isExit) continue;
        for (const Side side : kSides) {
            const Vec2i next = room.cell + StepTo(side);
            // The reader has checked that a door has a room on each side, so `RoomAt(next)` is not
            // null here.
            if (plan.HasDoor(room.cell, side) && !reached.RoomAt(next)) reached.rooms.push_back(*plan.RoomAt(next));
        }
    }
    return reached;
}

void CheckRoom(const FloorPlan& reached, const PlannedRoom& room) {
    // A cell outside the limits is changed by the clamp: (2, 3) becomes (1, 3), and so differs.
    if (glm::clamp(room.cell, kFirstCell, kLastCell) != room.cell) {
        throw PlanFault{room.line, "a room lies at most one column beside the start room, and up to five rows above"};
    }
    if (!reached.RoomAt(room.cell)) {
        throw PlanFault{room.line, "no way leads from the start to a room here without crossing an exit"};
    }
    if (room.isExit && !reached.StairSide(room)) {
        throw PlanFault{room.line, "an exit needs an outer wall for its stair, at the top or at a side"};
    }
}

void CheckSize(const FloorPlan& plan) {
    const int line = plan.rooms.front().line;
    if (plan.rooms.size() < kFewestRooms || plan.rooms.size() > kMostRooms) {
        throw PlanFault{line,
                        Formatted("a floor has {} to {} rooms, not {}", kFewestRooms, kMostRooms, plan.rooms.size())};
    }
    if (std::ranges::none_of(plan.rooms, &PlannedRoom::isExit)) {
        throw PlanFault{line, "the floor has no exit; mark a room with *"};
    }
}

}  // namespace

FloorPlan LaidOutFromStart(FloorPlan drawing) {
    Shift(drawing, -FindStart(drawing).cell);
    CheckSize(drawing);
    FloorPlan plan = ReachablePart(drawing);
    // Goes through the drawing's rooms, not the plan's, since a room that was not reached is
    // missing from the plan.
    for (const PlannedRoom& room : drawing.rooms) CheckRoom(plan, room);
    return plan;
}
