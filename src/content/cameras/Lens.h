#pragma once

#include "engine/core/Math.h"
#include "engine/core/Screen.h"

/// The lens of every view of a raid. A long one keeps the far side of a room about as large as the near one.
namespace Lens {

inline constexpr float kFieldOfView = 36;  ///< Degrees, from top to bottom.
/// Views are composed for this shape of screen; any other shape shows more around them.
inline constexpr float kAspect = 9.0F / 16;

/// Half the picture's width and height at depth 1.
inline Vec2 Slope() {
    return Vec2(kAspect, 1) * std::tan(Radians(kFieldOfView / 2));
}

/// The same on this screen: on a narrower one the lens opens, so that the picture is as wide as it was composed.
inline Vec2 SlopeOnThisScreen() {
    const float widening = std::max(kAspect / Screen::Aspect(), 1.0F);
    return Vec2(Screen::Aspect(), 1) * std::tan(Radians(kFieldOfView / 2)) * widening;
}

/// From where the picture shows `width` world units from side to side.
inline float DistanceFor(float width) {
    return width / 2 / Slope().x;
}

}  // namespace Lens
