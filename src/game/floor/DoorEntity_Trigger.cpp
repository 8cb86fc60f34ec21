/*
 * Joins two rooms and opens the way between them. Init finds the room on either side, makes each a
 * neighbour of the other and leaves the triggers off. Kick switches them on, and the first unit to
 * touch one switches them off again and opens the door, which activates a reachable room beside
 * it.
 */
#include "game/floor/DoorEntity_Trigger.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/RoomIcon.h"
#include "game/floor/Scenery.h"
#include "game/flow/BuildingManager.h"
#include "game/services/NewAudioController.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/tools/ButtonTools.h"

namespace {

/// How far above and below a trigger its room's floor may lie.
constexpr float kFloorTolerance = 1;

// The ray starts one unit above the trigger, along the trigger's own up, and runs two units down,
// so it covers one unit either way. When several rooms are hit, the last in the list of hits wins;
// without a hit the result is null.
Ref<RoomEntity> RoomBelow(const SceneObject& trigger) {
    const Ray down{trigger.Position() + trigger.Up() * kFloorTolerance, -trigger.Up()};
    Ref<RoomEntity> found;
    for (const RayHit& hit : Physics::RaycastAll(down, 2 * kFloorTolerance)) {
        if (const auto room = hit.Object().Get<RoomEntity>()) found = room;
    }
    return found;
}

/// False on the side of a doorway that has no room.
bool IsIn(Ref<RoomEntity> room, RoomState state) {
    return room && room->State == state;
}

SceneObject& FrameOf(Ref<Image> icon) {
    return *icon->Object().Parent();
}

}  // namespace

void DoorEntity_Trigger::OnEnable() {
    if (!m_imgIconNext) return;
    Vantor::Tools::AddButtonEvent(FrameOf(m_imgIconNext), {this, &DoorEntity_Trigger::OnIconClick});
}

void DoorEntity_Trigger::OnDisable() {
    if (!m_imgIconNext) return;
    Vantor::Tools::RemoveButtonEvent(FrameOf(m_imgIconNext), {this, &DoorEntity_Trigger::OnIconClick});
}

void DoorEntity_Trigger::Init() {
    HideIcon();
    room1 = RoomBelow(*trigger);
    room2 = RoomBelow(*trigger2);
    // A doorway with a room missing stays unlinked: no neighbours are recorded, and the room that
    // was found does not list this door.
    if (!room1 || !room2) {
        return Log::Error("门的两边 有一边没有房间 请检查, 楼层名{}, 门的名字 {}",
                          BuildingManager::Instance().currentFloor->Object().Name(), Object().Name());
    }
    room1->nearbyRooms.push_back(room2);
    room2->nearbyRooms.push_back(room1);
    for (const auto room : {room1, room2}) room->doors.emplace_back(this);
    EnableTrigger(false);
    DetectWall();
}

void DoorEntity_Trigger::DetectWall() const {
    Scenery::ClearPassage(Object(), Position());
}

bool DoorEntity_Trigger::IsAvailable() const {
    return IsIn(room1, RoomState::Cleaned) || IsIn(room2, RoomState::Cleaned);
}

bool DoorEntity_Trigger::IsEnteredFromForward(const RoomEntity& room) const {
    // The trigger on the far side from `room` marks where the squad comes from: for `room1` that
    // is `trigger2`. The root whose first line-up point is nearer to it is the side of entry.
    const Vec3 outside = (&room == room1.Get() ? trigger2 : trigger)->Position();
    return SqrDistance(forwardRoot->Child(0).Position(), outside) <
           SqrDistance(backwardRoot->Child(0).Position(), outside);
}

void DoorEntity_Trigger::ShowRoomIcon(RoomType type, bool isUnknown, bool isIdle) {
    const Ref<Image> icon = isIdle ? m_imgIconIdle : m_imgIconNext;
    if (const auto address = RoomIconAddress(type, isUnknown, isIdle)) {
        // The picture is hidden until its sprite has arrived, so the frame does not show an
        // earlier room's icon meanwhile.
        icon->Object().SetActive(false);
        const auto show = [icon](const Sprite* sprite) {
            if (!sprite) return;
            icon->sprite = sprite;
            icon->Object().SetActive(true);
        };
        Vantor::AssetsManager::LoadAssetAsync<Sprite>(*address, {this, show});
    }
    FrameOf(icon).SetActive(true);
}

void DoorEntity_Trigger::HideIcon() const {
    for (const auto icon : {m_imgIconIdle, m_imgIconNext}) FrameOf(icon).SetActive(false);
}

bool DoorEntity_Trigger::isClickable() const {
    // The button's frame serves as the flag: ShowRoomIcon raises it when `isIdle` is false, and
    // HideIcon lowers it.
    return FrameOf(m_imgIconNext).IsActive();
}

void DoorEntity_Trigger::OnIconClick() {
    NewAudioController::ClickBtn();
    if (targetRoom) targetRoom->OnPointerClick({});
}

void DoorEntity_Trigger::Kick(bool isFoward) const {
    PlayFeedback(isFoward ? ForwardFx : BackwardFx);
    PlayFeedback(SoundDestory);
    EnableTrigger(true);
}

void DoorEntity_Trigger::EnableTrigger(bool isEnable) const {
    // Once the door has opened, a later kick cannot arm the triggers again. Switching them off is
    // still let through.
    if (isEnable && isDoorOpened) return;
    for (const auto side : {trigger, trigger2}) side->SetActive(isEnable);
}

void DoorEntity_Trigger::OnTriggerEntered(Collider& other) {
    if (!other.Get<RoleEntity>()) return;
    EnableTrigger(false);
    OpenDoor();
}

void DoorEntity_Trigger::OpenDoor() {
    isDoorOpened = true;
    navmeshObstacle->SetActive(false);
    for (const auto room : {room1, room2}) {
        // The room that the squad leaves is already cleaned and fails this test, so the one ahead
        // is activated.
        if (IsIn(room, RoomState::Reachable) && room->Type != RoomType::Prepare) room->ActiveRoom();
    }
}
