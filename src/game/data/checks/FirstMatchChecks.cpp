// The tutorials wait for exact things to happen and never time out, so the tables have to pay for each of them.

#include <numeric>

#include "engine/core/NumberText.h"
#include "game/data/BaseData.h"
#include "game/data/checks/TableChecks.h"

namespace {

constexpr int kTutorialFloors = 3;
constexpr int kRecruitsOnFirstFloor = 2;
constexpr int kRecruitsBySecondFloor = 4;

// Adds up the prices of the recruits from the first on. The row id is the recruit's place in the
// order, so prices of 10, 12 and 14 make 22 for two.
int PriceOfFirst(int recruits, const Tables::SummonPrice& prices) {
    int total = 0;
    for (int id = 1; id <= recruits; ++id) total += prices.At(id).price;
    return total;
}

void CheckRecruits(const TableSet& tables) {
    const Building_Entity& newPlayer = tables.building.At(0);
    const RowCheck check(tables.building, newPlayer);
    const int least = PriceOfFirst(kRecruitsOnFirstFloor, tables.summonPrice);
    // One coin less than three recruits cost. With prices of 10, 12 and 14, the starting coins
    // must lie between 22 and 35.
    const int most = PriceOfFirst(kRecruitsOnFirstFloor + 1, tables.summonPrice) - 1;
    check.Require(newPlayer.init_coin >= least && newPlayer.init_coin <= most, "init_coin",
                  Formatted("must buy exactly two recruits: {} to {}", least, most));

    // What the starting coins leave unpaid of the first four recruits. If these cost 52 and the
    // player starts with 22, round_coin must be at least 30.
    const int missing = PriceOfFirst(kRecruitsBySecondFloor, tables.summonPrice) - newPlayer.init_coin;
    check.Require(newPlayer.round_coin >= missing, "round_coin",
                  Formatted("must be at least {}, for the tutorial's four recruits", missing));
}

void CheckTutorialBuilding(const Building_Entity& building, const TableSet& tables) {
    const RowCheck check(tables.building, building);
    check.Require(building.floor_num == kTutorialFloors, "floor_num", "must be 3: the tutorial may raid this building");
    // Only the first floor's entry counts here, not the sum over the building.
    check.Require(ListCell::Ints(building.brick).front() >= tables.building.At(1).cost, "brick",
                  "the first floor's safe must pay for the first building");

    const Card_Entity& upgrade = tables.Card.At(1);
    const std::vector<int> gold = ListCell::Ints(building.gold);
    // Gold is added up over all floors, since a win clears the whole building.
    check.Require(std::reduce(gold.begin(), gold.end()) >= upgrade.gold_cost, "gold",
                  "the first win must pay for one card upgrade");

    // Even when the copies are spread evenly, one kind has to get enough.
    const std::vector<int> pack = ListCell::Ints(building.cards);
    const int kinds = std::min(pack.back(), BaseData::MaxBattleCardCount);
    // The pack's first number is its copies, the last its kinds. With a card_cost of 3 and 4
    // kinds, 8 copies could fall as 2 of each, and the ninth forces a third of some kind.
    check.Require(pack.front() > (upgrade.card_cost - 1) * kinds, "cards",
                  "the first win must give enough copies for one card upgrade");
}

}  // namespace

void CheckFirstMatch(const TableSet& tables) {
    for (int id = 1; id <= kTutorialFloors; ++id) {
        RowCheck(tables.floor)
            .Require(tables.floor.Get(id) != nullptr, "id", Formatted("the tutorial needs floor {}", id));
    }
    CheckRecruits(tables);
    for (const Building_Entity& building : tables.building) {
        // Picks the buildings whose score range holds 0 trophies. score_min belongs to the range
        // and score_max does not. Ranges may overlap, so more than one building can qualify.
        if (building.score_min <= 0 && building.score_max > 0) CheckTutorialBuilding(building, tables);
    }
}
