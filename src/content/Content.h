#pragma once

#include "game/data/Enums.h"

inline constexpr const char* kBootScene = "1_Boot";

/// Gives the current world all that an editor would hold: layers, assets, built-in resources and scenes.
/// The tables are loaded by then, and the save is not yet open.
void RegisterContent(EBuildType buildType);
