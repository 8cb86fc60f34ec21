/*
 * Gives the kinds of weapon their own ways to deliver a packet. Melee applies it at once inside
 * `Launch`, while the others fetch an object from a pool and hand the packet to the behaviour on
 * it. From there the behaviour decides when, if at all, the packet comes back to the weapon's
 * `MakeDamage`.
 */
#include "game/battle/weapons/WeaponKinds.h"

#include "engine/core/Log.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Physics.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/bullets/BulletBehavior_Beam.h"
#include "game/battle/weapons/bullets/BulletBehavior_Bullet.h"
#include "game/battle/weapons/bullets/BulletBehavior_Fire.h"
#include "game/battle/weapons/bullets/BulletBehavior_Penetration.h"

namespace {

// World units.
constexpr Vec3 kStrikeHeight{0, 2, 0};
constexpr float kFlameRadius = 1;

// `GetOrAdd` finds the behaviour again on a recycled object, so `Init` must reset all that a
// previous shot left behind.
template <class Behavior>
void Shoot(const IWeapon& weapon, const BulletConfig& packet) {
    if (packet.bulletTemplateName.empty()) {
        return Log::Error("子弹预制是空物体 或者子弹的对象池未创建 ，请检查 {}", weapon.Object().Name());
    }
    if (const Ref<SceneObject> projectile = PoolManager::Instance().Get(packet.bulletTemplateName)) {
        // The position has to be set before `Init`, because behaviours take their direction from
        // where the object stands.
        projectile->SetPosition(packet.attacker->ShootPos()).GetOrAdd<Behavior>().Init(packet);
    }
}

}  // namespace

// Overrides `Launch` rather than `SpawnBullet`, since there is no flight: effect, sound and damage
// all happen in this call.
void Weapon_Melee::Launch(const BulletConfig& packet) {
    packet.PlayHitEffect(packet.targetPos + kStrikeHeight);
    PlayFeedback(Owner()->Sound_hit);
    MakeDamage(packet);
}

void Weapon_Ranged::SpawnBullet(const BulletConfig& packet) {
    Shoot<BulletBehavior_Bullet>(*this, packet);
}

void Weapon_Beam::SpawnBullet(const BulletConfig& packet) {
    Shoot<BulletBehavior_Beam>(*this, packet);
}

void Weapon_Fire::SpawnBullet(const BulletConfig& packet) {
    Shoot<BulletBehavior_Fire>(*this, packet);
}

void Weapon_Penetration::SpawnBullet(const BulletConfig& packet) {
    Shoot<BulletBehavior_Penetration>(*this, packet);
}

// Only collects units and hurts none of them; the list may be empty.
std::vector<Ref<RoleEntity>> Weapon_Fire::GetTargetsInRange(const BulletConfig& packet) const {
    const Vec3 from = Owner()->ShootPos();
    // The longer of the two counts. A target 6 units away with a range of 4 and an agent radius of
    // 0.5 gives a reach of 6, so the flame is never cut short of its target.
    const float reach = std::max(Distance(from, packet.targetPos), AtkRange() + Owner()->AgentRadius());
    const Ray flame{from, Normalized(packet.targetPos - from)};

    std::vector<Ref<RoleEntity>> targets;
    for (const RayHit& hit : Physics::SphereCastAll(flame, kFlameRadius, reach, Owner()->OpposingLayer())) {
        const auto unit = hit.Object().Get<RoleEntity>();
        if (unit && unit->Health() && !unit->IsDead()) targets.push_back(unit);
    }
    return targets;
}
