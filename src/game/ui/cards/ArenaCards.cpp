/*
 * Collects the card lists of the trophy road in table order, which makes a list's index plus one
 * its arena's number.
 */
#include "game/ui/cards/ArenaCards.h"

#include "game/data/ExcelConfig.h"
#include "game/data/tables/ListCell.h"

std::vector<std::vector<int>> ArenaCards() {
    std::vector<std::vector<int>> arenas;
    for (const TrophyReward_Entity& row : ExcelConfig::Instance().trophyReward) {
        // Rows with other rewards are skipped without leaving an empty list, so they do not shift
        // the numbering.
        if (row.reward_type == RewardType::Units) arenas.push_back(ListCell::Ints(row.reward_value));
    }
    return arenas;
}
