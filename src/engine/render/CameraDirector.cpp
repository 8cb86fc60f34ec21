/*
 * Each frame, copies the pose and lens of the best virtual camera onto the camera of its own
 * object. The live camera's follower moves first, so that a blend aims at where the shot is now.
 * When the best changes, the blend starts from the last shot shown, even one that was itself half
 * blended.
 */
#include "engine/render/CameraDirector.h"

#include "engine/core/Screen.h"
#include "engine/motion/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/World.h"

void CameraDirector::OnEnable() {
    World::Current().At(FramePhase::Cameras).Add(this, &CameraDirector::Direct);
}

void CameraDirector::OnDisable() {
    World::Current().At(FramePhase::Cameras).Remove(this, &CameraDirector::Direct);
}

void CameraDirector::Direct() {
    const Ref<VirtualCamera> best = VirtualCamera::Best();
    if (!best) return;
    if (best != live_) SwitchTo(*best);
    if (const auto follow = live_->Get<CameraFollow>()) follow->Follow(Time::Delta());
    blendLeft_ = std::max(blendLeft_ - Time::Delta(), 0.0F);

    shown_ = Blended({live_->Object().Position(), live_->Object().Rotation(), live_->fieldOfView});
    Object().SetPosition(shown_.position).SetRotation(shown_.rotation);
    Get<Camera>()->fieldOfView = FitToScreen(shown_.fieldOfView);
}

void CameraDirector::SwitchTo(VirtualCamera& camera) {
    // Read before `live_` changes: without an earlier camera there is nothing to glide from, so
    // the view cuts.
    blendSeconds_ = blendLeft_ = live_ ? camera.blendSeconds : 0;
    blendFrom_ = shown_;
    live_ = camera;
    if (const auto follow = camera.Get<CameraFollow>()) follow->Snap();
}

CameraDirector::Shot CameraDirector::Blended(const Shot& goal) const {
    if (!IsBlending()) return goal;
    const float share = Eased(Ease::InOutSine, 1 - blendLeft_ / blendSeconds_);
    const Vec3 forward = Slerp(blendFrom_.rotation, goal.rotation, share) * kForward;
    return {Lerp(blendFrom_.position, goal.position, share), LookRotation(forward),  // Keeps the horizon level.
            Lerp(blendFrom_.fieldOfView, goal.fieldOfView, share)};
}

float CameraDirector::FitToScreen(float fieldOfView) const {
    // Framed for 9:16 and shown at 9:18, the tangent grows by 0.5625 / 0.5 = 1.125; a wider screen
    // keeps the angle.
    const float widening = std::max(framedAspect / Screen::Aspect(), 1.0F);
    return 2 * Degrees(std::atan(std::tan(Radians(fieldOfView / 2)) * widening));
}
