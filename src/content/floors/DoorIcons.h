#pragma once

#include "engine/core/Geometry.h"

class DoorEntity_Trigger;

/// The two bubbles that can stand on a door of that height: one that offers the room behind it, and a smaller one that
/// only tells of a room further on. Both start hidden.
void AddDoorIcons(DoorEntity_Trigger& door, float height);

/// What the bubble that offers a room covers around the point of its tail, in canvas units, as it bobs.
Rect OfferedIconExtent();
