#pragma once

#include <vector>

#include "game/data/CardIds.h"
#include "game/data/Enums.h"
#include "support/BoardTest.h"

class DoorEntity_Trigger;
class FloorEntity_New;
class RoleEntity;
class RoomEntity;

/// A match in a building of the test's choice, against enemies that cannot hurt the squad unless it says so.
class RaidTest : public BoardTest {
protected:
    /// The Floor row of the plan with four rooms: 0 leads to 1, and that to 2 and to the exit, 3.
    static constexpr int kSmallPlan = 1;

    struct Site {
        int plan = kSmallPlan;  ///< Of every floor.
        int floors = 2;
        int enemies = 6;  ///< On each floor, as are the next two.
        int bricks = 20;
        int mysteries = 0;
        float enemyAttack = 1e-4F;  ///< Of what the same soldier has in the squad, as is the next.
        float enemyHealth = 0.5F;
    };
    static constexpr int kGoldPerFloor = 30;

    /// With a new save, in which the player owns every soldier.
    void StartRaid(Site site);
    /// Puts these cards on the first slots, where 0 leaves one empty, and starts the battle.
    /// Returns once the camera rests on the first choice.
    void Deploy(const std::vector<int>& cardIds = {CardIds::kAssault, CardIds::kShield}, int level = 3);

    /// Pans the camera as far as it takes, and taps the icon that leads there.
    void Choose(RoomEntity& room);
    void Enter(RoomEntity& room);
    /// Returns as the last enemy falls.
    void Clear(RoomEntity& room);
    void AwaitState(const RoomEntity& room, RoomState state);
    void AwaitChoice();
    static void Kill(const RoleEntity& role);

    static FloorEntity_New& Floor();
    static RoomEntity& Room(int index);
    /// Makes a room that nobody has entered into one of another type.
    static RoomEntity& Retype(int index, RoomType type);
    static DoorEntity_Trigger& OfferedDoor(const RoomEntity& room);
    static Vec2 IconOnScreen(const DoorEntity_Trigger& door);
    /// Whether a point of the screen is clear of its edges and of the HUD.
    static bool IsInPlainView(Vec2 pixel);

private:
    int runs_ = 0;
};
