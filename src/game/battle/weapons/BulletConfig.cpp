/*
 * Plays the packet's hit effect at a point for one second, and does nothing if no effect comes
 * back.
 */
#include "game/battle/weapons/BulletConfig.h"

#include "game/battle/effects/ParticlesController.h"

namespace {

constexpr float kHitEffectTime = 1;

}  // namespace

void BulletConfig::PlayHitEffect(Vec3 position) const {
    if (bulletHitEffectName.empty()) return;
    if (const auto effect = ParticlesController::PlayParticle(bulletHitEffectName)) {
        effect->SetPosition(position).SetDuration(kHitEffectTime);
    }
}
