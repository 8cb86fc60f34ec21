#pragma once

#include <filesystem>

#include "content/floors/FloorPlan.h"

class AssetCatalogue;
struct Floor_Entity;

/// The plan that a Floor row names. A missing or faulty one is a `FatalError`.
FloorPlan LoadFloorPlan(const std::filesystem::path& folder, const Floor_Entity& row);

/// Reads the plan of every row of the Floor table from `folder`, and offers each floor under its address.
/// Throws a `FatalError` for a plan that is missing or cannot be played.
void RegisterFloors(AssetCatalogue& catalogue, const std::filesystem::path& folder);
