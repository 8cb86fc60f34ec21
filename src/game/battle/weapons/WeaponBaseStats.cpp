/*
 * Turns a unit's table row into a weapon's starting stats, and keeps a bullet's life in step with
 * its range.
 */
#include "game/battle/weapons/WeaponBaseStats.h"

#include "game/battle/EnemyAI.h"
#include "game/data/tables/CardRows.h"

// Replaces the whole struct, so nothing from an earlier load survives. Bullet life is distance
// over speed: 30 units at 15 a second last 2 seconds. A speed of 0 gets a life of 1 instead of a
// division by zero.
void WeaponBaseStats::LoadFromConfig(const Units_Entity& row, Faction faction) {
    const BaseAttributeData* card = EnemyAI::CardStatsOf(faction, row.id);
    *this = {.atk = card ? card->atk : row.atk,
             .cd = row.cd,
             .power = 5,
             .duration = 1,
             .atkRange = row.atk_range,
             .attackTimes = 1,
             .attackInterval = 0.1F,
             .bulletSpeed = row.bullet_speed,
             .bulletLifeTime = row.bullet_speed > 0 ? row.bullet_distance / row.bullet_speed : 1,
             .bulletPerShot = 1,
             .magazineCapacity = row.magazine,
             .aimDuration = row.aim_duration,
             .reloadDuration = row.reload_duration,
             .explosionRadius = row.damage_range,
             .spreadAngle = row.spread_angle,
             .critRate = row.crit_rate,
             .critDamage = row.crit_damage,
             .damageFalloff = row.damage_falloff,
             .knockbackDistance = row.knock_distance,
             .knockbackDecay = row.knockback_decay};
}

// A range of 20 at speed 10 gives 2 seconds. Without a speed the old life stays.
void WeaponBaseStats::UpdateBulletLifeTime(float newAtkRange) {
    if (bulletSpeed > 0) bulletLifeTime = newAtkRange / bulletSpeed;
}
