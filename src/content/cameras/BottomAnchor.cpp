#include "content/cameras/BottomAnchor.h"

#include "content/cameras/Lens.h"
#include "engine/core/Screen.h"
#include "engine/render/CameraFollow.h"

/// What the lens gains below the middle of the picture, at the distance of the subject.
Vec3 BottomAnchor::LiftOnThisScreen(Vec3 offset) {
    const float widening = std::max(Lens::kAspect / Screen::Aspect(), 1.0F);
    const float gained = Length(offset) * std::tan(Radians(Lens::kFieldOfView / 2)) * (widening - 1);
    return LookRotation(-offset) * kUp * gained;
}

void BottomAnchor::OnStart() {
    composedAim_ = Get<CameraFollow>()->aim;
}

void BottomAnchor::OnLateUpdate() {
    CameraFollow& follow = *Get<CameraFollow>();
    const Vec3 aim = composedAim_ + LiftOnThisScreen(follow.offset);
    if (aim != follow.aim) follow.aim = aim;
}
