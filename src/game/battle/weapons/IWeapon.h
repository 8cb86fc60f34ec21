#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "game/battle/weapons/IWeaponStats.h"

class BaseBuff;
class RoleEntity;
struct BulletConfig;
struct WeaponBaseStats;
struct WeaponConfig;

enum class WeaponState { Ready, Aiming, Reloading, Disabled };

/// A unit's weapon: its stats with every modifier applied, when it may fire, and what a hit does.
/// Times are seconds, distances world units, angles degrees.
class IWeapon : public Component {
public:
    virtual Ref<RoleEntity> Owner() const = 0;
    virtual const WeaponConfig* Config() const = 0;
    /// How likely a hit is to pass `WeaponBuff` on, from 0 to 1.
    virtual float BuffChance() const = 0;
    virtual void SetBuffChance(float chance) = 0;
    virtual std::shared_ptr<const BaseBuff> WeaponBuff() const = 0;
    virtual void SetWeaponBuff(std::shared_ptr<const BaseBuff> buff) = 0;
    virtual WeaponState GetWeaponState() const = 0;
    virtual const WeaponBaseStats& BaseStats() const = 0;
    virtual IWeaponStats& StatsModifier() = 0;

    virtual float Atk() const = 0;
    virtual float CD() const = 0;
    virtual float Power() const = 0;
    virtual float Duration() const = 0;
    virtual int DamageTimes() const = 0;
    virtual float AtkRange() const = 0;
    virtual int AttackTimes() const = 0;
    virtual float AttackInterval() const = 0;
    virtual int BulletPerShot() const = 0;
    virtual float BulletSpeed() const = 0;
    virtual float BulletLifeTime() const = 0;
    virtual float SpreadAngle() const = 0;
    virtual float CritRate() const = 0;
    virtual float CritDamage() const = 0;
    virtual float DamageFalloff() const = 0;
    virtual float KnockbackDistance() const = 0;
    virtual float KnockbackDecay() const = 0;
    virtual int MagazineCapacity() const = 0;
    virtual int CurrentBullets() const = 0;
    virtual float AimDuration() const = 0;
    virtual float ReloadDuration() const = 0;
    virtual bool IsReloading() const = 0;
    virtual bool IsAiming() const = 0;

    virtual void Init() = 0;
    virtual void LevelUp(int newLevel) = 0;
    virtual void UpdateAtkRange() = 0;
    /// Enters or leaves the state `Disabled`; the component itself keeps running.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Reload() = 0;
    virtual void StartAim() = 0;
    /// True means fire now: the bullet has been counted.
    virtual bool TryAttack(Ref<RoleEntity> target) = 0;
    virtual void Attack(Vec3 destination) = 0;
    virtual void SpawnBullet(const BulletConfig& packet) = 0;
    virtual void MakeDamage(const BulletConfig& packet) = 0;
    virtual std::array<float, 4> SimulateLevelUp() const = 0;
};
