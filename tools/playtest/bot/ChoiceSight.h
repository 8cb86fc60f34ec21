#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class DoorEntity_Trigger;

/// What a player makes of a choice of rooms on the screen as it is drawn now.
namespace ChoiceSight {

/// The least height, in pixels, at which a soldier still reads as one: 24 on a 540x960 screen, and the same share of
/// the side along which the views are framed on any other.
float SmallestSoldier();

/// Where the bubble of a door's icon shows, with its tail, in screen pixels from the bottom left.
Rect IconOf(const DoorEntity_Trigger& door);

struct Fault {
    std::string what;      ///< The same from one frame to the next while it lasts.
    std::string measured;  ///< Where it was seen, in screen pixels.
};

/// Each thing that a player would miss: an icon on offer that is cut by an edge, reaches out of the safe area or
/// covers a soldier, and a squad of which nobody stands whole in the safe area at `SmallestSoldier` or taller.
std::vector<Fault> Faults();

}  // namespace ChoiceSight
