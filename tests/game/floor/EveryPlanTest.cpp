// A squad that cannot lose takes the rooms of each shipped plan in a random order, by pointer alone.
// TOPFLOOR_SEEDS=50 gives each plan that many runs in place of one.

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/tables/TableSet.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "support/RaidTest.h"
#include "support/SeedCount.h"

namespace {

// Must equal the number of rows in the floor table. The test checks this at its end, so a plan
// added there cannot go untested.
constexpr int kPlans = 15;
/// The line-up may have to place its kicker once in this many doors.
constexpr int kDoorsPerPlacing = 50;

// The ray starts one unit above the point and is two long, so it finds ground up to one unit
// below. The result is null where there is no ground or the ground belongs to no room.
Ref<RoomEntity> RoomAt(Vec3 point) {
    const auto ground = Physics::Raycast({point + kUp, -kUp}, 2, LayerMask::Named({"Ground"}));
    return ground ? ground->Object().GetInParents<RoomEntity>() : nullptr;
}

// Looks along the path one unit above the floor. Only obstacles with "Wall" in their name count,
// so other obstacles on the way are ignored. The points must differ, as there is no direction
// between equal ones.
bool IsWallBetween(Vec3 from, Vec3 to) {
    const auto hits =
        Physics::RaycastAll({from + kUp, Normalized(to - from)}, Distance(from, to), LayerMask::Named({"Obstacle"}));
    return std::ranges::any_of(hits,
                               [](const RayHit& hit) { return hit.Object().Name().find("Wall") != std::string::npos; });
}

class EveryPlanTest : public RaidTest, public testing::WithParamInterface<int> {
protected:
    EveryPlanTest() {
        player.onFrame.Add(this, &EveryPlanTest::WatchUnits);
        Log::OnMessage().Add(this, &EveryPlanTest::CountPlacings);
    }
    // The log outlives the fixture, so a handler left behind would be called on a destroyed
    // object.
    ~EveryPlanTest() override { Log::OnMessage().RemoveAllOf(this); }

    /// Half of the runs end at the stairs, and half with the arrest.
    void Run(int seed) {
        // Also stores the seed in the options, before the raid starts. Plans run from 1 to 15, so
        // no two runs share a seed: seed 2 of plan 4 gives 34.
        RandomGenerator dice(options.seed = seed * kPlans + GetParam());
        // 34 is even, so that run ends with the arrest. As kPlans is odd, a plan gets the other
        // ending with its next seed.
        const bool isTopFloor = options.seed % 2 == 0;
        StartRaid({.plan = GetParam(), .floors = isTopFloor ? 1 : 2, .enemies = dice.Range(6, 40)});
        std::vector<int> squad(dice.Range(3, 13));
        // The upper bound of Range is exclusive, hence the + 1. In the same way the squad has 3 to
        // 12 units.
        for (int& card : squad) card = dice.Range(CardIds::kShield, CardIds::kRobber + 1);
        Deploy(squad, 4);

        // The offers are read again after each room, since clearing one can open others. The exit
        // is held back because taking it would end the floor with rooms left over.
        for (auto rooms = OffersBesideExit(); !rooms.empty(); rooms = OffersBesideExit()) {
            Take(*rooms[dice.Range(0, static_cast<int>(rooms.size()))]);
            AwaitChoice();
        }
        // With the other rooms done, the exit must be the one offer left. The ASSERT leaves only
        // Run, so the test goes on with its next seed.
        ASSERT_EQ(Floor().CanSelectRooms().size(), 1U);
        Take(*Floor().CanSelectRooms().front());
        for (const auto room : Floor().rooms) EXPECT_EQ(room->State, RoomState::Cleaned) << room->Object().Name();
        player.Until([=] { return isTopFloor ? Match().IsGameEnd() : Match().CurrentRound() == 2; }, "the floor's end");
    }

    int doors = 0;
    int placings = 0;

private:
    static FloorEntity_New::Rooms OffersBesideExit() {
        FloorEntity_New::Rooms rooms = Floor().CanSelectRooms();
        std::erase_if(rooms,
                      [](auto room) { return room->Type == RoomType::Stair || room->Type == RoomType::President; });
        return rooms;
    }

    void Take(RoomEntity& room) {
        ++doors;
        Clear(room);
    }

    void CountPlacings(LogLevel, std::string_view line) { placings += line.starts_with("[LineUp]") ? 1 : 0; }

    /// Nobody ever crosses a wall, or stands in a room whose door is still shut.
    void WatchUnits() {
        // Compares where each unit stood on the last frame with where it is now. A unit that is
        // gone or did not move is skipped, the latter because a path of no length has no
        // direction.
        for (const auto& [unit, before] : trail_) {
            if (!unit || unit->Position() == before) continue;
            const Ref<RoomEntity> room = RoomAt(unit->Position());
            // Relies on the order of the enum: the states before Activing are those of a room
            // whose door has not been opened yet.
            const bool isTrespassing = room && room->State < RoomState::Activing;
            if (isTrespassing || IsWallBetween(before, unit->Position())) {
                // Throwing ends the run at the first breach, and the test reports it together with
                // the seed.
                throw std::runtime_error(
                    fmt::format("{} went through a wall at x {}, z {}", unit->Object().Name(), before.x, before.z));
            }
        }
        // The list is built anew on each call, so units that left the fight drop out and new ones
        // are compared from the next frame on.
        trail_.clear();
        const auto& battle = BattleTargetingManager::Instance();
        for (const auto& side : {battle.Players(), battle.Enemies()}) {
            for (const auto unit : side) trail_.emplace_back(unit, unit->Position());
        }
    }

    std::vector<std::pair<Ref<RoleEntity>, Vec3>> trail_;
};

TEST_P(EveryPlanTest, ASquadClearsEveryRoomInAnyOrder) {
    for (int seed = 0; seed < SeedCount(1); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EXPECT_NO_THROW(Run(seed));
    }
    EXPECT_EQ(Service<TableSet>().floor.Count(), kPlans);
    // Both counts run over all seeds of the plan. The division drops the remainder: 120 doors
    // allow 2 placings, and fewer than 50 allow none.
    EXPECT_LE(placings, doors / kDoorsPerPlacing);
    RecordProperty("doors", doors);
    RecordProperty("placings", placings);
}

// The end of the range is exclusive, so the plans are 1 to 15.
INSTANTIATE_TEST_SUITE_P(Floors, EveryPlanTest, testing::Range(1, kPlans + 1), testing::PrintToStringParamName());

}  // namespace
