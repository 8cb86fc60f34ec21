#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

using Triangle = std::array<Vec3, 3>;

/// Where a shape's centre stands and how the shape is turned. Scale is part of the shape.
struct BodyPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

struct BoxShape {
    Vec3 halfSize;
};

struct SphereShape {
    float radius;
};

/// Upright; `height` includes both caps.
struct CapsuleShape {
    float radius;
    float height;
};

/// A surface with no inside, hit from either side.
struct MeshShape {
    std::vector<Triangle> triangles;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;
