#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// One sun, and the light from sky and ground that fills its shadows. By default a surface that faces up
/// into the sun shows about its own colour.
struct Lighting {
    Vec3 sunDirection{0.45F, -0.8F, 0.4F};  ///< The way the light travels.
    Color sun{0.38F, 0.32F, 0.19F, 1};
    Color sky{0.56F, 0.6F, 0.72F, 1};
    Color ground{0.42F, 0.38F, 0.42F, 1};
    float shadowDistance = 400;  ///< Nothing farther from the camera takes a shadow.
};
