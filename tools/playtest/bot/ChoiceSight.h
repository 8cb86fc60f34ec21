#pragma once

#include <functional>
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

/// What a view of the choice must keep, whatever else it gives up, in screen pixels: the icons on offer, which keep
/// their size on the screen, and the soldiers whole in view. The view serves the whole choice, so what it must keep is
/// gathered over every frame of it: icons bob, and soldiers walk to their places.
struct Kept {
    std::vector<Rect> icons;
    /// All that they span: a nearer view enlarges the picture about a point, and so keeps each of them if it keeps
    /// that.
    Rect soldiers = kNoRect;

    void Add(const Kept& other);
};

struct Fault {
    std::string what;      ///< The same from one frame to the next while it lasts.
    std::string measured;  ///< Where it was seen, in screen pixels.
    /// For a fault that a nearer or moved view might mend: whether one could, and still keep all that the given `Kept`
    /// holds. Where none could, the floor's plan and the shape of the screen allow no better: the fault is noted, but
    /// it is no fault of the framing. Empty for the others, which a view can always mend.
    std::function<bool(const Kept&)> isMendable;
};

/// What the screen shows now.
struct Sight {
    std::vector<Fault> faults;
    Kept kept;
};

/// Each thing that a player would miss or be hindered by: an icon that is cut by an edge, reaches out of the safe area
/// or lies under the HUD; a soldier under the HUD, the tip or an icon; a squad of which no more than half stands whole
/// in view, or not the soldier nearest the doors on offer; nobody at `SmallestSoldier` or taller, and a picture that
/// gives more than `kMostSky` of its height to the sky or `kMostBelowFloor` to what lies below the floor, each of which
/// may be forced by the layout.
Sight Look();

}  // namespace ChoiceSight
