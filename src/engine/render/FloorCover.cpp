/*
 * Tests whether floors hide a shape by projecting its corners from the eye onto the floors' plane
 * and measuring how much of that rectangle the floors leave open. Gather comes first in a frame,
 * as it sets the eye, height, floors and visible area that the tests share.
 */
#include "engine/render/FloorCover.h"

namespace {

/// Absorbs rounding, in world units and in square ones.
constexpr float kTolerance = 0.01F;
constexpr Rect kEverywhere{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};

}  // namespace

void FloorCover::Gather(const RenderQueue& queue) {
    eye_ = queue.View().position;
    floors_.clear();
    for (const MeshDraw& draw : queue.Meshes()) {
        const auto& [low, high] = draw.worldBounds;
        // A floor level with the eye or above it is skipped, so the plane always lies below the
        // eye.
        if (!draw.isFloor || !draw.IsOpaque() || high.y >= eye_.y) continue;
        if (floors_.empty()) height_ = low.y;
        if (std::abs(low.y - height_) < kTolerance) floors_.push_back({{low.x, low.z}, {high.x, high.z}});
    }
    inView_ = AreaInView(queue.View());
}

Rect FloorCover::Extent() const {
    Rect extent = kNoRect;
    for (const Rect& floor : floors_) extent = extent.Union(floor);
    return extent;
}

bool FloorCover::Hides(std::span<const Vec3> corners) const {
    Rect seenThrough = kNoRect;
    for (const Vec3& corner : corners) {
        if (!IsBelow(corner)) return false;
        seenThrough.Include(Crossing(corner - eye_));
    }
    seenThrough = seenThrough.Intersection(inView_);
    float open = seenThrough.Area();
    const float slack = std::min(kTolerance, open * kTolerance);
    for (const Rect& floor : floors_) open -= floor.Intersection(seenThrough).Area();
    return open <= slack;
}

bool FloorCover::Hides(const Bounds& box) const {
    return ReachesBelow(box) && Hides(CornersOf(box));
}

bool FloorCover::IsBelow(Vec3 point) const {
    return point.y < height_ - kTolerance;
}

Vec2 FloorCover::Crossing(Vec3 direction) const {
    // From an eye at height 10 to a floor at 0, a direction with y = -2 is stretched by -10 / -2 =
    // 5. It must not be level.
    const Vec3 point = eye_ + direction * ((height_ - eye_.y) / direction.y);
    return {point.x, point.z};
}

Rect FloorCover::AreaInView(const Viewpoint& view) const {
    Rect area = kNoRect;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 direction = view.Through(corner);
        // A level or rising ray never meets the plane ahead, so the view sets no limit.
        if (direction.y >= 0) return kEverywhere;
        area.Include(Crossing(direction));
    }
    return area;
}
