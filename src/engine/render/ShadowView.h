#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Lighting.h"

/// The sun's view of the ground that the scene stands on. It depends on nothing that moves, neither the camera nor
/// the figures, so that what stands still can be drawn into the map once.
struct ShadowView {
    /// The finest map that the sun needs: a texel about as large as a pixel of a close view, in world units.
    static constexpr float kFinestTexel = 0.08F;
    static constexpr int kSmallestMap = 512;
    static constexpr int kLargestMap = 2048;

    /// `ground` holds whatever takes a shadow.
    static ShadowView Fit(const Lighting& lighting, const Bounds& ground);

    Mat4 worldToClip{1};
    Mat4 worldToMap{1};          ///< Gives the map's u, v and depth, each from 0 to 1.
    float texelSize = 0;         ///< In world units.
    int mapSize = kSmallestMap;  ///< Texels a side.
};
