#pragma once

#include <array>

#include "engine/core/Geometry.h"

/// Where a camera stands and what it takes in, at one moment.
struct Viewpoint {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 slope{1};  ///< Half the picture's width and height at depth 1.
    float nearPlane = 1;
    float farPlane = 1000;

    Mat4 WorldToClip() const;
    /// The step from the camera that reaches depth 1 through a viewport point (0 to 1 from the bottom left).
    Vec3 Through(Vec2 viewportPoint) const;
    /// z is the depth, which is negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
};

/// The planes round what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also accept a box that only just misses a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};
