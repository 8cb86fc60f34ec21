#include "content/cameras/ShotFit.h"

#include <algorithm>
#include <limits>

ShotFit::ShotFit(Vec3 origin, Quat facing, Rect window, Vec2 slope)
    : origin_(origin), facing_(facing), window_(window), slope_(slope), needed_(std::numeric_limits<float>::lowest()) {}

void ShotFit::Include(Vec3 point, float reach, Rect window) {
    const Vec3 seen = ToView(point);
    const Held& added = held_.emplace_back(Held{.high = {seen.x + reach, seen.y},
                                                .low = {seen.x - reach, seen.y},
                                                .depth = seen.z,
                                                .slopes = {window.min * slope_, window.max * slope_}});
    for (const Held& other : held_) needed_ = std::max({needed_, NeededFor(added, other), NeededFor(other, added)});
}

// From `distance`, the middle of the picture must lie at or beyond `high - max slope × depth` and at or before
// `low - min slope × depth` for every point. Each pair of points thus asks for a least distance.
float ShotFit::NeededFor(const Held& right, const Held& left) {
    float needed = std::numeric_limits<float>::lowest();
    const Vec2 widening = right.slopes.max - left.slopes.min;
    const Vec2 gap = right.high - right.slopes.max * right.depth - (left.low - left.slopes.min * left.depth);
    for (const int axis : {0, 1}) {
        if (widening[axis] > 0) needed = std::max(needed, gap[axis] / widening[axis]);
    }
    return needed;
}

Rect ShotFit::Leeway(float distance) const {
    Rect leeway{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
    for (const Held& held : held_) {
        leeway.min = glm::max(leeway.min, held.high - held.slopes.max * (distance + held.depth));
        leeway.max = glm::min(leeway.max, held.low - held.slopes.min * (distance + held.depth));
    }
    return leeway;
}

Vec3 ShotFit::Center(float distance, Vec3 wish) const {
    const Rect leeway = Leeway(distance);
    // From too near the bounds cross, and between them both sides lose alike.
    const Vec2 middle = leeway.Center();
    return OnPlane(glm::clamp(OnPlane(wish), glm::min(leeway.min, middle), glm::max(leeway.max, middle)));
}
