#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/RenderQueue.h"

/// Knows what a frame's floors hide from the camera. That is worth leaving out: with multisampling, a software
/// renderer shades a hidden pixel like any other.
class FloorCover {
public:
    /// Takes the opaque draws marked `isFloor` that lie at the height of the first.
    void Gather(const RenderQueue& queue);

    std::optional<float> Height() const { return floors_.empty() ? std::nullopt : std::optional(height_); }
    /// The rectangle round all the floors, in x and z; empty without floors.
    Rect Extent() const;
    /// Whether some of the box lies where a floor could hide it.
    bool ReachesBelow(const Bounds& box) const { return !floors_.empty() && IsBelow(box.min); }
    /// Whether nothing between these corners can be seen. It may miss something hidden, but never the reverse.
    bool Hides(std::span<const Vec3> corners) const;
    bool Hides(const Bounds& box) const;

private:
    bool IsBelow(Vec3 point) const;
    /// Where a line of sight crosses the floors' plane.
    Vec2 Crossing(Vec3 direction) const;
    Rect AreaInView(const Viewpoint& view) const;

    Vec3 eye_{0};
    float height_ = 0;
    // In x and z.
    std::vector<Rect> floors_;
    Rect inView_;
};
