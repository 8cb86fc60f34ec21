/*
 * Selects a view by raising the priority of its virtual camera, and tells `CameraControl` what to
 * follow and whether the player may drag. The two phase cameras swap 10 and 11; a room view rises
 * to 12 above both and drops to 1 when hidden, which uncovers the current phase's camera again.
 * The priorities also serve as state, since `IsRoomCamera` and `IsActivingRoomCamera` read them
 * back.
 */
#include "game/camera/CameraController_New.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/camera/CameraControl.h"
#include "game/camera/MeanPosition.h"
#include "game/data/GameData.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/Nearest.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"

namespace {

// Priorities in a raid: the two views of a room come over those of the two phases.
constexpr int kRoomViewHidden = 1;
constexpr int kOtherPhase = 10;
constexpr int kCurrentPhase = 11;
constexpr int kRoomViewShown = 12;

// Priorities at the base.
constexpr int kUnselected = 0;
constexpr int kSelected = 10;

}  // namespace

void CameraController_New::OnStart() {
    mainCamera = Camera::Main();
    if (roomCamera) roomCamera->SetPriority(kRoomViewHidden);
    // The methods that switch views use this without a check, so they need `OnStart` to have run.
    cameraTargetControl = Get<CameraControl>();
}

void CameraController_New::SwitchCamera(GamePhase phase) {
    // Other phases leave the cameras as they are.
    if (phase != GamePhase::Prepare && phase != GamePhase::Battle) return;
    const bool isBattle = phase == GamePhase::Battle;
    if (!isBattle) {
        // A floor can be left in the middle of a fight or a choice, whose views would hide the board.
        ShowRoomCamera(false);
        ShowActivingRoomCamera(false, false);
        const FloorEntity_New& floor = *BuildingManager::Instance().currentFloor;
        // Set after `ShowRoomCamera(false)` has stopped the glide, which would otherwise go on
        // moving the target.
        cameraTarget->SetPosition(floor.rooms.at(floor.LastCleanedRoomIndex)->Position());
    }
    prepareCamera->SetPriority(isBattle ? kOtherPhase : kCurrentPhase);
    battleCamera->SetPriority(isBattle ? kCurrentPhase : kOtherPhase);
    // Following, dragging and zooming work only in battle.
    cameraTargetControl->SetEnabled(isBattle);
}

// While the choice is shown the player may drag the view, except on the first floor of the
// tutorial match. Hiding it returns the target to automatic movement.
void CameraController_New::ShowRoomCamera(bool isShow) {
    const BuildingManager& building = BuildingManager::Instance();
    const bool isPinned = GameData::IsFirstMatchTutorial() && building.currentFloorIndex == 0;
    roomCamera->SetPriority(isShow ? kRoomViewShown : kRoomViewHidden);
    cameraTargetControl->isAutoMove = !isShow;
    cameraTargetControl->enableMove = isShow && !isPinned;

    // Stopped in both cases: a new glide must not compete with an old one, nor an old one with the
    // automatic movement.
    glide_.Kill();
    if (isShow) {
        glide_ = Tween::Move(*cameraTarget, FocusOfChoice(*building.currentFloor), kGlideTime);
    } else {
        cameraTargetControl->isDragging = false;
    }
}

// Tries the current room's clickable doors first, then the nearest clickable door on the whole
// floor, then the room itself. Two open doors at x 10 and x 20 give a focus at x 15.
Vec3 CameraController_New::FocusOfChoice(const FloorEntity_New& floor) {
    const RoomEntity& room = floor.CurrentRoom();
    // A copy, so that the filter below leaves the room's own list untouched.
    auto offered = room.doors;
    std::erase_if(offered, [](Ref<DoorEntity_Trigger> door) { return !door->isClickable(); });
    if (!offered.empty()) return MeanPosition(offered);

    const auto nearest = Nearest(floor.Object().GetAllInChildren<DoorEntity_Trigger>(), room.Position(),
                                 std::mem_fn(&DoorEntity_Trigger::isClickable));
    return nearest ? nearest->Position() : room.Position();
}

void CameraController_New::ShowActivingRoomCamera(bool isShow, bool isLookAtPresident) const {
    activingRoomCamera->SetPriority(isShow || isLookAtPresident ? kRoomViewShown : kRoomViewHidden);
    cameraTargetControl->autoMoveCenter = isShow ? CameraControl::kOnFight : CameraControl::kOnSquad;
    // Overrides the line above, so the leader wins when both flags are set.
    if (isLookAtPresident) cameraTargetControl->autoMoveCenter = CameraControl::kOnLeader;
}

// Counts from 1: with three building cameras, 3 selects the last, while 0 or 4 selects
// `battleCamera`.
void CameraController_New::SwitchMainBuildingCamera(int index) {
    const bool isBuilding = index >= 1 && index <= std::ssize(mainBuildingCameras);
    const Ref<VirtualCamera> selected = isBuilding ? mainBuildingCameras[index - 1] : battleCamera;
    // The previous camera has to step down, or two would share the selected priority.
    if (m_currentCamera && m_currentCamera != selected) m_currentCamera->SetPriority(kUnselected);
    selected->SetPriority(kSelected);
    m_currentCamera = selected;
}

bool CameraController_New::IsRoomCamera() const {
    return roomCamera->Priority() == kRoomViewShown;
}

bool CameraController_New::IsActivingRoomCamera() const {
    return activingRoomCamera->Priority() == kRoomViewShown;
}
