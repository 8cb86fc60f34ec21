#include "content/cameras/BottomAnchor.h"

#include "content/cameras/Lens.h"
#include "engine/core/Screen.h"
#include "engine/render/CameraFollow.h"

void BottomAnchor::OnStart() {
    composedAim_ = Get<CameraFollow>()->aim;
}

/// Slides the view up by what the lens gains below the middle of the picture, at the distance of its subject.
void BottomAnchor::OnLateUpdate() {
    CameraFollow& follow = *Get<CameraFollow>();
    const float widening = std::max(Lens::kAspect / Screen::Aspect(), 1.0F);
    const float gained = Length(follow.offset) * std::tan(Radians(Lens::kFieldOfView / 2)) * (widening - 1);
    const Vec3 aim = composedAim_ + LookRotation(-follow.offset) * kUp * gained;
    if (aim != follow.aim) follow.aim = aim;
}
