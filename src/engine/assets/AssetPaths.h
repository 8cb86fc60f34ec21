#pragma once

#include <filesystem>

/// Where the game's files lie. Both are found from the program's own place, so it runs from any folder.
namespace AssetPaths {

/// What is kept as text and read as it is: tables, floor plans, shaders.
std::filesystem::path Source();

/// What the build made: pictures and sounds.
std::filesystem::path Built();

}  // namespace AssetPaths
