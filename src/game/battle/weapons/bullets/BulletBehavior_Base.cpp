/*
 * Runs what pooled projectiles share: the trail follows the object's enabling and disabling, a hit
 * goes back to the attacker's weapon, and the object returns to its pool.
 */
#include "game/battle/weapons/bullets/BulletBehavior_Base.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/TagLayer.h"

void BulletBehavior_Base::OnCreate() {
    // Inactive children count too, because `ShowTrail` switches the trail's object off.
    trail_ = Object().GetInChildren<TrailRenderer>(Search::IncludeInactive);
}

void BulletBehavior_Base::ShowTrail(bool isShown) const {
    if (!trail_) return;
    if (!isShown) trail_->Clear();  // Or the next shot would draw a line from where this one ended.
    trail_->SetEnabled(isShown);
    trail_->Object().SetActive(isShown);
}

void BulletBehavior_Base::DisableBullet() {
    // An inactive object is skipped, so it is not handed back twice. The object's name serves as
    // the pool's key, so it must not be renamed.
    if (Object().IsActive()) PoolManager::Instance().Release(Object().Name(), Object());
}

// Needs a living reference to the attacker; callers check that first.
IWeapon& BulletBehavior_Base::Weapon() const {
    return *bulletConfig.attacker->Weapon();
}

void BulletBehavior_Base::TakeBulletLayer() {
    const bool bySquad = bulletConfig.attacker->GetFaction() == Faction::Player;
    Object().SetLayer(bySquad ? TagLayer::layer_PlayerBullet() : TagLayer::layer_EnemyBullet());
}

void BulletBehavior_Base::Deliver() {
    PlayHitEffect();
    // The attacker may be gone before its shot lands. The effect still plays, but the damage needs
    // its weapon.
    if (!bulletConfig.attacker) return;
    Weapon().MakeDamage(bulletConfig);
    PlayFeedback(bulletConfig.attacker->Sound_hit);
}
