#pragma once

#include <vector>

/// How a floor's enemies and bricks are split between its rooms, and a room's enemies between its bodies.
namespace Shares {

/// In proportion to the rooms' capacities, at least one each. The last room gets what is left.
std::vector<int> Enemies(const std::vector<int>& capacities, int total);

/// What each of the safes gets for certain: an even split of `fixedRate` of the total, and at least one.
int FixedBricks(int safes, int total, float fixedRate);
/// That much each, and the rest of the total one by one at random.
std::vector<int> Bricks(int safes, int total, int fixedBricks);

/// A level for each body. The enemies that do not fit into the room become extra levels of the first bodies.
std::vector<int> Levels(int enemies, int capacity);

}  // namespace Shares
