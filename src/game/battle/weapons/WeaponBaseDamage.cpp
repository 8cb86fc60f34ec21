// What a weapon's attack carries, and what it does to those that it hits.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/battle/buffs/BaseBuff.h"
#include "game/battle/effects/ParticlesController.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/WeaponBase.h"
#include "game/data/CardIds.h"

namespace {

// Upper limit of `attackTimes_`, and so of the streak's extra damage.
constexpr int kLongestStreak = 10;
/// A hit pushes for this many seconds, at the speed that covers the weapon's knockback distance.
constexpr float kHitPushTime = 0.1F;
constexpr float kBlastPushTime = 0.5F;  ///< Seconds.
constexpr float kBlastPushSpeed = 2;    ///< World units a second at the blast's middle.

}  // namespace

// The target can die between `TryAttack` and this call, so it is checked again. A dropped attack
// makes no packet and leaves the streak as it was.
void WeaponBase::Attack(Vec3 destination) {
    if (target_ && !target_->IsDead()) Launch(CreateBulletConfig(target_, destination));
}

// The target's position is copied now, so a splash lands where the target stood when the packet
// was made. Without a target the destination takes its place.
BulletConfig WeaponBase::CreateBulletConfig(Ref<RoleEntity> target, Vec3 destination) {
    // Names that are not registered go out empty, which lets the receiver tell that there is
    // nothing to fetch.
    const bool hasPool = PoolManager::Instance().HasPool(bulletPoolName_);
    const bool hasEffect = ParticlesController::Instance().IsParticleRegistered(bulletHitEffectName_);
    return {.attacker = roleEntity_,
            .target = target,
            .targetPos = target ? target->Position() : destination,
            .damage = roleEntity_->HasSkillOf(CardIds::kGunner) ? StreakDamage() : Atk(),
            .bulletSpeed = baseStats_.bulletSpeed,
            .explosionRadius = baseStats_.explosionRadius,
            .buff = roleEntity_->SkillLevel() > 0 ? weaponBuff_ : nullptr,
            .bulletTemplateName = hasPool ? bulletPoolName_ : std::string(),
            .bulletHitEffectName = hasEffect ? bulletHitEffectName_ : std::string()};
}

float WeaponBase::StreakDamage() {
    const float factor = roleEntity_->SkillShare() * static_cast<float>(attackTimes_) + 1;
    attackTimes_ = std::min(attackTimes_ + 1, kLongestStreak);
    Log::Info("机枪 连续命中目标的伤害 增幅{0}, 当前伤害{1}", factor, Atk() * factor);
    return Atk() * factor;
}

// The radius is tested first, so a splash needs no target: it hurts whoever is near `targetPos`.
void WeaponBase::MakeDamage(const BulletConfig& packet) {
    if (packet.explosionRadius > 0) {
        HitArea(packet);
    } else if (packet.target && packet.target->Health()) {
        HitOne(packet);
    }
}

// `MakeDamage` has already made sure of the target and its health.
void WeaponBase::HitOne(const BulletConfig& packet) const {
    RoleEntity& victim = *packet.target;
    victim.Health()->TakeDamage(packet);
    if (KnockbackDistance() > 0) {
        const Vec3 away = Normalized(packet.targetPos - roleEntity_->Position());
        // Speed is distance over time: a knockback distance of 5 in 0.1 seconds means 50 units a
        // second.
        victim.Knockback(away * KnockbackDistance() / kHitPushTime, kHitPushTime);
    }
    OfferBuff(packet, victim);
}

// Dividing by the radius is sound only because `MakeDamage` comes here with a radius above 0.
void WeaponBase::HitArea(const BulletConfig& packet) const {
    for (const auto collider :
         Physics::OverlapSphere(packet.targetPos, packet.explosionRadius, roleEntity_->OpposingLayer())) {
        const Ref<RoleEntity> victim = collider ? collider->Get<RoleEntity>() : nullptr;
        // The overlap can return colliders that belong to no unit, and units that are already
        // dead.
        if (!victim || !victim->Health() || victim->IsDead()) continue;
        if (KnockbackDistance() > 0) {
            const Vec3 fromCentre = victim->Position() - packet.targetPos;
            // The push fades from full at the middle to the decay share at the rim. With a decay
            // of 0.2, a unit halfway out gets 0.6, which makes 1.2 units a second.
            const float factor = Lerp(1.0F, KnockbackDecay(), Length(fromCentre) / packet.explosionRadius);
            victim->Knockback(Normalized(fromCentre) * factor * kBlastPushSpeed, kBlastPushTime);
        }
        victim->Health()->TakeDamage(packet);
        OfferBuff(packet, *victim);
    }
}

void WeaponBase::OfferBuff(const BulletConfig& packet, const RoleEntity& victim) const {
    // A chance of 0.3 lets through the draws below 0.3, and a chance of 0 lets none through.
    if (!packet.buff || Random::Value() >= buffChance_) return;
    // Logged before the victim is asked whether it can take buffs, so this line alone does not
    // prove that one was applied.
    Log::Info("施加buff {0}", packet.buff->buffType);
    if (victim.Buffable()) victim.Buffable()->ApplyBuff(*packet.buff, {});
}
