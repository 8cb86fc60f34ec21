#include "content/cameras/ShotFit.h"

#include "content/cameras/Lens.h"

ShotFit::ShotFit(Vec3 origin, Quat facing, Rect window)
    : origin_(origin), facing_(facing), slopes_{window.min * Lens::Slope(), window.max * Lens::Slope()} {}

void ShotFit::Include(Vec3 point, float reach) {
    const Vec3 seen = ToView(point);
    greatest_ = glm::max(greatest_, Vec2(seen.x + reach, seen.y) - slopes_.max * seen.z);
    least_ = glm::min(least_, Vec2(seen.x - reach, seen.y) - slopes_.min * seen.z);
}

float ShotFit::Distance() const {
    const Vec2 needed = (greatest_ - least_) / slopes_.Size();
    return std::max(needed.x, needed.y);
}

Vec3 ShotFit::Center(float distance, Vec3 wish) const {
    const Vec2 from = greatest_ - slopes_.max * distance;
    const Vec2 to = least_ - slopes_.min * distance;
    // From too near the bounds cross, and between them both sides lose alike.
    const Vec2 middle = (from + to) / 2.0F;
    const Vec2 center = glm::clamp(Vec2(ToView(wish)), glm::min(from, middle), glm::max(to, middle));
    return origin_ + facing_ * Vec3(center, 0);
}
