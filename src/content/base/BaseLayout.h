#pragma once

#include <array>

#include "engine/core/Math.h"

/// Where things lie in the base. Its road runs along z, and the plots are staggered along it so that, seen from the
/// cameras' slant, they fill the middle of an upright screen.
namespace BaseLayout {

inline constexpr float kViewYaw = -22;
inline constexpr float kViewPitch = 44;
/// The world length of a canvas unit in the overview.
inline constexpr float kUnitSize = 0.072F;
inline constexpr float kRoadWidth = 9;
inline constexpr float kKerb = 0.4F;  ///< The height of all paving.
inline constexpr float kFigureScale = 0.85F;

inline constexpr Vec2 kPlotSize{26, 24};
/// Of the buildings, in their order.
inline constexpr std::array<Vec3, 4> kPlots{
    {{-18.5F, kKerb, 34}, {-18.5F, kKerb, 7}, {18.5F, kKerb, -8}, {18.5F, kKerb, 19}}};
inline constexpr Vec3 kHelipad{-17, kKerb, -19};
inline constexpr Vec3 kCage{15, kKerb, -32};
inline constexpr Vec3 kCarPark{15.5F, kKerb, 41};

/// The way that every camera of the base looks.
inline Quat ViewFacing() {
    return Euler(kViewPitch, kViewYaw, 0);
}

}  // namespace BaseLayout
