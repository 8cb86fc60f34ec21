#pragma once

#include "game/data/Enums.h"

struct Units_Entity;

/// A weapon's stats before any modifier. Times are seconds, distances world units, angles degrees.
struct WeaponBaseStats {
    float atk = 0;
    float cd = 0;
    float power = 0;
    float duration = 0;
    float atkRange = 0;
    int attackTimes = 0;
    float attackInterval = 0;
    float bulletSpeed = 0;  ///< World units a second.
    float bulletLifeTime = 0;
    int bulletPerShot = 1;
    int magazineCapacity = 10;
    float aimDuration = 0.5F;
    float reloadDuration = 1;
    float explosionRadius = 5;
    float spreadAngle = 0;
    float critRate = 0;       ///< Chance, 0 to 1.
    float critDamage = 2;     ///< Factor, 1 or more.
    float damageFalloff = 0;  ///< Share left at a splash's rim, 0 to 1.
    float knockbackDistance = 5;
    float knockbackDecay = 1;  ///< Share of the push left at a splash's rim, 0 to 1.

    /// The attack comes from that side's card, if it has one; all the rest from the row.
    void LoadFromConfig(const Units_Entity& row, Faction faction);
    void UpdateBulletLifeTime(float newAtkRange);
};
