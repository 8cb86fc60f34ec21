#pragma once

#include "engine/core/Math.h"

namespace Vantor::inline Common::BezierMath {

/// The point at `t` of the quadratic curve from `p0` to `p2` that leans toward `p1`. `t` is not clamped.
constexpr Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return LerpUnclamped(LerpUnclamped(p0, p1, t), LerpUnclamped(p1, p2, t), t);
}

}  // namespace Vantor::inline Common::BezierMath
