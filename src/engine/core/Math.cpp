/*
 * Moves values by bounded steps and converts between Euler angles, quaternions and matrices.
 * Callers pass and receive degrees; radians appear only inside. The rotation functions build on
 * each other: `RotateTowards` measures with `AngleBetween` and turns with `Slerp`.
 */
#include "engine/core/Math.h"

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // At zero distance the division below would give NaN, even for a negative step.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

namespace {

/// A turn about a unit axis, from half its angle in radians. Animated parts take three of these in every frame.
Quat HalfTurn(float halfRadians, Vec3 unitAxis) {
    const Vec3 sine = unitAxis * std::sin(halfRadians);
    return {std::cos(halfRadians), sine.x, sine.y, sine.z};
}

}  // namespace

Quat Euler(Vec3 degrees) {
    const auto half = [&](int axis) { return Radians(degrees[axis]) * 0.5F; };
    return HalfTurn(half(1), kUp) * HalfTurn(half(0), kRight) * HalfTurn(half(2), kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinPitch = Clamp(-axes[2].y, -1, 1);
    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    const bool vertical = std::abs(sinPitch) > 0.99999F;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    // Maps asin's and atan2's negative results into range: -30 becomes 330, while 30 becomes 390
    // and then 30 again.
    const auto wrap = [](float radians) { return std::fmod(Degrees(radians) + 360, 360.0F); };
    return {wrap(std::asin(sinPitch)), wrap(yaw), wrap(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(Cross(up, z));
    // Looking straight up along the default `up`, the cross product vanishes and +x serves as the
    // right axis.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.5F ? kRight : kForward;
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // acos within its domain.
    return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F)));
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, as both arguments scale alike; a zero vector gives 0.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // For 90 degrees apart and a step of 30, t is 1/3. Equal rotations return before the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
