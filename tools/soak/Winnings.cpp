/*
 * Adds up what a player has earned by putting back what was spent and taking off what was claimed
 * as trophy rewards. Of starts from the amounts held, and the three helpers then adjust the same
 * Winnings in turn. They only add and subtract, so their order does not matter.
 */
#include "soak/Winnings.h"

#include "game/data/save/PlayerState.h"
#include "game/data/tables/TableSet.h"

namespace {

/// The kinds of card in a pack of the trophy road.
constexpr int kRoadPackKinds = 3;

// Experience is copies already spent on a card, so it counts as copies again and shows which
// upgrades were paid for in gold. With costs of 2, 4 and 10 and an experience of 6, `spent` runs
// 4, 0, -10, and the gold of the first two levels is added.
void CountCards(Winnings& won, const PlayerState& player, const TableSet& tables) {
    for (const auto& [id, card] : player.heroCardData.value) {
        won.copies += card.cardNum + card.cardExp;
        int spent = card.cardExp;
        for (const Card_Entity& level : tables.Card) {
            spent -= level.card_cost;
            if (spent >= 0) won.gold += level.gold_cost;
        }
    }
    if (player.levelRewardCache.value == kNoLevelReward) return;
    won.copies += ListCell::Ints(tables.building.At(player.levelRewardCache.value).cards).front();
}

// Bricks put towards the next building count like those in finished ones. Once they cover its cost
// the building is owed, as is a soldier whose building stands but whose card is missing.
void CountBase(Winnings& won, const PlayerState& player, const TableSet& tables) {
    const int built = player.buildingIndex.value;
    won.bricks += player.buildingCache.value;
    for (int id = 1; id <= built; ++id) won.bricks += tables.building.At(id).cost;

    const Building_Entity* next = tables.building.Get(built + 1);
    if (next && player.buildingCache.value >= next->cost) ++won.undelivered;
    for (const Units_Entity& unit : tables.units) {
        if (unit.unlock > 0 && unit.unlock <= built && !player.heroCardData.value.contains(unit.id)) ++won.undelivered;
    }
}

void DeductClaims(Winnings& won, const PlayerState& player, const TableSet& tables) {
    for (const int id : player.trophyRewardClaimed.value) {
        const TrophyReward_Entity& reward = tables.trophyReward.At(id);
        if (reward.reward_type == RewardType::Gold) won.gold -= ListCell::Int(reward.reward_value);
        if (reward.reward_type == RewardType::Reward_card_3) {
            won.copies -= kRoadPackKinds * ListCell::Int(reward.reward_value);
        }
    }
}

}  // namespace

Winnings Winnings::Of(const PlayerState& player) {
    Winnings won{.matches = player.playLevel.value - 1,
                 .trophies = player.trophy.value,
                 .gold = player.gold.value,
                 .bricks = player.brick.value};
    const TableSet& tables = Service<TableSet>();
    CountCards(won, player, tables);
    CountBase(won, player, tables);
    DeductClaims(won, player, tables);
    return won;
}

std::string Winnings::Describe() const {
    return fmt::format("{} matches, {} trophies, {} gold, {} bricks, {} copies, {} undelivered", matches, trophies,
                       gold, bricks, copies, undelivered);
}
