#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// One sun, and the light from sky and ground that fills its shadows. By default a surface that faces up
/// into the sun shows about its own colour.
struct Lighting {
    Vec3 sunDirection{0.6F, -0.76F, 0.16F};  ///< The way the light travels.
    Color sun{0.43F, 0.36F, 0.18F, 1};
    Color sky{0.53F, 0.57F, 0.73F, 1};
    Color ground{0.48F, 0.44F, 0.5F, 1};
    float shadowDistance = 400;  ///< Nothing farther from the camera takes a shadow.
};
