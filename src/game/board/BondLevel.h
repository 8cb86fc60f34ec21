#pragma once

#include <algorithm>

/// What that many of one kind earn together: cards that touch on the board, or enemies that share a room.
constexpr int BondLevelOf(int groupSize) {
    constexpr int kMembersPerLevel = 2;
    constexpr int kHighestBond = 3;
    return std::min(groupSize / kMembersPerLevel, kHighestBond);
}
