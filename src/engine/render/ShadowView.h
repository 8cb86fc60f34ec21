#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Lighting.h"
#include "engine/render/Viewpoint.h"

/// The sun's view of the scene, fitted round what the camera sees so that no texel is wasted.
struct ShadowView {
    static constexpr int kMapSize = 1024;

    /// `visible` holds every mesh in the camera's view.
    static ShadowView Fit(const Viewpoint& view, const Lighting& lighting, const Bounds& visible);

    Mat4 worldToClip{1};
    Mat4 worldToMap{1};   ///< Gives the map's u, v and depth, each from 0 to 1.
    float texelSize = 0;  ///< In world units.
};
