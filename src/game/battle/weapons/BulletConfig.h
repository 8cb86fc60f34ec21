#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BaseBuff;
class RoleEntity;

/// The damage packet of one attack.
struct BulletConfig {
    Ref<RoleEntity> attacker;
    Ref<RoleEntity> target;  ///< A projectile replaces it with the unit that it really hits.
    Vec3 targetPos;          ///< Where the target stood when the shot was fired; the centre of a blast.
    float damage = 0;
    float bulletSpeed = 0;                 ///< Units per second.
    float explosionRadius = 0;             ///< 0 or less hurts a single target.
    std::shared_ptr<const BaseBuff> buff;  ///< Offered to whoever is hit.
    std::string bulletTemplateName;        ///< The projectile's pool; empty for none.
    std::string bulletHitEffectName;       ///< A registered effect; empty for none.

    /// Plays its hit effect there, if it names one.
    void PlayHitEffect(Vec3 position) const;
};
