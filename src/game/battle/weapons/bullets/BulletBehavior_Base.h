#pragma once

#include "engine/scene/Component.h"
#include "game/battle/weapons/BulletConfig.h"

class IWeapon;
class TrailRenderer;

/// What flies a pooled projectile. It stays on the object, and `Init` begins each new shot.
class BulletBehavior_Base : public Component {
public:
    /// The object stands at the muzzle by now.
    virtual void Init(const BulletConfig& packet) { bulletConfig = packet; }
    /// Back to its pool.
    void DisableBullet();

protected:
    IWeapon& Weapon() const;
    /// Picks the layer on which it spares the attacker's side.
    void TakeBulletLayer();
    /// The damage, the attacker's hit sound and the hit effect.
    void Deliver();
    void PlayHitEffect() const { bulletConfig.PlayHitEffect(Object().Position()); }

    BulletConfig bulletConfig;

private:
    void OnCreate() override;
    void OnEnable() override { ShowTrail(true); }
    void OnDisable() override { ShowTrail(false); }
    void ShowTrail(bool isShown) const;

    Ref<TrailRenderer> trail_;
};
