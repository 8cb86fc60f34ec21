#pragma once

#include <istream>
#include <string_view>

#include "content/floors/FloorPlan.h"

/// Reads a plan in the format that assets/floors/README.md describes, and checks that it can be played.
/// Throws a `FatalError` that gives `fileName`, the line and the reason.
FloorPlan ReadFloorPlan(std::istream& text, std::string_view fileName);
