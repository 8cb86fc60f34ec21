#pragma once

#include "engine/core/Math.h"
#include "game/data/Enums.h"

/// A fallen unit, kept so that a medkit can bring it back.
struct SoldierInfo {
    int cardId = 0;
    int level = 0;
    Vec3 position{};
    Faction faction = Faction::None;
    bool IsResurrect = false;
};
