#pragma once

#include "content/floors/FloorPlan.h"

class SceneObject;

/// The tiles or boards of a room.
SceneObject& AddFlooring(SceneObject& room, RoomKind kind);
