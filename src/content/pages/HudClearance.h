#pragma once

#include "engine/core/Geometry.h"

/// What the raid's HUD along the top of the screen and the tip along its bottom leave clear for the floor, in units of
/// the pages.
namespace HudClearance {

inline constexpr float kUnderHud = 280;
inline constexpr float kOverTip = 230;  ///< The tip that asks for a room stands along the bottom, its icon the highest.
inline constexpr float kSideMargin = 16;

/// Screen pixels to a unit of the pages, which fill the screen's width, or on a tablet its height.
float PagePixels();

/// The same in screen pixels from the bottom left, within the safe area.
Rect OnScreen();

}  // namespace HudClearance
