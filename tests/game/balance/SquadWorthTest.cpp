// Squads fight through room after room of a real floor, with the shipped tables, until they fall.
// The tests print what they measure; when tuning, ask for steadier figures with TOPFLOOR_SEEDS=40.

#include "engine/core/Random.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/ExcelConfig.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Squad.h"
#include "support/RaidTest.h"
#include "support/SeedCount.h"

namespace {

using namespace CardIds;

/// A card id for each slot, or 0. Four slots make a row.
using Cards = std::vector<int>;

class SquadWorthTest : public RaidTest {
protected:
    /// How many enemies the squad takes with it, as the mean over some seeds.
    float Worth(const Cards& board, int level, int seeds) {
        float sum = 0;
        for (options.seed = 1; std::cmp_less_equal(options.seed, seeds); ++options.seed)
            sum += RunGauntlet(board, level);
        return sum / static_cast<float>(seeds);
    }

private:
    static constexpr int kLargestPlan = 15;
    static constexpr int kEnemiesPerRoom = 6;

    float RunGauntlet(const Cards& board, int level) {
        StartRaid({.plan = kLargestPlan, .enemyAttack = 0.9F, .enemyHealth = 1});
        for (int index = 1; index < std::ssize(Floor().rooms); ++index) {
            if (Room(index).Type != RoomType::Stair) Retype(index, RoomType::Battle).enemySpawnCount = kEnemiesPerRoom;
        }
        Deploy(board, level);

        float beaten = 0;
        while (NextBattle() && !Squad::Units().empty()) {
            RoomEntity& room = *NextBattle();
            beaten += Fight(room);
            if (room.State == RoomState::Cleaned) AwaitChoice();
        }
        return beaten;
    }

    static Ref<RoomEntity> NextBattle() {
        const auto& rooms = Floor().CanSelectRooms();
        const auto next = std::ranges::find_if(rooms, [](auto room) { return room->Type == RoomType::Battle; });
        return next == rooms.end() ? nullptr : *next;
    }

    /// Returns the enemies beaten; the wounded count in part.
    float Fight(RoomEntity& room) {
        Choose(room);
        // So that every squad meets the same enemies here, whatever dice its earlier fights threw.
        Random::Seed(options.seed * Floor().rooms.size() + Floor().fightTimes);
        player.Until([&] { return room.State == RoomState::Cleaned || Squad::Units().empty(); }, "the fight to end");

        float beaten = kEnemiesPerRoom;
        if (room.State == RoomState::Cleaned) return beaten;
        for (const auto enemy : room.Enemies()) {
            const auto& life = *enemy->Health();
            beaten -= (life.CurrentHealth() + life.CurrentShield()) / (life.MaxHealth() + life.MaxShield());
        }
        return beaten;
    }
};

TEST_F(SquadWorthTest, EverySoldierIsWorthAPlaceAndNoneIsAMust) {
    std::map<std::string, float> worths;
    float mean = 0;
    for (int id = kShield; id <= kRobber; ++id) {
        const float worth = Worth({id, id, id, id, 0, 0, 0, 0, kShield, kAssault, kSniper, kMedic}, 1, SeedCount(4));
        worths[ExcelConfig::Instance().units.At(id).name] = worth;
        mean += worth / kRobber;
    }
    for (const auto& [name, worth] : worths) {
        fmt::print("Four of {} with the four starters beat {:.1f} enemies\n", name, worth);
        EXPECT_THAT(worth / mean, testing::AllOf(testing::Gt(0.7F), testing::Lt(1.35F))) << name;
    }
}

TEST_F(SquadWorthTest, BondsAndMergesBeatTheSameRecruitsLeftAsTheyFell) {
    const int seeds = SeedCount(8);
    const float scattered = Worth({kShield, kAssault, kSniper, kMedic, kSniper, kMedic, kShield, kAssault}, 1, seeds);
    const float bonded = Worth({kShield, kAssault, kSniper, kMedic, kShield, kAssault, kSniper, kMedic}, 1, seeds);
    const float merged = Worth({kShield, kAssault, kSniper, kMedic}, 2, seeds);
    fmt::print("Eight recruits beat {:.1f} enemies scattered, {:.1f} bonded, {:.1f} merged\n", scattered, bonded,
               merged);
    EXPECT_GT(bonded, scattered * 1.05F);
    EXPECT_GT(merged, scattered * 1.1F);
}

}  // namespace
