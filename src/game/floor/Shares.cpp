/*
 * Divides whole numbers of enemies and bricks and keeps nothing between calls. `Enemies` and
 * `Bricks` hand out totals by room and by safe, and `Levels` then turns one room's enemies into
 * bodies with levels. The minimum of one per share can push the sum of the shares above the total.
 */
#include "game/floor/Shares.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace {

constexpr int kHighestLevel = 5;

}  // namespace

std::vector<int> Shares::Enemies(const std::vector<int>& capacities, int total) {
    if (capacities.empty()) return {};
    const auto sum = static_cast<float>(std::reduce(capacities.begin(), capacities.end()));
    std::vector<int> shares;
    int remaining = total;
    for (std::size_t i = 0; i + 1 < capacities.size(); ++i) {
        // Capacities 1, 1 and 8 with a total of 4 give 0.4 for each of the first two, raised to 1,
        // and the last room takes the remaining 2.
        shares.push_back(std::max(RoundToInt(static_cast<float>(capacities[i]) / sum * static_cast<float>(total)), 1));
        remaining -= shares.back();
    }
    if (remaining <= 0) Log::Info("最后一个房间敌人数量为0，分配1个敌人");
    shares.push_back(std::max(remaining, 1));
    return shares;
}

int Shares::FixedBricks(int safes, int total, float fixedRate) {
    // The division is between integers and drops the remainder: half of 10 bricks over 3 safes is
    // 5 / 3 = 1 each. `safes` must not be 0.
    return std::max(RoundToInt(fixedRate * static_cast<float>(total)) / safes, 1);
}

std::vector<int> Shares::Bricks(int safes, int total, int fixedBricks) {
    std::vector<int> shares(safes, fixedBricks);
    for (int remaining = total - fixedBricks * safes; remaining > 0; --remaining) ++shares[Random::Range(0, safes)];
    return shares;
}

std::vector<int> Shares::Levels(int enemies, int capacity) {
    const int enemyCount = std::min(enemies, capacity);
    // A capacity of 0 returns here, before the division below.
    if (enemyCount <= 0) return {};
    // Nine enemies for 4 places give a top level of 3, and the surplus of 5 is spent as 2, 2, 1
    // and 0, so the levels are 3, 3, 2 and 1.
    const int topLevel = std::min(CeilToInt(static_cast<float>(enemies) / static_cast<float>(capacity)), kHighestLevel);
    int surplus = enemies - enemyCount;
    std::vector<int> enemyLevels(enemyCount, 1);
    for (int& level : enemyLevels) {
        const int extra = std::min(topLevel - 1, surplus);
        level += extra;
        surplus -= extra;
    }
    return enemyLevels;
}
