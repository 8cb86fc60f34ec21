/*
 * Checks the tables of long-term progress: arenas, the trophy road, leaderboard names and the
 * enhancement ladder. The arenas come first, because the trophy road is measured against their
 * thresholds: a row whose score equals one grants cards, and the rows between give gold or a card
 * pack. Scores in both tables must start at 0 and rise.
 */
#include "engine/core/Excerpt.h"
#include "engine/core/NumberText.h"
#include "game/data/checks/TableChecks.h"

namespace {

constexpr int kLeastNames = 50;  ///< The leaderboard draws 49, and never the last.

void CheckScoreRange(const RowCheck& check, std::string_view column, std::string_view cell) {
    // Asking for two numbers is what makes reading range[1] below valid.
    const std::vector<int> range = check.Ints(column, cell, 2);
    // GameData::GetTrophy hands both to std::clamp, which requires that the first is not above the
    // second.
    check.Require(range[0] <= range[1], column, "must be the least change, then the greatest");
}

template <class Row>
void CheckRisingFromZero(const Table<Row>& table, int Row::*score, std::string_view column) {
    // Null until the first row is done, so that row is held to 0 and the later ones to the row
    // before. The column comes in as a member pointer, which lets arenas and the trophy road share
    // this.
    const Row* previous = nullptr;
    for (const Row& row : table) {
        const RowCheck check(table, row);
        if (previous) {
            // Equal scores fail too. GameData::TrophyLevel needs this order, since it stops at the
            // first arena that is out of reach.
            check.Require(row.*score > previous->*score, column, "must be above that of the row before");
        } else {
            check.Require(row.*score == 0, column, "must start at 0");
        }
        previous = &row;
    }
}

void CheckArenas(const Tables::Arena& arenas) {
    CheckNumbering(arenas, 1);
    CheckRisingFromZero(arenas, &Arena_Entity::score_range, "score_range");
    for (const Arena_Entity& arena : arenas) {
        const RowCheck check(arenas, arena);
        check.NotEmpty("stage_name", arena.stage_name);
        check.Within("score_range", arena.score_range, 0);
        CheckScoreRange(check, "win_score", arena.win_score);
        CheckScoreRange(check, "fail_score", arena.fail_score);
    }
}

void CheckEntryRow(const RowCheck& check, const TrophyReward_Entity& row, const Tables::Units& units) {
    check.Require(row.reward_type == RewardType::Units, "reward_type", "must be Units at an arena's threshold");
    for (const int id : check.Ints("reward_value", row.reward_value)) {
        // An id of 0 passes without a lookup, and any other has to be a card. The list may have
        // any length, as no count is asked for.
        check.Require(id == 0 || units.Get(id) != nullptr, "reward_value", Formatted("Units.csv has no card {}", id));
    }
}

void CheckRewardRow(const RowCheck& check, const TrophyReward_Entity& row) {
    check.Require(row.reward_type == RewardType::Gold || row.reward_type == RewardType::Reward_card_3, "reward_type",
                  "must be Gold or Reward_card_3, the one pack whose count the road shows truly");
    check.Positive("reward_value", check.Ints("reward_value", row.reward_value, 1).front());
}

void CheckTrophyRoad(const TableSet& tables) {
    const Tables::TrophyReward& road = tables.trophyReward;
    CheckNumbering(road, 2);
    CheckRisingFromZero(road, &TrophyReward_Entity::score, "score");
    for (const Arena_Entity& arena : tables.arena) {
        RowCheck(tables.arena, arena)
            .Require(std::ranges::count(road, arena.score_range, &TrophyReward_Entity::score) > 0, "score_range",
                     "TrophyReward.csv has no entry row at this score");
    }
    for (const TrophyReward_Entity& row : road) {
        // With arenas at 0 and 100, road rows at 0 and 100 are entry rows, and one at 50 is a
        // reward row. The loop above has made sure that no arena lacks its entry row.
        if (std::ranges::count(tables.arena, row.score, &Arena_Entity::score_range) > 0) {
            CheckEntryRow(RowCheck(road, row), row, tables.units);
        } else {
            CheckRewardRow(RowCheck(road, row), row);
        }
    }
    // Scores rise, so the last row holds the highest. Putting it above the largest amount allowed
    // keeps a reward that is never shown out of reach. CheckNumbering has made sure that there is
    // a last row.
    RowCheck(road, road.Data.back())
        .Require(road.Data.back().score > RowCheck::kMaxAmount, "score",
                 Formatted("must be above {}: the road never shows its last row", RowCheck::kMaxAmount));
}

void CheckNames(const Tables::RandomName& names) {
    CheckNumbering(names, kLeastNames);
    for (const RandomName_Entity& row : names) RowCheck(names, row).NotEmpty("name", row.name);
}

void CheckEnhanceLadder(const Tables::Enhance& ladder, const Tables::Units& units) {
    // A least count of 0 lets the ladder be empty.
    CheckNumbering(ladder, 0);
    for (const Enhance_Entity& rung : ladder) {
        const RowCheck check(ladder, rung);
        const auto type = ParseEnum<Enhance_UpType>(rung.up_type);
        check.Require(type.has_value(), "up_type", Formatted("{} is no kind of enhancement", Quoted(rung.up_type)));
        check.Within("effect", rung.effect, 0);
        check.Within("cost", rung.cost, 0);
        // For this type, effect is no amount but a card id, cut to a whole number for the lookup.
        check.Require(type != Enhance_UpType::Unlock_Trap || units.Get(static_cast<int>(rung.effect)), "effect",
                      "must be a card of Units.csv: this rung grants it");
    }
}

}  // namespace

void CheckProgressTables(const TableSet& tables) {
    CheckArenas(tables.arena);
    CheckTrophyRoad(tables);
    CheckNames(tables.randomName);
    CheckEnhanceLadder(tables.Enhance, tables.units);
}
