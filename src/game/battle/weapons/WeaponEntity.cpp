/*
 * Registers a unit's projectile and hit effect under their own names.
 */
#include "game/battle/weapons/WeaponEntity.h"

#include "game/battle/effects/ParticlesController.h"
#include "game/battle/effects/PoolManager.h"

namespace {

constexpr int kPoolCapacity = 10;
constexpr int kPoolMaxSize = 100;

}  // namespace

// Either template may be unset and is then skipped; `CreateBulletConfig` leaves a name empty when
// nothing is registered under it.
void WeaponEntity::Init() const {
    if (bulletTemplate) {
        PoolManager::Instance().CreatePool(bulletTemplate.Name(), bulletTemplate, kPoolCapacity, kPoolMaxSize);
    }
    if (bulletHitEffect) ParticlesController::Instance().RegisterParticle(bulletHitEffect.Name(), bulletHitEffect);
}
