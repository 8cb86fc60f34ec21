#pragma once

#include <filesystem>

class AssetCatalogue;

/// Reads the plan of every row of the Floor table from `folder`, and offers each floor under its address.
/// Throws a `FatalError` for a plan that is missing or cannot be played.
void RegisterFloors(AssetCatalogue& catalogue, const std::filesystem::path& folder);
