#pragma once

#include <vector>

#include "engine/scene/Component.h"

class RoomEntity;

/// One floor of the enemy building: decides what each of its rooms holds, and which of them the player may choose next.
/// Its rooms lie below three children, "Room_Prepare" (first), "Room_Normal" and "Room_Stair".
class FloorEntity_New : public Component {
public:
    using Rooms = std::vector<Ref<RoomEntity>>;

    Rooms rooms;         ///< In hierarchy order, so the start room is first. Empty before `Init`.
    int fightTimes = 0;  ///< Rooms chosen so far.
    int ActiveRoomIndex = 0;
    int LastCleanedRoomIndex = 0;

    // What the building gives it to share out, ahead of `Init`.
    int FloorEnemyCount = 0;
    int FloorBrickCount = 0;
    int FloorGoldCount = 0;
    int FloorUnknownCount = 0;  ///< Mystery rooms.

    void Init(int floorIndex);
    /// Counts the current room as cleared, and offers every room that can now be reached.
    void ShowNewRoom();
    /// Withdraws the offer.
    void OnSelectNext();

    /// 0 for the ground floor; -1 before `Init`.
    int FloorIndex() const { return floorIndex_; }
    /// The room that was entered last.
    RoomEntity& CurrentRoom() const;
    SceneObject& CurrentRoomTrans() const;
    /// Reachable and not yet cleared.
    const Rooms& CanSelectRooms() const { return m_canSelectRooms; }

private:
    Rooms RoomsOfArea(std::string_view area) const;
    bool IsTopFloor() const;

    void AssignRoomTypes(bool isPresidentFloor);
    void AssignUnknownRooms();
    static void AllocateEnemies(const Rooms& enemyRooms, int totalEnemies);
    static void AllocateBricks(const Rooms& brickRooms, int totalBricks);
    void ShareOut() const;

    void Offer(RoomEntity& room);

    int floorIndex_ = -1;
    Rooms m_canSelectRooms;
    Ref<RoomEntity> m_exitRoom;  ///< The stair room, once a choice has opened with the squad in it.
};
