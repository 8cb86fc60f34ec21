#pragma once

#include <cstdlib>

#include "engine/core/NumberText.h"

/// How many seeds a test plays: its usual few, or what TOPFLOOR_SEEDS asks for.
inline int SeedCount(int usual) {
    const char* wanted = std::getenv("TOPFLOOR_SEEDS");
    return wanted ? ParseInt(wanted).value() : usual;
}
