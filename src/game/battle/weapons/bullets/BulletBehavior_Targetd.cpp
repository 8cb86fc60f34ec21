/*
 * Moves a projectile along a curve through three points, then delivers its packet and disables it
 * once the flight time set at launch has run out.
 */
#include "game/battle/weapons/bullets/BulletBehavior_Targetd.h"

#include "game/battle/entities/RoleEntity.h"
#include "vantor/tools/BezierMath.h"

namespace {

constexpr Vec3 kLandingHeight{0, 2, 0};  ///< World units above the target's feet.

}  // namespace

void BulletBehavior_Targetd::Init(const BulletConfig& packet) {
    BulletBehavior_Base::Init(packet);
    startPos_ = Object().Position();
    middlePos_ = (startPos_ + packet.targetPos) / 2.0F;
    middlePos_.y = std::max(startPos_.y, packet.targetPos.y) + static_cast<float>(middlePosOffsetY);
    endPos_ = packet.targetPos + kLandingHeight;
    // The time is fixed here even if the target moves later: 30 units at speed 10 take 3 seconds.
    totalTime_ = packet.bulletSpeed > 0 ? Distance(startPos_, packet.targetPos) / packet.bulletSpeed : 0;
    t_ = 0;
}

void BulletBehavior_Targetd::OnFixedUpdate() {
    if (bulletConfig.target) endPos_ = bulletConfig.target->Position() + kLandingHeight;
    // A zero flight time counts as complete, so the first step jumps to the end and delivers.
    const float progress = totalTime_ > 0 ? t_ / totalTime_ : 1;
    const Vec3 next = Vantor::BezierMath::Bezier_2(startPos_, middlePos_, endPos_, progress);
    if (next != Object().Position()) Object().LookAt(next).SetPosition(next);

    t_ += Time::kFixedStep;
    if (t_ < totalTime_) return;
    Deliver();
    DisableBullet();
}
