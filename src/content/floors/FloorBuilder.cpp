/*
 * Builds the scene objects of a floor from a finished plan: rooms with their floor, walls and
 * styles, then doorways, then the tower. It relies on the order that the plan's layout gives, with
 * the start room first. Rooms and doors are placed by their cells, so sorting a copy of the rooms
 * changes their names and groups but not where they stand.
 */
#include "content/floors/FloorBuilder.h"

#include "content/floors/Doorway.h"
#include "content/floors/FloorMeasures.h"
#include "content/floors/Flooring.h"
#include "content/floors/Furnishing.h"
#include "content/floors/Stair.h"
#include "content/floors/Tower.h"
#include "content/floors/Walls.h"
#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Colliders.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"

using namespace FloorMeasures;

namespace {

constexpr float kSlabThickness = 1;  ///< World units.
/// From the room's centre. He waits where the stair would begin on a lower floor, and faces the camera.
constexpr float kLeaderDistance = 11;
constexpr float kLeaderYaw = 160;

// The stair and the leader's place are both made for an exit. For a north side the place lies at
// (0, 0, 11) from the room's centre, for an east side at (11, 0, 0).
void AddWayOut(SceneObject& room, Side side) {
    AddStair(room, side);
    room.AddChild("PresidentNode", Yaw(YawOf(side)) * kForward * kLeaderDistance).SetLocalRotation(Yaw(kLeaderYaw));
}

void AddRoom(SceneObject& area, std::string name, const FloorPlan& plan, const PlannedRoom& planned) {
    SceneObject& object = area.AddChild(std::move(name), CenterOf(planned.cell)).SetLayer("Ground");
    // The box is centred half its thickness down, so that its top lies at height 0, level with the
    // flooring.
    object.Add<BoxCollider>(Vec3(kRoomSize, kSlabThickness, kRoomSize), Vec3(0, -kSlabThickness / 2, 0));

    auto& room = object.Add<RoomEntity>();
    room.roomRoot = AddFlooring(object, planned.kind);
    room.wallRoot = AddWalls(object, plan, planned);
    room.styleRoot = AddStyles(object, plan, planned);
    room.FxCleared = AddFeedback(object).Sound("room_clear");
    if (const auto side = plan.StairSide(planned)) AddWayOut(object, *side);
}

void AddRooms(SceneObject& root, const FloorPlan& plan) {
    SceneObject& prepare = root.AddChild("Room_Prepare");
    SceneObject& normal = root.AddChild("Room_Normal");
    SceneObject& exits = root.AddChild("Room_Stair");

    std::vector<PlannedRoom> rooms = plan.rooms;
    // The start room is never an exit, so it stays at index 0. Start, exit, office, lab become
    // Room0 start, Room1 office, Room2 lab and Room3 exit.
    std::ranges::stable_sort(rooms, {}, &PlannedRoom::isExit);  // So that a name gives the room's index on its floor.
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        SceneObject& area = i == 0 ? prepare : rooms[i].isExit ? exits : normal;
        AddRoom(area, Formatted("Room{}", i), plan, rooms[i]);
    }
}

void AddDoorways(SceneObject& doors, const FloorPlan& plan) {
    for (const PlannedDoor& door : plan.doors) {
        const Quat facing = Yaw(YawOf(door.side));
        // Half a room from the centre is the line between two cells, so a door stands midway
        // between its rooms.
        const Vec3 position = CenterOf(door.cell) + facing * kForward * kHalfRoom;
        BuildDoorway(doors.AddChild(Formatted("Door{}", doors.ChildCount()), position).SetLocalRotation(facing));
    }
}

}  // namespace

void BuildFloor(SceneObject& root, const FloorPlan& plan) {
    root.Add<FloorEntity_New>();
    AddRooms(root, plan);
    AddDoorways(root.AddChild("Doors"), plan);
    AddTower(root, plan);
}
