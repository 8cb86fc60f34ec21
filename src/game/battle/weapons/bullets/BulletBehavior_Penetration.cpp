/*
 * Moves a projectile along a direction fixed at launch and returns it to its pool when its time is
 * up.
 */
#include "game/battle/weapons/bullets/BulletBehavior_Penetration.h"

namespace {

constexpr float kLife = 5;  ///< Seconds.

}  // namespace

void BulletBehavior_Penetration::Init(const BulletConfig& packet) {
    BulletBehavior_Base::Init(packet);
    // Taken once, so a target that moves later does not bend the path.
    direction_ = Flat(Normalized(packet.targetPos - Object().Position()));
    // The object is reused, so the clock has to restart with each shot.
    t_ = 0;
}

void BulletBehavior_Penetration::OnFixedUpdate() {
    Object().SetPosition(Object().Position() + direction_ * Time::kFixedStep);
    t_ += 2 * Time::kFixedStep;
    if (t_ >= kLife) DisableBullet();
}
