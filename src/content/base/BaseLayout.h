#pragma once

#include <array>

#include "engine/core/Math.h"

/// Where things lie in the base. Its road runs along z, with three yards on either side that, seen from the cameras'
/// slant, fill an upright screen.
namespace BaseLayout {

inline constexpr float kViewYaw = -16;
inline constexpr float kViewPitch = 44;
/// The world length of a canvas unit in the overview.
inline constexpr float kUnitSize = 0.065F;
inline constexpr float kRoadWidth = 9;
inline constexpr float kKerb = 0.4F;  ///< The height of all paving.
inline constexpr float kFigureScale = 1;

inline constexpr Vec2 kPlotSize{26, 24};
/// Of the buildings, in their order.
inline constexpr std::array<Vec3, 4> kPlots{
    {{-18.5F, kKerb, 27}, {-18.5F, kKerb, 0}, {18.5F, kKerb, 0}, {18.5F, kKerb, 27}}};
inline constexpr Vec3 kHelipad{-16.5F, kKerb, -26};
inline constexpr Vec3 kCage{16, kKerb, -25};
inline constexpr Vec3 kCarPark{15.5F, kKerb, 49};

/// The way that every camera of the base looks.
inline Quat ViewFacing() {
    return Euler(kViewPitch, kViewYaw, 0);
}

}  // namespace BaseLayout
