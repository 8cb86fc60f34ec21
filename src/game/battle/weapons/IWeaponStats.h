#pragma once

/// What abilities and rooms change about a weapon, on top of its base stats.
struct WeaponStatsModifier {
    float AtkMultiplier = 1;
    float CooldownMultiplier = 1;
    float PowerMultiplier = 1;
    float DurationMultiplier = 1;
    float AtkRangeMultiplier = 1;
    int AttackTimesBonus = 0;
    int AttackTimesMultiplier = 1;
    float ComboChance = -1;
    float AttackIntervalMultiplier = 1;
    int BulletPerShotBonus = 0;
    float ScatterChance = -1;
    int MagazineBonus = 0;
    float AimDurationMultiplier = 1;
    float ReloadDurationMultiplier = 1;
    float SpreadAngleBonus = 0;
    float CritRateMultiplier = 1;
    float CritDamageMultiplier = 1;
    float DamageFalloffMultiplier = 1;
    float KnockbackDistanceMultiplier = 1;
    float KnockbackDecayMultiplier = 1;

    void Reset() { *this = {}; }
};

/// Modifiers are plain numbers with no rules of their own, so their users get the record itself.
using IWeaponStats = WeaponStatsModifier;
