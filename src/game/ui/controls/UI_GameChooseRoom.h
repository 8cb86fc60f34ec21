#pragma once

#include <vector>

#include "engine/scene/Component.h"

class RoomEntity;
class UI_GameChooseRoomCell;
class UiRect;

/// The choice of the next room as a list, in place of the icons over the doors. The room camera is on while it shows.
class UI_GameChooseRoom : public Component {
public:
    Ref<UiRect> m_cellNode;  ///< Its cells start active.

    /// An `exitRoom` comes first, as the stair. Rooms beyond the last cell are left out.
    void Show(std::vector<Ref<RoomEntity>> data, Ref<RoomEntity> exitRoom);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshCells();
    void OnPreview(int index);
    void OnSelect(int index);
    /// The place in `m_data` of a cell's room; -1 for the stair.
    int RoomIndexOf(int cellIndex) const { return m_exitRoom ? cellIndex - 1 : cellIndex; }

    std::vector<Ref<UI_GameChooseRoomCell>> m_cells;
    std::vector<Ref<RoomEntity>> m_data;
    Ref<RoomEntity> m_exitRoom;
};
