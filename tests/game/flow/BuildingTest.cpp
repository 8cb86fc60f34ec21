/*
 * Checks how a match picks its building, fills the floors and moves the squad up through them. The
 * fixture reads the live BuildingManager, and its room counts are for the floor that is current at
 * the time of the call. The tests then compare floors and rooms with the chosen data row, or with
 * the totals that the raid was started with. Floor changes take time, so the last test waits
 * between its calls to EnterNextFloor.
 */
#include "game/camera/CameraControl.h"
#include "game/camera/CameraController_New.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/tables/ListCell.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "support/RaidTest.h"

namespace {

class BuildingTest : public RaidTest {
protected:
    static constexpr int kLargePlan = 15;

    static BuildingManager& Building() { return BuildingManager::Instance(); }

    // Counts on the current floor only, so the same call gives another answer after a floor
    // change.
    static int Count(RoomType type) {
        return static_cast<int>(std::ranges::count_if(Floor().rooms, [=](auto room) { return room->Type == type; }));
    }
};

TEST_F(BuildingTest, TheFirstMatchHasItsOwnFloorsAndRooms) {
    Assemble(SceneNames::kRaid);
    ASSERT_TRUE(RunUntil([] { return BuildingManager::IsInitialized() && Building().currentFloor; }));

    EXPECT_TRUE(Logged("敌人楼层 1,2,3"));
    std::vector<RoomType> types;
    for (const auto room : Floor().rooms) types.push_back(room->Type);
    // The order counts as well as the types, since other tests address rooms by their index.
    EXPECT_EQ(types, (std::vector{RoomType::Prepare, RoomType::Battle, RoomType::Cash, RoomType::Stair}));

    CameraController_New::Instance().ShowRoomCamera(true);
    EXPECT_FALSE(CameraController_New::Instance().Get<CameraControl>()->enableMove)
        << "the tutorial's finger stays put";
}

TEST_F(BuildingTest, IsChosenByTheOpponentsTrophiesAndStackedFromItsPools) {
    StartMatch([] { GameData::AddTrophy(300); });
    const Building_Entity& row = Building().enemyBuildingEntity.value();
    // The range includes score_min and excludes score_max, so an opponent on the border of two
    // rows matches only the upper one.
    EXPECT_LE(row.score_min, Match().EnemyTrophy());
    EXPECT_GT(row.score_max, Match().EnemyTrophy());

    ASSERT_EQ(std::ssize(Building().Floors), row.floor_num);
    // Floors stand 20 units apart, so the third is at y = 40, and only the lowest starts active.
    // Entry i of each list cell in the row belongs to floor i.
    for (int i = 0; i < row.floor_num; ++i) {
        const FloorEntity_New& floor = *Building().Floors[i];
        EXPECT_EQ(floor.Object().Position(), Vec3(0, 20 * i, 0));
        EXPECT_EQ(floor.Object().IsActive(), i == 0);
        EXPECT_EQ(floor.FloorEnemyCount, ListCell::Ints(row.enemy)[i]);
        EXPECT_EQ(floor.FloorBrickCount, ListCell::Ints(row.brick)[i]);
        EXPECT_EQ(floor.FloorGoldCount, ListCell::Ints(row.gold)[i]);
    }
}

TEST_F(BuildingTest, EveryFloorHasOneWayOnAndSharesOutAllThatItHolds) {
    // The loop counts with the option itself, so each StartRaid builds its floor from the next
    // seed.
    for (options.seed = 1; options.seed <= 3; ++options.seed) {
        StartRaid({.plan = kLargePlan, .enemies = 40, .bricks = 50, .mysteries = 2});
        EXPECT_EQ(Room(0).Type, RoomType::Prepare);
        EXPECT_EQ(Count(RoomType::Prepare), 1);
        EXPECT_EQ(Count(RoomType::Stair), 1);
        // The smaller of the two counts being at least 1 proves that both kinds of room are there.
        EXPECT_GE(std::min(Count(RoomType::Battle), Count(RoomType::Cash)), 1);

        int enemies = 0;
        int bricks = 0;
        int mysteries = 0;
        for (const auto room : Floor().rooms) {
            // A room's spawn count is added only if the room has enemies, so that the sum is of
            // those that really appear.
            enemies += room->HasEnemies() ? room->enemySpawnCount : 0;
            bricks += room->brickCount;
            mysteries += room->IsUnknown ? 1 : 0;
            EXPECT_FALSE(room->IsUnknown && (room->Type == RoomType::Stair || room->Type == RoomType::Prepare));
        }
        EXPECT_EQ(std::tuple(enemies, bricks, mysteries), std::tuple(40, 50, 2));
    }
}

TEST_F(BuildingTest, AFloorChangePaysOnceAndIsRefusedDuringAnotherAndAtTheTop) {
    StartRaid({.plan = kLargePlan, .floors = 3});
    EXPECT_TRUE(Building().EnterNextFloor());
    // The change started by the line above is still running, and it refuses a second one until its
    // fade is over, somewhere between 1.5 and 2.5 seconds in. Without that, the gold for one floor
    // could be paid twice.
    EXPECT_FALSE(Building().EnterNextFloor());
    player.Wait(1.5F);
    EXPECT_FALSE(Building().EnterNextFloor()) << "still fading back";
    player.Wait(1);
    EXPECT_EQ(Building().currentFloorIndex, 1);
    EXPECT_EQ(Match().LevelGold(), kGoldPerFloor);
    EXPECT_FALSE(Building().Floors[0]->Object().IsActive());

    EXPECT_TRUE(Building().EnterNextFloor());
    player.Wait(2.5F);
    // With three floors, index 2 is the top, so the call is refused although no change is running
    // any more.
    EXPECT_FALSE(Building().EnterNextFloor());
    EXPECT_EQ(Match().CurrentRound(), 3);
    // On the top floor a president's room takes the place of the stairs.
    EXPECT_EQ(std::pair(Count(RoomType::President), Count(RoomType::Stair)), std::pair(1, 0));
    for (const auto room : Floor().Object().Find("Room_Stair")->GetAllInChildren<RoomEntity>()) {
        EXPECT_TRUE(room->IsUnknown) << "the leader may be behind any of these doors";
    }
}

}  // namespace
