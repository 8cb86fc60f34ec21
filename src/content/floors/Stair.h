#pragma once

#include "content/floors/FloorPlan.h"

class SceneObject;

/// A flight that climbs out through the room's wall on that side, if the room turns out to be the floor's exit.
void AddStair(SceneObject& room, Side side);
