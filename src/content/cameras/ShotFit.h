#pragma once

#include <array>
#include <span>

#include "content/cameras/Lens.h"
#include "engine/core/Geometry.h"

/// Finds where a raid camera with a given facing must stand to show a number of things.
class ShotFit {
public:
    /// `origin` is any point near the things to show. Distances count from it, along the line of sight.
    /// Nothing may leave `window`, a part of the picture that runs from -1 to 1 along each axis, unless it is given a
    /// window of its own. `slope` is half the picture's width and height at depth 1.
    ShotFit(Vec3 origin, Quat facing, Rect window, Vec2 slope = Lens::Slope());

    /// Keeps `reach` world units in view to either side of the point.
    void Include(Vec3 point, float reach) { Include(point, reach, window_); }
    void Include(Vec3 point, float reach, Rect window);
    Quat Facing() const { return facing_; }
    /// The least distance that shows everything.
    float Distance() const { return needed_; }
    /// The point to look at from `distance`: the nearest to `wish` that loses nothing.
    Vec3 Center(float distance, Vec3 wish) const;
    /// How far the point lies beyond the plane through the origin, along the line of sight.
    float DepthOf(Vec3 point) const { return ToView(point).z; }
    /// The bounds between which the middle of the picture must lie, seen from `distance`, on the plane through the
    /// origin square to the line of sight. From too near they cross.
    Rect Leeway(float distance) const;
    /// A point of that plane, as the world has it.
    Vec3 FromPlane(Vec2 point) const { return origin_ + facing_ * Vec3(point, 0); }
    /// Where a point of the world lies across and up that plane, seen straight along the line of sight.
    Vec2 OntoPlane(Vec3 point) const { return ToView(point); }

private:
    /// What the points held in one window ask of the picture: the middle must lie at or beyond `greatest - max slope ×
    /// distance` and at or before `least - min slope × distance`. Points that share a window thus cost one bound each.
    struct Held {
        Rect slopes;  ///< The window at depth 1.
        Vec2 greatest;
        Vec2 least;
    };

    /// The most windows that one fit tells apart: the views hold things under the HUD, icons, and the tutorial's hole.
    static constexpr std::size_t kMostWindows = 4;

    Vec3 ToView(Vec3 point) const { return Inverse(facing_) * (point - origin_); }
    /// Throws `std::length_error` beyond `kMostWindows`.
    Held& HeldIn(Rect slopes);
    std::span<const Held> Windows() const { return std::span(held_).first(windows_); }
    /// The least distance at which what `right` holds lies no further right or up than `left` allows.
    static float NeededFor(const Held& right, const Held& left);

    Vec3 origin_;
    Quat facing_;
    Rect window_;
    Vec2 slope_;
    /// One a window, the first `windows_` of them; most fits use one or two. A fit is made every frame, and so
    /// allocates nothing.
    std::array<Held, kMostWindows> held_{};
    std::size_t windows_ = 0;
    /// Over every pair of windows, kept as each point comes, so that a question costs nothing.
    float needed_;
};
