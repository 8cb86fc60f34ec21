#pragma once

#include <vector>

#include "game/battle/weapons/WeaponBase.h"

// The ways in which an attack reaches its target. Soldiers carry the first two.

/// Strikes at once.
class Weapon_Melee final : public WeaponBase {
private:
    void Launch(const BulletConfig& packet) override;
};

/// Fires a bullet that flies straight and hits the first thing in its way.
class Weapon_Ranged final : public WeaponBase {
public:
    void SpawnBullet(const BulletConfig& packet) override;
};

/// Shows a beam to the target, which does no harm.
class Weapon_Beam final : public WeaponBase {
public:
    void SpawnBullet(const BulletConfig& packet) override;
};

/// Shows a flame at the muzzle, which does no harm.
class Weapon_Fire final : public WeaponBase {
public:
    void SpawnBullet(const BulletConfig& packet) override;
    void MakeDamage(const BulletConfig& /*packet*/) override {}

    /// The living opponents that a flame towards the packet's target would touch.
    std::vector<Ref<RoleEntity>> GetTargetsInRange(const BulletConfig& packet) const;
};

/// Fires a projectile that flies on after each hit.
class Weapon_Penetration final : public WeaponBase {
public:
    void SpawnBullet(const BulletConfig& packet) override;
};

/// Has a weapon's stats and timing, and no attack of its own.
class LightningChainWeapon final : public WeaponBase {};
