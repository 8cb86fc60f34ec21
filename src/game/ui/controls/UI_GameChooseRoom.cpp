/*
 * Offers the next rooms as a row of cells and acts on the one that is picked. Show stores the
 * rooms and fills the cells; enabling hooks the cells' signals and turns the room camera on, and
 * disabling undoes both. A cell reports its own index, which RoomIndexOf turns into a place in
 * m_data, one lower when there is an exit room.
 */
#include "game/ui/controls/UI_GameChooseRoom.h"

#include "engine/ui/layout/Layout.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/ui/controls/UI_GameChooseRoomCell.h"

void UI_GameChooseRoom::OnCreate() {
    m_cells = m_cellNode->Object().GetAllInChildren<UI_GameChooseRoomCell>();
    for (int i = 0; i < std::ssize(m_cells); ++i) m_cells[i]->InitId(i);
}

void UI_GameChooseRoom::OnEnable() {
    CameraController_New::Instance().ShowRoomCamera(true);
    for (const auto cell : m_cells) {
        cell->Preview.Add(this, &UI_GameChooseRoom::OnPreview);
        cell->Select.Add(this, &UI_GameChooseRoom::OnSelect);
    }
}

void UI_GameChooseRoom::OnDisable() {
    // Unlike OnEnable, this also copes with a camera controller that is not there, as can happen
    // during teardown.
    if (CameraController_New::IsInitialized()) CameraController_New::Instance().ShowRoomCamera(false);
    for (const auto cell : m_cells) {
        cell->Preview.RemoveAllOf(this);
        cell->Select.RemoveAllOf(this);
    }
}

void UI_GameChooseRoom::Show(std::vector<Ref<RoomEntity>> data, Ref<RoomEntity> exitRoom) {
    Object().SetActive(true);
    OnPreview(0);
    m_data = std::move(data);
    m_exitRoom = exitRoom;
    RefreshCells();
}

void UI_GameChooseRoom::RefreshCells() {
    for (int i = 0; i < std::ssize(m_cells); ++i) {
        // With an exit room and two rooms, cells 0 to 3 give -1, 0, 1 and 2: the stair, both rooms
        // and a hidden cell. The signed std::ssize keeps -1 below the size.
        const int room = RoomIndexOf(i);
        m_cells[i]->Object().SetActive(room < std::ssize(m_data));
        if (room < 0) {
            m_cells[i]->RefreshStairInfo();
        } else if (room < std::ssize(m_data)) {
            m_cells[i]->RefreshInfo(m_data[room]->Type, m_data[room]->IsUnknown);
        }
    }
    Layout::RebuildNow(m_cellNode->Object());
}

void UI_GameChooseRoom::OnPreview(int index) {
    for (const auto cell : m_cells) cell->SetPreview(index);
}

void UI_GameChooseRoom::OnSelect(int index) {
    const int room = RoomIndexOf(index);
    const bool isTaken = room < 0 ? m_exitRoom && m_exitRoom->SelectStair() : m_data.at(room)->SelectRoom();
    if (!isTaken) return;  // Nobody set off, so the list and the doors stay on offer.
    Object().SetActive(false);
    BuildingManager::Instance().currentFloor->OnSelectNext();
}
