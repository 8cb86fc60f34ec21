#pragma once

#include "content/floors/FloorPlan.h"

/// Moves a drawing's start room to the origin and orders its rooms from there.
/// Throws a `PlanFault` for a floor that could not be played.
FloorPlan LaidOutFromStart(FloorPlan drawing);
