/*
 * Turns each point into bounds on where the middle of the picture may lie, which shift linearly
 * with the distance, and keeps only the tightest for each window. Including a point also raises
 * the least distance at once, while the bounds themselves are worked out for a given distance when
 * a middle is asked for.
 */
#include "content/cameras/ShotFit.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>

ShotFit::ShotFit(Vec3 origin, Quat facing, Rect window, Vec2 slope)
    : origin_(origin), facing_(facing), window_(window), slope_(slope), needed_(std::numeric_limits<float>::lowest()) {}

void ShotFit::Include(Vec3 point, float reach, Rect window) {
    const Vec3 seen = ToView(point);
    Held& added = HeldIn({window.min * slope_, window.max * slope_});
    // A point at x and depth z, seen from distance d with the middle at m, shows at slope (x - m)
    // / (d + z). With x + reach = 4, z = 10 and a greatest slope of 0.2, this stores 2; from 50
    // away the middle must then lie at -8 or beyond.
    added.greatest = glm::max(added.greatest, Vec2(seen.x + reach, seen.y) - added.slopes.max * seen.z);
    added.least = glm::min(added.least, Vec2(seen.x - reach, seen.y) - added.slopes.min * seen.z);
    // The windows include the added one itself, which sets the distance for points that share it.
    for (const Held& other : Windows()) {
        needed_ = std::max({needed_, NeededFor(added, other), NeededFor(other, added)});
    }
}

ShotFit::Held& ShotFit::HeldIn(Rect slopes) {
    const auto windows = std::span(held_).first(windows_);
    const auto same = std::ranges::find(windows, slopes, &Held::slopes);
    if (same != windows.end()) return *same;
    if (windows_ == kMostWindows) throw std::length_error("a shot holds things in more windows than it can tell apart");
    return held_.at(windows_++) = Held{.slopes = slopes,
                                       .greatest = Vec2(std::numeric_limits<float>::lowest()),
                                       .least = Vec2(std::numeric_limits<float>::max())};
}

// Each pair of windows asks for a least distance, at which the one's greatest bound meets the other's least.
float ShotFit::NeededFor(const Held& right, const Held& left) {
    // A greatest of 6 against a least of -4, with slopes 0.4 apart, needs 10 / 0.4 = 25.
    float needed = std::numeric_limits<float>::lowest();
    const Vec2 widening = right.slopes.max - left.slopes.min;
    const Vec2 gap = right.greatest - left.least;
    for (const int axis : {0, 1}) {
        if (widening[axis] > 0) needed = std::max(needed, gap[axis] / widening[axis]);
    }
    return needed;
}

Rect ShotFit::Leeway(float distance) const {
    Rect leeway{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
    for (const Held& held : Windows()) {
        leeway.min = glm::max(leeway.min, held.greatest - held.slopes.max * distance);
        leeway.max = glm::min(leeway.max, held.least - held.slopes.min * distance);
    }
    return leeway;
}

Vec3 ShotFit::Center(float distance, Vec3 wish) const {
    const Rect leeway = Leeway(distance);
    // From too near the bounds cross, and between them both sides lose alike.
    const Vec2 middle = leeway.Center();
    return FromPlane(glm::clamp(OntoPlane(wish), glm::min(leeway.min, middle), glm::max(leeway.max, middle)));
}
