/*
 * Stateless maths on angles, rectangles and falling bodies. The ray test builds on the two point
 * tests: one rules out inner points, the other checks that a crossing lies on the edge itself.
 */
#include "vantor/tools/GeometryTools.h"

#include <array>

#include "engine/core/Log.h"

namespace Vantor::inline Common::Tools {

void FixRotationIn180(Vec3 from, Vec3& target) {
    for (int axis = 0; axis < 3; ++axis) {
        const float difference = target[axis] - from[axis];
        // From 10 to 350 the difference is 340, so the target becomes -10. One turn at most is
        // taken off or added.
        if (std::abs(difference) > 180) target[axis] -= std::copysign(360.0F, difference);
    }
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return pivot + Euler(angles) * (point - pivot);
}

bool IsPointInRectangle(Vec2 point, Vec2 halfSize) {
    return std::abs(point.x) < halfSize.x && std::abs(point.y) < halfSize.y;
}

bool IsPointOnLine(Vec2 point, Vec2 start, Vec2 end) {
    // The way from start to end through the point is as long as the segment itself when the point
    // lies on it, and longer elsewhere.
    return std::abs(Distance(point, start) + Distance(point, end) - Distance(start, end)) < 0.1F;
}

std::optional<Vec2> GetRayIntersectWithRectangle(Vec2 halfSize, Vec2 point) {
    if (IsPointInRectangle(point, halfSize)) return std::nullopt;
    const Vec2 direction = Normalized(point);
    const std::array<Vec2, 4> corners{-halfSize, {-halfSize.x, halfSize.y}, halfSize, {halfSize.x, -halfSize.y}};
    for (int edge = 0; edge < 4; ++edge) {
        const int across = edge % 2;  // Left and right edges fix x, top and bottom fix y.
        if (direction[across] == 0) continue;
        // Scales the ray until it meets the edge's fixed coordinate. For a half size of (2, 1) and
        // the point (4, 0), the left edge gives -2, which lies behind the centre; the right one
        // gives 2 and the crossing (2, 0).
        const float distance = corners[edge][across] / direction[across];
        const Vec2 crossing = direction * distance;
        if (distance >= 0 && IsPointOnLine(crossing, corners[edge], corners[(edge + 1) % 4])) return crossing;
    }
    return std::nullopt;
}

float CalculateLandingTime(float gravity, float height, float verticalSpeed) {
    // Solves height + speed * t + gravity * t² / 2 = 0. With gravity -10, height 5 and speed 0
    // this is 100, the roots are -1 and 1, and the answer is 1.
    const float discriminant = verticalSpeed * verticalSpeed - 2 * gravity * height;
    if (discriminant < 0) {
        Log::Error("弓箭永远不会落地（初始位置太低或向上速度太小）");
        return -1;
    }
    const float root = std::sqrt(discriminant);
    const auto [early, late] = std::minmax({(root - verticalSpeed) / gravity, (-verticalSpeed - root) / gravity});
    if (early > 0) return early;
    return late > 0 ? late : -1;
}

}  // namespace Vantor::inline Common::Tools
