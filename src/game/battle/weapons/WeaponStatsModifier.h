/*
 * Stores the adjustments that `WeaponBase` applies to its base stats. The weapon owns one and
 * hands it out through `StatsModifier`, and its getters read these values on every call, so a
 * setter takes effect without any refresh. Setters overwrite and do not stack: two callers that
 * each set 1.2 leave 1.2, not 1.44. Whoever wants to combine effects has to read the old value,
 * work out the new one and write that back. Values are stored as given, without limits.
 */
#pragma once

#include "game/battle/weapons/IWeaponStats.h"

/// A weapon's own modifiers, as plain numbers: a multiplier is a factor, a bonus is added.
class WeaponStatsModifier : public IWeaponStats {
public:
    float AtkMultiplier() const override { return atkMultiplier; }
    void SetAtkMultiplier(float value) override { atkMultiplier = value; }
    float CooldownMultiplier() const override { return cooldownMultiplier; }
    // Scales a time, so less than 1 makes the weapon faster.
    void SetCooldownMultiplier(float value) override { cooldownMultiplier = value; }
    float PowerMultiplier() const override { return powerMultiplier; }
    void SetPowerMultiplier(float value) override { powerMultiplier = value; }
    float DurationMultiplier() const override { return durationMultiplier; }
    void SetDurationMultiplier(float value) override { durationMultiplier = value; }
    float AtkRangeMultiplier() const override { return atkRangeMultiplier; }
    void SetAtkRangeMultiplier(float value) override { atkRangeMultiplier = value; }
    int AttackTimesBonus() const override { return attackTimesBonus; }
    void SetAttackTimesBonus(int value) override { attackTimesBonus = value; }
    int AttackTimesMultiplier() const override { return attackTimesMultiplier; }
    // Whole numbers only, and 0 leaves the weapon with no attacks, whatever the bonus.
    void SetAttackTimesMultiplier(int value) override { attackTimesMultiplier = value; }
    float ComboChance() const override { return comboChance; }
    void SetComboChance(float value) override { comboChance = value; }
    float AttackIntervalMultiplier() const override { return attackIntervalMultiplier; }
    void SetAttackIntervalMultiplier(float value) override { attackIntervalMultiplier = value; }
    int BulletPerShotBonus() const override { return bulletPerShotBonus; }
    void SetBulletPerShotBonus(int value) override { bulletPerShotBonus = value; }
    float ScatterChance() const override { return scatterChance; }
    void SetScatterChance(float value) override { scatterChance = value; }
    int MagazineBonus() const override { return magazineBonus; }
    // Raises the capacity alone. The bullets now loaded are counted in the weapon, and this does
    // not refill them.
    void SetMagazineBonus(int value) override { magazineBonus = value; }
    float AimDurationMultiplier() const override { return aimDurationMultiplier; }
    // Scales seconds, as the reload multiplier does: 0.5 halves the wait.
    void SetAimDurationMultiplier(float value) override { aimDurationMultiplier = value; }
    float ReloadDurationMultiplier() const override { return reloadDurationMultiplier; }
    void SetReloadDurationMultiplier(float value) override { reloadDurationMultiplier = value; }
    float SpreadAngleBonus() const override { return spreadAngleBonus; }
    // Added rather than multiplied, so it also widens a weapon whose base spread is 0.
    void SetSpreadAngleBonus(float value) override { spreadAngleBonus = value; }
    float CritRateMultiplier() const override { return critRateMultiplier; }
    // Scales the base chance: 0.2 with 1.5 becomes 0.3, while a base of 0 stays 0.
    void SetCritRateMultiplier(float value) override { critRateMultiplier = value; }
    float CritDamageMultiplier() const override { return critDamageMultiplier; }
    // Scales the whole critical factor, not just the part above 1: 2 with 1.5 becomes 3.
    void SetCritDamageMultiplier(float value) override { critDamageMultiplier = value; }
    float DamageFalloffMultiplier() const override { return damageFalloffMultiplier; }
    void SetDamageFalloffMultiplier(float value) override { damageFalloffMultiplier = value; }
    float KnockbackDistanceMultiplier() const override { return knockbackDistanceMultiplier; }
    void SetKnockbackDistanceMultiplier(float value) override { knockbackDistanceMultiplier = value; }
    float KnockbackDecayMultiplier() const override { return knockbackDecayMultiplier; }
    void SetKnockbackDecayMultiplier(float value) override { knockbackDecayMultiplier = value; }

    // Assigns a fresh object, which restores the defaults below, including the -1 of the two
    // chances. A new field needs an initializer there to be reset properly.
    void Reset() override { *this = {}; }

private:
    // Multipliers start at 1 and bonuses at 0, so an untouched modifier leaves the base stats as
    // they are.
    float atkMultiplier = 1;
    float cooldownMultiplier = 1;
    float powerMultiplier = 1;
    float durationMultiplier = 1;
    float atkRangeMultiplier = 1;
    int attackTimesBonus = 0;
    int attackTimesMultiplier = 1;
    float comboChance = -1;  ///< From 0 to 1; -1 for none.
    float attackIntervalMultiplier = 1;
    int bulletPerShotBonus = 0;
    float scatterChance = -1;  ///< From 0 to 1; -1 for none.
    int magazineBonus = 0;
    float aimDurationMultiplier = 1;
    float reloadDurationMultiplier = 1;
    float spreadAngleBonus = 0;  ///< Degrees.
    float critRateMultiplier = 1;
    float critDamageMultiplier = 1;
    float damageFalloffMultiplier = 1;
    float knockbackDistanceMultiplier = 1;
    float knockbackDecayMultiplier = 1;
};
