#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Vantor::inline Common::Tools {

/// Moves each angle of `target` by a full turn where that brings it within 180 degrees of `from`.
void FixRotationIn180(Vec3 from, Vec3& target);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);

/// Strictly inside the rectangle centred on the origin.
bool IsPointInRectangle(Vec2 point, Vec2 halfSize);
/// On the segment, give or take 0.1.
bool IsPointOnLine(Vec2 point, Vec2 start, Vec2 end);
/// Where the ray from the rectangle's centre through `point` leaves it; none for a point inside.
std::optional<Vec2> GetRayIntersectWithRectangle(Vec2 halfSize, Vec2 point);

/// When a body thrown from `height` comes down to 0, under a negative `gravity`; -1 when it never does.
float CalculateLandingTime(float gravity, float height, float verticalSpeed);

constexpr Vec3 VectorMult(Vec3 a, Vec3 b) {
    return a * b;
}
constexpr Vec3 VectorDivision(Vec3 a, Vec3 b) {
    return a / b;
}
inline bool IsEqualZero(float value) {
    return std::abs(value) < 0.00001F;
}
/// From one range into another, not clamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace Vantor::inline Common::Tools
