/*
 * Declares the adjustable side of a weapon as pairs of a getter and a setter, which IWeapon hands
 * out through StatsModifier. Everything that changes a weapon works on the same values, so one
 * source's change is visible to the next.
 */
#pragma once

/// What abilities and rooms change about a weapon, on top of its base stats. Multipliers of 1 and bonuses of 0
/// change nothing.
class IWeaponStats {
public:
    virtual ~IWeaponStats() = default;

    virtual float AtkMultiplier() const = 0;
    // The setters take the new total, not a change. A source that adds its share has to read
    // first: a further 10 percent on 1.2 is set as 1.32.
    virtual void SetAtkMultiplier(float value) = 0;
    virtual float CooldownMultiplier() const = 0;
    virtual void SetCooldownMultiplier(float value) = 0;
    virtual float PowerMultiplier() const = 0;
    virtual void SetPowerMultiplier(float value) = 0;
    virtual float DurationMultiplier() const = 0;
    virtual void SetDurationMultiplier(float value) = 0;
    virtual float AtkRangeMultiplier() const = 0;
    virtual void SetAtkRangeMultiplier(float value) = 0;
    // This count has both a bonus and a multiplier, each a whole number; the interface does not
    // fix which applies first.
    virtual int AttackTimesBonus() const = 0;
    virtual void SetAttackTimesBonus(int value) = 0;
    virtual int AttackTimesMultiplier() const = 0;
    virtual void SetAttackTimesMultiplier(int value) = 0;
    // A chance, so neither a multiplier nor a bonus on a base stat; the same goes for
    // ScatterChance.
    virtual float ComboChance() const = 0;
    virtual void SetComboChance(float value) = 0;
    virtual float AttackIntervalMultiplier() const = 0;
    virtual void SetAttackIntervalMultiplier(float value) = 0;
    virtual int BulletPerShotBonus() const = 0;
    virtual void SetBulletPerShotBonus(int value) = 0;
    virtual float ScatterChance() const = 0;
    virtual void SetScatterChance(float value) = 0;
    virtual int MagazineBonus() const = 0;
    virtual void SetMagazineBonus(int value) = 0;
    virtual float AimDurationMultiplier() const = 0;
    virtual void SetAimDurationMultiplier(float value) = 0;
    virtual float ReloadDurationMultiplier() const = 0;
    virtual void SetReloadDurationMultiplier(float value) = 0;
    // Added in degrees, so that even a weapon with no spread of its own can be given some.
    virtual float SpreadAngleBonus() const = 0;
    virtual void SetSpreadAngleBonus(float value) = 0;
    virtual float CritRateMultiplier() const = 0;
    virtual void SetCritRateMultiplier(float value) = 0;
    virtual float CritDamageMultiplier() const = 0;
    virtual void SetCritDamageMultiplier(float value) = 0;
    virtual float DamageFalloffMultiplier() const = 0;
    virtual void SetDamageFalloffMultiplier(float value) = 0;
    virtual float KnockbackDistanceMultiplier() const = 0;
    virtual void SetKnockbackDistanceMultiplier(float value) = 0;
    virtual float KnockbackDecayMultiplier() const = 0;
    virtual void SetKnockbackDecayMultiplier(float value) = 0;

    /// Back to the values that change nothing.
    virtual void Reset() = 0;
};
