#pragma once

#include <vector>

#include "engine/physics/Shape.h"

/// What a navigation mesh is baked from, in world space.
struct NavGeometry {
    std::vector<Triangle> ground;  ///< Walkable where it is level enough.
    std::vector<Triangle> walls;   ///< Never walkable.
};

/// An upright box cut out of the mesh.
struct NavCutout {
    Vec3 center{0};
    Vec3 halfSize{0};
    float yaw = 0;  ///< Degrees.

    bool operator==(const NavCutout&) const = default;
};

/// The one body for which every mesh is baked.
namespace NavBody {
constexpr float kRadius = 1;
constexpr float kHeight = 4;
constexpr float kClimb = 0.5F;
constexpr float kMaxSlope = 45;  ///< Degrees.
}  // namespace NavBody
