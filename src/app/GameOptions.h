#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Math.h"
#include "game/data/Enums.h"

/// How one run of the game is set up.
struct GameOptions {
    std::filesystem::path saveDir;
    std::filesystem::path tables = AssetPaths::Source() / "tables";
    std::uint32_t seed = 1;
    std::optional<Vec2i> size;  ///< Of the window, in pixels; the picture keeps to `WindowFit` within it.
    EBuildType buildType = EBuildType::APK;
    std::string scene;  ///< Where to start; empty for the boot scene.
};
