/*
 * Converts between the world and a camera's picture, and tests boxes against the planes of a
 * projection.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

Mat4 Viewpoint::WorldToClip() const {
    // Moves the camera to the origin first, then turns the world onto its axes.
    const Mat4 view = glm::translate(Mat4(glm::transpose(glm::mat3(right, up, forward))), -position);
    // The slope is the tangent of half the angle of view: 1 gives 90 degrees.
    return glm::perspectiveLH_NO(2 * std::atan(slope.y), slope.x / slope.y, nearPlane, farPlane) * view;
}

Vec3 Viewpoint::Through(Vec2 viewportPoint) const {
    const Vec2 offset = (viewportPoint * 2.0F - 1.0F) * slope;
    return forward + right * offset.x + up * offset.y;
}

Vec3 Viewpoint::WorldToViewport(Vec3 point) const {
    const Vec3 offset = point - position;
    const float depth = glm::dot(offset, forward);
    // A point level with the camera has no place in the picture, and would divide by zero.
    if (depth == 0) return Vec3(0);
    const Vec2 across(glm::dot(offset, right), glm::dot(offset, up));
    return {across / (slope * depth) * 0.5F + 0.5F, depth};
}

Frustum::Frustum(const Mat4& worldToClip) {
    for (int axis = 0; axis < 3; ++axis) {
        // Inside, x, y and z lie between -w and w, so the sums and differences are not negative.
        planes_[2 * axis] = glm::row(worldToClip, 3) + glm::row(worldToClip, axis);
        planes_[2 * axis + 1] = glm::row(worldToClip, 3) - glm::row(worldToClip, axis);
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 extents = box.Size() / 2.0F;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal. Only the sign counts, so the planes
        // need no normalizing.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
    });
}
