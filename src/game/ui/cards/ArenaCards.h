#pragma once

#include <vector>

/// The ids of the cards that the trophy road features at the entry of each arena, from the first arena on.
std::vector<std::vector<int>> ArenaCards();
