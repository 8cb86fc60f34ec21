/*
 * Checks the tables behind a raid: shared constants, floors, recruit prices, difficulties, rounds,
 * skills and buildings. Each building row is read twice, as a step of the player's own base and as
 * an enemy building. CheckBuildings runs last, since it uses the floor pools and the first
 * recruit's price that earlier checks have gone through. At the end it makes sure that any trophy
 * count from 0 up finds a building.
 */
#include <array>
#include <climits>
#include <map>

#include "engine/core/NumberText.h"
#include "game/data/checks/TableChecks.h"

namespace {

constexpr int kLeastFloors = 3;
constexpr int kMostFloors = 5;
constexpr int kMostBricks = 2000;  ///< On a floor. A safe takes as long to break as it is full.
constexpr int kRounds = 10;
constexpr int kLeastRecruitPrices = 5;  ///< The tutorial's four recruits, and the price shown after them.
// A skill's type is its id divided by this, without the remainder: ids 10 to 19 are of type 1.
constexpr int kSkillsPerType = 10;
constexpr int kHighestSkillRarity = 5;
constexpr std::array<std::string_view, 4> kBaseModels = {"Building1", "Building2", "Building3", "Building4"};

void CheckCommons(const Tables::Commons& commons) {
    using namespace CommonKeys;
    for (const std::string_view key :
         {kTrophyFactor, kBrickHealthRate, kFloorGoldFixedRate, kSampleValue, kRankPlayerCount}) {
        const auto row = std::ranges::find(commons, key, &Commons_Entity::common_type);
        // Has to come before the row is dereferenced below, because a missing key leaves row at
        // the end of the table.
        RowCheck(commons).Require(row != commons.end(), "common_type", Formatted("a row \"{}\" is needed", key));
        const RowCheck check(commons, *row);
        // The fixed rate of floor gold is a share, so it may not pass 1. The others may go up to
        // the general limit.
        check.Within("value", row->value, 0, key == kFloorGoldFixedRate ? 1 : RowCheck::kMaxAmount);
        if (key == kBrickHealthRate) check.Factor("value", row->value);
    }
}

void CheckFloors(const Tables::Floor& floors) {
    CheckUniqueIds(floors);
    for (const Floor_Entity& floor : floors) {
        const RowCheck check(floors, floor);
        check.NotEmpty("model", floor.model);
        check.Within("mark_num", floor.mark_num, 0);
    }
}

void CheckPrices(const Tables::SummonPrice& prices) {
    CheckNumbering(prices, kLeastRecruitPrices);
    for (const SummonPrice_Entity& row : prices) RowCheck(prices, row).Positive("price", row.price);
}

void CheckDifficulties(const Tables::AIDifficulty& difficulties) {
    CheckNumbering(difficulties, 1);
    for (const AIDifficulty_Entity& row : difficulties) {
        const RowCheck check(difficulties, row);
        check.Factor("atk_rate", row.atk_rate);
        check.Factor("hp_rate", row.hp_rate);
        const std::vector<int> weights = check.Ints("enemy_level_weight", row.enemy_level_weight);
        // One weight above 0 is enough; with none, a draw by weight would have nothing to choose.
        check.Require(std::ranges::any_of(weights, [](int weight) { return weight > 0; }), "enemy_level_weight",
                      "needs a weight above 0");
    }
}

void CheckRoundsAndSkills(const TableSet& tables) {
    CheckNumbering(tables.round, kRounds);
    CheckUniqueIds(tables.skill);
    for (const Skill_Entity& skill : tables.skill) {
        RowCheck(tables.skill, skill).Within("rarity", skill.rarity, 1, kHighestSkillRarity);
    }
    for (const int type : {0, 1}) {  // The types that the choice popup draws.
        const auto skills =
            std::ranges::count(tables.skill, type, [](const Skill_Entity& skill) { return skill.id / kSkillsPerType; });
        RowCheck(tables.skill).Require(skills > 0, "id", Formatted("a skill of type {} is needed", type));
        for (const Round_Entity& round : tables.round) {
            const RowCheck check(tables.round, round);
            // The same cell serves both types, so it has to be long enough for the larger: with 8
            // skills of type 0 and 6 of type 1, each round needs 8 weights. Extra weights pass.
            check.Require(std::ssize(check.Floats("skill_weight_rate", round.skill_weight_rate)) >= skills,
                          "skill_weight_rate",
                          Formatted("needs a weight for each of the {} skills of type {}", skills, type));
        }
    }
}

/// The row as a step of the player's base.
void CheckBaseSteps(const TableSet& tables) {
    // The last level seen of each model. The rows Building1, Building1, Building2 must carry the
    // levels 1, 2, 1.
    std::map<std::string, int> levels;
    for (const Building_Entity& row : tables.building) {
        const RowCheck check(tables.building, row);
        // The starting coins must buy at least the first recruit, and this holds for row 0 too.
        check.Within("init_coin", row.init_coin, tables.summonPrice.At(1).price);
        check.Within("round_coin", row.round_coin, 0);
        check.Within("sale_coin", row.sale_coin, 0);
        // Row 0 is the base before the first building: its coins count, but it has no model, level
        // or cost to check.
        if (row.id == 0) continue;  // Nothing is built yet.

        check.Require(std::ranges::count(kBaseModels, row.model) > 0, "model", "must be one of Building1 to Building4");
        check.Require(row.id != 1 || row.model == kBaseModels.front(), "model", "the first building must be Building1");
        const int level = ++levels[row.model];
        check.Require(row.level == level, "level", Formatted("must be {}: a model's levels rise from 1", level));
        check.Positive("cost", row.cost);
    }
}

/// The row as a building to raid.
void CheckEnemyBuilding(const RowCheck& check, const Building_Entity& row, const Tables::Floor& floors) {
    check.Within("kill_coin", row.kill_coin, 0);
    check.Within("floor_num", row.floor_num, kLeastFloors, kMostFloors);
    check.Require(row.score_min < row.score_max, "score_max", "must be above score_min");
    // The lists for enemies, bricks, gold and floor pools are all asked for with floor_num, one
    // entry for each floor, so floor_num is checked before them.
    check.Ints("enemy", row.enemy, row.floor_num);
    for (const int bricks : check.Ints("brick", row.brick, row.floor_num))
        check.Within("brick", bricks, 0, kMostBricks);
    check.Ints("gold", row.gold, row.floor_num);
    // Each entry names a pool, not a floor: it is matched with group_id, and one floor in that
    // pool is enough.
    for (const int pool : check.Ints("floor", row.floor, row.floor_num)) {
        check.Require(std::ranges::count(floors, pool, &Floor_Entity::group_id) > 0, "floor",
                      Formatted("Floor.csv has no row in pool {}", pool));
    }
    for (const int count : check.Ints("cards", row.cards, 2)) check.Positive("cards", count);
}

void CheckEveryScoreHasABuilding(const Tables::Building& buildings) {
    const auto byLeastScore = [](const Building_Entity& a, const Building_Entity& b) {
        return a.score_min < b.score_min;
    };
    int covered = 0;  // Every score below this has a building.
    int lastId = 0;
    // Walks the ranges from the lowest score_min up. Ranges of 0 to 100 and 100 to 300 move
    // covered to 100 and then 300. If the second began at 120, it would fail, as nothing covers
    // 100.
    for (const Building_Entity& row : ListExtensions::CustomSort(buildings.Data, byLeastScore)) {
        // The row is looked up again by id, so that the check is given the table's own row and not
        // one from the sorted list.
        RowCheck(buildings, buildings.At(row.id))
            .Require(row.score_min <= covered, "score_min", Formatted("no building covers {} trophies", covered));
        // The maximum matters where ranges overlap: a short range inside a longer one must not
        // pull covered back.
        covered = std::max(covered, row.score_max);
        lastId = row.id;
    }
    // score_max itself lies outside its range, so the highest one has to be the largest int. A
    // failure is reported on the row with the highest score_min.
    RowCheck(buildings, buildings.At(lastId))
        .Require(covered == INT_MAX, "score_max", Formatted("must be {}, so that every score has a building", INT_MAX));
}

void CheckBuildings(const TableSet& tables) {
    // Ids start at 0 here, and at least two rows are needed: the empty base and the first
    // building.
    CheckNumbering(tables.building, 2, 0);
    CheckBaseSteps(tables);
    for (const Building_Entity& row : tables.building)
        CheckEnemyBuilding(RowCheck(tables.building, row), row, tables.floor);
    CheckEveryScoreHasABuilding(tables.building);
    for (const Units_Entity& unit : tables.units) {
        RowCheck(tables.units, unit)
            .Require(unit.unlock < tables.building.Count(), "unlock", "Building.csv has no such row");
    }
}

}  // namespace

void CheckRaidTables(const TableSet& tables) {
    CheckCommons(tables.commons);
    CheckFloors(tables.floor);
    CheckPrices(tables.summonPrice);
    CheckDifficulties(tables.aiDifficulty);
    CheckRoundsAndSkills(tables);
    CheckBuildings(tables);
}
