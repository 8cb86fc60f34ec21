#pragma once

#include "content/floors/FloorPlan.h"

class SceneObject;

/// A room's four walls, unbroken: doorways and stairs remove the pieces in their way when the floor is set up.
SceneObject& AddWalls(SceneObject& room, const FloorPlan& plan, const PlannedRoom& planned);
