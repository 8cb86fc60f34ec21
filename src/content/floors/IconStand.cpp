#include "content/floors/IconStand.h"

#include "content/floors/FloorMeasures.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/RoomEntity.h"

namespace {

// Into the room on offer, in world units: far enough that the bubble clears the wall of the door, and a soldier who
// stands by it.
constexpr float kStepTowardCamera = 9;
constexpr float kStepAside = 5;

}  // namespace

Vec3 IconStand::Foot() const {
    const DoorEntity_Trigger& door = *Object().Parent()->Get<DoorEntity_Trigger>();
    const Vec3 over = door.Position() + kUp * height_;
    const Ref<RoomEntity> room = door.TargetRoom();
    if (!room) return over;
    const Vec3 toRoom = Flat(room->Position() - door.Position());
    // Every raid view looks along +z, and a bubble rises up the picture: over a room beyond its door it is clear.
    if (toRoom.z > FloorMeasures::kHalfRoom / 2) return over;
    const bool isTowardCamera = toRoom.z < -FloorMeasures::kHalfRoom / 2;
    return over + Normalized(toRoom) * (isTowardCamera ? kStepTowardCamera : kStepAside);
}

void IconStand::OnLateUpdate() {
    const Vec3 foot = Foot();
    if (foot != Object().Position()) Object().SetPosition(foot);
}
