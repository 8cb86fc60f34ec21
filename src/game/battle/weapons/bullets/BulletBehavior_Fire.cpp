/*
 * Starts a flame towards the packet's target and hands the packet to the attacker's weapon at each
 * pulse.
 */
#include "game/battle/weapons/bullets/BulletBehavior_Fire.h"

#include "game/battle/entities/RoleEntity.h"

void BulletBehavior_Fire::Init(const BulletConfig& packet) {
    // Checked before the stream starts, since the aim below needs a target.
    if (!packet.target) return DisableBullet();
    StreamBehavior::Init(packet);
    Object().LookAt(packet.target->HitPos());
    TakeBulletLayer();
}

void BulletBehavior_Fire::OnPulse() {
    if (bulletConfig.attacker) Weapon().MakeDamage(bulletConfig);
}
