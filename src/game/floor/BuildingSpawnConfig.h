#pragma once

#include <vector>

struct BuildingSpawnItem {
    int pos_x = 0;
    int pos_z = 0;
    int offset_x = 0;
    int offset_z = 0;
};

/// A list of places for buildings.
struct BuildingSpawnConfig {
    std::vector<BuildingSpawnItem> items;
};
