#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class Image;

/// What a player makes of a choice of rooms on the screen as it is drawn now.
namespace ChoiceSight {

/// The least height, in pixels, at which a soldier still reads as one: 24 on a 540x960 screen, and as many units of
/// the pages on any other.
float SmallestSoldier();

/// The most of the picture's height that the sky beyond the floor may take, or more where all of it lies behind the
/// HUD, and the side of the tower with the street below it.
inline constexpr float kMostSky = 0.15F;
inline constexpr float kMostBelowFloor = 0.2F;

/// Where the bubble of `icon` shows, with its tail, in screen pixels from the bottom left.
Rect BubbleOf(const Image& icon);

struct Fault {
    std::string what;      ///< The same from one frame to the next while it lasts.
    std::string measured;  ///< Where it was seen, in screen pixels.
    /// No nearer or moved view could mend it without losing an icon on offer or a soldier in view: the floor's plan
    /// and the shape of the screen allow no better. Noted, but no fault of the framing.
    bool isForcedByLayout = false;
};

/// Each thing that a player would miss or be hindered by: an icon that is cut by an edge, reaches out of the safe area
/// or lies under the HUD; a soldier under the HUD, the tip or an icon; a squad of which no more than half stands whole
/// in view, or not the soldier nearest the doors on offer; nobody at `SmallestSoldier` or taller, and a picture that
/// gives more than `kMostSky` of its height to the sky or `kMostBelowFloor` to what lies below the floor, each of which
/// may be forced by the layout.
std::vector<Fault> Faults();

}  // namespace ChoiceSight
