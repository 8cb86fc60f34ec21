/*
 * Places the camera from its own smoothed copy of the target's position.
 */
#include "engine/render/CameraFollow.h"

namespace {

constexpr float kLeftAfterDamping = 0.01F;

}  // namespace

void CameraFollow::Follow(float seconds) {
    if (!target) return;
    // The share of the gap that remains: halfway through `damping` it is 0.01 ^ 0.5 = 0.1, however
    // many frames that took.
    const float left = damping > 0 ? std::pow(kLeftAfterDamping, seconds / damping) : 0;
    followed_ = Lerp(target->Position(), followed_, left);
    Place();
}

void CameraFollow::Snap() {
    if (!target) return;
    followed_ = target->Position();
    Place();
}

void CameraFollow::Place() {
    Object().SetPosition(followed_ + aim + offset).SetRotation(LookRotation(-offset));
}
