#include "content/floors/IconStand.h"

#include "content/cameras/SteadySize.h"
#include "content/floors/FloorMeasures.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/RoomEntity.h"

namespace {

// Into the room on offer, in world units: far enough that the bubble clears the wall of the door, and a soldier who
// stands by it. A bubble over a room toward the camera rises back over the door, and on a tall screen seen from afar
// it is as tall as a room: it stands toward that room's near wall.
constexpr float kStepTowardCamera = FloorMeasures::kRoomSize * 0.7F;
constexpr float kStepAside = 5;
/// Over a room beyond its door the bubble rises clear of the room that the squad stands in, but for the heads of those
/// who stand by the door.
constexpr float kStepBeyond = 5;

}  // namespace

Vec3 IconStand::Foot() const {
    const DoorEntity_Trigger& door = *Object().Parent()->Get<DoorEntity_Trigger>();
    const Vec3 over = door.Position() + kUp * height_;
    const Ref<RoomEntity> room = door.TargetRoom();
    if (!room) return over;
    const Vec3 toRoom = Flat(room->Position() - door.Position());
    // Every raid view looks along +z, and a bubble rises up the picture.
    const bool isBeyond = toRoom.z > FloorMeasures::kHalfRoom / 2;
    const bool isTowardCamera = toRoom.z < -FloorMeasures::kHalfRoom / 2;
    const float step = isBeyond ? kStepBeyond : isTowardCamera ? kStepTowardCamera : kStepAside;
    return over + Normalized(toRoom) * step;
}

void IconStand::OnLateUpdate() {
    if (shownBubbles_ == 0) return;
    FitToPage(Object());
    const Vec3 foot = Foot();
    if (foot != Object().Position()) Object().SetPosition(foot);
}

void IconBubble::OnEnable() {
    if (stand_) ++stand_->shownBubbles_;
}

void IconBubble::OnDisable() {
    if (stand_) --stand_->shownBubbles_;
}
