#pragma once

#include "content/floors/FloorPlan.h"

class SceneObject;

/// Every style of the room's kind, each with its furniture, the safe's place and the enemies' spawn areas.
/// They start inactive; the room picks one.
SceneObject& AddStyles(SceneObject& room, const FloorPlan& plan, const PlannedRoom& planned);
