/*
 * Works out a weapon's current stats and carries an attack from its target to its effect. The
 * modified stats start from `baseStats_`, to which the getters apply `statsModifier_` and, for
 * some, a level factor; nothing is cached, so a change shows at the next read. `Attack` builds a
 * packet with `CreateBulletConfig` and passes it to `Launch`, which by default calls
 * `SpawnBullet`. The packet later returns through `MakeDamage`, from the projectile or from
 * `Launch` itself. A kind therefore changes how its attack travels by overriding `Launch` or
 * `SpawnBullet`, and keeps the rest.
 */
#pragma once

#include <string>

#include "game/battle/weapons/BulletConfig.h"
#include "game/battle/weapons/IWeapon.h"
#include "game/battle/weapons/PenetrationData.h"
#include "game/battle/weapons/WeaponBaseStats.h"
#include "game/battle/weapons/WeaponConfig.h"
#include "game/battle/weapons/WeaponStatsModifier.h"

/// All of a weapon but the way that its attack travels: stats, aim, cooldown, magazine and the effect of a hit.
class WeaponBase : public IWeapon {
public:
    Ref<RoleEntity> Owner() const override { return roleEntity_; }
    // Null unless a kind overrides it, so callers have to check.
    const WeaponConfig* Config() const override { return nullptr; }
    float BuffChance() const override { return buffChance_; }
    void SetBuffChance(float chance) override { buffChance_ = chance; }
    std::shared_ptr<const BaseBuff> WeaponBuff() const override { return weaponBuff_; }
    // Null takes the buff away. Packets that were already made keep the buff they were given.
    void SetWeaponBuff(std::shared_ptr<const BaseBuff> buff) override { weaponBuff_ = std::move(buff); }
    WeaponState GetWeaponState() const override { return currentState_; }
    const WeaponBaseStats& BaseStats() const override { return baseStats_; }
    IWeaponStats& StatsModifier() override { return statsModifier_; }

    // A base of 10 with a modifier of 1.5 and a level factor of 1.2 gives 18.
    float Atk() const override { return baseStats_.atk * statsModifier_.AtkMultiplier() * levelupMult_atk_; }
    // The level factor divides, so a higher one shortens the wait: 2 seconds with a modifier of
    // 0.5 and a divisor of 1.25 give 0.8.
    float CD() const override { return baseStats_.cd * statsModifier_.CooldownMultiplier() / levelupDiv_cd_; }
    float Power() const override { return baseStats_.power * statsModifier_.PowerMultiplier(); }
    float Duration() const override { return baseStats_.duration * statsModifier_.DurationMultiplier(); }
    // A duration of 1 and an interval of 0.1 give 10. It rounds because a float quotient can land
    // just below the whole number, and truncation would then lose one.
    int DamageTimes() const override { return RoundToInt(baseStats_.duration / baseStats_.attackInterval); }
    float AtkRange() const override { return baseStats_.atkRange * statsModifier_.AtkRangeMultiplier(); }
    // The bonus joins the base before the multiplier applies: base 1, bonus 2 and multiplier 2
    // give 6, not 4.
    int AttackTimes() const override {
        return statsModifier_.AttackTimesMultiplier() * (baseStats_.attackTimes + statsModifier_.AttackTimesBonus());
    }
    float AttackInterval() const override {
        return baseStats_.attackInterval * statsModifier_.AttackIntervalMultiplier();
    }
    int BulletPerShot() const override { return baseStats_.bulletPerShot + statsModifier_.BulletPerShotBonus(); }
    float BulletSpeed() const override { return baseStats_.bulletSpeed; }
    float BulletLifeTime() const override { return baseStats_.bulletLifeTime; }
    float SpreadAngle() const override { return baseStats_.spreadAngle + statsModifier_.SpreadAngleBonus(); }
    float CritRate() const override { return baseStats_.critRate * statsModifier_.CritRateMultiplier(); }
    float CritDamage() const override { return baseStats_.critDamage * statsModifier_.CritDamageMultiplier(); }
    float DamageFalloff() const override { return baseStats_.damageFalloff * statsModifier_.DamageFalloffMultiplier(); }
    // `HitOne` and `HitArea` push only when this is above 0, so a multiplier of 0 turns knockback
    // off.
    float KnockbackDistance() const override {
        return baseStats_.knockbackDistance * statsModifier_.KnockbackDistanceMultiplier();
    }
    float KnockbackDecay() const override {
        return baseStats_.knockbackDecay * statsModifier_.KnockbackDecayMultiplier();
    }
    int MagazineCapacity() const override { return baseStats_.magazineCapacity + statsModifier_.MagazineBonus(); }
    int CurrentBullets() const override { return currentBullets_; }
    float AimDuration() const override {
        return baseStats_.aimDuration * statsModifier_.AimDurationMultiplier() / levelupDiv_aimDuration_;
    }
    float ReloadDuration() const override {
        return baseStats_.reloadDuration * statsModifier_.ReloadDurationMultiplier() / levelupDiv_reloadDuration_;
    }
    // One field holds the state, so a weapon is never reloading and aiming at once.
    bool IsReloading() const override { return currentState_ == WeaponState::Reloading; }
    bool IsAiming() const override { return currentState_ == WeaponState::Aiming; }
    float ExplosionRadius() const { return baseStats_.explosionRadius; }
    float ComboChance() const { return statsModifier_.ComboChance(); }
    float ScatterChance() const { return statsModifier_.ScatterChance(); }
    const PenetrationData& Penetration() const { return penetration_; }

    void Init() override;
    /// Only notes the level: the stats stay those of `Init`.
    void LevelUp(int newLevel) override;
    std::array<float, 4> SimulateLevelUp() const override;
    void UpdateAtkRange() override;
    void SetEnabled(bool enabled) override;
    void Reload() override;
    void StartAim() override;
    bool TryAttack(Ref<RoleEntity> target) override;
    /// At the target of the last `TryAttack`. Does nothing once that is gone.
    void Attack(Vec3 destination) override;
    // Empty rather than pure, so that a kind without a projectile, such as `LightningChainWeapon`,
    // can still be created and run its timing.
    void SpawnBullet(const BulletConfig& /*packet*/) override {}
    // A packet with an explosion radius above 0 hits an area; otherwise only the packet's target
    // is hit.
    void MakeDamage(const BulletConfig& packet) override;

    /// Each packet lengthens a bonded gunner's streak.
    BulletConfig CreateBulletConfig(Ref<RoleEntity> target, Vec3 destination);

protected:
    /// Loads the base stats and the star level's factors.
    virtual void InitData();
    /// Sends an attack on its way: as a projectile, unless the kind knows better.
    virtual void Launch(const BulletConfig& packet) { SpawnBullet(packet); }

private:
    void OnUpdate() override;
    bool TryFire();
    void ShowMagazine(bool shown) const;
    // Not a plain getter: each call advances the streak, so call it once per shot.
    float StreakDamage();
    void HitOne(const BulletConfig& packet) const;
    void HitArea(const BulletConfig& packet) const;
    void OfferBuff(const BulletConfig& packet, const RoleEntity& victim) const;

    // Has to be set before an attack, because `CreateBulletConfig` uses it without a check.
    Ref<RoleEntity> roleEntity_;
    WeaponBaseStats baseStats_;
    WeaponStatsModifier statsModifier_;
    PenetrationData penetration_;
    std::shared_ptr<const BaseBuff> weaponBuff_;
    float buffChance_ = 0;
    int level_ = 0;
    // Key of the projectile's pool. A packet carries it only while such a pool exists.
    std::string bulletPoolName_;
    std::string bulletHitEffectName_;

    // What the owner's star level adds.
    float levelupMult_atk_ = 1;
    // This and the two below are divisors: 1 changes nothing, more than 1 shortens the time, and 0
    // must never get in.
    float levelupDiv_cd_ = 1;
    float levelupDiv_aimDuration_ = 1;
    float levelupDiv_reloadDuration_ = 1;

    WeaponState currentState_ = WeaponState::Ready;
    Ref<RoleEntity> aimTarget_;
    // The unit that `Attack` fires at, if it is still alive by then.
    Ref<RoleEntity> target_;
    int currentBullets_ = 0;
    int attackTimes_ = 0;  ///< A gunner's streak: shots at the same target so far.
    // Game time.
    double lastAttackTime_ = 0;
    double reloadStartTime_ = 0;
    double aimStartTime_ = 0;
};
