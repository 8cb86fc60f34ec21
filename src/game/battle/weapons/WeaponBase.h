#pragma once

#include <string>

#include "game/battle/weapons/BulletConfig.h"
#include "game/battle/weapons/IWeapon.h"
#include "game/battle/weapons/WeaponBaseStats.h"
#include "game/battle/weapons/WeaponConfig.h"

/// All of a weapon but the way that its attack travels: stats, aim, cooldown, magazine and the effect of a hit.
class WeaponBase : public IWeapon {
public:
    Ref<RoleEntity> Owner() const override { return roleEntity_; }
    const WeaponConfig* Config() const override { return nullptr; }
    float BuffChance() const override { return buffChance_; }
    void SetBuffChance(float chance) override { buffChance_ = chance; }
    std::shared_ptr<const BaseBuff> WeaponBuff() const override { return weaponBuff_; }
    void SetWeaponBuff(std::shared_ptr<const BaseBuff> buff) override { weaponBuff_ = std::move(buff); }
    WeaponState GetWeaponState() const override { return currentState_; }
    const WeaponBaseStats& BaseStats() const override { return base_; }
    IWeaponStats& StatsModifier() override { return mod_; }

    float Atk() const override { return base_.atk * mod_.AtkMultiplier * starAtkRate_; }
    float CD() const override { return base_.cd * mod_.CooldownMultiplier / starTimeRate_; }
    float Power() const override { return base_.power * mod_.PowerMultiplier; }
    float Duration() const override { return base_.duration * mod_.DurationMultiplier; }
    int DamageTimes() const override { return RoundToInt(base_.duration / base_.attackInterval); }
    float AtkRange() const override { return base_.atkRange * mod_.AtkRangeMultiplier; }
    int AttackTimes() const override {
        return mod_.AttackTimesMultiplier * (base_.attackTimes + mod_.AttackTimesBonus);
    }
    float AttackInterval() const override { return base_.attackInterval * mod_.AttackIntervalMultiplier; }
    int BulletPerShot() const override { return base_.bulletPerShot + mod_.BulletPerShotBonus; }
    float BulletSpeed() const override { return base_.bulletSpeed; }
    float BulletLifeTime() const override { return base_.bulletLifeTime; }
    float SpreadAngle() const override { return base_.spreadAngle + mod_.SpreadAngleBonus; }
    float CritRate() const override { return base_.critRate * mod_.CritRateMultiplier; }
    float CritDamage() const override { return base_.critDamage * mod_.CritDamageMultiplier; }
    float DamageFalloff() const override { return base_.damageFalloff * mod_.DamageFalloffMultiplier; }
    float KnockbackDistance() const override { return base_.knockbackDistance * mod_.KnockbackDistanceMultiplier; }
    float KnockbackDecay() const override { return base_.knockbackDecay * mod_.KnockbackDecayMultiplier; }
    int MagazineCapacity() const override { return base_.magazineCapacity + mod_.MagazineBonus; }
    int CurrentBullets() const override { return currentBullets_; }
    float AimDuration() const override { return base_.aimDuration * mod_.AimDurationMultiplier / starTimeRate_; }
    float ReloadDuration() const override {
        return base_.reloadDuration * mod_.ReloadDurationMultiplier / starTimeRate_;
    }
    bool IsReloading() const override { return currentState_ == WeaponState::Reloading; }
    bool IsAiming() const override { return currentState_ == WeaponState::Aiming; }
    float ExplosionRadius() const { return base_.explosionRadius; }
    float ComboChance() const { return mod_.ComboChance; }
    float ScatterChance() const { return mod_.ScatterChance; }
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
    /// Hands the packet to `SpawnBullet`. Does nothing once the target of the last `TryAttack` is gone.
    void Attack(Vec3 destination) override;
    void SpawnBullet(const BulletConfig& /*packet*/) override {}
    void MakeDamage(const BulletConfig& packet) override;

    /// Each packet lengthens a bonded gunner's streak.
    BulletConfig CreateBulletConfig(Ref<RoleEntity> target, Vec3 destination);

protected:
    /// The target of the last `TryAttack`.
    Ref<RoleEntity> Target() const { return target_; }

private:
    void OnUpdate() override;
    void InitData();
    bool TryFire();
    void ShowMagazine(bool shown) const;
    float StreakDamage();
    void HitOne(const BulletConfig& packet) const;
    void HitArea(const BulletConfig& packet) const;
    void OfferBuff(const BulletConfig& packet, const RoleEntity& victim) const;

    Ref<RoleEntity> roleEntity_;
    WeaponBaseStats base_;
    WeaponStatsModifier mod_;
    PenetrationData penetration_;
    std::shared_ptr<const BaseBuff> weaponBuff_;
    float buffChance_ = 0;
    int level_ = 0;
    float starAtkRate_ = 1;
    float starTimeRate_ = 1;  ///< Divides the cooldown, the aim and the reload.
    std::string bulletPoolName_;
    std::string bulletHitEffectName_;

    WeaponState currentState_ = WeaponState::Ready;
    Ref<RoleEntity> aimTarget_;
    Ref<RoleEntity> target_;
    int currentBullets_ = 0;
    int streak_ = 0;  ///< Shots at the same target so far.
    // Game time.
    double lastAttackTime_ = 0;
    double reloadStartTime_ = 0;
    double aimStartTime_ = 0;
};
