/*
 * Decides when a weapon may fire, as a small state machine run on timestamps. Init loads the stats
 * and fills the magazine. The owner then calls TryAttack repeatedly: it starts an aim, and once
 * the aim and the cooldown are both over it counts the bullets and returns true. An empty magazine
 * leads to Reload, which OnUpdate finishes by refilling and aiming again.
 */
#include "game/battle/weapons/WeaponBase.h"

#include "engine/core/Log.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/ExcelConfig.h"
#include "vantor/tools/ObjectTools.h"

namespace {

constexpr int kHighestLevel = 5;

// Subtracts as doubles and narrows only the small difference, which keeps short spans exact
// however long the game has run.
float SecondsSince(double time) {
    return static_cast<float>(Time::PreciseNow() - time);
}

std::string NameOf(const Template& source) {
    return source ? source.Name() : std::string();
}

}  // namespace

void WeaponBase::Init() {
    roleEntity_ = Get<RoleEntity>();
    // Must precede InitData, which looks up the star row by this level.
    level_ = roleEntity_->Level();
    InitData();
    bulletPoolName_ = NameOf(roleEntity_->BulletTemplate());
    bulletHitEffectName_ = NameOf(roleEntity_->BulletHitEffect());
    // One cooldown before time zero, so the first shot never waits for a cooldown.
    lastAttackTime_ = -CD();
    currentState_ = WeaponState::Ready;
    currentBullets_ = baseStats_.magazineCapacity;
    target_ = aimTarget_ = nullptr;
}

void WeaponBase::InitData() {
    const Units_Entity& row = *roleEntity_->UnitsConfig();
    baseStats_.LoadFromConfig(row, roleEntity_->GetFaction());
    const UnitStar_Entity& star = ExcelConfig::Instance().unitStar.At(level_);
    levelupMult_atk_ = star.atk_rate;
    levelupDiv_cd_ = levelupDiv_aimDuration_ = levelupDiv_reloadDuration_ = star.time_rate;
    Log::Info(
        "[Weapon] {0}, UnitId={1} 初始化成功: ATK={2}, CD={3}, AtkRange={4}, Power={5}, BulletSpeed={6}, "
        "BulletLifeTime={7}, BulletPerShot={8}, SpreadAngle={9}, MagazineCapacity={10}, AimDuration={11}, "
        "ReloadDuration={12}, ExplosionRadius={13}, Level={14}, 等级攻击倍率 {15}, 等级时间倍率 {16}",
        Object().Name(), row.id, baseStats_.atk, baseStats_.cd, baseStats_.atkRange, baseStats_.power,
        baseStats_.bulletSpeed, baseStats_.bulletLifeTime, baseStats_.bulletPerShot, baseStats_.spreadAngle,
        baseStats_.magazineCapacity, baseStats_.aimDuration, baseStats_.reloadDuration, baseStats_.explosionRadius,
        level_, levelupMult_atk_, levelupDiv_cd_);
}

void WeaponBase::LevelUp(int newLevel) {
    // Out of range levels are pulled in: 0 becomes 1, and 9 becomes 5.
    level_ = Clamp(newLevel, 1, kHighestLevel);
    Log::Info("[Weapon] Leveled up to {0}, ATK={1}, CD={2}", level_, baseStats_.atk, baseStats_.cd);
}

std::array<float, 4> WeaponBase::SimulateLevelUp() const {
    if (!roleEntity_ || !roleEntity_->UnitsConfig()) {
        Log::Warning("[Weapon] SimulateLevelUp: UnitsConfig not available.");
    }
    return {};
}

void WeaponBase::UpdateAtkRange() {
    if (roleEntity_) baseStats_.UpdateBulletLifeTime(AtkRange());
}

void WeaponBase::SetEnabled(bool enabled) {
    if (!enabled) {
        // Replaces an aim or a reload in progress, which then does not resume.
        currentState_ = WeaponState::Disabled;
    } else if (currentState_ == WeaponState::Disabled) {
        // Only a disabled weapon becomes ready, so enabling one in use does not break off its aim
        // or reload.
        currentState_ = WeaponState::Ready;
    }
}

bool WeaponBase::TryAttack(Ref<RoleEntity> target) {
    if (IsReloading() || currentState_ == WeaponState::Disabled) return false;
    if (currentBullets_ <= 0) {
        Reload();
        return false;
    }
    target_ = target;
    // A new target always costs this call, even if the aim was complete. A null target skips the
    // branch and can still fire.
    if (target && target != aimTarget_) {
        aimTarget_ = target;
        attackTimes_ = 0;
    } else if (IsAiming() && SecondsSince(aimStartTime_) >= AimDuration()) {
        // Firing leaves the state at Aiming unless the magazine ran out, so follow-up shots wait
        // for the cooldown alone.
        return TryFire();
    }
    StartAim();
    return false;
}

bool WeaponBase::TryFire() {
    if (SecondsSince(lastAttackTime_) < CD()) return false;
    lastAttackTime_ = Time::PreciseNow();
    // May go below zero: with 2 bullets left and 3 per shot the count becomes -1. The shot still
    // goes off, and the test for 0 or less starts the reload.
    currentBullets_ -= BulletPerShot();
    if (currentBullets_ <= 0) Reload();
    return true;
}

void WeaponBase::StartAim() {
    // TryAttack comes here on each call that finds the aim unfinished; restarting the clock then
    // would keep the aim from ever ending.
    if (IsAiming()) return;
    currentState_ = WeaponState::Aiming;
    aimStartTime_ = Time::PreciseNow();
}

void WeaponBase::Reload() {
    if (IsReloading()) return;
    currentState_ = WeaponState::Reloading;
    reloadStartTime_ = Time::PreciseNow();
    Vantor::Tools::PlayTriggerAni(roleEntity_->GetAnimator(), "Reload");
    PlayFeedback(roleEntity_->Sound_Reload);
    if (roleEntity_->MagazineFill) roleEntity_->MagazineFill->fillAmount = 0;
    ShowMagazine(true);
}

void WeaponBase::OnUpdate() {
    if (!IsReloading()) return;
    const float elapsed = SecondsSince(reloadStartTime_);
    // The bar fills evenly with time: 0.5 seconds into a reload of 2 it stands at 0.25.
    if (roleEntity_->MagazineFill) roleEntity_->MagazineFill->fillAmount = InverseLerp(0, ReloadDuration(), elapsed);
    if (elapsed < ReloadDuration()) return;
    currentBullets_ = baseStats_.magazineCapacity;
    ShowMagazine(false);
    // Goes straight to aiming, so the aim time already runs before the next TryAttack.
    StartAim();
}

void WeaponBase::ShowMagazine(bool shown) const {
    if (roleEntity_->MagazineUI) roleEntity_->MagazineUI->SetActive(shown);
}
