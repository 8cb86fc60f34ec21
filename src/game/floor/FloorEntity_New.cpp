/*
 * Sets a floor up and runs the choice of the next room. Init settles what the rooms hold before it
 * initializes them. ShowNewRoom marks the active room cleaned and offers its neighbours, and
 * OnSelectNext closes the choice. `m_canSelectRooms` lasts between rounds, so a room that was
 * passed over is offered again.
 */
#include "game/floor/FloorEntity_New.h"

#include "game/board/NodeManager.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/RoomEntity.h"
#include "game/ui/hud/View_InGameTipsPopup.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/CoreExtensions.h"

using Vantor::UIManager;

void FloorEntity_New::Init(int floorIndex) {
    floorIndex_ = floorIndex;
    fightTimes = 0;
    LastCleanedRoomIndex = ActiveRoomIndex;
    rooms = Object().GetAllInChildren<RoomEntity>();
    m_canSelectRooms.clear();
    m_exitRoom = {};

    AssignRoomTypes(IsTopFloor());
    AssignUnknownRooms();
    ShareOut();

    for (const auto room : rooms) room->Init();
    NodeManager::Instance().NodeRoot->SetPosition(CurrentRoom().Position());
    // Doors come last, as they enter themselves and the neighbours into rooms that must be set up
    // by then.
    for (const auto door : Object().GetAllInChildren<DoorEntity_Trigger>()) door->Init();
}

RoomEntity& FloorEntity_New::CurrentRoom() const {
    return *rooms.at(ActiveRoomIndex);
}

SceneObject& FloorEntity_New::CurrentRoomTrans() const {
    return CurrentRoom().Object();
}

void FloorEntity_New::ShowNewRoom() {
    LastCleanedRoomIndex = ActiveRoomIndex;
    RoomEntity& current = CurrentRoom();
    current.State = RoomState::Cleaned;
    // Taken out before the loop, or Offer would make the room just cleaned selectable again.
    std::erase(m_canSelectRooms, Ref(current));
    for (const auto room : rooms) Offer(*room);

    // The exit is remembered once found, so its stair is offered again after each further room
    // that the squad clears.
    if (!m_exitRoom && current.Type == RoomType::Stair) m_exitRoom = current;
    if (m_exitRoom) m_exitRoom->Stair()->RefreshSelectable(true);

    UIManager::ShowPage<View_InGameTipsPopup>();
    UIManager::GetPage<View_InGameTipsPopup>()->nextRoomTip->SetActive(true);
    CameraController_New::Instance().ShowRoomCamera(true);
}

void FloorEntity_New::Offer(RoomEntity& room) {
    // With three rooms in a row, clearing the first makes the second reachable. The third stays
    // out of reach until the second is the active room here.
    if (room.State == RoomState::UnReachable && Vantor::IndexOf(CurrentRoom().nearbyRooms, room) >= 0) {
        room.State = RoomState::Reachable;
        m_canSelectRooms.emplace_back(room);
    }
    if (Vantor::IndexOf(m_canSelectRooms, room) >= 0) {
        room.ShowDoorIcon(false);
        room.m_canSelect = true;
    } else if (room.State != RoomState::Cleaned) {
        room.ShowDoorIcon(true);
    }
}

void FloorEntity_New::OnSelectNext() {
    for (const auto room : rooms) {
        room->m_canSelect = false;
        room->HideDoorIcon();
    }
    if (m_exitRoom) m_exitRoom->Stair()->RefreshSelectable(false);
    UIManager::GetPage<View_InGameTipsPopup>()->nextRoomTip->SetActive(false);
    CameraController_New::Instance().ShowRoomCamera(false);
}
