#pragma once

#include <limits>

#include "engine/core/Geometry.h"

/// Finds where a raid camera with a given facing must stand to show a number of things.
class ShotFit {
public:
    /// `origin` is any point near the things to show. Distances count from it, along the line of sight.
    /// Nothing may leave `window`, a part of the picture that runs from -1 to 1 along each axis.
    ShotFit(Vec3 origin, Quat facing, Rect window);

    /// Keeps `reach` world units in view to either side of the point.
    void Include(Vec3 point, float reach);
    /// The least distance that shows everything.
    float Distance() const;
    /// The point to look at from `distance`: the nearest to `wish` that loses nothing.
    Vec3 Center(float distance, Vec3 wish) const;

private:
    Vec3 ToView(Vec3 point) const { return Inverse(facing_) * (point - origin_); }

    Vec3 origin_;
    Quat facing_;
    Rect slopes_;  ///< The window at depth 1.
    // Where the points cross the plane through `origin_` when slid along the window's edges.
    Vec2 greatest_{std::numeric_limits<float>::lowest()};
    Vec2 least_{std::numeric_limits<float>::max()};
};
